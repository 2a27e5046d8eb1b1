#include "settings/tiling.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace zhombus {
namespace {

struct GridCase {
    const char* name;
    double W, H, w, h;
    int rows, columns;
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class TileGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(TileGridTest, CountsRowsAndColumns) {
    const GridCase& c = GetParam();
    const TileGrid grid = TileGridFor(c.W, c.H, c.w, c.h);
    EXPECT_EQ(grid.rows, c.rows);
    EXPECT_EQ(grid.columns, c.columns);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sizes in twips; the built-in tile is 1440 x 1440.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileGridTest,
    ::testing::Values(
        // W / w = 2.5 rounds down to the even 2: columns 0, 1, 2.
        GridCase{"HalfRoundsDownToEven", 3600, 1440, 1440, 1440, 2, 3},
        // W / w = 3.5 rounds up to the even 4: columns 0 to 4.
        GridCase{"HalfRoundsUpToEven", 5040, 1440, 1440, 1440, 2, 5},
        GridCase{"HalfAtZeroStaysZero", 720, 720, 1440, 1440, 1, 1},
        GridCase{"BelowHalfRoundsDown", 3500, 1440, 1440, 1440, 2, 3},
        GridCase{"AboveHalfRoundsUp", 3700, 1440, 1440, 1440, 2, 4},
        // H / h = 4: rows 0 to 4, the last wholly below the area.
        GridCase{"ExactRowQuotientAddsARow", 1440, 5760, 1440, 1440, 5, 2},
        GridCase{"RowsTakeTheQuotientNotItsRounding", 1440, 5700, 1440, 1440, 4, 2},
        GridCase{"PictureLargerThanTheWindow", 9000, 6000, 30000, 20000, 1, 1},
        GridCase{"MaximizedWindowBuiltInTile", 28800, 15000, 1440, 1440, 11, 21},
        GridCase{"PixelsGiveTheSameGrid", 1920, 1000, 96, 96, 11, 21},
        GridCase{"EmptyAreaStillOneTile", 0, 0, 1440, 1440, 1, 1},
        GridCase{"TileWithoutWidth", 1000, 1000, 0, 15, 0, 0},
        GridCase{"TileWithoutHeight", 1000, 1000, 15, 0, 0, 0},
        GridCase{"NegativeTile", 1000, 1000, -15, 15, 0, 0},
        GridCase{"NegativeArea", -1000, 1000, 15, 15, 0, 0},
        GridCase{"NotANumber", kNaN, 1000, 15, 15, 0, 0},
        GridCase{"InfiniteArea", kInf, 1000, 15, 15, 0, 0},
        GridCase{"TinyTileStaysInRange", 1e9, 1e9, 1e-9, 1e-9, 1 << 20, 1 << 20}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace zhombus
