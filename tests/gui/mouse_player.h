#pragma once
// A stand-in for the human at seat 1. The game's loop blocks inside the test, so the player
// acts from inside the loop's own event pump: a timer tick looks at the table and sends at
// most one mouse event, through the window's platform handle so that modality and the
// frontmost-element rule apply as they do to a real pointer.
#include <QElapsedTimer>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <vector>

#include "computer/computer_players.h"
#include "engine/clock.h"
#include "engine/table.h"
#include "support/fake_view.h"
#include "table/gui/form1.h"
#include "table/gui/twips.h"

namespace zhombus::testing {

// Every reading is a second after the one before, so each pause ends at its first test of
// the clock and the game runs as fast as the human plays.
class InstantClock final : public Clock {
  public:
    explicit InstantClock(std::uint32_t seconds = 43200) : seconds_(seconds) {}
    std::int64_t ElapsedMs() const override { return ms_ += 1000; }
    std::uint32_t SecondsSinceMidnight() const override { return seconds_; }

  private:
    mutable std::int64_t ms_ = 0;
    std::uint32_t seconds_;
};

// A point of a widget in the coordinates of its top-level window.
inline QPoint InTopLevel(const QWidget* w, QPoint local) {
    return w->mapTo(w->window(), local);
}

// A left click on a widget's top-level window at the widget's local point (its centre by
// default), delivered the way the platform delivers a real click.
inline void ClickThroughWindow(QWidget* w, QPoint local = QPoint(-1, -1)) {
    if (local == QPoint(-1, -1)) local = w->rect().center();
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, InTopLevel(w, local));
}

// Everything of the game and of the pictures that a stray event could change.
inline QByteArray Fingerprint(const Form1& window, const GameState& st) {
    QByteArray f;
    auto put = [&f](long long v) { f += QByteArray::number(v) + ','; };
    for (int i = 1; i <= kSeats; ++i) {
        for (int k = 1; k <= kHandSlots; ++k) put(st.Seats[i].Cards[k]);
        put(st.Seats[i].Finished);
        put(st.CardCount[i]);
        put(st.TakenSuit[i]);
        f += '|';
    }
    for (int i = 1; i <= kTableSlots; ++i) {
        put(st.TableAttack[i]);
        put(st.TableBeaten[i]);
        put(st.TableDefence[i]);
        put(st.AttackImageUsed[i]);
    }
    f += '|';
    for (int j = 1; j <= kDeckSize; ++j) put(st.Deck[j]);
    for (int v : {st.DeckPos, st.TrumpSuit, st.GamePhase, st.Attacker, st.Defender}) put(v);
    for (bool b : {st.WaitLead, st.WaitDefence, st.WaitThrowIn, st.LeadDone, st.DefenceDone,
                   st.ThrowInDone, st.DefenderTook, st.ThrownIn})
        put(b);
    f += "|shown ";
    for (int k = 1; k <= kHandSlots; ++k) put(st.ShownCards[k]);
    f += "|pictures ";
    for (int k = 0; k <= kHandSlots; ++k) {
        put(window.PlCard(k)->HasPicture() ? window.PlCard(k)->Picture().cacheKey() : 0);
        put(window.PlCard(k)->geometry().top());
    }
    for (int i = 1; i <= kTableSlots; ++i) {
        put(window.ToBitCardImage(i)->HasPicture() ? window.ToBitCardImage(i)->Picture().cacheKey()
                                                   : 0);
        put(window.BitCardImage(i)->HasPicture() ? window.BitCardImage(i)->Picture().cacheKey()
                                                 : 0);
    }
    put(window.Bring()->isHidden());
    put(window.OKButton()->isHidden());
    return f;
}

// What the human's moves covered, summed over the games a player plays.
struct Tally {
    int leads = 0;
    int throw_ins = 0;  // cards added
    int ok_ends = 0;    // throw-in turns ended by "OK"
    int auto_ends = 0;  // throw-in turns ended by a card click
    int defences = 0;   // cards laid in defence
    int takes = 0;      // "БЕРУ!"
};

