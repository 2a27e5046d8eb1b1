// The card picture store, painted once by the program itself.
#include "assets/base.h"

#include <QGuiApplication>
#include <QScreen>

#include "assets/card_painter.h"

namespace zhombus {

namespace {
qreal ScreenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : qreal(1);
}
}  // namespace

const Base& Base::Get() {
    static const Base base;
    return base;
}

// Painted for the screen's pixel density, so the cards stay sharp at the same size.
Base::Base() : ground_(art::GroundImage(ScreenRatio())) {
    const qreal dpr = ground_.devicePixelRatio();
    back_ = art::BackPixmap(dpr);
    deck_pile_ = art::DeckPilePixmap(dpr);
    for (int s = 0; s < 4; ++s) masti_[s] = art::SuitPixmap(s, dpr);
}

const QPixmap& Base::Card(int n) const {
    n = n < 0 || n > 35 ? 0 : n;
    if (cards_[n].isNull()) cards_[n] = art::FacePixmap(n, ground_);
    return cards_[n];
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
