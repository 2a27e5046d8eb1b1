// The bout loop: lead, answer, throw-ins, take or hold, refill, and the end test.
#include <algorithm>

#include "engine/table.h"

namespace zhombus {

int Table::GameOutcome() const {
    if (repetition_draw_) return kDraw;
    int count = 0;
    int last = 0;
    for (int i = 1; i <= kSeats; ++i) {
        if (!st.Seats[i].Finished) {
            ++count;
            last = i;
        }
    }
    if (count == 1) return last;
    if (count == 0) return kDraw;
    return kPlayOn;
}

int Table::PlayersLeft() const {
    int count = 0;
    for (int i = 1; i <= kSeats; ++i) count += st.Seats[i].Finished ? 0 : 1;
    return count;
}

bool Table::EndTest() {
    const int r = GameOutcome();
    if (r >= 1 && r <= kSeats) {
        view_.HideTable();
        const std::string text =
            r == kHuman ? std::string(kHumanLoserText) : opp_.OppName[r] + kLoserSuffix;
        view_.ShowLoser(text);
        return true;
    }
    if (r == kDraw) {
        view_.ShowResult(kDrawText);
        return true;
    }
    return false;
}

void Table::WaitForDone(const bool& done) {
    while (!done) view_.WaitForEvents(TableView::kForever);
}

void Table::LeadWait() {
    st.LeadDone = false;
    st.WaitLead = true;
    st.WaitThrowIn = false;
    st.WaitDefence = false;
    WaitForDone(st.LeadDone);
    st.WaitLead = false;
}

void Table::DefenceWait() {
    view_.SetTakeButtonVisible(true);
    st.DefenceDone = false;
    st.WaitDefence = true;
    st.WaitLead = false;
    st.WaitThrowIn = false;
    WaitForDone(st.DefenceDone);
    view_.SetTakeButtonVisible(false);
    SortHumanHand();
    ShowHumanHand();
    st.WaitDefence = false;
}

void Table::ThrowInWait() {
    st.WaitLead = false;
    st.WaitThrowIn = true;
    st.WaitDefence = false;
    st.ThrowInDone = false;
    view_.SetOkButtonVisible(true);
    WaitForDone(st.ThrowInDone);
    st.WaitThrowIn = false;
}

// Once the human is out, the computer seats can take in turn for ever. A position that
// stands at the top of a bout for the third time in a row, with no random choice between
// its showings, can only come round again: the game ends as a draw. Random choices might
// still leave a cycle, but a position that has stood ten times ends the game all the same.
bool Table::RepetitionDraw() {
    constexpr int kRunToDraw = 3;
    constexpr int kShowingsToDraw = 10;
    if (!st.Seats[kHuman].Finished) return false;
    std::string key;
    key.reserve(kSeats * (kHandSlots + 2) + 8);
    for (int i = 1; i <= kSeats; ++i) {
        key.append(st.Seats[i].Cards.begin() + 1, st.Seats[i].Cards.end());
        key.push_back(st.Seats[i].Finished ? '1' : '0');
        key.push_back(static_cast<char>(st.TakenSuit[i] + 1));
    }
    key.push_back(static_cast<char>(st.Attacker));
    key.push_back(static_cast<char>(st.Defender));
    key.push_back(static_cast<char>(st.DeckPos));
    Showings& seen = positions_seen_[key];
    seen.run = seen.count > 0 && seen.choices == random_choices_ ? seen.run + 1 : 1;
    ++seen.count;
    seen.choices = random_choices_;
    if (seen.run < kRunToDraw && seen.count < kShowingsToDraw) return false;
    repetition_draw_ = true;
    return true;
}

int Table::Game() {
    NewGame();
    SortHumanHand();
    for (;;) {
        // Top of a bout.
        st.WaitLead = false;
        st.WaitThrowIn = false;
        st.WaitDefence = false;
        SortHumanHand();
        ShowHumanHand();
        if (st.DeckPos >= 25) st.GamePhase = st.DeckPos <= 30 ? 0 : st.DeckPos <= 35 ? 1 : 2;
        ++bouts_;
        if (RepetitionDraw() && EndTest()) return GameOutcome();

        // The lead.
        LowerHumanCards();
        if (st.Attacker == kHuman) {
            LeadWait();
        } else {
            moves_->CompMove(*this, st.Attacker);
        }
        if (EndTest()) return GameOutcome();

        bool taken = false;
        for (;;) {
            // The answer.
            st.DefenderTook = false;
            st.ThrownIn = false;
            if (st.Defender == kHuman) {
                DefenceWait();
            } else {
                moves_->CompDefend(*this, st.Defender);
            }
            if (EndTest()) return GameOutcome();
            SortHumanHand();
            ShowHumanHand();
            // A defender whose last card put him out ends the bout: no throw-ins, no refill.
            if (st.Seats[st.Defender].Finished) break;

            // A pass of throw-ins, the human first.
            if (st.Defender != kHuman && CanThrowIn()) ThrowInWait();
            for (int k = 2; k <= kSeats; ++k) {
                if (k != st.Defender && !st.Seats[k].Finished) moves_->CompThrowIn(*this, k);
            }

            if (st.DefenderTook) {
                taken = true;
                break;
            }
            if (EndTest()) return GameOutcome();
            if (!st.ThrownIn) {
                DrawFromDeck();
                break;
            }
        }

        if (taken) {
            // The taker loses his turn to attack.
            ClearTable();
            DrawFromDeck();
            int s = st.Defender;
            do {
                if (EndTest()) return GameOutcome();
                s = NextSeat(s);
            } while (st.Seats[s].Finished);
            st.Attacker = s;
            do s = NextSeat(s);
            while (st.Seats[s].Finished);
            st.Defender = s;
            ShowTurnLabels();
            continue;
        }

        // The bout was held (or the defender went out): the attack passes on.
        do {
            if (EndTest()) return GameOutcome();
            st.Attacker = NextSeat(st.Attacker);
        } while (st.Seats[st.Attacker].Finished);
        int s = st.Attacker;
        do s = NextSeat(s);
        while (st.Seats[s].Finished);
        st.Defender = s;
        ShowTurnLabels();
        Pause(1);
        ClearTable();
        if (st.Attacker != kHuman) Pause(1);
    }
}

}  // namespace zhombus
