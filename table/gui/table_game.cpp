#include "table/gui/table_game.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "about/gui/form3.h"
#include "table/gui/table_surface.h"

namespace zhombus {

TableGame::TableGame(Random& rng, const Clock& clock, const Opponents& opponents,
                     std::string ini_path)
    : rng_(rng),
      clock_(clock),
      form_(std::make_unique<Form1>(clock)),
      table_(*form_, clock, rng, opponents, computer_),
      ini_path_(std::move(ini_path)) {
    background_ = std::make_unique<BackgroundCommand>(
        &bg_tile_, [this] { TileSurface(); }, ini_path_);

    Form1* f = form_.get();
    connect(f, &Form1::HandCardClicked, this, [this](int k) { table_.OnHandCardClick(k); });
    connect(f, &Form1::HandCardHovered, this, [this](int k) { table_.OnHandCardHover(k); });
    connect(f, &Form1::TakeClicked, this, [this] { table_.OnTakeClick(); });
    connect(f, &Form1::OkClicked, this, [this] { table_.OnThrowInOk(); });
    connect(f->mnuFon(), &QAction::triggered, this, [this] {
        background_->OnMenuBackground(form_.get());
        form_->activateWindow();
    });
    connect(f->mnuAutors(), &QAction::triggered, this, &TableGame::OnMenuAbout);
    connect(f->mExit(), &QAction::triggered, this, &TableGame::OnMenuExit);
    f->installEventFilter(this);
}

TableGame::~TableGame() = default;

void TableGame::SetFace(int seat, const QPixmap& picture) {
    form_->Face(seat)->SetPicture(picture);
}

bool TableGame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.get() && event->type() == QEvent::Close) {
        // The close is never refused; the running game stops at its next event.
        OnMenuExit();
        return false;
    }
    return QObject::eventFilter(watched, event);
}

void TableGame::OnMenuExit() {
    form_->RequestExit();
}

void TableGame::OnMenuAbout() {
    Form3::ShowModal(form_.get(), rng_, clock_);
    // Without a window manager nothing hands the keyboard back once a dialog has closed.
    form_->activateWindow();
}

void TableGame::TileSurface() {
    // The tile is kept once, as BG's picture: one just loaded moves there.
    if (!bg_tile_.isNull()) {
        form_->BG()->SetPicture(QPixmap::fromImage(std::move(bg_tile_)));
        bg_tile_ = QImage();
    }
    form_->Surface()->Tile(form_->BG()->Picture());
}

int TableGame::ShowAndPlay() {
    // Each showing starts exactly one game; nothing else reaches the activation.
    if (playing_) return kPlayOn;
    // What the last showing left on the surface goes; the activation tiles it afresh.
    form_->Surface()->Clear();
    form_->showMaximized();
    WaitUntilShown();
    playing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{playing_};
    OnTableActivate();
    return table_.GameOutcome();
}

namespace {

// Pumps events until `done` holds, for two seconds at most.
template <typename Done>
void PumpUntil(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 2000) {
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(20);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
}

}  // namespace

// The activation comes once the window stands on screen at its maximized size, so the
// background covers all of it; a window manager may take a moment to get there. Without
// one nothing maximizes the window, so it is given the screen's available area here.
void TableGame::WaitUntilShown() {
    QWindow* window = form_->windowHandle();
    PumpUntil([window] { return !window || window->isExposed(); });
    const QScreen* screen = form_->screen();
    if (window && screen) {
        const QRect area = screen->availableGeometry();
        const QSize outer = window->frameGeometry().size();
        if (outer.width() < area.width() || outer.height() < area.height()) {
            const QRect client = area.marginsRemoved(window->frameMargins());
            form_->setGeometry(client);
            PumpUntil([this, client] { return form_->geometry() == client; });
        }
    }
    // Keyboard focus, so the menu's shortcuts work before any click.
    form_->activateWindow();
    QCoreApplication::processEvents();
}

void TableGame::OnTableActivate() {
    RestoreBackground(ini_path_, &bg_tile_);
    TileSurface();
    table_.Game();
}

}  // namespace zhombus
