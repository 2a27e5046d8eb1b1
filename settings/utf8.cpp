/*
 * Converts between UTF-8 bytes and code points one character at a time, keeping no state: the
 * decoder advances the caller's index, the encoder appends to the caller's string.
 */
#include "settings/utf8.h"

namespace zhombus {

// *i must be below s.size(), since the lead byte is read unchecked. After a false return *cp is
// not to be used: it may be untouched or half built.
bool NextCodePoint(std::string_view s, std::size_t* i, char32_t* cp) {
    const auto lead = static_cast<unsigned char>(s[*i]);
    ++*i;
    if (lead < 0x80) {
        *cp = lead;
        return true;
    }
    int extra = 0;
    char32_t min = 0;
    // C0 and C1 are left out because they could only begin overlong forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, min = 0x80, *cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, min = 0x800, *cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, min = 0x10000, *cp = lead & 0x07;
    } else {
        return false;
    }
    // *i is at most s.size() here, so the unsigned subtraction can't wrap.
    if (s.size() - *i < static_cast<std::size_t>(extra)) return false;
    for (int k = 0; k < extra; ++k) {
        const auto b = static_cast<unsigned char>(s[*i + k]);
        if ((b & 0xC0) != 0x80) return false;
        *cp = (*cp << 6) | (b & 0x3F);
    }
    // E0 80 80 passes the byte checks but gives 0, below min 0x800, and is refused.
    if (*cp < min || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF)) return false;
    *i += extra;
    return true;
}

void AppendUtf8(char32_t cp, std::string* out) {
    if (cp < 0x80) {
        out->push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // 0x20AC becomes E2 82 AC.
        out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace zhombus
