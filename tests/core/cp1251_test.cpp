/*
 * Checks that text converts between UTF-8 and the Windows-1251 code page without loss, and that
 * characters the page lacks are reported.
 */
#include "settings/cp1251.h"

#include <gtest/gtest.h>

namespace zhombus {
namespace {

TEST(Cp1251, RoundTripsRussianAndAscii) {
    const std::string text = "Жомбус ёЁ №5 «Вемлик» C:\\Игры";
    std::string bytes;
    ASSERT_TRUE(Utf8ToCp1251(text, &bytes));
    EXPECT_EQ(bytes.size(), 29u);                           // one byte a character
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xC6);  // Ж
    EXPECT_EQ(Cp1251ToUtf8(bytes), text);
}

TEST(Cp1251, EveryByteDecodesAndComesBack) {
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98) continue;  // unassigned
        // Building the string by length keeps byte 0 as a real character instead of a terminator.
        const std::string one(1, static_cast<char>(b));
        std::string back;
        ASSERT_TRUE(Utf8ToCp1251(Cp1251ToUtf8(one), &back)) << b;
        EXPECT_EQ(back, one) << b;
    }
}

TEST(Cp1251, CharactersOutsideThePageAreReported) {
    std::string bytes;
    EXPECT_FALSE(Utf8ToCp1251("日本", &bytes));
    // Output is still written on failure, with one question mark per character, not per byte.
    EXPECT_EQ(bytes, "??");
    EXPECT_FALSE(Utf8ToCp1251("\xff\xfe", &bytes));  // not UTF-8
}

}  // namespace
}  // namespace zhombus
