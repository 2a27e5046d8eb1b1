/*
 * Lists the roster with check boxes and turns three checked rows into the opponents of seats 2 to
 * 4. The first show event loads the roster; a change of a check box then recounts, switches OK on
 * or off and rebuilds the previews from the top of the list. OK copies names and skills into the
 * shared Opponents, keeps the preview pictures for FacePicture, hides the window and emits
 * Confirmed. Tree rows count from 0, roster entries and preview slots from 1, and a seat is its
 * slot plus one.
 */
#include "roster/gui/opponent_choose.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTreeWidget>
#include <utility>

#include "assets/fonts.h"
#include "assets/roster_art.h"
#include "roster/gui/centred_on_screen.h"
#include "roster/gui/profile_picture.h"
#include "table/gui/twips.h"

namespace zhombus {

namespace {

const QColor kPink(255, 128, 255);

QLabel* Picture(QWidget* parent, const QRect& place, const QPixmap& picture, bool stretched) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setPixmap(picture);
    label->setScaledContents(stretched);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel* Text(QWidget* parent, const QRect& place, const QString& text, const QFont& font,
             QColor colour, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // a profile name is shown as written
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// A thin grey line round a picture box: a sunken edge would vanish on the white ground.
void Outline(QFrame* frame) {
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::WindowText, QColor(150, 150, 150));
    frame->setPalette(pal);
}

}  // namespace

OpponentChoose::OpponentChoose(std::filesystem::path program_dir, Opponents& opponents,
                               std::function<void()> reseed, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      program_dir_(std::move(program_dir)),
      opponents_(opponents),
      reseed_(std::move(reseed)) {
    BuildControls();
    CentreWhenShown(this);
}

void OpponentChoose::BuildControls() {
    setWindowTitle(QStringLiteral("Соперники"));
    setWindowIcon(WalkerIcon());
    // The form is laid out to the edges of this size; the window manager adds its frame.
    setFixedSize(TwipsToPx(7575), TwipsToPx(6450));
    // The forms' background is the system's title-bar text colour, white in the classic
    // Windows scheme; Qt has no such role, so it is named here.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // The side strips first, so the top and bottom rows of figures lie over their ends.
    const QPixmap column = FigureColumn();
    // Two strips of 3975 cover each side: the lower one starts at 2460, overlaps the upper by 1515
    // and ends at 6435 of the form's 6450.
    const int side[4][2] = {{0, 0}, {7200, 0}, {7200, 2460}, {0, 2460}};
    for (const auto& at : side) Picture(this, TwipsToPx(at[0], at[1], 345, 3975), column, true);
    const QPixmap row = FigureRow();
    for (int top : {0, 6100}) Picture(this, TwipsToPx(0, top, 7245, 390), row, false);

    Text(this, TwipsToPx(240, 600, 5535, 495), QStringLiteral(" Выберите трех соперников"),
         ClassicSansFont(PointsToPx(18), true), kPink, Qt::AlignLeft | Qt::AlignTop);

    lv_ = new QTreeWidget(this);
    lv_->setGeometry(TwipsToPx(600, 1320, 4575, 3375));
    lv_->setColumnCount(2);
    lv_->setRootIsDecorated(false);
    lv_->setItemsExpandable(false);
    lv_->setUniformRowHeights(true);
    // The rows must stay in roster order, because the code below reads row k - 1 as roster entry
    // k.
    lv_->setSortingEnabled(false);
    lv_->setSelectionMode(QAbstractItemView::SingleSelection);
    lv_->setAllColumnsShowFocus(true);
    lv_->setColumnWidth(0, lv_->width() * 3 / 5);
    // itemChanged also fires for changes made by code and for the other column, so only column 0,
    // which holds the check boxes, is passed on.
    connect(lv_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int changed) {
        if (changed == 0) OnOpponentChecked(item);
    });

    // Entry 0 is a filler here and in name_place, so that both are indexed by slot 1..3.
    const int frame_top[4] = {0, 480, 1995, 3555};
    const QRect name_place[4] = {{},
                                 TwipsToPx(5760, 1680, 1335, 255),
                                 TwipsToPx(5760, 3240, 1335, 255),
                                 TwipsToPx(5880, 4800, 1095, 255)};
    for (int s = 1; s <= 3; ++s) {
        opz_[s] = new QFrame(this);
        opz_[s]->setGeometry(TwipsToPx(5760, frame_top[s], 1335, 1095));
        Outline(opz_[s]);
        // Outline has already run, so contentsRect leaves out the one-pixel line and the picture
        // does not cover it.
        op_[s] = Picture(opz_[s], opz_[s]->contentsRect(), QPixmap(), true);
        nam_[s] = Text(this, name_place[s], QString(), ClassicSansFont(PointsToPx(8), true),
                       Qt::black, Qt::AlignCenter);
    }

    command1_ = new QPushButton(QStringLiteral("OK"), this);
    command1_->setGeometry(TwipsToPx(5040, 5400, 1935, 495));
    // OnOpponentChecked enables it once three rows are checked.
    command1_->setEnabled(false);
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &OpponentChoose::OnOpponentsConfirmed);

