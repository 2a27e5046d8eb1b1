/*
 * Builds bitmap headers and run-length codes byte by byte in memory, so no picture file is needed.
 * Both tables of cases take the same path: Header lays out the fields, ReadBitmapLayout turns them
 * into a layout, and BitmapRowsComplete weighs that layout against a file size and, for run-length
 * pictures, the codes themselves. The tests share no state and can run in any order.
 */
#include "settings/picture_checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zhombus {
namespace {

// Puts the lowest byte first, as bitmap headers do: Le(40, 4) gives the hex bytes 28 00 00 00.
// Bits above the requested bytes are dropped.
std::string Le(std::uint32_t v, int bytes) {
    std::string out;
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
    return out;
}

// The first 54 bytes of a bitmap with a Windows header.
std::string Header(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression,
                   std::uint32_t pixels_at = 54) {
    // The file header takes 14 bytes and the picture header 40. A negative height keeps its bit
    // pattern when cast to unsigned, so -20 is stored as EC FF FF FF and can be read back as -20.
    return "BM" + Le(0, 4) + Le(0, 4) + Le(pixels_at, 4) + Le(40, 4) +
           Le(static_cast<std::uint32_t>(width), 4) + Le(static_cast<std::uint32_t>(height), 4) +
           Le(1, 2) + Le(static_cast<std::uint32_t>(bits), 2) + Le(compression, 4) +
           std::string(20, '\0');
}

TEST(PictureLimits, SidesAndPixels) {
    EXPECT_TRUE(PictureSizeWithinLimits(kMaxPictureSide, 1));
    EXPECT_FALSE(PictureSizeWithinLimits(kMaxPictureSide + 1, 1));
    EXPECT_FALSE(PictureSizeWithinLimits(1, kMaxPictureSide + 1));
    // The division rounds down, so this height stays within the pixel limit, while one more row at
    // full width must exceed it.
    EXPECT_TRUE(PictureSizeWithinLimits(kMaxPictureSide, kMaxPicturePixels / kMaxPictureSide));
    EXPECT_FALSE(PictureSizeWithinLimits(kMaxPictureSide, kMaxPicturePixels / kMaxPictureSide + 1));
    EXPECT_FALSE(PictureSizeWithinLimits(0, 5));
    EXPECT_FALSE(PictureSizeWithinLimits(5, -1));
    // Every pixel of the widest kind fits in the byte limit, and so does an uncompressed
    // bitmap of 32 bits a pixel with its headers.
    EXPECT_EQ(kMaxPictureBytes, kMaxPicturePixels * 8);
    EXPECT_GT(kMaxPictureBytes, kMaxPicturePixels * 4 + 1024);
}

TEST(BitmapLayout, ReadFromTheHeader) {
    const auto windows = ReadBitmapLayout(Header(30, -20, 24, 0, 60));
    ASSERT_TRUE(windows);
    EXPECT_EQ(windows->width, 30);
    EXPECT_EQ(windows->rows, 20);  // top-down
    EXPECT_EQ(windows->bits, 24);
    EXPECT_EQ(windows->pixels_at, 60u);

    // The older 12-byte header has 16-bit sides and no compression field, so these bytes end at 14
    // + 12 = 26 and compression must come out as 0.
    const std::string os2 = "BM" + Le(0, 4) + Le(0, 4) + Le(26, 4) + Le(12, 4) + Le(7, 2) +
                            Le(5, 2) + Le(1, 2) + Le(8, 2);
    const auto old = ReadBitmapLayout(os2);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->width, 7);
    EXPECT_EQ(old->rows, 5);
    EXPECT_EQ(old->bits, 8);
    EXPECT_EQ(old->compression, 0u);

    EXPECT_FALSE(ReadBitmapLayout("GIF89a" + std::string(40, '\0')));
    // 25 bytes end inside the height field, one byte before it is complete.
    EXPECT_FALSE(ReadBitmapLayout(Header(3, 3, 24, 0).substr(0, 25)));
    std::string odd = Header(3, 3, 24, 0);
    odd[14] = 20;  // no header of that size
    EXPECT_FALSE(ReadBitmapLayout(odd));
}

