// Playing at the table window by mouse events alone: whole games, the waits and pauses,
// the hover lift, the ways out and the about box, offscreen.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "about/gui/form3.h"
#include "mouse_player.h"
#include "table/gui/table_game.h"
#include "table/gui/table_surface.h"

using namespace zhombus;
using zhombus::testing::ClickThroughWindow;
using zhombus::testing::DrawAtFirstLead;
using zhombus::testing::FakeClock;
using zhombus::testing::Fingerprint;
using zhombus::testing::InstantClock;
using zhombus::testing::MousePlayer;
using zhombus::testing::Tally;

namespace {

const int kRowPx = TwipsToPx(kRowLine);
const int kLiftedPx = TwipsToPx(kRowLine - kHoverLift);

// One table with its game and a player at seat 1. The settings file is never there.
struct Rig {
    Rig(const Clock& clock, std::uint64_t seed, std::array<std::uint8_t, 3> skills = {0, 1, 5})
        : rng(seed),
          opponents(Named(skills)),
          game(rng, clock, opponents, dir.filePath(QStringLiteral("Vemlik.ini")).toStdString()),
          player(game.Window(), game.Rules()) {}

    static Opponents Named(std::array<std::uint8_t, 3> skills) {
        Opponents o;
        const char* names[] = {"Кот", "Лиса", "Филин"};
        for (int seat = 2; seat <= kSeats; ++seat) {
            o.OppName[seat] = names[seat - 2];
            o.OppSkill[seat] = skills[seat - 2];
        }
        return o;
    }

    Table& Rules() { return game.Rules(); }
    Form1& Window() { return game.Window(); }
    const GameState& St() { return game.Rules().st; }

    // Seat 4's lead of the first bout stands on the table while its pause runs.
    bool InFirstLeadPause() {
        return Window().isVisible() && Rules().Bouts() == 1 && St().TableAttack[1] != kNoCard &&
               !player.Waiting() && St().Defender == kHuman && !St().TableBeaten[1];
    }

    // Plays until the game ends; false (with the reason in `why`) when the program was ended.
    bool Play(int* outcome, QString* why) {
        try {
            *outcome = game.ShowAndPlay();
            return true;
        } catch (const ProgramExit&) {
            *why = player.error.isEmpty() ? QStringLiteral("the program was ended") : player.error;
            return false;
        }
    }

    Random rng;
    QTemporaryDir dir;
    Opponents opponents;
    TableGame game;
    MousePlayer player;
};

QString ExpectedLoserText(const Opponents& o, int outcome) {
    if (outcome == kHuman) return QStringLiteral("Вы остались в вемликах!");
    return QString::fromStdString(o.OppName[outcome]) + QStringLiteral(" ВЕМЛИК");
}

bool Beatable(const GameState& st, CardCode c) {
    for (int i = 1; i <= kTableSlots; ++i)
        if (!st.TableBeaten[i] && CanBeat(c, st.TableAttack[i], st.TrumpSuit)) return true;
    return false;
}

bool RankOnTable(const GameState& st, CardCode c) {
    for (int i = 1; i <= kTableSlots; ++i)
        if ((st.TableAttack[i] && SameRank(c, st.TableAttack[i])) ||
            (st.TableDefence[i] && SameRank(c, st.TableDefence[i])))
            return true;
    return false;
}

// Every element but `up` is on the row line; `up` (if any) is lifted.
QString HandTopsWrong(MousePlayer& p, int up) {
    for (int k = 1; k <= kHandSlots; ++k) {
        const int want = k == up ? kLiftedPx : kRowPx;
        if (p.Top(k) != want)
            return QStringLiteral("PlCard(%1) top %2, expected %3 (lifted: %4)")
                .arg(k)
                .arg(p.Top(k))
                .arg(want)
                .arg(up);
    }
    return {};
}

}  // namespace

class TablePlayTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void wholeGamesByMouse();
    void clicksDuringAPauseChangeNothing();
    void exitEndsTheLoopAtOnce_data();
    void exitEndsTheLoopAtOnce();
    void aboutBoxReturnsToTheSameWait();
    void hoverFollowsTheWait();
    void drawShowsAndTheNextDealHidesIt();
    void backgroundStaysThroughResizeAboutAndChange();
};

