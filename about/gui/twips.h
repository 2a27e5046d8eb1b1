#pragma once
// Layout values are kept in twips, as designed; Qt places widgets in device-independent
// pixels of 15 twips each.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zhombus::about {

inline constexpr int kTwipsPerPx = 15;

// Rounds to the nearest pixel, halves away from zero: a card's Left moves in 40-twip steps
// that fall between pixels.
constexpr int TwipsToPx(int twips) {
    return twips >= 0 ? (2 * twips + kTwipsPerPx) / (2 * kTwipsPerPx)
                      : -((-2 * twips + kTwipsPerPx) / (2 * kTwipsPerPx));
}

inline QPoint TwipsToPx(int left, int top) {
    return {TwipsToPx(left), TwipsToPx(top)};
}

inline QRect TwipsToPx(int left, int top, int width, int height) {
    return {TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height)};
}

}  // namespace zhombus::about
