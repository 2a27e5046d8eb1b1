// The real start-up on a program folder of our own: the chooser, games played by mouse
// events, the loser dialog and the ways out, offscreen.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <array>
#include <fstream>
#include <memory>
#include <vector>

#include "mouse_player.h"
#include "roster/gui/form2.h"
#include "roster/gui/opponent_choose.h"
#include "roster/gui/program.h"
#include "settings/cp1251.h"
#include "table/gui/table_game.h"

using namespace zhombus;
using zhombus::testing::ClickThroughWindow;
using zhombus::testing::DrawAtFirstLead;
using zhombus::testing::FakeClock;
using zhombus::testing::InstantClock;
using zhombus::testing::MousePlayer;

namespace {

struct Profile {
    const char* folder;
    const char* name;
    int skill;
    QRgb colour;
};

// List order is folder-name order.
const Profile kProfiles[] = {
    {"a_kot", "Кот Васька", 4, qRgb(200, 40, 40)}, {"b_lisa", "Лиса", 1, qRgb(40, 200, 40)},
    {"c_mishka", "Мишка", 5, qRgb(40, 40, 200)},   {"d_filin", "Филин", 2, qRgb(200, 200, 40)},
    {"e_yozhik", "Ёжик", 0, qRgb(40, 200, 200)},
};

// A program folder whose Players folder holds the profiles above, each portrait one colour.
class ProgramFolder {
  public:
    ProgramFolder() {
        for (const Profile& p : kProfiles) {
            const QString dir = tmp_.filePath(QStringLiteral("Players/") + p.folder);
            QDir().mkpath(dir);
            std::string name;
            Utf8ToCp1251(p.name, &name);
            std::ofstream((dir + "/settings.txt").toStdString(), std::ios::binary)
                << name << "\r\n"
                << p.skill << "\r\n";
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(p.colour);
            image.save(dir + "/image.bmp", "BMP");
        }
    }

    std::filesystem::path Dir() const { return tmp_.path().toStdString(); }

    // Every file and folder below the program folder, with a digest of each file's bytes.
    QStringList Contents() const {
        QStringList all;
        QDirIterator it(tmp_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString line = QDir(tmp_.path()).relativeFilePath(path);
            QFile file(path);
            if (it.fileInfo().isFile() && file.open(QIODevice::ReadOnly))
                line += ' ' +
                        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
            all << line;
        }
        all.sort();
        return all;
    }

