// Saves pictures of the table window and the cards, so they can be looked at without a display:
//   zhombus_snapshot table FILE.png [--seed N]   a dealt game in the table window
//   zhombus_snapshot sheet FILE.png [--scale S]  all 36 faces, the back and the deck pile
#include <QApplication>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

#include "assets/base.h"
#include "assets/card_painter.h"
#include "assets/textures.h"

namespace {

constexpr int kGap = 6;

QImage Sheet(qreal scale) {
    using namespace zhombus::art;
    const int cols = 9;
    const int w = kGap + cols * (kCardWidth + kGap);
    const int h = kGap + 5 * (kCardHeight + kGap) + 192 + kGap;
    QImage img(qRound(w * scale), qRound(h * scale), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale);
    img.fill(QColor(0, 96, 48));
    QPainter p(&img);
    for (int n = 0; n < 36; ++n) {
        // Ranks across, suits down, as the picture numbers run.
        const int col = n / 4;
        const int row = n % 4;
        p.drawPixmap(kGap + col * (kCardWidth + kGap), kGap + row * (kCardHeight + kGap),
                     FacePixmap(n, scale));
    }
    const int y = kGap + 4 * (kCardHeight + kGap);
    p.drawPixmap(kGap, y, BackPixmap(scale));
    p.drawPixmap(2 * kGap + kCardWidth, y, DeckPilePixmap(scale));
    const int x = 3 * kGap + kCardWidth + kCardHeight;
    for (int s = 0; s < 4; ++s) p.drawPixmap(x + s * 20, y, SuitPixmap(s, scale));
    const QIcon icon = zhombus::HeartIcon();
    p.drawPixmap(x, y + 30, icon.pixmap(32, 32));
    p.drawPixmap(x + 40, y + 30, icon.pixmap(16, 16));
    // The wood tile four times over shows whether it repeats without seams.
    const QImage wood = zhombus::WoodTile();
    const int ty = y + kCardHeight + kGap;
    for (int i = 0; i < 4; ++i) p.drawImage(kGap + (i % 2) * 96, ty + (i / 2) * 96, wood);
    p.drawImage(2 * kGap + 192, ty, zhombus::FrostedPlate());
    return img;
}

int Usage() {
    std::fputs(
        "usage: zhombus_snapshot table FILE.png [--seed N]\n"
        "       zhombus_snapshot sheet FILE.png [--scale S]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return Usage();
    const QString mode = args[1];
    const QString file = args[2];
    qreal scale = 1;
    for (int i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == "--scale") scale = args[i + 1].toDouble();
    }
    QImage img;
    if (mode == "sheet") {
        img = Sheet(scale > 0 ? scale : 1);
    } else {
        return Usage();
    }
    if (!img.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