void TablePlayTest::wholeGamesByMouse() {
    Tally sum;
    int losers = 0;
    const struct {
        std::uint64_t seed;
        std::array<std::uint8_t, 3> skills;
    } games[] = {{11, {0, 1, 5}}, {22, {2, 4, 5}}, {33, {1, 1, 1}}, {44, {5, 4, 0}}};
    for (const auto& g : games) {
        const InstantClock clock(40000 + static_cast<std::uint32_t>(g.seed));
        Rig rig(clock, g.seed, g.skills);
        rig.player.Start();
        int outcome = 0;
        QString why;
        QVERIFY2(rig.Play(&outcome, &why), qPrintable(why));
        QVERIFY2(rig.player.error.isEmpty(), qPrintable(rig.player.error));
        QCOMPARE(outcome, rig.Rules().GameOutcome());
        if (outcome == kDraw) {
            QVERIFY(rig.Window().isVisible());
            QCOMPARE(rig.Window().Vemlik()->text(), QStringLiteral("Draw"));
            QVERIFY(rig.Window().LoserText().isEmpty());
        } else {
            QVERIFY(outcome >= 1 && outcome <= kSeats);
            QVERIFY(rig.Window().isHidden());
            QCOMPARE(rig.Window().LoserText(), ExpectedLoserText(rig.opponents, outcome));
            ++losers;
        }
        const Tally& t = rig.player.tally;
        sum.leads += t.leads;
        sum.throw_ins += t.throw_ins;
        sum.ok_ends += t.ok_ends;
        sum.auto_ends += t.auto_ends;
        sum.defences += t.defences;
        sum.takes += t.takes;
    }
    QVERIFY(losers > 0);
    QVERIFY(sum.leads > 0);
    QVERIFY(sum.throw_ins > 0);
    QVERIFY(sum.ok_ends > 0);
    QVERIFY(sum.auto_ends > 0);
    QVERIFY(sum.defences > 0);
    QVERIFY(sum.takes > 0);
}

void TablePlayTest::clicksDuringAPauseChangeNothing() {
    FakeClock clock;  // stands still: the pause lasts until the test moves it on
    Rig rig(clock, 5);
    MousePlayer& p = rig.player;
    p.autoplay = false;
    QByteArray before, after;
    int target = -3;  // -3..-1: OK, БЕРУ!, the trump's place; 0..20: the hand elements
    bool reached_defence = false;
    p.hook = [&] {
        if (before.isEmpty()) {
            if (rig.InFirstLeadPause()) before = Fingerprint(rig.Window(), rig.St());
            return true;
        }
        if (target <= kHandSlots) {
            if (target == -3) ClickThroughWindow(rig.Window().OKButton());
            if (target == -2) ClickThroughWindow(rig.Window().Bring());
            if (target == -1) ClickThroughWindow(rig.Window().KOZ());
            if (target >= 0) p.ClickHand(target);
            ++target;
            return true;
        }
        if (after.isEmpty()) {
            after = Fingerprint(rig.Window(), rig.St());
            clock.ms += 1000;  // the pause ends
            return true;
        }
        if (rig.St().WaitDefence) {
            reached_defence = true;
            rig.Window().RequestExit();
        }
        return true;
    };
    p.Start();
    int outcome = 0;
    QString why;
    QVERIFY(!rig.Play(&outcome, &why));
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    QVERIFY(!before.isEmpty());
    QCOMPARE(after, before);
    // The game went on from where the pause stood.
    QVERIFY(reached_defence);
}

void TablePlayTest::exitEndsTheLoopAtOnce_data() {
    QTest::addColumn<bool>("inWait");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Ctrl+Q in a pause") << false << false;
    QTest::newRow("Ctrl+Q in the defence wait") << true << false;
    QTest::newRow("close box in a pause") << false << true;
    QTest::newRow("close box in the defence wait") << true << true;
}

void TablePlayTest::exitEndsTheLoopAtOnce() {
    QFETCH(bool, inWait);
    QFETCH(bool, closeBox);
    FakeClock clock;
    Rig rig(clock, 6);
    MousePlayer& p = rig.player;
    p.autoplay = false;
    QByteArray at_exit;
    int ticks_after = 0;
    p.hook = [&] {
        if (!at_exit.isEmpty()) {
            // The loop is still pumping: the exit did not end it.
            if (++ticks_after == 50) rig.Window().RequestExit();
            return true;
        }
        const bool there =
            inWait ? rig.St().WaitDefence && rig.Rules().Bouts() == 1 : rig.InFirstLeadPause();
        if (!there) {
            if (inWait && rig.InFirstLeadPause()) clock.ms += 1000;
            return true;
        }
        at_exit = Fingerprint(rig.Window(), rig.St());
        if (closeBox) {
            rig.Window().close();
        } else {
            QTest::keyClick(&rig.Window(), Qt::Key_Q, Qt::ControlModifier);
        }
        return true;
    };
    p.Start();
    QVERIFY_THROWS_EXCEPTION(ProgramExit, rig.game.ShowAndPlay());
    QVERIFY(!at_exit.isEmpty());
    QCOMPARE(ticks_after, 0);
    // No further move was played, and no loser was named.
    QCOMPARE(Fingerprint(rig.Window(), rig.St()), at_exit);
    QVERIFY(rig.Window().LoserText().isEmpty());
}

