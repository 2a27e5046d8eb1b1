#include "about/gui/form3.h"
#include "assets/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "about/gui/about_art.h"
#include "assets/base.h"
#include "assets/textures.h"
#include "table/gui/twips.h"

namespace zhombus {

namespace {

constexpr int kOuterWidth = 6330;  // twips, frame included
constexpr int kOuterHeight = 6810;
constexpr int kGrid = 5;  // tiles per row and column of the background

const QColor kGreen(0, 255, 0);
const QColor kLightYellow(255, 255, 128);
const QColor kCyan(0, 255, 255);

// The first installed family of the list with Cyrillic letters, else the application's.
// Points are taken at the layout's 96 dots per inch, whatever the screen reports, so the
// texts keep to their boxes in twips.
QFont CyrillicFont(const QStringList& families, double points, bool bold) {
    QFont font = QApplication::font();
    if (const QString family = CyrillicFamily(families); !family.isEmpty()) font = QFont(family);
    font.setPixelSize(qRound(points * 96 / 72));
    font.setBold(bold);
    return font;
}

}  // namespace

void Form3::ShowModal(QWidget* parent, Random& rng, const Clock& clock) {
    // An owned dialog stays out of the taskbar.
    Form3 form(parent ? parent : QApplication::activeWindow(), rng, clock);
    form.exec();
}

Form3::Form3(QWidget* parent, Random& rng, const Clock& clock)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      rng_(rng),
      clock_(clock) {
    setObjectName("Form3");
    setWindowTitle(QStringLiteral("Авторы"));
    setWindowIcon(about::WindowIcon());
    // The labels' own font, as the classic dialogs had it.
    setFont(CyrillicFont({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, 8.25, false));

    bg_ = AddPicture("BG", QPixmap::fromImage(WoodTile()), 0, 0);
    bg_->hide();

    AddPicture("Image2", about::TitlePicture(), 1200, -120);
    const QPixmap& ace = Base::Get().Card(35);
    AddPicture("Image1_0", ace, 120, 600);
    AddPicture("Image1_1", ace, 5040, 720);

    AddLabel("Label2", QStringLiteral("Идея игры вчетвером: клуб любителей «Жомбуса»"), kGreen, 360,
             2760, 6015, 255);
    AddLabel("Label3", QStringLiteral("Программа: команда «Жомбуса»"), kGreen, 1680, 3240, 2895,
             255);
    AddLabel("Label5", QStringLiteral("С вопросами, пожеланиями и предложениями пишите нам:"),
             kLightYellow, 360, 3600, 6015, 255)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AddLabel("Label6", QStringLiteral("igra@example.org — Затейник"), kCyan, 360, 3960, 2655, 255);
    AddLabel("Label7", QStringLiteral("kod@example.org — Программист"), kCyan, 3120, 3960, 3375,
             255);
    label4_ = AddLabel("Label4", QStringLiteral("© 2026 команда «Жомбуса»"), QColor(), 1560, 6120,
                       3255, 375);
    label4_->setFont(
        CyrillicFont({"Comic Sans MS", "Comfortaa", "DejaVu Sans", "Liberation Sans"}, 9.75, true));

    InitAboutCards(cards_, rng_, clock_);
    for (int k = 1; k <= kAboutCards; ++k) {
        img_[k] = AddStretched(QStringLiteral("img%1").arg(k), Base::Get().Card(cards_.Face[k]),
                               cards_.Left[k], kAboutTop, 615, k == 1 ? 840 : 855);
    }

    FitToOuterSize();

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(50);
    connect(timer1_, &QTimer::timeout, this, &Form3::Timer1Timer);
    timer1_->start();
}

// An invalid colour keeps the window's text colour.
QLabel* Form3::AddLabel(const QString& name, const QString& text, const QColor& colour, int left,
                        int top, int width, int height) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(TwipsToPx(left, top, width, height));
    if (colour.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    }
    return l;
}

QLabel* Form3::AddPicture(const QString& name, const QPixmap& picture, int left, int top) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setPixmap(picture);
    l->setGeometry(QRect(TwipsToPx(left, top), picture.deviceIndependentSize().toSize()));
    return l;
}

QLabel* Form3::AddStretched(const QString& name, const QPixmap& picture, int left, int top,
                            int width, int height) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setPixmap(picture);
    l->setScaledContents(true);
    l->setGeometry(TwipsToPx(left, top, width, height));
    return l;
}

void Form3::Timer1Timer() {
    const AboutTick tick = AnimateAboutCards(cards_, rng_, clock_);
    for (int k = 1; k <= kAboutCards; ++k) {
        if (tick.moved) img_[k]->move(TwipsToPx(cards_.Left[k], kAboutTop));
        if (tick.new_face[k]) img_[k]->setPixmap(Base::Get().Card(cards_.Face[k]));
    }
}

// Always the built-in tile: the table's chosen background never reaches this window.
void Form3::PaintAboutBackground() {
    const QPixmap& tile = bg_->pixmap();
    const QSize step = tile.deviceIndependentSize().toSize();
    const double dpr = devicePixelRatioF();
    surface_ = QPixmap(QSize(step.width() * kGrid, step.height() * kGrid) * dpr);
    surface_.setDevicePixelRatio(dpr);
    surface_.fill(palette().color(QPalette::Window));
    QPainter g(&surface_);
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) g.drawPixmap(j * step.width(), i * step.height(), tile);
    update();
}

void Form3::paintEvent(QPaintEvent*) {
    if (surface_.isNull()) return;
    QPainter g(this);
    g.drawPixmap(0, 0, surface_);
}

void Form3::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The window manager has framed the window by now; the outer size may need a retouch.
        FitToOuterSize();
        PaintAboutBackground();
    }
    QDialog::changeEvent(event);
}

void Form3::showEvent(QShowEvent* event) {
    FitToOuterSize();
    QDialog::showEvent(event);
}

// Qt sizes the client area; the frame is the platform's. Size the client so that both come
// to the designed outer size, but never so short that the closing line is cut off.
void Form3::FitToOuterSize() {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins m(client.left() - frame.left(), client.top() - frame.top(),
                     frame.right() - client.right(), frame.bottom() - client.bottom());
    if (fitted_ && m == fitted_for_) return;
    fitted_ = true;
    fitted_for_ = m;

    const int needed = label4_->y() + label4_->fontMetrics().height();
    const QSize size(TwipsToPx(kOuterWidth) - m.left() - m.right(),
                     std::max(needed, TwipsToPx(kOuterHeight) - m.top() - m.bottom()));
    setFixedSize(size);

    const QScreen* s = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    QRect outer(QPoint(), size.grownBy(m));
    outer.moveCenter(s->availableGeometry().center());
    move(outer.topLeft());  // a window's position is that of its frame
}

}  // namespace zhombus
