#include "roster/gui/program.h"

#include <QEventLoop>

#include "engine/table.h"
#include "roster/gui/form2.h"
#include "roster/gui/opponent_choose.h"
#include "table/gui/table_game.h"

namespace zhombus {

Program::Program(const std::filesystem::path& program_dir, const Clock& clock, Random& rng)
    : clock_(clock), rng_(rng) {
    chooser_ = std::make_unique<OpponentChoose>(
        program_dir, opponents_, [this] { rng_.Randomize(clock_.SecondsSinceMidnight()); });
    table_ =
        std::make_unique<TableGame>(rng, clock, opponents_, (program_dir / "Vemlik.ini").string());
    loser_ = std::make_unique<Form2>();
    // Qt takes a window's modality only when it is shown, and the dialog shows itself with
    // its text, so both are made modal before their first showing.
    chooser_->setWindowModality(Qt::ApplicationModal);
    loser_->setWindowModality(Qt::ApplicationModal);
}

Program::~Program() = default;

Program::Choice Program::ShowModal(QWidget* window) {
    QEventLoop loop;
    Choice choice = Choice::Quit;
    auto pick = [&](Choice c) {
        return [&loop, &choice, c] {
            choice = c;
            loop.quit();
        };
    };
    QList<QMetaObject::Connection> links;
    if (window == chooser_.get()) {
        links << connect(chooser_.get(), &OpponentChoose::Confirmed, &loop,
                         pick(Choice::Confirmed));
        links << connect(chooser_.get(), &OpponentChoose::Closed, &loop, pick(Choice::Closed));
    } else {
        links << connect(loser_.get(), &Form2::PlayAgain, &loop, pick(Choice::PlayAgain));
        links << connect(loser_.get(), &Form2::Quit, &loop, pick(Choice::Quit));
    }
    if (window == chooser_.get()) window->show();
    loop.exec();
    for (const auto& link : links) disconnect(link);
    return choice;
}

void Program::ShowOpponents() {
    chooser_->ShowOpponents();
}

int Program::Run() {
    ShowOpponents();
    for (;;) {
        if (ShowModal(chooser_.get()) == Choice::Closed) return 0;
        for (int seat = 2; seat <= kSeats; ++seat)
            table_->SetFace(seat, chooser_->FacePicture(seat));

        QString text;
        try {
            const int outcome = table_->ShowAndPlay();
            if (outcome == kDraw) {
                // "Draw" stays on the table for a moment, then the dialog offers what follows.
                table_->Pause(1);
                table_->Window().hide();
                text = QString::fromUtf8(kDrawText);
            } else {
                text = table_->Window().LoserText();
            }
        } catch (const ProgramExit&) {
            return 0;
        }

        loser_->ShowLoser(text);
        if (ShowModal(loser_.get()) == Choice::Quit) return 0;
        ShowOpponents();
    }
}

}  // namespace zhombus