TEST(BitmapRowsComplete, UncompressedRowsMustAllBeThere) {
    struct Case {
        const char* what;
        std::int32_t width, height;
        int bits;
        std::uint32_t compression;
        // Only the size is needed to judge uncompressed rows. For 33 pixels of 1 bit, 5 bytes are
        // padded to 8, so 4 rows take 32.
        std::uint64_t file_size;
        bool complete;
    } cases[] = {
        // 3 pixels of 24 bits: 9 bytes, padded to 12 a row.
        {"24 bits, whole", 3, 2, 24, 0, 54 + 24, true},
        {"24 bits, one byte short", 3, 2, 24, 0, 54 + 23, false},
        {"24 bits, top-down, one byte short", 3, -2, 24, 0, 54 + 23, false},
        {"1 bit, 33 wide: 8 bytes a row", 33, 4, 1, 0, 54 + 32, true},
        {"1 bit, cut", 33, 4, 1, 0, 54 + 31, false},
        {"32 bits in bit fields", 5, 5, 32, 3, 54 + 99, false},
        {"32 bits in bit fields, whole", 5, 5, 32, 3, 54 + 100, true},
        {"run-length code at the wrong depth", 4, 4, 24, 1, 1000, false},
        {"embedded JPEG is the decoder's to judge", 4, 4, 0, 4, 60, true},
        {"a width the decoder refuses itself", 0, 4, 24, 0, 54, true},
    };
    for (const Case& c : cases) {
        const auto layout = ReadBitmapLayout(Header(c.width, c.height, c.bits, c.compression));
        ASSERT_TRUE(layout) << c.what;
        EXPECT_EQ(BitmapRowsComplete(*layout, c.file_size), c.complete) << c.what;
    }
}

// Takes numbers because the codes contain zero bytes, at which a string made from a plain literal
// would end.
std::string Bytes(std::initializer_list<int> codes) {
    std::string out;
    for (int c : codes) out.push_back(static_cast<char>(c));
    return out;
}

TEST(BitmapRowsComplete, RunLengthCodesMustGiveEveryPixel) {
    struct Case {
        const char* what;
        int width, bits;
        // Each pair is a count and a colour. After a count of 0, 0 ends the line, 1 ends the
        // bitmap, 2 jumps by the next two bytes, and 3 or more gives that many pixels one by one.
        // So 4 1 0 0 4 2 fills two rows of four.
        std::string codes;  // for two rows
        bool complete;
    } cases[] = {
        {"runs, ends of line, end of bitmap", 4, 8, Bytes({4, 1, 0, 0, 2, 1, 2, 2, 0, 0, 0, 1}),
         true},
        {"end of bitmap closes the last row", 4, 8, Bytes({4, 1, 0, 0, 4, 2, 0, 1}), true},
        {"data ends after the last pixel", 4, 8, Bytes({4, 1, 0, 0, 4, 2}), true},
        {"a row short of pixels", 4, 8, Bytes({3, 1, 0, 0, 4, 2, 0, 1}), false},
        {"end of bitmap before the last row", 4, 8, Bytes({4, 1, 0, 1}), false},
        {"a jump over pixels", 4, 8, Bytes({4, 1, 0, 0, 0, 2, 4, 0, 0, 1}), false},
        {"cut inside the codes", 4, 8, Bytes({4, 1, 0, 0, 2}), false},
        {"no codes at all", 4, 8, "", false},
        {"given one by one, padded to a word", 3, 8,
         Bytes({0, 3, 9, 9, 9, 0, 0, 0, 0, 3, 9, 9, 9, 0, 0, 1}), true},
        {"given one by one, cut", 3, 8, Bytes({0, 3, 9, 9, 9, 0, 0, 0, 0, 3, 9}), false},
        {"4 bits: 5 pixels in 3 bytes, padded", 5, 4,
         Bytes({0, 5, 0x12, 0x34, 0x50, 0, 0, 0, 5, 7, 0, 1}), true},
    };
    for (const Case& c : cases) {
        // Compression 1 is the run-length code for 8 bits a pixel, 2 the one for 4 bits.
        const auto layout = ReadBitmapLayout(Header(c.width, 2, c.bits, c.bits == 8 ? 1 : 2));
        ASSERT_TRUE(layout) << c.what;
        ASSERT_TRUE(layout->RunLength()) << c.what;
        EXPECT_EQ(BitmapRowsComplete(*layout, 54 + c.codes.size(), c.codes), c.complete) << c.what;
    }
}

}  // namespace
}  // namespace zhombus