void TablePlayTest::aboutBoxReturnsToTheSameWait() {
    const InstantClock clock;
    Rig rig(clock, 7);
    MousePlayer& p = rig.player;
    QSignalSpy hand_clicks(&rig.Window(), &Form1::HandCardClicked);
    QByteArray before, after;
    bool was_modal = false;
    int clicks_while_open = -1;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        auto* box = qobject_cast<Form3*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        was_modal = true;
        // The table is blocked: a click on a card of the hand reaches nothing.
        int k = 1;
        while (rig.St().Seats[kHuman].Cards[k] == kNoCard) ++k;
        hand_clicks.clear();
        QTest::mouseClick(rig.Window().windowHandle(), Qt::LeftButton, {}, p.HandPoint(k));
        clicks_while_open = static_cast<int>(hand_clicks.size());
        box->close();
    });
    p.hook = [&] {
        if (!before.isEmpty() || !rig.St().WaitDefence) return false;
        before = Fingerprint(rig.Window(), rig.St());
        closer.start(1);
        QTest::keyClick(&rig.Window(), Qt::Key_A, Qt::ControlModifier);  // returns once closed
        closer.stop();
        after = Fingerprint(rig.Window(), rig.St());
        return true;
    };
    p.Start();
    int outcome = 0;
    QString why;
    QVERIFY2(rig.Play(&outcome, &why), qPrintable(why));
    QVERIFY(was_modal);
    QCOMPARE(clicks_while_open, 0);
    QVERIFY(!before.isEmpty());
    QCOMPARE(after, before);
    // ...and the game went on to its end.
    QVERIFY(outcome != kPlayOn);
    QVERIFY(p.tally.defences + p.tally.takes > 0);
}

void TablePlayTest::hoverFollowsTheWait() {
    FakeClock clock;
    Rig rig(clock, 8);
    MousePlayer& p = rig.player;
    p.pace = &clock;
    bool paused = false, defence = false, throw_in = false, lead = false;
    int unplayable = 0;
    auto check = [&p](int up) {
        const QString wrong = HandTopsWrong(p, up);
        if (!wrong.isEmpty()) p.Fail(wrong);
    };
    // Over every card in turn: the card rises exactly when `rises` says so.
    auto sweep = [&](const std::function<bool(CardCode)>& rises) {
        for (int k = 1; k <= kHandSlots && p.error.isEmpty(); ++k) {
            const CardCode c = rig.St().Seats[kHuman].Cards[k];
            if (c == kNoCard) continue;
            p.HoverHand(k);
            const bool up = rises(c);
            unplayable += up ? 0 : 1;
            check(up ? k : 0);
        }
    };
    p.hook = [&] {
        const GameState& st = rig.St();
        if (!paused && rig.InFirstLeadPause()) {
            paused = true;
            for (int k : {1, 3, 4}) rig.Window().SetHandTop(k, kRowLine - kHoverLift);
            p.HoverHand(2);
            check(0);
            return true;
        }
        if (!defence && st.WaitDefence) {
            defence = true;
            const int before = unplayable;
            sweep([&](CardCode c) { return Beatable(st, c); });
            if (unplayable == before) p.Fail(QStringLiteral("every card could beat; pick a deal"));
            return true;
        }
        if (!throw_in && st.WaitThrowIn) {
            throw_in = true;
            sweep([&](CardCode c) { return RankOnTable(st, c); });
            return true;
        }
        if (!lead && st.WaitLead) {
            lead = true;
            sweep([](CardCode) { return true; });
            int first = 0, last = 0;
            for (int k = 1; k <= kHandSlots; ++k) {
                if (st.Seats[kHuman].Cards[k] == kNoCard) continue;
                if (first == 0) first = k;
                last = k;
            }
            // Over the template's strip nothing moves, the lifted card included.
            p.HoverHand(0);
            check(last);
            // An empty element just after a card stands for that card.
            if (last < kHandSlots) {
                p.HoverHand(first);
                p.HoverHand(last + 1);
                check(last);
            }
            return true;
        }
        if (paused && defence && throw_in && lead) rig.Window().RequestExit();
        return false;
    };
    p.Start();
    int outcome = 0;
    QString why;
    QVERIFY(!rig.Play(&outcome, &why));
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    QVERIFY(paused);
    QVERIFY(defence);
    QVERIFY(throw_in);
    QVERIFY(lead);
    QVERIFY(unplayable > 0);
}

