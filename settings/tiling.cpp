#include "settings/tiling.h"

#include <cmath>

namespace zhombus {

namespace {

// More copies than any screen holds of a one-pixel tile; keeps the counts in an int.
constexpr double kMaxCount = 1 << 20;

// Ties to even whatever the floating-point rounding mode is set to.
double RoundHalfEven(double q) {
    const double down = std::floor(q);
    const double frac = q - down;
    if (frac < 0.5) return down;
    if (frac > 0.5) return down + 1;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1;
}

}  // namespace

TileGrid TileGridFor(double area_w, double area_h, double tile_w, double tile_h) {
    if (!(tile_w > 0) || !(tile_h > 0) || !(area_w >= 0) || !(area_h >= 0) ||
        !std::isfinite(tile_w) || !std::isfinite(tile_h) || !std::isfinite(area_w) ||
        !std::isfinite(area_h)) {
        return {};
    }
    const double rows = std::floor(area_h / tile_h) + 1;
    const double columns = RoundHalfEven(area_w / tile_w) + 1;
    return {static_cast<int>(std::fmin(rows, kMaxCount)),
            static_cast<int>(std::fmin(columns, kMaxCount))};
}

}  // namespace zhombus
