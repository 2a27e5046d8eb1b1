// Placeholder pictures until the card artwork lands: a labelled rectangle per card.
#include "assets/base.h"

#include <QPainter>

namespace zhombus {

namespace {
const char* const kRankLabels[] = {"6", "7", "8", "9", "10", "В", "Д", "К", "Т"};
const char* const kSuitSymbols[] = {"♠", "♣", "♦", "♥"};

QPixmap Plain(int w, int h, const QColor& ground, const QString& text, const QColor& ink) {
    QPixmap p(w, h);
    p.fill(ground);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.drawRect(0, 0, w - 1, h - 1);
    g.setPen(ink);
    g.drawText(p.rect(), Qt::AlignCenter, text);
    return p;
}
}  // namespace

const Base& Base::Get() {
    static const Base base;
    return base;
}

Base::Base() {
    for (int n = 0; n < 36; ++n) {
        const QColor ink = (n % 4) >= 2 ? Qt::red : Qt::black;
        cards_[n] = Plain(
            71, 96, QColor(255, 250, 230),
            QString::fromUtf8(kRankLabels[n / 4]) + QString::fromUtf8(kSuitSymbols[n % 4]), ink);
    }
    back_ = Plain(71, 96, QColor(20, 30, 110), QString(), Qt::white);
    deck_pile_ = Plain(96, 71, QColor(20, 30, 110), QString(), Qt::white);
    for (int s = 0; s < 4; ++s)
        masti_[s] = Plain(15, 15, Qt::white, QString::fromUtf8(kSuitSymbols[s]), Qt::black);
}

const QPixmap& Base::Card(int n) const {
    return cards_[n < 0 || n > 35 ? 0 : n];
}
const QPixmap& Base::Back() const {
    return back_;
}
const QPixmap& Base::DeckPile() const {
    return deck_pile_;
}
const QPixmap& Base::Masti(int suit) const {
    return masti_[suit & 3];
}

}  // namespace zhombus
