/*
 * Runs seeded games on one Table with no real window and sorts the cards that leave play. Play
 * resets the generators and counters and enters Table::Game; computer choices then pass through
 * Seats, and the human's come from the view's on_wait hook through PlayHuman. Both kinds raise
 * in_move_ before touching the table and end in Moved, which lowers it and runs the after_move
 * hook. OnClearTable reads in_move_ and dealing_ to tell a take from a held bout or a fresh deal,
 * so a new kind of move must keep that bracket.
 */
#include "support/headless.h"

#include <stdexcept>
#include <string>

namespace zhombus::testing {

void Headless::View::SetDefencePicture(int slot, CardCode card) {
    // Only ClearTable empties a defence picture, and it starts with slot 1.
    if (slot == 1 && card == kNoCard) owner_.OnClearTable();
    FakeView::SetDefencePicture(slot, card);
}

void Headless::Seats::CompMove(Table& t, int seat) {
    owner_.in_move_ = true;
    players_.CompMove(t, seat);
    owner_.Moved(Move::Lead, seat);
}

void Headless::Seats::CompThrowIn(Table& t, int seat) {
    owner_.in_move_ = true;
    players_.CompThrowIn(t, seat);
    owner_.Moved(Move::ThrowIn, seat);
}

void Headless::Seats::CompDefend(Table& t, int seat) {
    owner_.in_move_ = true;
    players_.CompDefend(t, seat);
    owner_.Moved(Move::Defence, seat);
}

// The skills are the base-8 digits of `game`, lowest digit at seat 2, so the combinations repeat
// after 512 games. Game 75 gives levels 3, 1 and 1, phase 0 and clock 2775. `game` must not be
// negative, or a remainder could index outside kLevels.
GameSetup SeriesGame(int game) {
    GameSetup setup;
    setup.seed = 1000003ULL * game + 17;
    setup.human_seed = 7919ULL * game + 5;
    setup.skill[2] = kLevels[game % 8];
    setup.skill[3] = kLevels[game / 8 % 8];
    setup.skill[4] = kLevels[game / 64 % 8];
    setup.phase_before = game % 3;
    setup.clock_seconds = static_cast<std::uint32_t>(game * 37 % 86400);
    return setup;
}

// The cast leaves digest_ null for a plain view, which is how Play and CallsDigest know that
// nothing is digested.
Headless::Headless(bool digest_calls)
    : view_([&]() -> std::unique_ptr<View> {
          if (digest_calls) return std::make_unique<CallDigest<View>>(clock_, *this);
          return std::make_unique<View>(clock_, *this);
      }()),
      digest_(dynamic_cast<CallDigest<View>*>(view_.get())),
      table_(*view_, clock_, rng_, opp_, seats_) {
    view_->keep_log = false;
    view_->on_wait = [this] {
        PlayHuman();
        view_->Progress();
    };
    opp_.OppName = {"", "", "Лиса", "Волк", "Медведь"};
}

int Headless::Play(const GameSetup& setup) {
    rng_ = Random(setup.seed);
    human_rng_ = Random(setup.human_seed);
    clock_.seconds = setup.clock_seconds;
    for (int s = 2; s <= kSeats; ++s) opp_.OppSkill[s] = setup.skill[s];
    table_.st.GamePhase = setup.phase_before;
    cleared_ = 0;
    out_of_play_ = 0;
    if (digest_ != nullptr) digest_->digest = kDigestStart;
    // Stays up until the first Moved, so clearing the previous game's leftovers is not counted in
    // this game.
    dealing_ = true;
    return table_.Game();
}

void Headless::Moved(Move move, int seat) {
    in_move_ = false;
    dealing_ = false;
    // With the default limit the first move that sees 5001 bouts throws, out through Table::Game
    // and Play.
    if (table_.Bouts() > max_bouts) {
        throw std::runtime_error("the game runs past " + std::to_string(max_bouts) + " bouts");
    }
    if (after_move) after_move(move, seat);
}

// Must run before the slots are emptied, since it reads the cards from the table state. If a taker
// finds room for card 7 but not for card 20, only bit 20 goes into out_of_play_.
void Headless::OnClearTable() {
    if (dealing_) return;  // the deal clears what the last game left
    const GameState& st = table_.st;
    std::uint64_t on_table = 0;
    for (int i = 1; i <= kTableSlots; ++i) {
        if (st.TableAttack[i] != kNoCard) on_table |= CardBit(st.TableAttack[i]);
        if (st.TableDefence[i] != kNoCard) on_table |= CardBit(st.TableDefence[i]);
    }
    if (!in_move_) {
        cleared_ |= on_table;  // the loop clears only after a held bout
        return;
    }
    // Inside a move only a take clears: its cards are in the taker's hand now, or out of
    // play. The taker is always the defender.
    const auto& hand = st.Seats[st.Defender].Cards;
    for (int j = 1; j <= kHandSlots; ++j) {
        if (hand[j] != kNoCard) on_table &= ~CardBit(hand[j]);
    }
    out_of_play_ |= on_table;
}

// Moved follows even when the click played nothing, so after_move also sees clicks without effect.
void Headless::Click(int index) {
    in_move_ = true;
    table_.OnHandCardClick(index);
    Moved(Move::Click, kHuman);
}

void Headless::PlayHuman() {
    const GameState& st = table_.st;
    if (st.WaitLead) {
        Lead();
    } else if (st.WaitThrowIn) {
        ThrowIn();
    } else if (st.WaitDefence) {
        Defend();
    }
}

namespace {
// The hand slots whose cards pass a test, in slot order; kept off the heap, since the
// human asks for them at every choice.
struct Slots {
    std::array<int, kHandSlots> at{};
    int size = 0;
    bool empty() const { return size == 0; }
};

// Stores hand slot numbers, which start at 1, from at[0] on: matches in slots 2 and 5 give at =
// {2, 5, 0, ...} and size 2.
Slots SlotsWhere(const GameState& st, bool (*test)(const GameState&, CardCode)) {
    Slots slots;
    for (int j = 1; j <= kHandSlots; ++j) {
        const CardCode c = st.Seats[kHuman].Cards[j];
        if (c != kNoCard && test(st, c)) slots.at[slots.size++] = j;
    }
    return slots;
}

bool Any(const GameState&, CardCode) {
    return true;
}

bool RankOnTable(const GameState& st, CardCode c) {
    for (int i = 1; i <= kTableSlots; ++i) {
        if ((st.TableAttack[i] != kNoCard && SameRank(c, st.TableAttack[i])) ||
            (st.TableDefence[i] != kNoCard && SameRank(c, st.TableDefence[i]))) {
            return true;
        }
    }
    return false;
}

bool BeatsAnOpenCard(const GameState& st, CardCode c) {
    for (int i = 1; i <= kTableSlots; ++i) {
        if (!st.TableBeaten[i] && CanBeat(c, st.TableAttack[i], st.TrumpSuit)) return true;
    }
    return false;
}
}  // namespace

// Now and then a click lands anywhere on the row, as a real one may: on the template,
// on a gap, on a card that cannot be played.
void Headless::Lead() {
    const GameState& st = table_.st;
    if (Chance(4)) Click(Pick(kHandSlots + 1));
    // The stray click may itself have led a card; a second click would then come outside the lead
    // wait.
    if (!st.WaitLead) return;
    const Slots slots = SlotsWhere(st, Any);
    // Needs at least one card in hand, as Pick would otherwise be asked to draw from zero choices.
    Click(slots.at[Pick(slots.size)]);
}

void Headless::ThrowIn() {
    const GameState& st = table_.st;
    while (st.WaitThrowIn) {
        if (Chance(8)) {
            Click(Pick(kHandSlots + 1));
            continue;
        }
        const Slots slots = SlotsWhere(st, RankOnTable);
        // An empty list ends the throw-in without a draw. Otherwise a round stops with chance 7/8
        // * 1/3, about 29%. The order of draws is part of what a human_seed means, so reordering
        // them changes the games.
        if (slots.empty() || Chance(3)) {
            in_move_ = true;
            table_.OnThrowInOk();
            Moved(Move::ThrowInOk, kHuman);
            return;
        }
        Click(slots.at[Pick(slots.size)]);
    }
}

void Headless::Defend() {
    const GameState& st = table_.st;
    while (st.WaitDefence) {
        const Slots slots = SlotsWhere(st, BeatsAnOpenCard);
        // Tested before the stray click, so a hand that beats nothing takes at once. With a
        // playable card, 1 round in 12 still takes, to exercise that path too.
        if (slots.empty() || Chance(12)) {
            in_move_ = true;
            table_.OnTakeClick();
            Moved(Move::Take, kHuman);
            return;
        }
        if (Chance(8)) {
            Click(Pick(kHandSlots + 1));
            continue;
        }
        Click(slots.at[Pick(slots.size)]);
    }
}

}  // namespace zhombus::testing
