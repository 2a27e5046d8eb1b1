// Thousands of seeded whole games, digested: every call the rules make to the window, in
// order and with its arguments, and the position each game ends in. The recorded digests
// guard that work on the rules' speed or tidiness leaves every game exactly as it was;
// a change meant to alter play records new values here.
#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <future>
#include <string>
#include <vector>

#include "support/headless.h"

namespace zhombus::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kGames = 30000;
// Sanitizer builds run several times slower; they play only this many from the front.
constexpr int kPrefixGames = 10000;
// Fixed, not the machine's thread count: each share plays its games on one table.
constexpr int kShares = 8;

void FoldPosition(std::uint64_t& d, const Table& t) {
    const GameState& st = t.st;
    for (int s = 1; s <= kSeats; ++s) {
        for (int j = 1; j <= kHandSlots; ++j) Fold(d, st.Seats[s].Cards[j]);
        Fold(d, st.Seats[s].Finished);
        Fold(d, st.Seats[s].Skill);
        Fold(d, st.CardCount[s]);
        Fold(d, st.TakenSuit[s]);
    }
    for (int i = 1; i <= kTableSlots; ++i) {
        Fold(d, st.TableAttack[i]);
        Fold(d, st.TableBeaten[i]);
        Fold(d, st.TableDefence[i]);
        Fold(d, st.AttackImageUsed[i]);
    }
    for (int j = 1; j <= kDeckSize; ++j) Fold(d, st.Deck[j]);
    for (int c = kFirstCard; c <= kLastCard; ++c) Fold(d, st.CardPic[c]);
    for (int k = 1; k <= kHandSlots; ++k) Fold(d, st.ShownCards[k]);
    for (const int v : {st.DeckPos, st.TrumpSuit, st.GamePhase, st.Attacker, st.Defender}) {
        Fold(d, v);
    }
    for (const bool f : {st.WaitLead, st.WaitDefence, st.WaitThrowIn, st.LeadDone, st.DefenceDone,
                         st.ThrowInDone, st.DefenderTook, st.ThrownIn}) {
        Fold(d, f);
    }
    Fold(d, t.Bouts());
    Fold(d, t.CardsOutOfPlay());
}

struct GameDigest {
    std::uint64_t calls = 0;
    std::uint64_t position = 0;
};

struct Played {
    std::vector<GameDigest> games;
    std::vector<std::string> faults;
};

// Plays games first, first + kShares, ... below `count` on one table.
Played PlayShare(int first, int count) {
    Played out;
    out.games.resize(count);
    Headless h(/*digest_calls=*/true);
    for (int game = first; game < count; game += kShares) {
        std::uint64_t position = kDigestStart;
        try {
            Fold(position, h.Play(SeriesGame(game)));
        } catch (const std::exception& e) {
            out.faults.push_back("game " + std::to_string(game) + ": " + e.what());
            continue;
        }
        // A game that ends by the repetition rule would tie the digests to that rule.
        if (h.table().EndedByRepetition()) {
            out.faults.push_back("game " + std::to_string(game) + " ended by repetition");
        }
        FoldPosition(position, h.table());
        out.games[game] = {h.CallsDigest(), position};
    }
    return out;
}

std::string Hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

struct Digests {
    std::uint64_t calls = kDigestStart;
    std::uint64_t positions = kDigestStart;
};

TEST(SeededGames, PlayExactlyAsRecorded) {
    const int count = kSanitized ? kPrefixGames : kGames;
    std::vector<std::future<Played>> shares;
    for (int w = 0; w < kShares; ++w) {
        shares.push_back(std::async(std::launch::async, PlayShare, w, count));
    }
    std::vector<GameDigest> games(count);
    std::vector<std::string> faults;
    for (int w = 0; w < kShares; ++w) {
        Played p = shares[w].get();
        for (int game = w; game < count; game += kShares) games[game] = p.games[game];
        faults.insert(faults.end(), p.faults.begin(), p.faults.end());
    }
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i) ADD_FAILURE() << faults[i];
    ASSERT_TRUE(faults.empty()) << faults.size() << " games went wrong";

    Digests prefix, all;
    for (int game = 0; game < count; ++game) {
        Fold(all.calls, games[game].calls);
        Fold(all.positions, games[game].position);
        if (game + 1 == kPrefixGames) prefix = all;
    }
    EXPECT_EQ(Hex(prefix.calls), "b7dea25cf6ee91fe") << "window calls, first games";
    EXPECT_EQ(Hex(prefix.positions), "53c84caa835bc60d") << "final positions, first games";
    if (count == kGames) {
        EXPECT_EQ(Hex(all.calls), "0cf0fd86e1f6ce8d") << "window calls, all games";
        EXPECT_EQ(Hex(all.positions), "2ffa558bd65fb660") << "final positions, all games";
    }
}

}  // namespace
}  // namespace zhombus::testing
