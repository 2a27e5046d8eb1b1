// Measures the table window at play on a real display (run it under xvfb-run):
//   zhombus_measure [--samples N] [--idle S]
// A scripted human plays real games against three level-0 opponents with the real clock,
// clicking through mouse events posted to the window. At his first lead the program is left
// alone for S seconds (10) and the CPU time it spends is read; then, at N leads (25), the
// time from the click on the hand card to the repaint that shows it on the table.
// It reports and always exits 0: a measurement, not a test.
#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "assets/portraits.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "table/gui/form1.h"
#include "table/gui/table_game.h"

namespace {

using namespace zhombus;

// Real time for the pauses, but the same deals on every run.
class SeededClock final : public Clock {
  public:
    explicit SeededClock(std::uint32_t seconds) : seconds_(seconds) {}
    std::int64_t ElapsedMs() const override { return real_.ElapsedMs(); }
    std::uint32_t SecondsSinceMidnight() const override { return seconds_; }

  private:
    SystemClock real_;
    std::uint32_t seconds_;
};

// User plus system time of the whole process, every thread included.
struct Usage {
    double cpu_s = 0;
    long switches = 0;
};

Usage ReadUsage() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    auto secs = [](const timeval& tv) { return tv.tv_sec + tv.tv_usec / 1e6; };
    return {secs(ru.ru_utime) + secs(ru.ru_stime), ru.ru_nvcsw + ru.ru_nivcsw};
}

struct IdleResult {
    double wall_s = 0;
    double cpu_s = 0;
    long switches = 0;
    int wakeups = 0;
    bool done = false;
};

