#pragma once
// What every picture from outside the program (a portrait's image.bmp, a background the user
// picks) must pass before it is decoded: the limits, stated once, and the checks that need no
// decoder. Plain bytes here, so they can be tested and fuzzed without a window system.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zhombus {

// No side longer than this, and no more pixels than this in all.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{32} << 20;  // 33 554 432
// The widest pixel a decoder hands back is 8 bytes (16 bits a channel), so a picture within
// the pixel limit never needs more than this; the decoder's allocation limit is set to it.
// Files are held to the same figure: an uncompressed bitmap within the limits fits in it.
inline constexpr std::int64_t kMaxPictureBytes = kMaxPicturePixels * 8;  // 256 MiB

bool PictureSizeWithinLimits(std::int64_t width, std::int64_t height);

// The layout a BMP file's header announces.
struct BitmapLayout {
    std::uint32_t pixels_at = 0;  // where the pixel data begins
    std::int64_t width = 0;
    std::int64_t rows = 0;  // whether stored bottom-up or top-down
    int bits = 0;
    std::uint32_t compression = 0;

    // Run-length coded: only walking the data tells whether every pixel is there.
    bool RunLength() const;
};

// The layout of a BMP file from its first bytes (at least 26, and 34 for a Windows header),
// or nothing when they are no BMP header this code knows; the decoder judges those itself.
std::optional<BitmapLayout> ReadBitmapLayout(std::string_view head);

// Whether a BMP file of `file_size` bytes holds every pixel row its layout announces. For a
// run-length coded file `pixel_data` is the file from `pixels_at` on; the codes must give
// every row all its pixels, each row closed by an end of line or the end of the bitmap, with
// no jump that leaves pixels out. The decoder would hand back missing pixels as whatever
// memory held, so a file without them is refused.
bool BitmapRowsComplete(const BitmapLayout& layout, std::uint64_t file_size,
                        std::string_view pixel_data = {});

}  // namespace zhombus
