#include "settings/ini_text.h"

#include <cstdint>
#include <vector>

#include "settings/cp1251.h"
#include "settings/utf8.h"

namespace zhombus::ini {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

enum class Encoding { kCp1251, kUtf8, kUnsupported };

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The C calls see a string up to its first NUL.
std::string_view CString(std::string_view s) {
    return s.substr(0, s.find('\0'));
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool IsUtf8(std::string_view s) {
    char32_t cp;
    for (std::size_t i = 0; i < s.size();) {
        if (!NextCodePoint(s, &i, &cp)) return false;
    }
    return true;
}

// Hand-edited UTF-8 files may hold stray bytes; they read as U+FFFD.
std::string SanitizeUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    char32_t cp;
    for (std::size_t i = 0; i < s.size();) {
        AppendUtf8(NextCodePoint(s, &i, &cp) ? cp : kReplacement, &out);
    }
    return out;
}

// Lower case for the letters Windows-1251 holds: Latin, Russian and the other Cyrillic.
char32_t FoldCase(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
    if (cp >= 0x0410 && cp <= 0x042F) return cp + 0x20;
    if (cp >= 0x0400 && cp <= 0x040F) return cp + 0x50;
    if (cp == 0x0490) return 0x0491;
    return cp;
}

// `utf8` must be valid UTF-8 (callers decode or check first).
std::u32string Folded(std::string_view utf8) {
    std::u32string out;
    char32_t cp;
    for (std::size_t i = 0; i < utf8.size();) {
        out.push_back(FoldCase(NextCodePoint(utf8, &i, &cp) ? cp : kReplacement));
    }
    return out;
}

std::string DecodeName(std::string_view raw, Encoding enc) {
    return enc == Encoding::kUtf8 ? SanitizeUtf8(raw) : Cp1251ToUtf8(raw);
}

std::string DecodeValue(std::string_view raw, Encoding enc) {
    raw = Trim(raw);
    std::string text;
    if (enc == Encoding::kUtf8) {
        text = SanitizeUtf8(raw);
    } else if (StartsWith(raw, kUtf8Mark) && IsUtf8(raw.substr(kUtf8Mark.size()))) {
        text = std::string(raw.substr(kUtf8Mark.size()));
    } else {
        text = Cp1251ToUtf8(raw);
    }
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

// The text after the byte-order mark, and how it is encoded.
Encoding DetectEncoding(std::string_view text, std::size_t* body) {
    *body = 0;
    if (StartsWith(text, kUtf8Mark)) {
        *body = kUtf8Mark.size();
        return Encoding::kUtf8;
    }
    if (StartsWith(text, "\xFF\xFE") || StartsWith(text, "\xFE\xFF")) return Encoding::kUnsupported;
    return Encoding::kCp1251;
}

struct Line {
    std::size_t begin;  // first byte of the content
    std::size_t end;    // one past the content: the terminator starts here
    std::size_t next;   // first byte of the following line
};

Line LineAt(std::string_view text, std::size_t begin) {
    std::size_t end = begin;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n' && text[end] != '\0') ++end;
    std::size_t next = end;
    if (next < text.size()) {
        next += (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
    }
    return {begin, end, next};
}

std::string_view Terminator(std::string_view text, const Line& line) {
    return text.substr(line.end, line.next - line.end);
}

bool IsLineEnd(std::string_view end) {
    return end == "\r\n" || end == "\n" || end == "\r";
}

// The line end of the last line ending before `at`, else of the first after it: a new line
// reads like its neighbours. A NUL ends a line for reading only, so it is never copied.
std::string_view NearbyLineEnd(std::string_view text, std::size_t body, std::size_t at) {
    std::string_view before, after;
    for (std::size_t pos = body; pos < text.size();) {
        const Line line = LineAt(text, pos);
        const std::string_view end = Terminator(text, line);
        if (IsLineEnd(end)) {
            if (line.next <= at) {
                before = end;
            } else if (after.empty()) {
                after = end;
                break;
            }
        }
        pos = line.next;
    }
    if (!before.empty()) return before;
    return after.empty() ? "\r\n" : after;
}

// The line end for a line inserted at `at`, after the line whose own end is `previous`.
std::string_view InsertedLineEnd(std::string_view text, std::size_t body, std::size_t at,
                                 std::string_view previous) {
    std::string_view end = IsLineEnd(previous) ? previous : NearbyLineEnd(text, body, at);
    // A bare CR just before an LF would read as one CR LF and swallow the line after it.
    if (end == "\r" && at < text.size() && text[at] == '\n') end = "\n";
    return end;
}

// Where a key stands, or would go, in a text.
struct Place {
    bool section_found = false;
    std::size_t insert_at = 0;          // after the section's last non-blank line
    std::string_view insert_after_end;  // that line's own end; empty at the end of the text
    bool key_found = false;
    std::size_t value_begin = 0;  // just after the '='
    std::size_t value_end = 0;
};

Place Locate(std::string_view text, std::size_t body, Encoding enc, const std::u32string& section,
             const std::u32string& key) {
    Place place;
    bool in_section = false;
    for (std::size_t pos = body; pos < text.size();) {
        const Line line = LineAt(text, pos);
        pos = line.next;
        const std::string_view content = text.substr(line.begin, line.end - line.begin);
        const std::string_view trimmed = Trim(content);
        if (!trimmed.empty() && trimmed.front() == '[') {
            if (place.section_found) break;  // only the first section of the name counts
            std::string_view name = trimmed.substr(1);
            const std::size_t close = name.rfind(']');
            if (close != std::string_view::npos) name = name.substr(0, close);
            in_section = Folded(DecodeName(Trim(name), enc)) == section;
            if (!in_section) continue;
            place.section_found = true;
        } else if (!in_section || trimmed.empty()) {
            continue;
        } else {
            const std::size_t eq = content.find('=');
            if (eq != std::string_view::npos &&
                Folded(DecodeName(Trim(content.substr(0, eq)), enc)) == key) {
                place.key_found = true;
                place.value_begin = line.begin + eq + 1;
                place.value_end = line.end;
                return place;
            }
        }
        place.insert_at = line.next;
        place.insert_after_end = Terminator(text, line);
    }
    return place;
}

bool NeedsQuotes(std::string_view value) {
    if (value.empty()) return false;
    if (IsBlank(value.front()) || IsBlank(value.back())) return true;
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

// A name as the file's encoding writes it, or nothing when it can't be.
std::optional<std::string> EncodeName(std::string_view name, Encoding enc) {
    if (enc == Encoding::kUtf8) return std::string(name);
    std::string bytes;
    if (!Utf8ToCp1251(name, &bytes)) return std::nullopt;
    return bytes;
}

std::string EncodeValue(std::string_view value, Encoding enc) {
    if (enc == Encoding::kUtf8) return std::string(value);
    std::string bytes;
    // A Windows-1251 value that happens to begin with the mark's bytes ("п»ї") would be
    // misread as UTF-8, so it goes the UTF-8 way too.
    if (Utf8ToCp1251(value, &bytes) && !StartsWith(bytes, kUtf8Mark)) return bytes;
    return std::string(kUtf8Mark) + std::string(value);
}

}  // namespace

std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key) {
    std::size_t body;
    const Encoding enc = DetectEncoding(text, &body);
    if (enc == Encoding::kUnsupported) return std::nullopt;
    section = Trim(CString(section));
    key = Trim(CString(key));
    if (!IsUtf8(section) || !IsUtf8(key)) return std::nullopt;
    const Place place = Locate(text, body, enc, Folded(section), Folded(key));
    if (!place.key_found) return std::nullopt;
    return DecodeValue(text.substr(place.value_begin, place.value_end - place.value_begin), enc);
}

std::optional<std::string> SetValue(std::string_view text, std::string_view section,
                                    std::string_view key, std::string_view value) {
    std::size_t body;
    const Encoding enc = DetectEncoding(text, &body);
    if (enc == Encoding::kUnsupported) return std::nullopt;
    section = Trim(CString(section));
    key = Trim(CString(key));
    value = CString(value);
    if (!IsUtf8(section) || !IsUtf8(key) || !IsUtf8(value)) return std::nullopt;
    if (section.empty() || key.empty() || section.find_first_of("\r\n") != std::string_view::npos ||
        key.find_first_of("\r\n=") != std::string_view::npos || key.front() == '[') {
        return std::nullopt;
    }
    const auto section_bytes = EncodeName(section, enc);
    const auto key_bytes = EncodeName(key, enc);
    if (!section_bytes || !key_bytes) return std::nullopt;

    std::string line_value(value);
    for (char& c : line_value) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    if (NeedsQuotes(line_value)) line_value = '"' + line_value + '"';
    const std::string value_bytes = EncodeValue(line_value, enc);

    const Place place = Locate(text, body, enc, Folded(section), Folded(key));
    std::string out;
    out.reserve(text.size() + section_bytes->size() + key_bytes->size() + value_bytes.size() + 8);
    if (place.key_found) {
        out.append(text.substr(0, place.value_begin));
        out.append(value_bytes);
        out.append(text.substr(place.value_end));
    } else if (place.section_found) {
        const std::string_view eol =
            InsertedLineEnd(text, body, place.insert_at, place.insert_after_end);
        out.append(text.substr(0, place.insert_at));
        // A last line without an end gets one, so the key starts a line of its own.
        if (place.insert_after_end.empty()) out.append(eol);
        out.append(*key_bytes).append("=").append(value_bytes).append(eol);
        out.append(text.substr(place.insert_at));
    } else {
        const bool ends_line = text.size() == body || text.back() == '\r' || text.back() == '\n' ||
                               text.back() == '\0';
        const std::string_view eol = InsertedLineEnd(text, body, text.size(), {});
        out.append(text);
        if (!ends_line) out.append(eol);
        out.append("[").append(*section_bytes).append("]").append(eol);
        out.append(*key_bytes).append("=").append(value_bytes).append(eol);
    }
    return out;
}

std::string FirstChars(std::string_view text, std::size_t limit) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == limit) {
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}

}  // namespace zhombus::ini
