// Saves pictures of the table window and the cards, so they can be looked at without a display:
//   zhombus_snapshot table FILE.png [--seed N] [--busy]
//                                                a dealt game in the table window; --busy
//                                                also fills the table slots and lifts a card
//   zhombus_snapshot sheet FILE.png [--scale S]  all 36 faces, the back and the deck pile
//   zhombus_snapshot show [--seed N] [--busy]    the same deal in a real, maximized window
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <cstdio>

#include "assets/base.h"
#include "assets/card_painter.h"
#include "assets/textures.h"
#include "engine/table.h"
#include "table/gui/form1.h"
#include "table/gui/table_surface.h"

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

// The deal seeds from the clock; a clock that stands still makes the deal repeatable.
class StillClock final : public zhombus::Clock {
  public:
    explicit StillClock(std::uint32_t seconds) : seconds_(seconds) {}
    std::int64_t ElapsedMs() const override { return 0; }
    std::uint32_t SecondsSinceMidnight() const override { return seconds_; }

  private:
    std::uint32_t seconds_;
};

class NoMoves final : public zhombus::SeatMoves {
  public:
    void CompMove(zhombus::Table&, int) override {}
    void CompThrowIn(zhombus::Table&, int) override {}
    void CompDefend(zhombus::Table&, int) override {}
};

int Save(const QImage& img, const QString& file);

// Deals into the window and draws what the bout loop draws first. With `save`, renders the
// whole layout into a picture; without, shows the window maximized until it is closed.
int DealtTable(std::uint32_t seed, bool busy, const QString& save) {
    using namespace zhombus;
    StillClock clock(seed);
    Form1 form(clock);
    Random rng(seed);
    Opponents opp;
    opp.OppName = {"", "", "Лиса", "Волк", "Медведь"};
    NoMoves moves;
    Table table(form, clock, rng, opp, moves);

    if (!save.isEmpty()) {
        // Big enough for the whole layout, which reaches past the design size to the right.
        form.setWindowState(Qt::WindowNoState);
        form.resize(TwipsToPx(11600), TwipsToPx(9800) + 30);
    }
    form.show();
    QCoreApplication::processEvents();

    // What the window's activation does first: the built-in tile over the whole surface.
    form.Surface()->Tile(QPixmap::fromImage(WoodTile()));
    table.NewGame();
    table.SortHumanHand();
    table.ShowHumanHand();
    if (busy) {
        // Cards from the undealt deck on all six slots, five of them beaten, and the
        // hand's third card lifted as the hover does.
        for (int i = 1; i <= kTableSlots; ++i) {
            form.SetAttackPicture(i, table.st.Deck[25 + i]);
            if (i < kTableSlots) {
                form.SetDefencePicture(i, table.st.Deck[31 + i % 5]);
                form.BringDefenceToFront(i);
            }
        }
        form.SetHandTop(3, kRowLine - kHoverLift);
        form.SetTakeButtonVisible(true);
    }
    form.Surface()->update();
    if (save.isEmpty()) {
        QObject::connect(form.mExit(), &QAction::triggered, &form, &QWidget::close);
        return QApplication::exec();
    }
    QCoreApplication::processEvents();
    return Save(form.grab().toImage(), save);
}

int Save(const QImage& img, const QString& file) {
    if (img.save(file)) return 0;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return 1;
}

int Usage() {
    std::fputs(
        "usage: zhombus_snapshot table FILE.png [--seed N] [--busy]\n"
        "       zhombus_snapshot sheet FILE.png [--scale S]\n"
        "       zhombus_snapshot show [--seed N] [--busy]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) return Usage();
    const QString mode = args[1];
    const bool show = mode == "show";
    if (!show && args.size() < 3) return Usage();
    const QString file = show ? QString() : args[2];
    qreal scale = 1;
    std::uint32_t seed = 1;
    bool busy = false;
    for (int i = show ? 2 : 3; i < args.size(); ++i) {
        if (args[i] == "--busy") busy = true;
        if (i + 1 >= args.size()) continue;
        if (args[i] == "--scale") scale = args[i + 1].toDouble();
        if (args[i] == "--seed") seed = args[i + 1].toUInt();
    }
    if (mode == "sheet") return Save(Sheet(scale > 0 ? scale : 1), file);
    if (mode == "table" || show) return DealtTable(seed, busy, file);
    return Usage();
}