void TablePlayTest::drawShowsAndTheNextDealHidesIt() {
    const InstantClock clock;
    Rig rig(clock, 9);
    DrawAtFirstLead drawer;
    rig.Rules().SetMoves(drawer);
    rig.player.Start();
    int outcome = 0;
    QString why;
    QVERIFY2(rig.Play(&outcome, &why), qPrintable(why));
    QCOMPARE(outcome, kDraw);
    QVERIFY(rig.Window().isVisible());
    QVERIFY(rig.Window().Vemlik()->isVisible());
    QCOMPARE(rig.Window().Vemlik()->text(), QStringLiteral("Draw"));
    QVERIFY(rig.Window().LoserText().isEmpty());

    // The next game's first wait shows a fresh deal without "Draw".
    bool hidden_at_first_wait = false;
    rig.player.hook = [&] {
        if (!rig.player.Waiting()) return false;
        hidden_at_first_wait = rig.Window().Vemlik()->isHidden() && rig.Rules().Bouts() == 1;
        rig.Window().RequestExit();
        return true;
    };
    QVERIFY(!rig.Play(&outcome, &why));
    QVERIFY(hidden_at_first_wait);
}

// What the window has on screen at points of the table where no element covers the
// background, against the tile BG holds; empty when every point inside the window shows its
// tile's pixel.
QString BackgroundWrong(Form1& window, const QList<QPoint>& open) {
    QCoreApplication::processEvents();
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    const QImage tile = window.BG()->Picture().toImage();
    if (shot.isNull() || tile.isNull()) return QStringLiteral("nothing to compare");
    for (QPoint at : open) {
        if (!window.Surface()->rect().contains(at)) continue;
        const QPoint px = window.Surface()->mapTo(&window, at) * window.devicePixelRatio();
        const QColor want = tile.pixelColor(at.x() % tile.width(), at.y() % tile.height());
        if (shot.pixelColor(px) != want)
            return QStringLiteral("at %1,%2: %3, the tile has %4")
                .arg(at.x())
                .arg(at.y())
                .arg(shot.pixelColor(px).name(), want.name());
    }
    return {};
}

// The background on screen holds through the window's size changes, the about box over it
// and a new picture, within one game.
void TablePlayTest::backgroundStaysThroughResizeAboutAndChange() {
    FakeClock clock;
    Rig rig(clock, 10);
    Form1& w = rig.Window();
    MousePlayer& p = rig.player;
    p.autoplay = false;
    QImage picture(13, 11, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(20 * x, 250, 20 * y));
    const QString file = rig.dir.filePath(QStringLiteral("new.bmp"));
    QVERIFY(picture.save(file, "BMP"));

    // The top left corner, an empty table slot, the empty end of the hand row and, far
    // right, a point that a smaller window hides.
    const QList<QPoint> open = {
        {5, 5}, TwipsToPx(5000, 5200), TwipsToPx(8000, 7300), TwipsToPx(10500, 7500)};
    QStringList wrong;
    auto check = [&](const char* when) {
        const QString why = BackgroundWrong(w, open);
        if (!why.isEmpty()) wrong << QString::fromLatin1(when) + ": " + why;
    };
    auto resize_to = [&](QSize size) {
        w.resize(size);
        for (int i = 0; i < 100 && w.size() != size; ++i) QCoreApplication::processEvents();
    };
    QTimer answer;  // closes the about box, or picks the picture in the file dialog
    bool about_shown = false, dialog_shown = false;
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<Form3*>(modal); box && box->isVisible()) {
            about_shown = true;
            box->close();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal);
                   dialog && dialog->isVisible()) {
            dialog_shown = true;
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();  // the dialog's own check of the name
        }
    });
    bool done = false;
    p.hook = [&] {
        if (done || !rig.InFirstLeadPause()) return true;
        done = true;
        check("shown");
        const QSize full = w.size();
        w.setWindowState(Qt::WindowNoState);
        resize_to(full - QSize(250, 200));
        check("smaller");
        resize_to(full - QSize(20, 20));
        check("larger again");
        answer.start(1);
        QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);  // returns once closed
        check("after the about box");
        w.mnuFon()->trigger();  // returns once the dialog is answered
        answer.stop();
        check("new picture");
        w.RequestExit();
        return true;
    };
    p.Start();
    int outcome = 0;
    QString why;
    QVERIFY(!rig.Play(&outcome, &why));
    QVERIFY(done);
    QVERIFY(about_shown);
    QVERIFY(dialog_shown);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QCOMPARE(w.BG()->Picture().toImage().convertToFormat(QImage::Format_RGB32), picture);
}

QTEST_MAIN(TablePlayTest)
#include "table_play_test.moc"
