// Any bytes as a bitmap file: the header read and the walk of its pixel codes end without a
// crash or sanitizer report, whatever the header claims.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/picture_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto layout = zhombus::ReadBitmapLayout(file.substr(0, 64));
    if (!layout) return 0;
    const std::string_view pixels =
        layout->pixels_at < file.size() ? file.substr(layout->pixels_at) : std::string_view();
    zhombus::BitmapRowsComplete(*layout, file.size(), pixels);
    return 0;
}
