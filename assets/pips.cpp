// The number cards' pip patterns and the aces.
#include <QPainter>
#include <QPainterPath>

#include "assets/card_art.h"
#include "assets/suit_shapes.h"

namespace zhombus::art {

namespace {

constexpr qreal kLeft = 23.0;
constexpr qreal kMid = 35.5;
constexpr qreal kRight = 48.0;
constexpr qreal kTop = 17.0;
constexpr qreal kBottom = 79.0;
constexpr qreal kPipHeight = 13.0;

struct Pip {
    qreal x;
    qreal y;
};

// Rows of a four-row column, and the points between them.
constexpr qreal Row4(int i) {
    return kTop + (kBottom - kTop) * i / 3.0;
}

int Layout(int rank, Pip* out) {
    int n = 0;
    auto add = [&](qreal x, qreal y) { out[n++] = {x, y}; };
    const qreal mid = kCardCentre.y();
    if (rank <= 8) {
        for (qreal y : {kTop, mid, kBottom}) {
            add(kLeft, y);
            add(kRight, y);
        }
        if (rank >= 7) add(kMid, (kTop + mid) / 2);
        if (rank == 8) add(kMid, (mid + kBottom) / 2);
    } else {
        for (int i = 0; i < 4; ++i) {
            add(kLeft, Row4(i));
            add(kRight, Row4(i));
        }
        if (rank == 9) add(kMid, mid);
        if (rank == 10) {
            add(kMid, (Row4(0) + Row4(1)) / 2);
            add(kMid, (Row4(2) + Row4(3)) / 2);
        }
    }
    return n;
}

// The big spade of the ace of spades: a cream inner line, a scroll each side of the stem
// and a small red lozenge at its heart.
void PaintGrandSpade(QPainter& p) {
    const QPointF c = kCardCentre;
    const qreal h = 52.0;
    const QRectF box = SuitBox(0, c, h);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(SuitPath(0, box));

    const QRectF inner = SuitBox(0, c - QPointF(0, 3.0), h * 0.72);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCream, 1.1));
    p.drawPath(SuitPath(0, inner));

    QPainterPath lozenge;
    lozenge.moveTo(c.x(), c.y() - 9);
    lozenge.lineTo(c.x() + 5, c.y() - 1);
    lozenge.lineTo(c.x(), c.y() + 7);
    lozenge.lineTo(c.x() - 5, c.y() - 1);
    lozenge.closeSubpath();
    p.setPen(QPen(kCream, 0.8));
    p.setBrush(kCourtRed);
    p.drawPath(lozenge);

    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath scroll;
        const qreal x0 = c.x() + side * 6.0;
        const qreal y0 = box.bottom() - 2.0;
        scroll.moveTo(x0, y0);
        scroll.cubicTo(x0 + side * 8, y0 + 1, x0 + side * 14, y0 - 4, x0 + side * 13, y0 - 9);
        scroll.cubicTo(x0 + side * 12, y0 - 13, x0 + side * 7, y0 - 12, x0 + side * 8, y0 - 8);
        p.drawPath(scroll);
    }
}

}  // namespace

void PaintPips(QPainter& p, int rank, int suit) {
    Pip pips[10];
    const int n = Layout(rank, pips);
    for (int i = 0; i < n; ++i) {
        // Pips below the middle stand the other way up, as the lower half is read upside down.
        const bool flipped = pips[i].y > kCardCentre.y() + 0.5;
        PaintSuit(p, suit, QPointF(pips[i].x, pips[i].y), kPipHeight, flipped);
    }
}

void PaintAce(QPainter& p, int suit) {
    if (suit == 0) {
        PaintGrandSpade(p);
        return;
    }
    PaintSuit(p, suit, kCardCentre, 28.0);
}

}  // namespace zhombus::art
