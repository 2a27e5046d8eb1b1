// What the rules draw on the table window, and how they wait for its events.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "assets/base.h"
#include "table/gui/form1.h"

namespace zhombus {

namespace {

QPixmap FaceOf(CardCode card) {
    if (card < kFirstCard || card > kLastCard) return QPixmap();
    return Base::Get().Card(card - kFirstCard);
}

// The rules set every picture after each change, most of them as they were: an element that
// already shows the card's face (or, for no card, nothing) is left alone and not repainted.
void ShowFace(ImageElement* e, CardCode card) {
    const QPixmap face = FaceOf(card);
    if (e->Picture().cacheKey() != face.cacheKey()) e->SetPicture(face);
}

QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

void Form1::SetHandPicture(int k, CardCode card) {
    ShowFace(pl_card_[k], card);
}

int Form1::HandTop(int k) const {
    return pl_card_[k]->Top();
}

void Form1::SetHandTop(int k, int top) {
    if (pl_card_[k]->Top() != top) pl_card_[k]->SetTop(top);
}

void Form1::SetBackVisible(int seat, int k, bool visible) {
    backs_[seat][k]->setVisible(visible);
}

void Form1::SetAttackPicture(int slot, CardCode card) {
    ShowFace(to_bit_[slot], card);
}

void Form1::SetDefencePicture(int slot, CardCode card) {
    ShowFace(bit_[slot], card);
}

void Form1::BringDefenceToFront(int slot) {
    bit_[slot]->raise();
}

void Form1::SetTrumpPicture(CardCode card) {
    ShowFace(koz_, card);
}

void Form1::SetDeckVisible(bool visible) {
    image1_->setVisible(visible);
}

void Form1::SetTakeButtonVisible(bool visible) {
    bring_->setVisible(visible);
}

void Form1::SetOkButtonVisible(bool visible) {
    ok_button_->setVisible(visible);
}

void Form1::SetTurnLabels(std::string_view mov, std::string_view hit) {
    mov_->setText(Text(mov));
    hit_->setText(Text(hit));
}

void Form1::ShowResult(std::string_view text) {
    vemlik_->setText(Text(text));
    vemlik_->show();
}

void Form1::HideResult() {
    vemlik_->hide();
}

void Form1::HideTable() {
    hide();
}

void Form1::ShowLoser(std::string_view text) {
    loser_text_ = Text(text);
}

void Form1::WaitForEvents(std::int64_t deadline_ms) {
    if (exit_requested_) throw ProgramExit{};
    if (deadline_ms == kForever) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else if (const std::int64_t left = deadline_ms - clock_.ElapsedMs(); left > 0) {
        // Sleep in the event loop until an event comes or the deadline's timer fires.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(static_cast<int>(std::min<std::int64_t>(left, 24 * 3600 * 1000)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        QCoreApplication::processEvents();
    }
    if (exit_requested_) throw ProgramExit{};
}

}  // namespace zhombus