// Plays seat 1 the way a steady player would: beats when he can with his cheapest card,
// takes otherwise, never throws in, leads his lowest non-trump. It looks at the table a few
// times a second, except while the idle time is measured, when nothing of it runs.
class ScriptedHuman : public QObject {
  public:
    ScriptedHuman(TableGame& game, int samples, int idle_s)
        : form_(game.Window()), st_(game.Rules().st), target_(samples), idle_s_(idle_s) {
        look_.setInterval(40);
        connect(&look_, &QTimer::timeout, this, [this] { Look(); });
        form_.ToBitCardImage(1)->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                [this] { wakeups_.fetch_add(1, std::memory_order_relaxed); });
        since_lead_.start();
    }
    ~ScriptedHuman() override {
        if (idler_.joinable()) idler_.join();
    }

    void Start() { look_.start(); }
    bool GaveUp() const { return gave_up_; }
    int Misses() const { return misses_; }
    int Lost() const { return lost_; }
    int Unseen() const { return unseen_; }
    const std::vector<double>& ClickToPaintMs() const { return click_ms_; }
    const IdleResult& Idle() const { return idle_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed_ && event->type() == QEvent::Paint && form_.ToBitCardImage(1)->HasPicture()) {
            // The paint that puts the led card on the table.
            armed_ = false;
            click_ms_.push_back(clicked_.nsecsElapsed() / 1e6);
            if (st_.TableAttack[1] != aimed_) ++misses_;
            since_lead_.restart();
            if (static_cast<int>(click_ms_.size()) >= target_) {
                Finish();
            } else {
                look_.start();
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWindow* Window() const { return form_.windowHandle(); }

    void Post(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF local(at);
        QCoreApplication::postEvent(
            Window(), new QMouseEvent(type, local, local, Window()->mapToGlobal(local), button,
                                      buttons, Qt::NoModifier));
    }
    void Move(QPoint at) { Post(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void Click(QPoint at) {
        Post(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Post(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    // In the strip of hand element k that the later elements leave uncovered, low enough to
    // stay on the card whether it is lifted or not.
    QPoint HandPoint(int k) const {
        ImageElement* e = form_.PlCard(k);
        return e->mapTo(&form_, QPoint(TwipsToPx(150), TwipsToPx(kRowLine - e->Top()) + 40));
    }
    QPoint ButtonPoint(QPushButton* b) const { return b->mapTo(&form_, b->rect().center()); }

    // The cheapest card: non-trumps before trumps, then by rank.
    int Cost(CardCode c) const { return (IsTrump(c, st_.TrumpSuit) ? 100 : 0) + Rank(c); }

    int LeadSlot() const {
        int best = 0;
        for (int k = 1; k <= kHandSlots; ++k) {
            const CardCode c = st_.Seats[kHuman].Cards[k];
            if (c != kNoCard && (best == 0 || Cost(c) < Cost(st_.Seats[kHuman].Cards[best])))
                best = k;
        }
        return best;
    }

    int DefenceSlot() const {
        int best = 0;
        for (int k = 1; k <= kHandSlots; ++k) {
            const CardCode c = st_.Seats[kHuman].Cards[k];
            bool beats = false;
            for (int i = 1; i <= kTableSlots; ++i) {
                beats =
                    beats || (!st_.TableBeaten[i] && CanBeat(c, st_.TableAttack[i], st_.TrumpSuit));
            }
            if (beats && (best == 0 || Cost(c) < Cost(st_.Seats[kHuman].Cards[best]))) best = k;
        }
        return best;
    }

    void Look() {
        if (since_lead_.elapsed() > 10 * 60 * 1000) {
            // A game that cannot get the human to lead again must not run for ever.
            gave_up_ = true;
            Finish();
            return;
        }
        if (st_.WaitLead && st_.Attacker == kHuman) {
            look_.stop();
            if (!idle_.done) {
                StartIdle();
            } else {
                Lead();
            }
        } else if (st_.WaitDefence) {
            const int k = DefenceSlot();
            Click(k ? HandPoint(k) : ButtonPoint(form_.Bring()));
        } else if (st_.WaitThrowIn && form_.OKButton()->isVisible()) {
            Click(ButtonPoint(form_.OKButton()));
        }
    }

    // Nothing of ours runs in the GUI thread meanwhile: another thread sleeps the time out.
    void StartIdle() {
        idler_ = std::thread([this] {
            const Usage u0 = ReadUsage();
            const int w0 = wakeups_.load();
            const auto t0 = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(idle_s_));
            const Usage u1 = ReadUsage();
            const int w1 = wakeups_.load();
            const auto t1 = std::chrono::steady_clock::now();
            IdleResult r{std::chrono::duration<double>(t1 - t0).count(), u1.cpu_s - u0.cpu_s,
                         u1.switches - u0.switches, w1 - w0, true};
            QMetaObject::invokeMethod(
                this,
                [this, r] {
                    idler_.join();
                    idle_ = r;
                    Lead();
                },
                Qt::QueuedConnection);
        });
    }

    // The pointer comes to the card (which rises), rests a moment, and clicks.
    void Lead() {
        const int k = LeadSlot();
        if (k == 0) {
            look_.start();
            return;
        }
        aimed_ = st_.Seats[kHuman].Cards[k];
        const QPoint at = HandPoint(k);
        Move(at);
        QTimer::singleShot(150, this, [this, at] {
            if (!st_.WaitLead) {
                look_.start();
                return;
            }
            armed_ = true;
            clicked_.start();
            Click(at);
            // No repaint to wait for when the click played nothing, or when the defender took
            // the card before the table was painted (with two seats in play a take has no
            // pause): count it and go on.
            const size_t taken = click_ms_.size();
            QTimer::singleShot(2000, this, [this, taken] {
                if (!armed_ || click_ms_.size() != taken) return;
                armed_ = false;
                const auto& hand = st_.Seats[kHuman].Cards;
                const bool played = std::find(hand.begin() + 1, hand.end(), aimed_) == hand.end();
                ++(played ? unseen_ : lost_);
                look_.start();
            });
        });
    }

    void Finish() {
        look_.stop();
        form_.mExit()->trigger();
    }

    Form1& form_;
    const GameState& st_;
    int target_;
    int idle_s_;
    QTimer look_;
    QElapsedTimer clicked_;
    QElapsedTimer since_lead_;
    bool armed_ = false;
    CardCode aimed_ = kNoCard;
    int misses_ = 0;  // leads that put another card than the aimed one on the table
    int lost_ = 0;    // lead clicks that played nothing
    int unseen_ = 0;  // leads taken by the defender before they were painted
    bool gave_up_ = false;
    std::vector<double> click_ms_;
    IdleResult idle_;
    std::atomic<int> wakeups_{0};
    std::thread idler_;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

const char* Verdict(bool met) {
    return met ? "met" : "NOT met";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    int samples = 25;
    int idle_s = 10;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--samples") samples = std::max(1, args[i + 1].toInt());
        if (args[i] == "--idle") idle_s = std::max(1, args[i + 1].toInt());
    }

    SeededClock clock(12345);
    Random rng(12345);
    Opponents opponents;
    const QStringList folders = PortraitFolders();
    opponents.OppName = {"", "", "Кот", "Лиса", "Мишка"};
    QTemporaryDir dir;  // no settings file: the built-in background
    TableGame game(rng, clock, opponents, dir.filePath(QStringLiteral("Vemlik.ini")).toStdString());
    for (int seat = 2; seat <= kSeats && seat - 2 < folders.size(); ++seat)
        game.SetFace(seat, QPixmap::fromImage(Portrait(folders[seat - 2])));

    // With no window manager to maximize it, the window is given the whole screen by hand.
    game.Window().setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    ScriptedHuman human(game, samples, idle_s);
    human.Start();
    int games = 0;
    try {
        for (;;) {
            ++games;
            game.ShowAndPlay();
        }
    } catch (const ProgramExit&) {
    }

    const QSize screen = game.Window().screen()->size();
    std::printf("Table window on %s, screen %dx%d, window %dx%d; %d game(s) played\n",
                qPrintable(QGuiApplication::platformName()), screen.width(), screen.height(),
                game.Window().width(), game.Window().height(), games);
    if (human.GaveUp()) std::printf("(stopped early: no lead by the human for ten minutes)\n");

    const IdleResult& idle = human.Idle();
    if (idle.done) {
        const double percent = 100.0 * idle.cpu_s / idle.wall_s;
        std::printf("\nIdle in the lead wait, %.2f s:\n", idle.wall_s);
        std::printf("  CPU (user+sys)   %.2f ms = %.4f %% of one core   goal < 1 %%: %s\n",
                    idle.cpu_s * 1000, percent, Verdict(percent < 1.0));
        std::printf("  event-loop wake-ups %d, context switches %ld\n", idle.wakeups,
                    idle.switches);
    } else {
        std::printf("\nIdle: not measured (the human never came to lead)\n");
    }

    const std::vector<double>& ms = human.ClickToPaintMs();
    if (!ms.empty()) {
        const double worst = *std::max_element(ms.begin(), ms.end());
        std::printf(
            "\nClick on a hand card to the repaint that shows it on the table, %zu leads:\n",
            ms.size());
        std::printf("  min %.3f ms   median %.3f ms   max %.3f ms   goal <= 16 ms: %s\n",
                    *std::min_element(ms.begin(), ms.end()), Median(ms), worst,
                    Verdict(worst <= 16.0));
        if (human.Misses())
            std::printf("  (%d click(s) played another card than the one aimed at)\n",
                        human.Misses());
        if (human.Lost()) std::printf("  (%d click(s) played nothing)\n", human.Lost());
        if (human.Unseen())
            std::printf("  (%d lead(s) left out: taken at once, never painted on the table)\n",
                        human.Unseen());
    } else {
        std::printf("\nClick to repaint: no sample\n");
    }
    return 0;
}
