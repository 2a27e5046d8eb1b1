#include "roster/gui/program.h"

#include <QEventLoop>

#include "engine/table.h"
#include "roster/gui/form2.h"
#include "roster/gui/opponent_choose.h"
#include "table/gui/table_game.h"

namespace zhombus {

Program::Program(const std::filesystem::path& program_dir, const Clock& clock, Random& rng)
    : clock_(clock), rng_(rng), ini_path_((program_dir / "Vemlik.ini").string()) {
    chooser_ = std::make_unique<OpponentChoose>(
        program_dir, opponents_, [this] { rng_.Randomize(clock_.SecondsSinceMidnight()); });
    // Qt takes a window's modality only when it is shown, so it is set before the first showing.
    chooser_->setWindowModality(Qt::ApplicationModal);
}

// The table window and the dialog wait for their first showing, so that the chooser is on
// screen before any card is painted.
TableGame& Program::Table() {
    if (!table_) table_ = std::make_unique<TableGame>(rng_, clock_, opponents_, ini_path_);
    return *table_;
}

Form2& Program::Loser() {
    if (!loser_) {
        loser_ = std::make_unique<Form2>();
        // The dialog shows itself with its text, so it is made modal here.
        loser_->setWindowModality(Qt::ApplicationModal);
    }
    return *loser_;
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
        links << connect(&Loser(), &Form2::PlayAgain, &loop, pick(Choice::PlayAgain));
        links << connect(&Loser(), &Form2::Quit, &loop, pick(Choice::Quit));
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
        TableGame& table = Table();
        for (int seat = 2; seat <= kSeats; ++seat) table.SetFace(seat, chooser_->FacePicture(seat));

        QString text;
        try {
            const int outcome = table.ShowAndPlay();
            if (outcome == kDraw) {
                // "Draw" stays on the table for a moment, then the dialog offers what follows.
                table.Pause(1);
                table.Window().hide();
                text = QString::fromUtf8(kDrawText);
            } else {
                text = table.Window().LoserText();
            }
        } catch (const ProgramExit&) {
            return 0;
        }

        Loser().ShowLoser(text);
        if (ShowModal(&Loser()) == Choice::Quit) return 0;
        ShowOpponents();
    }
}

}  // namespace zhombus
