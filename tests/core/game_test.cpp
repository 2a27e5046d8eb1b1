// Whole games and the bout loop, with scripted seats and a jumping clock.
#include <gtest/gtest.h>

#include "support/fake_view.h"
#include "support/scripted_seats.h"

namespace zhombus::testing {
namespace {

struct Rig {
    FakeClock clock;
    FakeView view{clock};
    Random rng{1};
    Opponents opp;
    ScriptedSeats seats;
    Table table{view, clock, rng, opp, seats};
    Rig() {
        opp.OppName = {"", "", "Лиса", "Волк", "Медведь"};
        view.on_wait = [this] {
            PlayHumanByClicks(table);
            view.Progress();
        };
    }
};

TEST(Game, ScriptedSeatsPlayToALoser) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Rig rig;
        rig.rng = Random(seed);
        rig.view.keep_log = false;
        const int r = rig.table.Game();
        ASSERT_TRUE((r >= 1 && r <= 4) || r == kDraw) << seed;
        if (r != kDraw) {
            EXPECT_TRUE(rig.view.table_hidden);
            EXPECT_EQ(rig.view.loser, r == 1 ? std::string("Вы остались в вемликах!")
                                             : rig.opp.OppName[r] + " ВЕМЛИК");
        }
    }
}

}  // namespace
}  // namespace zhombus::testing
