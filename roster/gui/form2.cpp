/*
 * Builds a fixed-size dialog from twips converted to pixels and reports the user's choice through
 * signals. Construction lays out the picture border, the text label and the two buttons once;
 * ShowLoser then refits the text and shows the window. One button emits PlayAgain, while the other
 * and the close box both lead to Quit.
 */
#include "roster/gui/form2.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "assets/fonts.h"
#include "assets/roster_art.h"
#include "roster/gui/centred_on_screen.h"
#include "table/gui/twips.h"

namespace zhombus {

namespace {

// An exclusive bound: the loop in SetIdiotText ends before reaching it, so 11 is the smallest size
// tried.
constexpr int kSmallestPx = 10;

QLabel* Picture(QWidget* parent, const QRect& place, const QPixmap& picture) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setPixmap(picture);
    label->setScaledContents(true);
    return label;
}

}  // namespace

Form2::Form2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    BuildControls();
    CentreWhenShown(this);
}

void Form2::BuildControls() {
    setWindowTitle(QStringLiteral("Вемлик"));
    setWindowIcon(WheelchairIcon());
    setFixedSize(TwipsToPx(6765), TwipsToPx(4695));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    const QPixmap row = PumpkinRow();
    const QPixmap column = PumpkinColumn();
    Picture(this, TwipsToPx(0, 0, 6735, 495), row);          // Image1
    Picture(this, TwipsToPx(0, 4200, 6735, 495), row);       // Image4
    // Created after the rows, the columns lie over them where they meet: the top row ends at 495
    // and the columns begin at 480.
    Picture(this, TwipsToPx(0, 480, 495, 4170), column);     // Image2
    Picture(this, TwipsToPx(6240, 480, 495, 4170), column);  // Image3

    idiot_ = new QLabel(this);
    idiot_->setGeometry(TwipsToPx(720, 960, 5415, 615));
    idiot_->setTextFormat(Qt::PlainText);  // the loser's name is shown as written
    idiot_->setAlignment(Qt::AlignCenter);
    idiot_->setWordWrap(true);
    idiot_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette ink = idiot_->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    idiot_->setPalette(ink);
    // SetIdiotText measures against the label's size, so this has to come after setGeometry.
    SetIdiotText(QStringLiteral("Вы остались в вемликах"));

    command1_ = new QPushButton(QStringLiteral("Сыграть ещё раз"), this);
    command1_->setGeometry(TwipsToPx(1320, 2640, 4095, 495));
    command2_ = new QPushButton(QStringLiteral("Выйти из игры"), this);
    command2_->setGeometry(TwipsToPx(1320, 3240, 4095, 495));
    connect(command1_, &QPushButton::clicked, this, [this] {
        hide();
        emit PlayAgain();
    });
    connect(command2_, &QPushButton::clicked, this, &Form2::Quit);
}

void Form2::ShowLoser(const QString& text) {
    SetIdiotText(text);
    show();
}

void Form2::SetIdiotText(const QString& text) {
    // A long opponent's name and " ВЕМЛИК" does not fit the label at the form's 24 points:
    // the text is wrapped, then made smaller until it fits.
    const QRect box(QPoint(0, 0), idiot_->size());
    QFont font = ComicFont(PointsToPx(24), false);
    // Goes down one pixel at a time and stops at the first size that fits. If none does, the last
    // size tried stays in font.
    for (int px = font.pixelSize(); px > kSmallestPx; --px) {
        font.setPixelSize(px);
        const QRect need =
            QFontMetrics(font).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
        // Wrapping happens between words, so a single long word can still be too wide; that is why
        // the width is tested as well as the height.
        if (need.width() <= box.width() && need.height() <= box.height()) break;
    }
    idiot_->setFont(font);
    idiot_->setText(text);
}

void Form2::closeEvent(QCloseEvent* event) {
    // Accepting hides the window without deleting it, since WA_DeleteOnClose is not set here.
    event->accept();
    emit Quit();
}

}  // namespace zhombus
