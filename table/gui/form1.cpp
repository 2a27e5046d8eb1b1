// The table window's elements: the design-time ones at their places, the run-time ones
// created by OnTableLoad, and the menu.
#include <QAction>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "assets/base.h"
#include "assets/fonts.h"
#include "assets/textures.h"
#include "table/gui/form1.h"
#include "table/gui/table_surface.h"

namespace zhombus {

namespace {

// Twips, at 15 to a pixel: the client area is 592 by 554 pixels and a card 71 by 96.
constexpr int kClientWidth = 8880;
constexpr int kClientHeight = 8310;
constexpr int kCardW = 1065;
constexpr int kCardH = 1440;

using Sizing = ImageElement::Sizing;

// The layer becomes the label's Qt parent and deletes it. The box is in twips, as in the layout.
QLabel* AddLabel(QWidget* layer, const char* name, const TwipRect& box) {
    auto* label = new QLabel(layer);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(ToPx(box));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The turn labels carry the opponents' names, which are shown as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Buttons start hidden; SetTakeButtonVisible and SetOkButtonVisible show them when the rules call
// for it.
QPushButton* AddButton(QWidget* surface, const char* name, const QString& caption,
                       const TwipRect& box) {
    auto* button = new QPushButton(caption, surface);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(ToPx(box));
    button->hide();
    return button;
}

}  // namespace

// The order matters: the elements need surface_ and its layer, and OnTableLoad copies the first
// members that CreateDesignTimeElements made. Only a reference to the clock is kept, so the clock
// must outlive the window.
Form1::Form1(const Clock& clock, QWidget* parent) : QMainWindow(parent), clock_(clock) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Жомбус"));
    setWindowIcon(HeartIcon());
    surface_ = new TableSurface(this);
    setCentralWidget(surface_);
    CreateActions();
    CreateDesignTimeElements();
    OnTableLoad();

