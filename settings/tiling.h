#pragma once
// How many copies of the background tile cover the table window's inner area.
//
// The grid has floor(H / h) + 1 rows (every r with r <= H / h, the quotient not made whole)
// and N + 1 columns, N being W / w rounded to the nearest whole number with halves to even.
// The copy at row r and column c has its top-left corner at (c * w, r * h). The last row or
// column may lie partly or wholly outside the area; drawing clips it.
//
// Only ratios and multiples enter, so any one unit will do for all four sizes: twips, or
// pixels, which are twips divided by 15.

namespace zhombus {

struct TileGrid {
    int rows = 0;
    int columns = 0;
};

// An empty grid for a tile without width or height, or sizes that are negative or not finite.
TileGrid TileGridFor(double area_w, double area_h, double tile_w, double tile_h);

}  // namespace zhombus
