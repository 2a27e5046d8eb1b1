#include "settings/picture_checks.h"

namespace zhombus {

namespace {

std::uint32_t Le(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + k]);
    return v;
}

// Compression codes of the Windows bitmap header.
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

bool RunLengthRowsComplete(std::string_view data, std::int64_t width, std::int64_t rows,
                           bool four_bits) {
    std::int64_t row = 0;
    std::int64_t x = 0;  // pixels given so far in this row
    std::size_t at = 0;
    while (row < rows) {
        // Data that ends right after the last pixel of the last row lacks only its end code.
        if (at + 2 > data.size()) return row == rows - 1 && x >= width;
        const unsigned count = static_cast<unsigned char>(data[at]);
        const unsigned code = static_cast<unsigned char>(data[at + 1]);
        at += 2;
        if (count > 0) {  // a run of one value
            x += count;
            continue;
        }
        switch (code) {
            case 0:  // end of line
                if (x < width) return false;
                ++row;
                x = 0;
                break;
            case 1:  // end of bitmap
                return row == rows - 1 && x >= width;
            case 2:  // a jump, over pixels that are never given
                return false;
            default: {  // `code` pixels given one by one, padded to a whole word
                x += code;
                const std::size_t bytes = four_bits ? (code + 1) / 2 : code;
                at += bytes + (bytes & 1);
                if (at > data.size()) return false;
            }
        }
    }
    return true;
}

}  // namespace

bool PictureSizeWithinLimits(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

bool BitmapLayout::RunLength() const {
    return (compression == kRle8 && bits == 8) || (compression == kRle4 && bits == 4);
}

std::optional<BitmapLayout> ReadBitmapLayout(std::string_view head) {
    if (head.size() < 26 || head.substr(0, 2) != "BM") return std::nullopt;
    BitmapLayout layout;
    layout.pixels_at = Le(head, 10, 4);
    const std::uint32_t header_size = Le(head, 14, 4);
    std::int64_t height = 0;
    if (header_size == 12) {  // the old OS/2 header
        layout.width = Le(head, 18, 2);
        height = Le(head, 20, 2);
        layout.bits = static_cast<int>(Le(head, 24, 2));
    } else if (header_size >= 40 && head.size() >= 34) {
        layout.width = static_cast<std::int32_t>(Le(head, 18, 4));
        height = static_cast<std::int32_t>(Le(head, 22, 4));
        layout.bits = static_cast<int>(Le(head, 28, 2));
        layout.compression = Le(head, 30, 4);
    } else {
        return std::nullopt;
    }
    layout.rows = height < 0 ? -height : height;
    return layout;
}

bool BitmapRowsComplete(const BitmapLayout& layout, std::uint64_t file_size,
                        std::string_view pixel_data) {
    // Sizes the decoder refuses by itself need no check here.
    if (layout.width <= 0 || layout.width > kMaxPictureSide || layout.rows > kMaxPictureSide ||
        layout.bits <= 0 || layout.bits > 64) {
        return true;
    }
    if (layout.RunLength())
        return RunLengthRowsComplete(pixel_data, layout.width, layout.rows, layout.bits == 4);
    if (layout.compression == kRle8 || layout.compression == kRle4) return false;  // wrong depth
    // Embedded JPEG or PNG data, and codes the decoder doesn't know, are for it to judge.
    if (layout.compression != kRgb && layout.compression != kBitFields &&
        layout.compression != kAlphaBitFields) {
        return true;
    }
    const std::uint64_t stride =
        static_cast<std::uint64_t>((layout.width * layout.bits + 31) / 32 * 4);
    return file_size >= layout.pixels_at + stride * static_cast<std::uint64_t>(layout.rows);
}

}  // namespace zhombus
