/*
 * Converts text between Windows-1251 and UTF-8, one character at a time. Both directions use the
 * kHigh table for bytes 0x80 to 0xBF and plain arithmetic for the ranges around it, so a change to
 * the table alters both.
 */
#include "settings/cp1251.h"

#include "settings/utf8.h"

#include <array>
#include <cstdint>

namespace zhombus {

namespace {
// Code points of bytes 0x80..0xBF; 0xC0..0xFF are А..я in order.
constexpr std::array<char32_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// For example, 0xE0 gives 0x0410 + 0x20 = 0x0430, and 0x80 gives kHigh[0] = 0x0402.
char32_t Decode(unsigned char b) {
    if (b < 0x80) return b;
    if (b >= 0xC0) return 0x0410 + (b - 0xC0);
    return kHigh[b - 0x80];
}
}  // namespace

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) AppendUtf8(Decode(static_cast<unsigned char>(ch)), &out);
    return out;
}

bool Utf8ToCp1251(std::string_view text, std::string* out) {
    out->clear();
    bool exact = true;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        // The loop header has no increment, so progress depends on NextCodePoint moving i, even
        // when it fails.
        if (!NextCodePoint(text, &i, &cp)) {
            exact = false;
            out->push_back('?');
            continue;
        }
        if (cp < 0x80) {
            out->push_back(static_cast<char>(cp));
            continue;
        }
        int byte = -1;
        if (cp >= 0x0410 && cp <= 0x044F) {
            byte = 0xC0 + static_cast<int>(cp - 0x0410);
        } else {
            for (int k = 0; k < 64; ++k) {
                // 0xFFFD only marks the unassigned byte in the table; without this test U+FFFD
                // would be written as 0x98 and reported as exact.
                if (kHigh[k] == cp && cp != 0xFFFD) byte = 0x80 + k;
            }
        }
        if (byte < 0) {
            exact = false;
            byte = '?';
        }
        out->push_back(static_cast<char>(byte));
    }
    return exact;
}

}  // namespace zhombus
