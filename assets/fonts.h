#pragma once
// The forms name fonts that a Linux desktop rarely has; these pick the first installed
// family that really holds Cyrillic letters, so a label never mixes two typefaces.
#include <QFont>
#include <QStringList>

namespace zhombus {

// The first family of `wanted` that is installed with Cyrillic letters; empty when none is.
QString CyrillicFamily(const QStringList& wanted);

// The classic sans serif face of the windows, or its closest installed stand-in.
inline const QStringList kClassicSans = {
    "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial", "DejaVu Sans"};
// "Comic Sans MS", or a rounded face with Cyrillic in its place.
inline const QStringList kComicSans = {"Comic Sans MS", "Comfortaa", "DejaVu Sans"};

// "MS Sans Serif" or the closest installed sans serif, pixels high.
QFont ClassicSansFont(int pixels, bool bold);

// "Comic Sans MS" or a rounded face with Cyrillic in its place.
QFont ComicFont(int pixels, bool bold);

// Point sizes of the forms at the 96 dots per inch that 15 twips per pixel stands for.
inline int PointsToPx(int points) {
    return (points * 4 + 1) / 3;
}

}  // namespace zhombus
