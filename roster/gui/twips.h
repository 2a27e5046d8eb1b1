#pragma once
// Layout values are kept in twips, as the forms were designed; 15 twips make one pixel.
#include <QRect>

namespace zhombus {

inline int TwipsToPx(int twips) {
    return (twips * 2 + 15) / 30;  // to the nearest pixel
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height));
}

}  // namespace zhombus
