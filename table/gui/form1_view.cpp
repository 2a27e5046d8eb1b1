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

QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

void Form1::SetHandPicture(int k, CardCode card) {
    pl_card_[k]->SetPicture(FaceOf(card));
}

int Form1::HandTop(int k) const {
    return pl_card_[k]->Top();
}

void Form1::SetHandTop(int k, int top) {
    pl_card_[k]->SetTop(top);
}

void Form1::SetBackVisible(int seat, int k, bool visible) {
    backs_[seat][k]->setVisible(visible);
}

void Form1::SetAttackPicture(int slot, CardCode card) {
    to_bit_[slot]->SetPicture(FaceOf(card));
}

void Form1::SetDefencePicture(int slot, CardCode card) {
    bit_[slot]->SetPicture(FaceOf(card));
}

void Form1::BringDefenceToFront(int slot) {
    bit_[slot]->raise();
}

void Form1::SetTrumpPicture(CardCode card) {
    koz_->SetPicture(FaceOf(card));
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
