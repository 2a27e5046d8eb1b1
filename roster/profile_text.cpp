#include "roster/profile_text.h"

#include "settings/cp1251.h"

namespace zhombus {

namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool IsDelimiter(char c) {
    return c == ',' || IsLineEnd(c);
}

// Reads fields the way the sequential text files of the original platform are read:
// a field ends at a comma or at a line end (CR, LF or CR LF), leading spaces are skipped,
// and a field opened by a double quote runs to the next double quote.
class FieldReader {
  public:
    explicit FieldReader(std::string_view bytes) : b_(bytes) {}

    bool AtEnd() const { return i_ >= b_.size(); }

    std::string_view Next() {
        while (i_ < b_.size() && b_[i_] == ' ') ++i_;
        std::string_view field;
        if (i_ < b_.size() && b_[i_] == '"') {
            const std::size_t start = ++i_;
            const std::size_t close = b_.find('"', start);
            const std::size_t stop = close == std::string_view::npos ? b_.size() : close;
            field = b_.substr(start, stop - start);
            i_ = stop == b_.size() ? stop : stop + 1;
            // Whatever stands between the closing quote and the delimiter is dropped.
            while (i_ < b_.size() && !IsDelimiter(b_[i_])) ++i_;
        } else {
            const std::size_t start = i_;
            while (i_ < b_.size() && !IsDelimiter(b_[i_])) ++i_;
            field = b_.substr(start, i_ - start);
        }
        SkipDelimiter();
        return field;
    }

  private:
    void SkipDelimiter() {
        if (i_ >= b_.size()) return;
        if (b_[i_] == '\r' && i_ + 1 < b_.size() && b_[i_ + 1] == '\n') ++i_;
        ++i_;
    }

    std::string_view b_;
    std::size_t i_ = 0;
};

std::string DisplayName(std::string_view raw) {
    std::string bytes(raw);
    bool blank = true;
    for (char& c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = ' ';
        if (c != ' ') blank = false;
    }
    return blank ? std::string(kUnknownName) : Cp1251ToUtf8(bytes);
}

std::uint8_t SkillLevel(std::string_view field) {
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    if (field.empty()) return kDefaultSkill;
    unsigned value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return kDefaultSkill;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > 255) return kDefaultSkill;
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

ProfileText ParseProfileText(std::string_view bytes) {
    FieldReader reader(bytes);
    ProfileText profile;
    profile.name = DisplayName(reader.Next());
    profile.skill = reader.AtEnd() ? kDefaultSkill : SkillLevel(reader.Next());
    return profile;
}

}  // namespace zhombus
