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
#include "assets/textures.h"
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
    void doubleClickIsOneClick_data();
    void doubleClickIsOneClick();
    void takeQueuedBehindTheLastBeatChangesNothing();
    void exitEndsTheLoopAtOnce_data();
    void exitEndsTheLoopAtOnce();
    void menuDialogReturnsToTheSameWait_data();
    void menuDialogReturnsToTheSameWait();
    void tableFillsTheScreenAndTakesTheKeyboard_data();
    void tableFillsTheScreenAndTakesTheKeyboard();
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

void TablePlayTest::doubleClickIsOneClick_data() {
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("placed");
    QTest::newRow("a double-click") << true << 1;
    // Two clicks on the same spot are two plays: the second snaps to the card on the left.
    QTest::newRow("two clicks") << false << 2;
}

void TablePlayTest::doubleClickIsOneClick() {
    QFETCH(bool, doubleClick);
    QFETCH(int, placed);
    const InstantClock clock;
    Rig rig(clock, 12);
    MousePlayer& p = rig.player;
    p.autoplay = false;
    QSignalSpy clicks(&rig.Window(), &Form1::HandCardClicked);
    bool done = false;
    CardCode nine = kNoCard, eight = kNoCard;
    p.hook = [&] {
        if (done || !rig.St().WaitDefence) return false;
        done = true;
        // Two open attack cards, a six and a seven, and in hand the eight and the nine of
        // their suit, which is not trumps: each card in hand beats one of them.
        GameState& st = rig.Rules().st;
        const int suit = (st.TrumpSuit + 1) % 4;
        auto card = [suit](int rank) { return static_cast<CardCode>(rank * 4 + suit); };
        for (int i = 1; i <= kTableSlots; ++i) {
            st.TableAttack[i] = i <= 2 ? card(5 + i) : kNoCard;
            st.TableBeaten[i] = false;
            st.TableDefence[i] = kNoCard;
            st.AttackImageUsed[i] = i <= 2;
            rig.Window().SetAttackPicture(i, st.TableAttack[i]);
            rig.Window().SetDefencePicture(i, kNoCard);
        }
        eight = card(8);
        nine = card(9);
        st.Seats[kHuman].Cards.fill(kNoCard);
        st.Seats[kHuman].Cards[1] = nine;
        st.Seats[kHuman].Cards[2] = eight;
        st.CardCount[kHuman] = 2;
        rig.Rules().SortHumanHand();
        rig.Rules().ShowHumanHand();
        if (st.Seats[kHuman].Cards[2] != nine) p.Fail(QStringLiteral("the hand sorted otherwise"));

        clicks.clear();
        const QPoint at = p.HandPoint(2);
        if (doubleClick) {
            QTest::mouseDClick(rig.Window().windowHandle(), Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(rig.Window().windowHandle(), Qt::LeftButton, {}, at);
            QTest::mouseClick(rig.Window().windowHandle(), Qt::LeftButton, {}, at);
        }
        rig.Window().RequestExit();
        return true;
    };
    p.Start();
    int outcome = 0;
    QString why;
    QVERIFY(!rig.Play(&outcome, &why));
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    QVERIFY(done);
    const GameState& st = rig.St();
    QCOMPARE(clicks.size(), placed);
    QVERIFY(st.TableBeaten[1]);
    QCOMPARE(st.TableDefence[1], nine);
    QCOMPARE(st.TableBeaten[2], placed == 2);
    QCOMPARE(st.TableDefence[2], placed == 2 ? eight : kNoCard);
    QCOMPARE(st.CardCount[kHuman], 2 - placed);
    QCOMPARE(st.Seats[kHuman].Cards[1], placed == 2 ? kNoCard : eight);
    // One card laid leaves the defence open; two end it.
    QCOMPARE(st.WaitDefence, placed == 1);
    QCOMPARE(st.DefenceDone, placed == 2);
}

void TablePlayTest::takeQueuedBehindTheLastBeatChangesNothing() {
    // A deal whose first lead the human can beat.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        const InstantClock clock;
        Rig rig(clock, seed);
        MousePlayer& p = rig.player;
        p.autoplay = false;
        bool beatable = false, checked = false;
        QByteArray after_beat, after_take;
        CardCode laid = kNoCard;
        p.hook = [&] {
            const GameState& st = rig.St();
            if (!p.Waiting()) return true;
            if (!after_beat.isEmpty()) {
                // The loop has had its turn: the bout was held, not taken. Either a card
                // was added and the human answers again, or the human leads the next bout.
                checked = !st.DefenderTook &&
                          (st.WaitDefence ? st.TableDefence[1] == laid : st.Attacker == kHuman);
                rig.Window().RequestExit();
                return true;
            }
            int k = 1;
            while (k <= kHandSlots && (st.Seats[kHuman].Cards[k] == kNoCard ||
                                       !Beatable(st, st.Seats[kHuman].Cards[k])))
                ++k;
            if (!st.WaitDefence || k > kHandSlots) {
                rig.Window().RequestExit();
                return true;
            }
            beatable = true;
            laid = st.Seats[kHuman].Cards[k];
            // Both clicks reach the window before the loop looks at its flags again.
            if (!p.ClickHand(k)) return true;
            after_beat = Fingerprint(rig.Window(), st);
            if (!st.DefenceDone || !rig.Window().Bring()->isVisible())
                p.Fail(QStringLiteral("the beat did not end the defence with БЕРУ! still shown"));
            ClickThroughWindow(rig.Window().Bring());
            after_take = Fingerprint(rig.Window(), st);
            return true;
        };
        p.Start();
        int outcome = 0;
        QString why;
        QVERIFY(!rig.Play(&outcome, &why));
        QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
        if (!beatable) continue;
        QCOMPARE(after_take, after_beat);
        QVERIFY(checked);
        return;
    }
    QFAIL("no deal in 50 whose first lead the human can beat");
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

void TablePlayTest::menuDialogReturnsToTheSameWait_data() {
    QTest::addColumn<bool>("about");
    QTest::newRow("the about box, Ctrl+A") << true;
    QTest::newRow("the picture dialog, Ctrl+F, cancelled") << false;
}

void TablePlayTest::menuDialogReturnsToTheSameWait() {
    QFETCH(bool, about);
    const InstantClock clock;
    Rig rig(clock, 7);
    MousePlayer& p = rig.player;
    QSignalSpy hand_clicks(&rig.Window(), &Form1::HandCardClicked);
    QByteArray before, after;
    bool was_modal = false;
    int clicks_while_open = -1;
    QWidget* active_after = nullptr;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible()) return;
        if (about ? !qobject_cast<Form3*>(box) : !qobject_cast<QFileDialog*>(box)) return;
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
        // Returns once the dialog is closed.
        QTest::keyClick(&rig.Window(), about ? Qt::Key_A : Qt::Key_F, Qt::ControlModifier);
        closer.stop();
        after = Fingerprint(rig.Window(), rig.St());
        QCoreApplication::processEvents();
        active_after = QApplication::activeWindow();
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
    // The keyboard is back at the table.
    QCOMPARE(active_after, &rig.Window());
    // ...and the game went on to its end.
    QVERIFY(outcome != kPlayOn);
    QVERIFY(p.tally.defences + p.tally.takes > 0);
}