    // The title plate. Its ground is the system colour of highlighted text.
    auto* plate = new QFrame(this);
    plate->setGeometry(TwipsToPx(600, 4800, 4335, 1215));
    Outline(plate);
    plate->setAutoFillBackground(true);
    QPalette plate_pal = plate->palette();
    plate_pal.setColor(QPalette::Window, palette().color(QPalette::HighlightedText));
    plate->setPalette(plate_pal);
    Text(plate, TwipsToPx(600, 120, 3135, 855), QStringLiteral("Жомбус"),
         ComicFont(PointsToPx(24), true), kPink, Qt::AlignCenter);
    const int suit_place[4][2] = {{0, 0}, {3840, 720}, {0, 720}, {3840, 0}};
    for (int i = 0; i < 4; ++i)
        Picture(plate, TwipsToPx(suit_place[i][0], suit_place[i][1], 480, 480), PlateSuit(i), true);
}

void OpponentChoose::ShowOpponents() {
    if (reseed_) reseed_();
}

QPixmap OpponentChoose::FacePicture(int seat) const {
    // Any seat outside 2..kSeats gets a null pixmap instead of an index past face_.
    return seat >= 2 && seat <= kSeats ? face_[seat] : QPixmap();
}

// Counted afresh from the list at each call, so there is no separate counter to keep in step with
// the check boxes.
int OpponentChoose::CheckedCount() const {
    int count = 0;
    for (int i = 0; i < lv_->topLevelItemCount(); ++i)
        count += lv_->topLevelItem(i)->checkState(0) == Qt::Checked;
    return count;
}

void OpponentChoose::showEvent(QShowEvent* event) {
    // Later showings keep the list as it was, so the last three opponents are still checked and OK
    // is still enabled.
    if (!loaded_) LoadRoster();  // once per run, before the window is first on screen
    QWidget::showEvent(event);
}

void OpponentChoose::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

void OpponentChoose::LoadRoster() {
    loaded_ = true;
    // The qualifier is needed: inside the class, the plain name would find this method instead of
    // the free function.
    roster_ = zhombus::LoadRoster(program_dir_);
    // Filling in the items would otherwise emit itemChanged and run OnOpponentChecked on a
    // half-built list.
    const QSignalBlocker quiet(lv_);
    lv_->setHeaderLabels({QStringLiteral("Имя"), QStringLiteral("Мастерство")});
    for (int k = 1; k <= roster_.Count; ++k) {
        auto* item = new QTreeWidgetItem(lv_);
        item->setText(0, QString::fromStdString(roster_.RosterName[k]));
        item->setText(1, QString::number(roster_.RosterSkill[k]));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}

void OpponentChoose::OnOpponentChecked(QTreeWidgetItem* item) {
    // A fourth check mark is taken back at once. The blocker keeps that change from calling this
    // method again, and the count below is then three.
    if (CheckedCount() > 3) {
        const QSignalBlocker quiet(lv_);
        item->setCheckState(0, Qt::Unchecked);
    }
    command1_->setEnabled(CheckedCount() == 3);

    // All slots are emptied first; after an uncheck there are fewer names than before, and an old
    // face would stay in the last slot.
    for (int s = 1; s <= 3; ++s) ShowSlot(s, QPixmap(), QString());
    // Slots follow list order, not the order of clicking. With entries 2, 5 and 9 checked they
    // fill slots 1, 2 and 3; unchecking 2 moves 5 to slot 1 and 9 to slot 2.
    int s = 1;
    for (int k = 1; k <= lv_->topLevelItemCount() && s <= 3; ++k) {
        if (lv_->topLevelItem(k - 1)->checkState(0) != Qt::Checked) continue;
        ShowSlot(s++, LoadProfilePicture(roster_.RosterImage[k]),
                 QString::fromStdString(roster_.RosterName[k]));
    }
}

void OpponentChoose::ShowSlot(int slot, const QPixmap& picture, const QString& name) {
    // Keeps the unscaled picture for the handover at OK; the label only stretches its copy to the
    // preview box.
    slot_picture_[slot] = picture;
    op_[slot]->setPixmap(picture);
    QLabel* label = nam_[slot];
    // A name too wide for the label is cut with an ellipsis, and the tooltip then carries it in
    // full.
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->width()));
    // A tooltip has no plain-text switch: Qt takes anything that looks like markup as such.
    label->setToolTip(label->text() == name ? QString() : Qt::convertFromPlainText(name));
}

void OpponentChoose::OnOpponentsConfirmed() {
    if (CheckedCount() != 3) return;
    int s = 1;
    // The same walk down the list as in OnOpponentChecked, so slot_picture_[s] belongs to roster
    // entry k. Entries 2, 5 and 9 go to seats 2, 3 and 4.
    for (int k = 1; k <= lv_->topLevelItemCount() && s <= 3; ++k) {
        if (lv_->topLevelItem(k - 1)->checkState(0) != Qt::Checked) continue;
        face_[s + 1] = slot_picture_[s];
        opponents_.OppName[s + 1] = roster_.RosterName[k];
        opponents_.OppSkill[s + 1] = roster_.RosterSkill[k];
        ++s;
    }
    hide();
    // Emitted last, so a receiver can already read the new opponents and FacePicture.
    emit Confirmed();
}

}  // namespace zhombus
