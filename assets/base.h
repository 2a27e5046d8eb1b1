#pragma once
// The card picture store: every card face and back the program shows comes from here.
#include <QImage>
#include <QPixmap>

namespace zhombus {

class Base {
  public:
    // Built on first use, for the device pixel ratio of the primary screen; each face is
    // painted the first time it is asked for, so a table can show before all are done.
    static const Base& Get();

    // Face n = 0..35 shows rank 6 + n / 4 of suit n % 4; 71 x 96 device-independent pixels.
    const QPixmap& Card(int n) const;
    const QPixmap& Back() const;      // 71 x 96
    const QPixmap& DeckPile() const;  // the back on its side, 96 x 71
    const QPixmap& Masti(int suit) const;

  private:
    Base();
    // Faces are painted when first asked for, all on copies of one ground.
    QImage ground_;
    mutable QPixmap cards_[36];
    QPixmap back_;
    QPixmap deck_pile_;
    QPixmap masti_[4];
};

}  // namespace zhombus