void TablePlayTest::tableFillsTheScreenAndTakesTheKeyboard_data() {
    QTest::addColumn<bool>("unmanaged");
    QTest::newRow("the platform maximizes and activates it") << false;
    // As on a display with no window manager: the window stays at its restored size, and
    // another window keeps the keyboard.
    QTest::newRow("nothing maximizes or activates it") << true;
}

void TablePlayTest::tableFillsTheScreenAndTakesTheKeyboard() {
    QFETCH(bool, unmanaged);
    const InstantClock clock;
    Rig rig(clock, 13);
    MousePlayer& p = rig.player;
    p.autoplay = false;
    Form1& form = rig.Window();
    QWidget other;
    other.resize(40, 30);
    struct OnShow : QObject {
        std::function<void()> act;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show && act) QTimer::singleShot(0, this, act);
            return false;
        }
    } on_show;
    if (unmanaged) {
        on_show.act = [&] {
            form.windowHandle()->setWindowStates(Qt::WindowNoState);
            other.show();
            other.activateWindow();
        };
        form.installEventFilter(&on_show);
    }
    const QRect area = form.screen()->availableGeometry();
    QRect frame, client, surface;
    QRgb corner = 0, tile_corner = 1;
    QRect last_back;
    QWidget* active = nullptr;
    bool about_opened = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        if (auto* box = qobject_cast<Form3*>(QApplication::activeModalWidget())) {
            about_opened = true;
            box->close();
        }
    });
    p.hook = [&] {
        if (!p.Waiting()) return true;
        frame = form.windowHandle()->frameGeometry();
        client = form.geometry();
        surface = QRect(form.Surface()->mapTo(&form, QPoint()), form.Surface()->size());
        // The surface alone, without the elements lying on it.
        QImage painted(form.Surface()->size(), QImage::Format_RGB32);
        form.Surface()->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QPoint far(surface.width() - 1, surface.height() - 1);
        corner = painted.pixel(far);
        const QImage tile = WoodTile();
        tile_corner = tile.pixel(far.x() % tile.width(), far.y() % tile.height());
        last_back = form.C4Card(20)->geometry();
        active = QApplication::activeWindow();
        // Before any click: the menu's shortcut reaches the table.
        closer.start(1);
        QTest::keyClick(form.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        closer.stop();
        form.RequestExit();
        return true;
    };
    p.Start();
    int outcome = 0;
    QString why;
    QVERIFY(!rig.Play(&outcome, &why));
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    QCOMPARE(frame, area);
    // The surface takes all of the window below the menu, and the background covers it.
    QCOMPARE(surface.bottomRight(), QPoint(client.width() - 1, client.height() - 1));
    QCOMPARE(corner, tile_corner);
    QCOMPARE(last_back, TwipsToPx(9720, 2400 + 300 * 19, 1065, 1440));
    QCOMPARE(active, &form);
    QVERIFY(about_opened);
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
            // From off the hand, since a move to where the pointer already is may be dropped.
            QTest::mouseMove(rig.Window().windowHandle(), QPoint(5, 100));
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
