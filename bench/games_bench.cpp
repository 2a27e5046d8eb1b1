// Whole headless games per second, and what each computer choice costs.
#include <benchmark/benchmark.h>

#include "support/headless.h"
#include "support/rig.h"

namespace zhombus::testing {
namespace {

void WholeGames(benchmark::State& state) {
    Headless h;
    int game = 0;
    for (auto _ : state) {
        // The series the tests play, over again after its first million games.
        benchmark::DoNotOptimize(h.Play(SeriesGame(game)));
        game = (game + 1) % 1000000;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.SetLabel("items = games");
}
BENCHMARK(WholeGames);

// Each choice runs on a copy of a prepared position; the copy alone is measured too.
struct Prepared {
    Rig r;
    GameState position;
    explicit Prepared(std::uint8_t skill) {
        r.view.keep_log = false;
        r.st.DeckPos = 37;
        r.st.GamePhase = 2;
        for (int s = 2; s <= kSeats; ++s) r.st.Seats[s].Skill = skill;
    }
    void Save() { position = r.st; }
    void Restore() { r.st = position; }
};

void CopyPosition(benchmark::State& state) {
    Prepared p(0);
    p.Save();
    for (auto _ : state) {
        p.Restore();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyPosition);

// Seat 2 leads from twelve cards against seat 3, who has taken diamonds before.
void Lead(benchmark::State& state) {
    Prepared p(static_cast<std::uint8_t>(state.range(0)));
    p.r.Hand(2, {59, 0, 51, 0, 47, 0, 43, 0, 38, 0, 34, 0, 30, 0, 57, 0, 53, 0, 49, 45});
    p.r.Hand(3, {24, 25});
    p.r.st.TakenSuit[3] = Diamonds;
    p.Save();
    for (auto _ : state) {
        p.Restore();
        CompMove(p.r.t, 2);
        benchmark::DoNotOptimize(p.r.st.TableAttack[1]);
    }
}
BENCHMARK(Lead)->ArgName("level")->Arg(0)->Arg(1)->Arg(4);

// Seat 4 throws in onto three pairs on the table from a hand full of matching ranks.
void ThrowIn(benchmark::State& state) {
    Prepared p(0);
    p.r.Attack({28, 32, 36});
    p.r.Beaten(1, 29, 1);
    p.r.Beaten(2, 33, 2);
    p.r.Beaten(3, 37, 3);
    p.r.st.CardCount[3] = 6;
    p.r.Hand(4, {0, 30, 0, 34, 0, 38, 0, 31, 0, 35, 0, 39, 0, 24, 0, 25, 0, 26, 0, 27});
    p.Save();
    for (auto _ : state) {
        p.Restore();
        CompThrowIn(p.r.t, 4);
        benchmark::DoNotOptimize(p.r.st.TableAttack[6]);
    }
    if (p.r.st.TableAttack[6] == kNoCard) state.SkipWithError("the table should fill up");
}
BENCHMARK(ThrowIn);

// Seat 3 answers six open cards, three with cards of the suit and three with trumps; at
// level 2 each trump answer draws a number.
void Defend(benchmark::State& state) {
    Prepared p(static_cast<std::uint8_t>(state.range(0)));
    p.r.Attack({24, 25, 26, 28, 29, 30});
    p.r.Hand(3, {0, 32, 0, 33, 0, 34, 0, 27, 0, 31, 0, 35});
    p.Save();
    for (auto _ : state) {
        p.Restore();
        CompDefend(p.r.t, 3);
        benchmark::DoNotOptimize(p.r.st.TableDefence[6]);
    }
    if (state.range(0) == 0 && p.r.st.DefenderTook) state.SkipWithError("level 0 should beat");
}
BENCHMARK(Defend)->ArgName("level")->Arg(0)->Arg(2);

// Level 5 against three aces it cannot beat: three exchanges with seats 2 and 4.
void DefendByExchange(benchmark::State& state) {
    Prepared p(5);
    p.r.Attack({56, 57, 58});
    p.r.Hand(3, {24, 25, 26});
    p.r.Hand(2, {0, 31, 0, 35});
    p.r.Hand(4, {39});
    p.Save();
    for (auto _ : state) {
        p.Restore();
        CompDefend(p.r.t, 3);
        benchmark::DoNotOptimize(p.r.st.TableDefence[3]);
    }
    if (p.r.st.DefenderTook || p.r.st.CardCount[3] != 0) state.SkipWithError("no exchange");
}
BENCHMARK(DefendByExchange);

}  // namespace
}  // namespace zhombus::testing