  private:
    QTemporaryDir tmp_;
};

// What a game showed at its first wait for the human.
struct GameStart {
    std::array<std::string, kSeats + 1> names{};
    std::array<int, kSeats + 1> skills{};
    std::array<int, kSeats + 1> seat_skills{};
    std::array<QRgb, kSeats + 1> faces{};
    QString mov, hit;
    bool operator==(const GameStart&) const = default;
};

using Deal = std::array<CardCode, kDeckSize + 1>;

bool Exposed(QWidget* w) {
    return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

// Runs the program with a user at the keyboard: it checks rows in the chooser, plays the
// human's games by mouse and answers the loser dialog, all from one timer.
class User {
    Program& program_;

  public:
    enum class AtLoser { PlayAgain, Quit, CloseBox };

    explicit User(Program& program) : program_(program) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });
    }

    // Rows clicked at the chooser's first showing, in this order.
    QList<int> check_rows;
    bool close_chooser = false;
    // The answer to each showing of the loser dialog.
    std::vector<AtLoser> at_loser;
    // How the human plays, once the table window is there.
    int take_every = 7;
    FakeClock* pace = nullptr;
    std::unique_ptr<MousePlayer> player;

    int Run() {
        running_.start();
        timer_.start(0);
        const int code = program_.Run();
        timer_.stop();
        return code;
    }

    // What the user saw.
    std::vector<QList<int>> checked_rows;  // at each showing of the chooser
    std::vector<bool> ok_enabled;          // likewise
    std::vector<GameStart> starts;
    std::vector<Deal> deals;
    std::vector<QString> loser_texts, expected_texts;
    bool only_dialog_shown = true;
    // How far the chooser's and the dialog's frames stood from the middle of the screen's
    // available area at each showing, and where the table stood at each game's first wait.
    std::vector<QPoint> chooser_off_centre, loser_off_centre;
    std::vector<QRect> table_frames;
    bool always_modal = true;  // the chooser and the dialog, at every showing
    bool draw_on_table = false;
    // Whether the table window or the loser dialog existed when the chooser first showed.
    bool built_before_chooser = false;
    QString error;

    // A window of the program, if it has been created; looking never creates one.
    template <typename W>
    static W* Existing() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<W*>(w)) return found;
        return nullptr;
    }

  private:
    Form1& Table() { return program_.Table().Window(); }
    const zhombus::Table& Rules() { return program_.Table().Rules(); }

    QList<int> CheckedRows() {
        QList<int> rows;
        QTreeWidget* lv = program_.Chooser().lv();
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            if (lv->topLevelItem(i)->checkState(0) == Qt::Checked) rows << i + 1;
        return rows;
    }

    // A click on the check box of row k (1-based), through the chooser's window.
    void ClickCheckBox(int k) {
        OpponentChoose& chooser = program_.Chooser();
        QTreeWidget* lv = chooser.lv();
        QStyleOptionViewItem opt;
        opt.initFrom(lv->viewport());
        const QRect row = lv->visualItemRect(lv->topLevelItem(k - 1));
        opt.rect = QRect(lv->header()->sectionViewportPosition(0), row.top(),
                         lv->header()->sectionSize(0), row.height());
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            lv->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, lv);
        QTest::mouseClick(chooser.windowHandle(), Qt::LeftButton, {},
                          lv->viewport()->mapTo(&chooser, box.center()));
    }

    QString ExpectedText() {
        const int r = Rules().GameOutcome();
        if (r == kHuman) return QStringLiteral("Вы остались в вемликах!");
        if (r >= 2 && r <= kSeats)
            return QString::fromStdString(Rules().Opp().OppName[r]) + QStringLiteral(" ВЕМЛИК");
        if (r == kDraw) return QStringLiteral("Draw");
        return QStringLiteral("(the game is not over)");
    }

    GameStart Start() {
        GameStart s;
        for (int seat = 2; seat <= kSeats; ++seat) {
            s.names[seat] = Rules().Opp().OppName[seat];
            s.skills[seat] = Rules().Opp().OppSkill[seat];
            s.seat_skills[seat] = Rules().st.Seats[seat].Skill;
            const QImage face = Table().Face(seat)->Picture().toImage();
            s.faces[seat] = face.isNull() ? 0 : face.pixel(5, 5);
        }
        s.mov = Table().Mov()->text();
        s.hit = Table().Hit()->text();
        return s;
    }

    static QPoint OffCentre(QWidget* window) {
        return window->windowHandle()->frameGeometry().center() -
               window->screen()->availableGeometry().center();
    }

    void Fail(const QString& what) {
        if (error.isEmpty()) error = what;
        program_.Chooser().close();
        if (Form2* loser = Existing<Form2>()) loser->close();
        if (Form1* table = Existing<Form1>()) table->RequestExit();
    }

    void Tick() {
        if (running_.elapsed() > 60000) return Fail(QStringLiteral("the program did not end"));
        OpponentChoose& chooser = program_.Chooser();
        if (Exposed(&chooser)) {
            if (!in_chooser_) {
                in_chooser_ = true;
                if (checked_rows.empty())
                    built_before_chooser = Existing<Form1>() || Existing<Form2>();
                checked_rows.push_back(CheckedRows());
                ok_enabled.push_back(chooser.Command1()->isEnabled());
                chooser_off_centre.push_back(OffCentre(&chooser));
                if (QApplication::activeModalWidget() != &chooser) always_modal = false;
                pending_ = checked_rows.size() == 1 ? check_rows : QList<int>{};
            }
            if (close_chooser) {
                chooser.close();
            } else if (!pending_.isEmpty()) {
                ClickCheckBox(pending_.takeFirst());
            } else {
                ClickThroughWindow(chooser.Command1());
            }
            return;
        }
        in_chooser_ = false;
        if (Form2* shown = Existing<Form2>(); shown && Exposed(shown)) {
            Form2& loser = *shown;
            if (!in_loser_) {
                in_loser_ = true;
                loser_texts.push_back(loser.Idiot()->text());
                expected_texts.push_back(ExpectedText());
                loser_off_centre.push_back(OffCentre(&loser));
                if (Table().isVisible() || chooser.isVisible()) only_dialog_shown = false;
                if (QApplication::activeModalWidget() != &loser) always_modal = false;
            }
            const size_t n = loser_texts.size();
            switch (n <= at_loser.size() ? at_loser[n - 1] : AtLoser::Quit) {
                case AtLoser::PlayAgain:
                    ClickThroughWindow(loser.Command1());
                    break;
                case AtLoser::Quit:
                    ClickThroughWindow(loser.Command2());
                    break;
                case AtLoser::CloseBox:
                    loser.close();
                    break;
            }
            return;
        }
        in_loser_ = false;
        if (Form1* table = Existing<Form1>(); table && table->isVisible()) {
            if (!player) {
                player = std::make_unique<MousePlayer>(*table, program_.Table().Rules());
                player->take_every = take_every;
                player->pace = pace;
            }
            if (starts.size() == loser_texts.size() && player->Waiting()) {
                starts.push_back(Start());
                deals.push_back(Rules().st.Deck);
                table_frames.push_back(Table().windowHandle()->frameGeometry());
            }
            if (table->Vemlik()->isVisible()) draw_on_table = true;
            player->Tick();
            if (!player->error.isEmpty()) Fail(player->error);
        }
    }

    QTimer timer_;
    QElapsedTimer running_;
    QList<int> pending_;
    bool in_chooser_ = false;
    bool in_loser_ = false;
};

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT

  private slots:
    // As in the program: hiding its last window must not end the application.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void chooseTwoGamesThenQuit();
    void waysOut_data();
    void waysOut();
    void drawGoesToTheDialog();
};

