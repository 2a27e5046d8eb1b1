#pragma once
// The four suit symbols as outlines, so they look alike on every machine and at any size.
#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace zhombus::art {

// The symbol of suit 0..3 (spade, club, diamond, heart) filling `box`, point or stem down.
QPainterPath SuitPath(int suit, const QRectF& box);

// Width over height of each symbol; the diamond is the narrow one.
qreal SuitAspect(int suit);

// A box of the given height centred on `centre`, as wide as the suit's aspect asks.
QRectF SuitBox(int suit, QPointF centre, qreal height);

bool IsRedSuit(int suit);
QColor InkOf(int suit);

inline const QColor kRedInk(204, 0, 0);
inline const QColor kBlackInk(0, 0, 0);

}  // namespace zhombus::art
