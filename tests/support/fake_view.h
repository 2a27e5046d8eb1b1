/*
 * Setters store the latest value in public fields that a test can read back, and some also append
 * a line to a log. Waiting is where control leaves the game: a timed wait sets the shared clock to
 * its deadline and returns without sleeping, while an endless one runs the test's on_wait
 * callback. That callback must be set before the game first waits for the human, and Progress must
 * be called as the script gets somewhere, or the wait throws.
 */
#pragma once
// A table window that only remembers what it was told, with a clock that jumps.
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/game_state.h"
#include "engine/table_view.h"

namespace zhombus::testing {

// The two times are independent: a pause changes ms and leaves seconds at 43200, which is noon,
// unless a test sets it.
class FakeClock final : public Clock {
  public:
    std::int64_t ElapsedMs() const override { return ms; }
    std::uint32_t SecondsSinceMidnight() const override { return seconds; }
    std::int64_t ms = 0;
    std::uint32_t seconds = 43200;
};

// Not final, so that a wrapper such as CallDigest can derive from it.
class FakeView : public TableView {
  public:
    // The clock is held by reference, so it must outlive the view. Hand tops start at kRowLine
    // rather than 0, so HandTop has a real height to return before any SetHandTop.
    explicit FakeView(FakeClock& clock) : clock_(clock) { hand_top.fill(kRowLine); }

    void SetHandPicture(int k, CardCode card) override { hand_picture[k] = card; }
    int HandTop(int k) const override { return hand_top[k]; }
    void SetHandTop(int k, int top) override {
        hand_top[k] = top;
        // Counts calls, even those that set the height already there.
        ++hand_moves;
    }
    void SetBackVisible(int seat, int k, bool visible) override { back_visible[seat][k] = visible; }
    void SetAttackPicture(int slot, CardCode card) override { attack_picture[slot] = card; }
    void SetDefencePicture(int slot, CardCode card) override { defence_picture[slot] = card; }
    void BringDefenceToFront(int slot) override {
        // The test of keep_log here spares building the string, which Log's own test would come
        // too late to do.
        if (keep_log) Log("front " + std::to_string(slot));
    }
    void SetTrumpPicture(CardCode card) override { trump_picture = card; }
    void SetDeckVisible(bool visible) override { deck_visible = visible; }
    void SetTakeButtonVisible(bool visible) override { take_button = visible; }
    void SetOkButtonVisible(bool visible) override { ok_button = visible; }
    void SetTurnLabels(std::string_view m, std::string_view h) override {
        mov = m;
        hit = h;
        if (keep_log) Log("labels " + mov + " / " + hit);
    }
    void ShowResult(std::string_view text) override {
        result = text;
        result_visible = true;
        if (keep_log) Log("result " + result);
    }
    // The text stays in result, so a test can still read it after the result is hidden.
    void HideResult() override { result_visible = false; }
    void HideTable() override {
        table_hidden = true;
        if (keep_log) Log("hide table");
    }
    void ShowLoser(std::string_view text) override {
        loser = text;
        if (keep_log) Log("loser " + loser);
    }

    // A pause moves the clock to its deadline; a wait for the human asks the script.
    void WaitForEvents(std::int64_t deadline_ms) override {
        if (deadline_ms != kForever) {
            if (keep_log) Log("pause");
            ++pauses;
            // With ms at 200 and a deadline of 700, the clock reads 700 at once. It is set before
            // on_pause, so the callback sees the time at the end of the pause.
            clock_.ms = deadline_ms;
            if (on_pause) on_pause();
            return;
        }
        if (!on_wait) throw std::logic_error("the game waits for the human, but no one plays");
        // Counted before the script runs, so a Progress call inside on_wait leaves the count at 0.
        // Without one, 1000 waits pass and the next throws, which turns an endless loop into a
        // failed test. Timed pauses don't count.
        if (++idle_waits > 1000) throw std::logic_error("the human's script makes no progress");
        on_wait();
    }

    // Count the scripted human's progress; tests call it after every effective handler.
    void Progress() { idle_waits = 0; }

    // The view's own lines are built only when kept: whole games keep none.
    void Log(std::string line) {
        if (keep_log) log.push_back(std::move(line));
    }

    // The extra element makes kHandSlots itself a valid index. Nothing checks the range, so
    // callers must stay within it; the slot and seat arrays below follow the same rule.
    std::array<CardCode, kHandSlots + 1> hand_picture{};
    std::array<int, kHandSlots + 1> hand_top{};
    std::array<std::array<bool, kHandSlots + 1>, kSeats + 1> back_visible{};
    std::array<CardCode, kTableSlots + 1> attack_picture{};
    std::array<CardCode, kTableSlots + 1> defence_picture{};
    CardCode trump_picture = 0;
    bool deck_visible = false;
    bool take_button = false;
    bool ok_button = false;
    std::string mov, hit, result, loser;
    bool result_visible = false;
    bool table_hidden = false;
    int pauses = 0;
    int hand_moves = 0;

    bool keep_log = true;
    std::vector<std::string> log;
    std::function<void()> on_wait;
    std::function<void()> on_pause;

  private:
    FakeClock& clock_;
    int idle_waits = 0;
};

}  // namespace zhombus::testing
