/*
 * Each override folds a number for the call and then its arguments into one running 64-bit digest,
 * and only then runs the wrapped view's own method. The overloads of Fold bring integers and text
 * down to 64-bit words, and Note keeps the order of tag first, arguments after. Since every fold
 * starts from the previous digest, the order of calls counts as much as their content.
 */
#pragma once
// A digest of everything the rules tell the window: two runs that agree on it made the
// same calls, with the same arguments, in the same order.
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/table_view.h"

namespace zhombus::testing {

// FNV's fold, a word at a time.
inline constexpr std::uint64_t kDigestStart = 0xCBF29CE484222325ULL;
inline void Fold(std::uint64_t& digest, std::uint64_t value) {
    digest = (digest ^ value) * 0x100000001B3ULL;
}
// Widening through int64_t gives a value the same word whatever its integer type: -1 folds as
// 0xFFFFFFFFFFFFFFFF from an int or an int64_t, and true folds as 1. The inner call passes an
// exact uint64_t, so it picks the plain overload and doesn't recurse.
template <typename T>
requires std::is_integral_v<T>
inline void Fold(std::uint64_t& digest, T value) {
    Fold(digest, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}
inline void Fold(std::uint64_t& digest, std::string_view text) {
    // The length goes first so that neighbouring texts can't run together: "ab", "c" folds 2, a,
    // b, 1, c, but "a", "bc" folds 1, a, 2, b, c. An empty text still folds a 0.
    Fold(digest, text.size());
    // Through unsigned char, a byte above 127 folds alike whether or not plain char is signed.
    for (const char c : text) Fold(digest, static_cast<unsigned char>(c));
}

// A view that folds every call into `digest` and then hands it on to View. A mixin
// rather than a flag in the view, so that views without it pay nothing.
template <typename View>
class CallDigest final : public View {
  public:
    using View::View;

    // Mutable because HandTop is const and must still be noted.
    mutable std::uint64_t digest = kDigestStart;

    void SetHandPicture(int k, CardCode card) override {
        Note(Call::HandPicture, k, card);
        View::SetHandPicture(k, card);
    }
    int HandTop(int k) const override {
        // Reads count as calls too, but only the index is folded, not the height returned.
        Note(Call::HandTop, k);
        return View::HandTop(k);
    }
    void SetHandTop(int k, int top) override {
        Note(Call::SetHandTop, k, top);
        View::SetHandTop(k, top);
    }
    void SetBackVisible(int seat, int k, bool visible) override {
        Note(Call::BackVisible, seat, k, visible);
        View::SetBackVisible(seat, k, visible);
    }
    void SetAttackPicture(int slot, CardCode card) override {
        Note(Call::AttackPicture, slot, card);
        View::SetAttackPicture(slot, card);
    }
    void SetDefencePicture(int slot, CardCode card) override {
        Note(Call::DefencePicture, slot, card);
        View::SetDefencePicture(slot, card);
    }
    void BringDefenceToFront(int slot) override {
        Note(Call::DefenceToFront, slot);
        View::BringDefenceToFront(slot);
    }
    void SetTrumpPicture(CardCode card) override {
        Note(Call::TrumpPicture, card);
        View::SetTrumpPicture(card);
    }
    void SetDeckVisible(bool visible) override {
        Note(Call::DeckVisible, visible);
        View::SetDeckVisible(visible);
    }
    void SetTakeButtonVisible(bool visible) override {
        Note(Call::TakeButton, visible);
        View::SetTakeButtonVisible(visible);
    }
    void SetOkButtonVisible(bool visible) override {
        Note(Call::OkButton, visible);
        View::SetOkButtonVisible(visible);
    }
    void SetTurnLabels(std::string_view m, std::string_view h) override {
        Note(Call::TurnLabels, m, h);
        View::SetTurnLabels(m, h);
    }
    void ShowResult(std::string_view text) override {
        Note(Call::ShowResult, text);
        View::ShowResult(text);
    }
    void HideResult() override {
        Note(Call::HideResult);
        View::HideResult();
    }
    void HideTable() override {
        Note(Call::HideTable);
        View::HideTable();
    }
    void ShowLoser(std::string_view text) override {
        Note(Call::ShowLoser, text);
        View::ShowLoser(text);
    }
    void WaitForEvents(std::int64_t deadline_ms) override {
        // Noted before the view waits, so calls made from inside the wait come after it in the
        // digest, and a wait that throws is still counted.
        Note(Call::WaitForEvents, deadline_ms);
        View::WaitForEvents(deadline_ms);
    }

  private:
    // These numbers go into the digest, so reordering or inserting entries changes its value for
    // the same run.
    enum class Call : std::uint8_t {
        HandPicture = 1,
        HandTop,
        SetHandTop,
        BackVisible,
        AttackPicture,
        DefencePicture,
        DefenceToFront,
        TrumpPicture,
        DeckVisible,
        TakeButton,
        OkButton,
        TurnLabels,
        ShowResult,
        HideResult,
        HideTable,
        ShowLoser,
        WaitForEvents,
    };

    // SetDeckVisible(true) folds 9, then 1. The comma fold runs left to right, and with no
    // arguments only the tag is folded.
    template <typename... Args>
    void Note(Call call, const Args&... args) const {
        Fold(digest, static_cast<std::uint64_t>(call));
        (Fold(digest, args), ...);
    }
};

}  // namespace zhombus::testing