    // Restored, the client area has its design size, centred on the screen; it opens
    // maximized, and nothing moves when its size changes.
    const QSize client(TwipsToPx(kClientWidth), TwipsToPx(kClientHeight));
    // A main window's size includes its menu bar, so the bar's height is added to leave the table
    // its full design height. CreateActions has filled the menu by now, which the size hint
    // depends on.
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    setWindowState(Qt::WindowMaximized);
}

// 12 points come to 12 * 96 / 72 = 16 pixels, so the text keeps its proportion to the pixel
// layout.
QFont Form1::TurnLabelFont() {
    // 12 points at the layout's 96 dots per inch.
    return ClassicSansFont(PointsToPx(12), false);
}

// A negative index means a lone element: its name stays bare, as in "BG", and its signals carry 0.
// Index 3 gives "PlCard(3)" and signals carrying 3.
ImageElement* Form1::AddImage(const char* name, Sizing sizing, const TwipRect& box, int index) {
    auto* e = new ImageElement(surface_->Layer(), sizing, box, std::max(index, 0));
    QString id = QString::fromLatin1(name);
    if (index >= 0) id += QStringLiteral("(%1)").arg(index);
    e->setObjectName(id);
    return e;
}

// Makes the lone elements and the first member of each array, whose box, sizing and picture
// OnTableLoad then copies. Moving a line here changes what covers what.
void Form1::CreateDesignTimeElements() {
    const QPixmap& back = Base::Get().Back();

    // Created back to front: a later sibling lies in front of an earlier one.
    bg_ = AddImage("BG", Sizing::Natural, {600, 4320, 1440, 1440});
    bg_->SetPicture(QPixmap::fromImage(WoodTile()));
    bg_->hide();

    image2_ = AddImage("Image2", Sizing::Stretched, {3840, 3480, 2895, 975});
    image2_->SetPicture(QPixmap::fromImage(FrostedPlate()));

    // Member 0 is the template of the hand: it has no picture, and its box gives the row's start
    // and the size of a slot until a card face resizes it.
    pl_card_[0] = AddImage("PlCard", Sizing::Natural, {3240, kRowLine, 855, 1095}, 0);
    backs_[2][1] = AddImage("C2Card", Sizing::Natural, {840, 2520, kCardW, kCardH}, 1);
    backs_[3][1] = AddImage("C3Card", Sizing::Natural, {3480, 1320, kCardW, kCardH}, 1);
    backs_[4][1] = AddImage("C4Card", Sizing::Natural, {9720, 2400, kCardW, kCardH}, 1);
    // Done before OnTableLoad, so the copies start with the picture and with the box already
    // fitted to it.
    for (int seat = 2; seat <= kSeats; ++seat) backs_[seat][1]->SetPicture(back);
    to_bit_[1] = AddImage("ToBitCardImage", Sizing::Natural, {2520, 4920, kCardW, kCardH}, 1);
    bit_[1] = AddImage("BitCardImage", Sizing::Natural, {2520, 4560, kCardW, kCardH}, 1);

    // The trump is created before the deck pile and so lies under it. Its box ends at 3120 + 1215
    // = 4335 and the pile's at 3945, which leaves 390 twips, or 26 pixels, of the trump below the
    // pile.
    koz_ = AddImage("KOZ", Sizing::Stretched, {7920, 3120, 855, 1215});
    image1_ = AddImage("Image1", Sizing::Stretched, {7680, 3120, 1320, 825});
    image1_->SetPicture(Base::Get().DeckPile());

    // Seats 2 to 4 only; entries 0 and 1 of face_ stay null.
    face_[2] = AddImage("Face", Sizing::Stretched, {720, 960, 1335, 1095}, 2);
    face_[3] = AddImage("Face", Sizing::Stretched, {5280, 120, 1245, 1065}, 3);
    face_[4] = AddImage("Face", Sizing::Stretched, {10000, 960, 1365, 1185}, 4);

    // The filled background keeps the result text readable over whatever lies beneath. ShowResult
    // and HideResult switch the label on and off.
    vemlik_ = AddLabel(surface_->Layer(), "Vemlik", {3240, 480, 3135, 375});
    vemlik_->setAutoFillBackground(true);
    vemlik_->hide();
    mov_ = AddLabel(surface_->Layer(), "Mov", {3960, 3600, 2655, 255});
    hit_ = AddLabel(surface_->Layer(), "Hit", {3960, 4080, 2655, 255});
    for (QLabel* label : {mov_, hit_}) label->setFont(TurnLabelFont());

    // The buttons lie above the whole layer of images and labels.
    bring_ = AddButton(surface_, "Bring", QStringLiteral("БЕРУ!"), {4440, 6600, 1215, 375});
    ok_button_ = AddButton(surface_, "OKButton", QStringLiteral("OK"), {2880, 6600, 1215, 375});
    // Signal to signal: the window passes the clicks on and decides nothing about them.
    connect(bring_, &QPushButton::clicked, this, &Form1::TakeClicked);
    connect(ok_button_, &QPushButton::clicked, this, &Form1::OkClicked);
}

// Copies the first member as it is at this moment, so its picture and box must be set beforehand.
// The copy stays hidden in the same place until the caller has moved it, and as the newest child
// it lies in front of the layer's other elements.
ImageElement* Form1::NewMember(const char* name, const ImageElement* first, int index) {
    auto* e = AddImage(name, first->SizingMode(), first->Box(), index);
    e->SetPicture(first->Picture());
    e->hide();
    return e;
}

// Fills the arrays from their first members. Each new element takes its place from the one before
// it, so the loops must run upwards.
void Form1::OnTableLoad() {
    for (int i = 2; i <= kTableSlots; ++i) {
        // Attack cards stay behind every defence card, each slot in front of the one
        // before; the defence cards stay under the trump card and the deck pile.
        to_bit_[i] = NewMember("ToBitCardImage", to_bit_[1], i);
        to_bit_[i]->SetTop(to_bit_[i - 1]->Top());
        // Slots start at 2520, 3520, 4520 and so on. The step is 65 twips less than a card's
        // width, so neighbours overlap slightly.
        to_bit_[i]->SetLeft(to_bit_[i - 1]->Left() + 1000);
        // stackUnder puts the card directly beneath bit_[1], and therefore above the attack cards
        // inserted there earlier.
        to_bit_[i]->stackUnder(bit_[1]);
        to_bit_[i]->show();
        bit_[i] = NewMember("BitCardImage", bit_[1], i);
        bit_[i]->SetTop(bit_[i - 1]->Top());
        bit_[i]->SetLeft(bit_[i - 1]->Left() + 1000);
        bit_[i]->stackUnder(koz_);
        bit_[i]->show();
    }
    // Created here but placed only after the backs, so that raising them puts the hand in front of
    // the opponents' cards.
    for (int k = 1; k <= kHandSlots; ++k) pl_card_[k] = NewMember("PlCard", pl_card_[0], k);
    // Indexed by seat; the first two entries are never read, as the loop starts at seat 2.
    static const char* const kBackNames[] = {"", "", "C2Card", "C3Card", "C4Card"};
    for (int i = 2; i <= kHandSlots; ++i) {
        for (int seat = 2; seat <= kSeats; ++seat) {
            Elements& b = backs_[seat];
            b[i] = NewMember(kBackNames[seat], b[1], i);
            // Seat 3's row runs to the right, seats 2 and 4 stack downwards.
            if (seat == 3) {
                b[i]->SetTop(b[i - 1]->Top());
                b[i]->SetLeft(b[i - 1]->Left() + 300);
            } else {
                b[i]->SetLeft(b[i - 1]->Left());
                b[i]->SetTop(b[i - 1]->Top() + 300);
            }
            b[i]->SetPicture(Base::Get().Back());
            // Each back covers part of the one before, leaving a strip of 300 twips, or 20 pixels,
            // of it in view.
            b[i]->raise();
            b[i]->show();
        }
    }
    // Card k lands at 3240 + 300 * k: card 1 at 3540, card 2 at 3840.
    for (int k = 1; k <= kHandSlots; ++k) PlaceNextCard(pl_card_, k, 300);

    // Starts at 0 because the template is visible to the mouse too: the 300 twips to the left of
    // card 1 report index 0.
    for (int k = 0; k <= kHandSlots; ++k) {
        connect(pl_card_[k], &ImageElement::Clicked, this, &Form1::HandCardClicked);
        connect(pl_card_[k], &ImageElement::MouseMoved, this, &Form1::HandCardHovered);
    }
}

// Needs k of at least 1 and element k - 1 already in place. raise() makes the later card cover the
// earlier, so the pointer meets the frontmost one first.
void Form1::PlaceNextCard(Elements& elements, int k, int step) {
    elements[k]->SetTop(elements[k - 1]->Top());
    elements[k]->SetLeft(elements[k - 1]->Left() + step);
    elements[k]->raise();
    elements[k]->show();
}

// Only builds the menu; the triggered signals are left for the owner of the window to connect
// through the accessors.
void Form1::CreateActions() {
    mumu_ = menuBar()->addMenu(QStringLiteral("Меню"));
    mumu_->setObjectName(QStringLiteral("MUMU"));
    // Uses mumu_, so the menu must exist before the first call. The menu owns the actions.
    auto add = [this](const char* name, const QString& caption, Qt::Key key) {
        QAction* action = mumu_->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(QKeySequence(Qt::CTRL | key));
        return action;
    };
    mnu_fon_ = add("mnuFon", QStringLiteral("Настроить Фон..."), Qt::Key_F);
    mnu_autors_ = add("mnuAutors", QStringLiteral("Об Авторах"), Qt::Key_A);
    m_exit_ = add("mExit", QStringLiteral("Выход"), Qt::Key_Q);
}

}  // namespace zhombus