void ProgramTest::chooseTwoGamesThenQuit() {
    ProgramFolder folder;
    const QStringList files = folder.Contents();
    const InstantClock clock;
    Random rng(3);
    Program program(folder.Dir(), clock, rng);
    User user(program);
    user.check_rows = {4, 1, 3};
    user.at_loser = {User::AtLoser::PlayAgain, User::AtLoser::Quit};
    QCOMPARE(user.Run(), 0);
    QVERIFY2(user.error.isEmpty(), qPrintable(user.error));
    // The chooser was on screen before anything of the table or the dialog was built.
    QVERIFY(!user.built_before_chooser);

    // The chooser came up empty, and came back after the first game as it was left.
    QCOMPARE(user.checked_rows.size(), size_t{2});
    QCOMPARE(user.checked_rows[0], QList<int>{});
    QVERIFY(!user.ok_enabled[0]);
    QCOMPARE(user.checked_rows[1], (QList<int>{1, 3, 4}));
    QVERIFY(user.ok_enabled[1]);

    // Two whole games, each ending in the dialog with its own loser.
    QCOMPARE(user.loser_texts.size(), size_t{2});
    QCOMPARE(user.loser_texts, user.expected_texts);
    QVERIFY(user.only_dialog_shown);
    QVERIFY(user.always_modal);
    QVERIFY(user.player->tally.leads + user.player->tally.defences > 0);

    // With no window manager to place them: the chooser and the dialog at every showing in
    // the middle of the screen, the table over all of the screen's available area.
    for (const auto* off : {&user.chooser_off_centre, &user.loser_off_centre}) {
        QCOMPARE(off->size(), size_t{2});
        for (QPoint p : *off)
            QVERIFY2(qAbs(p.x()) <= 1 && qAbs(p.y()) <= 1,
                     qPrintable(QStringLiteral("off by %1, %2").arg(p.x()).arg(p.y())));
    }
    const QRect area = program.Chooser().screen()->availableGeometry();
    QCOMPARE(user.table_frames, (std::vector<QRect>{area, area}));

    // The same opponents at the same seats: rows 1, 3 and 4 in list order at seats 2, 3, 4.
    QCOMPARE(user.starts.size(), size_t{2});
    QVERIFY(user.starts[0] == user.starts[1]);
    QVERIFY(user.deals[0] != user.deals[1]);
    const GameStart& s = user.starts[1];
    const int row_at_seat[] = {0, 0, 1, 3, 4};
    for (int seat = 2; seat <= kSeats; ++seat) {
        const Profile& p = kProfiles[row_at_seat[seat] - 1];
        QCOMPARE(QString::fromStdString(s.names[seat]), QString::fromUtf8(p.name));
        QCOMPARE(s.skills[seat], p.skill);
        QCOMPARE(s.seat_skills[seat], p.skill);
        QCOMPARE(s.faces[seat], p.colour);
    }
    QCOMPARE(s.mov, QStringLiteral("Ходит Филин"));
    QCOMPARE(s.hit, QStringLiteral("Вы бьетесь"));

    // Run returned straight from the dialog, with the other windows hidden; nothing was
    // written.
    QVERIFY(program.Chooser().isHidden());
    QVERIFY(program.Table().Window().isHidden());
    QCOMPARE(folder.Contents(), files);
}

