#pragma once
// The layout is given in twips; Qt places widgets in device-independent pixels.
#include <QPoint>
#include <QRect>
#include <cmath>

namespace zhombus {

inline constexpr int kTwipsPerPixel = 15;

// The one conversion from twips to device-independent pixels.
inline int TwipsToPx(int twips) {
    return static_cast<int>(std::lround(twips / double(kTwipsPerPixel)));
}

inline QPoint TwipsToPx(int left, int top) {
    return {TwipsToPx(left), TwipsToPx(top)};
}

inline QRect TwipsToPx(int left, int top, int width, int height) {
    return {TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height)};
}

// A box in twips: Left, Top, Width, Height.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect ToPx(const TwipRect& r) {
    return QRect(TwipsToPx(r.left), TwipsToPx(r.top), TwipsToPx(r.width), TwipsToPx(r.height));
}

}  // namespace zhombus