class MousePlayer {
  public:
    MousePlayer(Form1& window, Table& rules) : window_(window), rules_(rules) {
        QObject::connect(&window_, &Form1::HandCardClicked, &timer_,
                         [this](int k) { clicked_.push_back(k); });
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });
    }

    // Runs first on every tick; returning true uses the tick up.
    std::function<bool()> hook;
    // Whether the player makes the human's moves by itself.
    bool autoplay = true;
    // Every take_every-th look at a defence takes, although a card could beat.
    int take_every = 7;
    // With a clock the test holds, a tick that finds no wait for the human lets a second
    // pass, so the computer seats' pauses end.
    FakeClock* pace = nullptr;

    Tally tally;
    // The first thing that went wrong, empty while all is well.
    QString error;

    void Start(int interval_ms = 0) {
        running_.start();
        timer_.start(interval_ms);
    }
    void Stop() { timer_.stop(); }

    Form1& Window() { return window_; }
    const GameState& St() const { return rules_.st; }

    // Whether the game waits for the human's lead, throw-in or defence.
    bool Waiting() const { return St().WaitLead || St().WaitThrowIn || St().WaitDefence; }

    // The middle of the strip of PlCard(k) that the later elements leave uncovered, in the
    // window's coordinates; just under the row line, so a lifted card is hit as well.
    QPoint HandPoint(int k, int dx = 0) const {
        const QRect g = window_.PlCard(k)->geometry();
        const QPoint in_layer(g.left() + 10 + dx, TwipsToPx(kRowLine) + 30);
        return window_.PlCard(k)->parentWidget()->mapTo(&window_, in_layer);
    }

    // A click on hand element k; true when it reached that element.
    bool ClickHand(int k) {
        clicked_.clear();
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, HandPoint(k));
        if (clicked_.size() == 1 && clicked_[0] == k) return true;
        Fail(QStringLiteral("a click on PlCard(%1) reached %2 elements, the first %3")
                 .arg(k)
                 .arg(clicked_.size())
                 .arg(clicked_.empty() ? -1 : clicked_[0]));
        return false;
    }

    // A mouse move over hand element k; successive calls should differ in dx, since a move
    // to where the pointer already is may be dropped.
    void HoverHand(int k, int dx = 0) {
        QTest::mouseMove(window_.windowHandle(), HandPoint(k, dx));
    }

    // The top of PlCard(k) in pixels, to compare against the row line or the lifted line.
    int Top(int k) const { return window_.PlCard(k)->geometry().top(); }

    void Fail(const QString& what) {
        if (error.isEmpty()) error = what;
        window_.RequestExit();
    }

    // One tick: the hook, then at most one move of the human.
    void Tick() {
        // A safety net only: a game that hangs ends the program instead of the test run.
        if (running_.isValid() && running_.elapsed() > kGiveUpMs)
            return Fail(QStringLiteral("no end after %1 ms").arg(kGiveUpMs));
        if (hook && hook()) return;
        if (!autoplay || !window_.isVisible()) return;
        if (!Waiting()) {
            if (pace) pace->ms += 1000;
            return;
        }
        if (St().WaitLead) {
            Lead();
        } else if (St().WaitThrowIn) {
            ThrowIn();
        } else {
            Defend();
        }
    }

  private:
    int HandSize() const { return St().CardCount[kHuman]; }

    bool Beats(CardCode c, int slot) const {
        return !St().TableBeaten[slot] && CanBeat(c, St().TableAttack[slot], St().TrumpSuit);
    }
    bool RankOnTable(CardCode c) const {
        for (int i = 1; i <= kTableSlots; ++i) {
            if ((St().TableAttack[i] && SameRank(c, St().TableAttack[i])) ||
                (St().TableDefence[i] && SameRank(c, St().TableDefence[i])))
                return true;
        }
        return false;
    }
    // The cheapest card for a purpose: non-trumps before trumps, then the lower.
    int Cheapest(const std::function<bool(CardCode)>& fits) const {
        int best = 0;
        auto cost = [this](CardCode c) { return (SuitOf(c) == St().TrumpSuit ? 100 : 0) + c; };
        for (int k = 1; k <= kHandSlots; ++k) {
            const CardCode c = St().Seats[kHuman].Cards[k];
            if (c == kNoCard || !fits(c)) continue;
            if (best == 0 || cost(c) < cost(St().Seats[kHuman].Cards[best])) best = k;
        }
        return best;
    }

    void Lead() {
        if (St().Attacker != kHuman) return Fail(QStringLiteral("a lead wait for another seat"));
        const int k = Cheapest([](CardCode) { return true; });
        const CardCode c = St().ShownCards[k];
        if (!ClickHand(k)) return;
        if (!St().LeadDone || St().WaitLead || St().TableAttack[1] != c)
            return Fail(QStringLiteral("a click on slot %1 did not lead its card").arg(k));
        ++tally.leads;
    }

    void ThrowIn() {
        // Turns alternate: add one card if there is one and press OK, or add cards until the
        // turn ends by itself.
        const bool by_ok = turn_ % 2 == 0;
        const int k = by_ok && added_this_turn_ > 0
                          ? 0
                          : Cheapest([this](CardCode c) { return RankOnTable(c); });
        if (k == 0) {
            if (!by_ok) return Fail(QStringLiteral("a throw-in turn with nothing to add"));
            ClickThroughWindow(window_.OKButton());
            if (!St().ThrowInDone || St().WaitThrowIn || window_.OKButton()->isVisible())
                return Fail(QStringLiteral("OK did not end the throw-in turn"));
            ++tally.ok_ends;
            EndTurn();
            return;
        }
        const int before = HandSize();
        if (!ClickHand(k)) return;
        const bool added = HandSize() == before - 1;
        if (added) {
            ++tally.throw_ins;
            ++added_this_turn_;
        }
        if (!St().WaitThrowIn) {
            if (!St().ThrowInDone || window_.OKButton()->isVisible())
                return Fail(QStringLiteral("a throw-in turn ended half-way"));
            ++tally.auto_ends;
            EndTurn();
        } else if (!added) {
            Fail(QStringLiteral("a card of a rank on the table was neither added nor ended"));
        }
    }
    void EndTurn() {
        ++turn_;
        added_this_turn_ = 0;
    }

    void Defend() {
        int open = 0;
        for (int i = 1; i <= kTableSlots && open == 0; ++i)
            if (St().TableAttack[i] && !St().TableBeaten[i]) open = i;
        if (open == 0) return Fail(QStringLiteral("a defence wait with nothing to beat"));
        const bool give_up = ++defence_ticks_ % take_every == 0;
        const int k = give_up ? 0 : Cheapest([this, open](CardCode c) { return Beats(c, open); });
        if (k == 0) {
            if (!window_.Bring()->isVisible()) return Fail(QStringLiteral("no БЕРУ! to press"));
            ClickThroughWindow(window_.Bring());
            if (!St().DefenceDone || !St().DefenderTook || St().WaitDefence)
                return Fail(QStringLiteral("БЕРУ! did not take the table"));
            ++tally.takes;
            return;
        }
        const CardCode c = St().Seats[kHuman].Cards[k];
        if (!ClickHand(k)) return;
        if (St().TableDefence[open] != c || !St().TableBeaten[open])
            return Fail(
                QStringLiteral("a click on slot %1 did not cover slot %2").arg(k).arg(open));
        ++tally.defences;
    }

    static constexpr qint64 kGiveUpMs = 60000;

    Form1& window_;
    Table& rules_;
    QTimer timer_;
    QElapsedTimer running_;
    std::vector<int> clicked_;
    int turn_ = 0;
    int added_this_turn_ = 0;
    int defence_ticks_ = 0;
};

// A draw at the first lead of a game: it puts every seat out, which the end test
// right after the lead answers with a draw.
class DrawAtFirstLead final : public SeatMoves {
  public:
    void CompMove(Table& t, int seat) override {
        real_.CompMove(t, seat);
        if (armed) {
            armed = false;
            for (int i = 1; i <= kSeats; ++i) t.st.Seats[i].Finished = true;
        }
    }
    void CompThrowIn(Table& t, int seat) override { real_.CompThrowIn(t, seat); }
    void CompDefend(Table& t, int seat) override { real_.CompDefend(t, seat); }
    bool armed = true;

  private:
    ComputerPlayers real_;
};

}  // namespace zhombus::testing