void ProgramTest::waysOut_data() {
    QTest::addColumn<bool>("closeChooser");
    QTest::addColumn<QString>("loser");
    QTest::newRow("the chooser's close box") << true << QString();
    // A human who takes every attack ends with the cards.
    QTest::newRow("the loser dialog's close box")
        << false << QStringLiteral("Вы остались в вемликах!");
}

void ProgramTest::waysOut() {
    QFETCH(bool, closeChooser);
    QFETCH(QString, loser);
    ProgramFolder folder;
    const QStringList files = folder.Contents();
    const InstantClock clock;
    Random rng(4);
    Program program(folder.Dir(), clock, rng);
    User user(program);
    user.close_chooser = closeChooser;
    user.check_rows = {2, 3, 5};
    user.at_loser = {User::AtLoser::CloseBox};
    user.take_every = 1;
    QCOMPARE(user.Run(), 0);
    QVERIFY2(user.error.isEmpty(), qPrintable(user.error));
    QCOMPARE(user.checked_rows.size(), size_t{1});
    QCOMPARE(user.starts.size(), size_t{closeChooser ? 0u : 1u});
    QCOMPARE(user.loser_texts.size(), size_t{closeChooser ? 0u : 1u});
    QCOMPARE(user.loser_texts, user.expected_texts);
    if (!closeChooser) QCOMPARE(user.loser_texts[0], loser);
    QVERIFY(user.always_modal);
    QVERIFY(program.Chooser().isHidden());
    // A chooser closed at once never had the table built.
    QCOMPARE(User::Existing<Form1>() != nullptr, !closeChooser);
    QCOMPARE(User::Existing<Form2>() != nullptr, !closeChooser);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(folder.Contents(), files);
}

// "Draw" stays on the table for a pause, then the dialog says it.
void ProgramTest::drawGoesToTheDialog() {
    ProgramFolder folder;
    FakeClock clock;
    Random rng(5);
    Program program(folder.Dir(), clock, rng);
    DrawAtFirstLead drawer;
    program.Table().Rules().SetMoves(drawer);
    User user(program);
    user.pace = &clock;
    user.check_rows = {1, 2, 3};
    user.at_loser = {User::AtLoser::Quit};
    QCOMPARE(user.Run(), 0);
    QVERIFY2(user.error.isEmpty(), qPrintable(user.error));
    QVERIFY(user.draw_on_table);
    QCOMPARE(user.loser_texts, std::vector<QString>{QStringLiteral("Draw")});
    QVERIFY(user.only_dialog_shown);
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
