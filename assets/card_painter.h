#pragma once
// Paints the card faces, the back and the small suit symbols from scratch with QPainter.
// Everything is laid out in device-independent pixels on a 71 x 96 card.
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

namespace zhombus::art {

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// What face n = 0..35 shows.
struct FaceDescription {
    int rank = 6;   // 6..14
    int suit = 0;   // 0 spades, 1 clubs, 2 diamonds, 3 hearts
    QString label;  // "6".."10", "В", "Д", "К", "Т"
    bool red = false;
};
FaceDescription DescribeFace(int n);

// Rendered at `dpr` device pixels per device-independent pixel, so they stay crisp.
QPixmap FacePixmap(int n, qreal dpr);
// The blank face every face starts from (PaintCardGround), at `dpr`. It is the costly part
// of a face, so a whole sheet paints it once and each face over a copy of it.
QImage GroundImage(qreal dpr);
QPixmap FacePixmap(int n, const QImage& ground);
QPixmap BackPixmap(qreal dpr);
QPixmap DeckPilePixmap(qreal dpr);        // the back on its side, 96 x 71
QPixmap SuitPixmap(int suit, qreal dpr);  // 15 x 15, the diamond 13 x 15

// The blank face: cream ground, its yellow dots and the black outline.
void PaintCardGround(QPainter& p);
// The label with its small suit symbol in the top left corner, and upside down bottom right.
void PaintCornerMarks(QPainter& p, const QString& label, int suit);
// Where the top left pair stands; nothing else of the face reaches into it.
QRect CornerMarkRect();

}  // namespace zhombus::art
