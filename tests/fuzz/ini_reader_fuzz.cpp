// Any bytes as a settings file: reading must not fail, and setting a key must read back as
// written while leaving every other key as it read before. A write changes the key's own line
// or inserts whole lines: every other line, its line end included, stays byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini_text.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// What a read gives back after a write of `value`: C-string end, each CR and LF a space.
std::string AsStored(std::string_view value) {
    std::string out(value.substr(0, value.find('\0')));
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

struct Line {
    std::string_view content;
    std::string_view end;  // CR LF, LF, CR, NUL, or empty for a last line without one
};

// The lines as the reader sees them.
std::vector<Line> Lines(std::string_view text) {
    std::vector<Line> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n' && text[end] != '\0')
            ++end;
        std::size_t next = end;
        if (next < text.size())
            next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
        lines.push_back({text.substr(pos, end - pos), text.substr(end, next - end)});
        pos = next;
    }
    return lines;
}

bool Same(const Line& a, const Line& b) {
    return a.content == b.content && a.end == b.end;
}

bool IsLineEnd(std::string_view end) {
    return end == "\r\n" || end == "\n" || end == "\r";
}

// `after` is `before` with one line's value changed (up to its '=' and its end kept), or with
// whole lines put in at one place; a last line without an end may have got one for them.
void CheckOnlyTheKeyChanged(std::string_view before_text, std::string_view after_text) {
    // A UTF-8 mark is no part of the first line.
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (before_text.substr(0, kMark.size()) == kMark) {
        Check(after_text.substr(0, kMark.size()) == kMark);
        before_text.remove_prefix(kMark.size());
        after_text.remove_prefix(kMark.size());
    }
    const std::vector<Line> before = Lines(before_text);
    const std::vector<Line> after = Lines(after_text);
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && Same(before[head], after[head])) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           Same(before[before.size() - 1 - tail], after[after.size() - 1 - tail])) {
        ++tail;
    }
    const std::size_t old_lines = before.size() - head - tail;
    const std::size_t new_lines = after.size() - head - tail;
    Check(old_lines <= 1);
    if (old_lines == 0 && new_lines == 0) return;  // the same value again
    if (old_lines == 1 && new_lines == 1) {
        const Line& was = before[head];
        const Line& now = after[head];
        const std::size_t eq = was.content.find('=');
        Check(eq != std::string_view::npos);
        Check(now.content.substr(0, eq + 1) == was.content.substr(0, eq + 1));
        Check(now.end == was.end);
        return;
    }
    std::size_t first_inserted = head;
    if (old_lines == 1) {
        const Line& was = before[head];
        Check(was.end.empty() && head + 1 == before.size());
        Check(new_lines >= 2 && after[head].content == was.content && IsLineEnd(after[head].end));
        ++first_inserted;
    }
    Check(after.size() - tail > first_inserted);
    for (std::size_t i = first_inserted; i < after.size() - tail; ++i) {
        Check(IsLineEnd(after[i].end));
    }
}

void Exercise(std::string_view text, std::string_view value) {
    const struct {
        const char* section;
        const char* key;
    } others[] = {{"Other", "BackGround"}, {"Settings", "Other"}, {"Настройки", "Фон"}};
    std::optional<std::string> before[3];
    for (int i = 0; i < 3; ++i) {
        before[i] = zhombus::ini::FindValue(text, others[i].section, others[i].key);
    }
    const auto old = zhombus::ini::FindValue(text, "settings", "background");
    if (old) Check(zhombus::ini::FirstChars(*old, 254).size() <= old->size());

    const auto updated = zhombus::ini::SetValue(text, "Settings", "BackGround", value);
    if (!updated) return;
    Check(zhombus::ini::FindValue(*updated, "SETTINGS", "background") == AsStored(value));
    for (int i = 0; i < 3; ++i) {
        Check(zhombus::ini::FindValue(*updated, others[i].section, others[i].key) == before[i]);
    }
    CheckOnlyTheKeyChanged(text, *updated);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The bytes after the last 0x01 are the value to write; the rest is the file.
    const std::size_t split = input.rfind('\x01');
    const std::string_view text = split == std::string_view::npos ? input : input.substr(0, split);
    const std::string_view value =
        split == std::string_view::npos ? std::string_view("/x.bmp") : input.substr(split + 1);
    // Also behind a matching section and a matching key, which random bytes seldom spell.
    Exercise(text, value);
    Exercise("[Settings]\n" + std::string(text), value);
    Exercise("[Settings]\r\nBackGround=" + std::string(text), value);
    return 0;
}
