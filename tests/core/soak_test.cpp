// Many whole games with the real computer players, checking the table after every move.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <future>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/headless.h"

namespace zhombus::testing {
namespace {

constexpr int kGames = 20000;
constexpr int kBoutLimit = 2000;
constexpr std::uint64_t kAllCards =
    ((std::uint64_t{1} << (kLastCard + 1)) - 1) & ~((std::uint64_t{1} << kFirstCard) - 1);

struct BrokenRule : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every rule that must hold between any two moves of a game.
class Checker {
  public:
    explicit Checker(const Headless& h) : h_(h) {}

    void NewGame() { attack_before_ = 0; }

    void AfterMove(Move move) {
        const GameState& st = h_.table().st;
        std::uint64_t seen = 0;
        const auto place = [&](CardCode c, const char* where) {
            if (c < kFirstCard || c > kLastCard) Fail(std::string("bad code in ") + where);
            if (seen & CardBit(c)) Fail("card " + std::to_string(c) + " twice, in " + where);
            seen |= CardBit(c);
        };
        for (int s = 1; s <= kSeats; ++s) {
            int held = 0;
            for (int j = 1; j <= kHandSlots; ++j) {
                if (st.Seats[s].Cards[j] == kNoCard) continue;
                place(st.Seats[s].Cards[j], "a hand");
                ++held;
            }
            if (st.CardCount[s] != held) Fail("seat " + std::to_string(s) + " miscounted");
            if (st.Seats[s].Finished && st.DeckPos <= kDeckSize) Fail("out before the deck is");
        }
        int attack = 0;
        int open = 0;
        for (int i = 1; i <= kTableSlots; ++i) {
            if (st.TableAttack[i] != kNoCard) {
                place(st.TableAttack[i], "the attack");
                ++attack;
                open += st.TableBeaten[i] ? 0 : 1;
            }
            if (st.TableDefence[i] != kNoCard) place(st.TableDefence[i], "the defence");
        }
        for (int p = st.DeckPos + 1; p <= kDeckSize; ++p) place(st.Deck[p], "the deck");
        if (seen & (h_.Cleared() | h_.OutOfPlay())) Fail("a cleared card came back");
        if (h_.Cleared() & h_.OutOfPlay()) Fail("a card both cleared and lost");
        if ((seen | h_.Cleared() | h_.OutOfPlay()) != kAllCards) Fail("a card went missing");
        if (std::popcount(h_.OutOfPlay()) != h_.table().CardsOutOfPlay()) {
            Fail("cards out of play miscounted");
        }

        const int defender_holds = st.CardCount[st.Defender];
        if (attack > attack_before_ && attack > defender_holds) {
            Fail("more attack cards than the defender holds");
        }
        if (open > defender_holds) Fail("more open cards than the defender holds");
        attack_before_ = attack;
        if ((move == Move::Take || move == Move::Defence) && st.DefenderTook && attack != 0) {
            Fail("a take left cards on the table");
        }
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw BrokenRule(what + " (bout " + std::to_string(h_.table().Bouts()) + ")");
    }

    const Headless& h_;
    int attack_before_ = 0;
};

struct Tally {
    int games = 0;
    int with_cards_lost = 0;
    int cards_lost = 0;
    int repetition_draws = 0;
    int draws_with_random_seats = 0;  // a seat at level 1 or 2 still in play
    int most_bouts = 0;
    std::array<int, kSeats + 1> losers{};
    std::vector<std::string> faults;
};

// A local run may ask for more games through ZHOMBUS_SOAK_GAMES; CI plays the default.
int GamesToPlay() {
    const char* asked = std::getenv("ZHOMBUS_SOAK_GAMES");
    const long n = asked ? std::strtol(asked, nullptr, 10) : 0;
    return n > 0 && n <= 100'000'000 ? static_cast<int>(n) : kGames;
}

bool RandomSeatInPlay(const GameState& st) {
    for (int s = 2; s <= kSeats; ++s) {
        if (!st.Seats[s].Finished && (st.Seats[s].Skill == 1 || st.Seats[s].Skill == 2)) {
            return true;
        }
    }
    return false;
}

// Plays games first, first + step, ... below `games` on one table, as the program would.
Tally PlayShare(int first, int step, int games) {
    Tally tally;
    Headless h;
    h.max_bouts = kBoutLimit;  // past it Play throws: the game does not end
    Checker check(h);
    h.after_move = [&](Move move, int) { check.AfterMove(move); };
    for (int game = first; game < games; game += step) {
        const auto fault = [&](const std::string& what) {
            tally.faults.push_back("game " + std::to_string(game) + ": " + what);
        };
        check.NewGame();
        int result = 0;
        try {
            result = h.Play(SeriesGame(game));
        } catch (const std::exception& e) {
            fault(e.what());
            continue;
        }
        ++tally.games;
        const Table& t = h.table();
        tally.most_bouts = std::max(tally.most_bouts, t.Bouts());
        if (t.CardsOutOfPlay() > 0) {
            ++tally.with_cards_lost;
            tally.cards_lost += t.CardsOutOfPlay();
        }
        if (result == kDraw) {
            if (!t.EndedByRepetition()) fault("ended with nobody in play");
            ++tally.repetition_draws;
            if (RandomSeatInPlay(t.st)) ++tally.draws_with_random_seats;
        } else if (result < 1 || result > kSeats || t.PlayersLeft() != 1 ||
                   t.st.Seats[result].Finished || t.st.CardCount[result] <= 0) {
            fault("no single loser holding cards");
        } else {
            ++tally.losers[result];
        }
    }
    return tally;
}

TEST(Soak, WholeGamesKeepEveryRule) {
    // The games are independent, so they are shared out over a few threads.
    const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const int games = GamesToPlay();
    std::vector<std::future<Tally>> shares;
    for (int w = 0; w < workers; ++w)
        shares.push_back(std::async(std::launch::async, PlayShare, w, workers, games));
    Tally all;
    for (auto& share : shares) {
        const Tally t = share.get();
        all.games += t.games;
        all.with_cards_lost += t.with_cards_lost;
        all.cards_lost += t.cards_lost;
        all.repetition_draws += t.repetition_draws;
        all.draws_with_random_seats += t.draws_with_random_seats;
        all.most_bouts = std::max(all.most_bouts, t.most_bouts);
        for (int s = 1; s <= kSeats; ++s) all.losers[s] += t.losers[s];
        all.faults.insert(all.faults.end(), t.faults.begin(), t.faults.end());
    }
    for (std::size_t i = 0; i < all.faults.size() && i < 20; ++i) ADD_FAILURE() << all.faults[i];
    EXPECT_EQ(all.games, games);

    std::cout << "[ soak ] " << all.games << " games, at most " << all.most_bouts << " bouts; "
              << all.with_cards_lost << " games lost " << all.cards_lost
              << " cards to the 20-slot rule; " << all.repetition_draws << " repetition draws ("
              << all.draws_with_random_seats
              << " with a seat at level 1 or 2 in play); losers by seat " << all.losers[1] << " "
              << all.losers[2] << " " << all.losers[3] << " " << all.losers[4] << "\n";
    ::testing::Test::RecordProperty("games_with_cards_out_of_play", all.with_cards_lost);
    ::testing::Test::RecordProperty("cards_out_of_play", all.cards_lost);
    ::testing::Test::RecordProperty("repetition_draws", all.repetition_draws);
    ::testing::Test::RecordProperty("draws_with_random_seats", all.draws_with_random_seats);
    ::testing::Test::RecordProperty("most_bouts", all.most_bouts);
}

}  // namespace
}  // namespace zhombus::testing
