// The opponent chooser, driven by mouse clicks on its list's check boxes.
#include <sys/stat.h>

#include <QBuffer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "assets/roster_art.h"
#include "roster/gui/opponent_choose.h"
#include "settings/cp1251.h"
#include "shown_text.h"

using namespace zhombus;
namespace fs = std::filesystem;

namespace {

// The colour of row k's picture, so a picture can be traced back to its profile.
QColor RowColour(int k) {
    // Hues lie 36 degrees apart, so rows 1 to 10 all differ, row 10 wrapping round to hue 0. An
    // eleventh row would repeat row 1's colour and SlotRow could no longer tell them apart.
    return QColor::fromHsv((k * 36) % 360, 200, 220);
}

QString RowName(int k) {
    return QStringLiteral("Игрок %1").arg(k);
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    // Binary mode keeps the "\r\n" line ends and the picture bytes as given. The stream is a
    // temporary, so the file is closed and complete when the statement ends.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Bmp(const QImage& image) {
    // QBuffer writes into this array, which must therefore outlive it. BMP stores the pixels
    // without loss, so a row's colour can later be compared exactly.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}

// A program folder with profiles p01, p02, ...: row k is "Игрок k" (or names[k - 1]) with
// skills[k - 1].
class ProgramFolder {
  public:
    // Builds the folder on disk before a window looks at it. A names list shorter than skills is
    // allowed: the rows past its end fall back to RowName. An empty skills list creates nothing,
    // not even the Players folder.
    explicit ProgramFolder(const QList<int>& skills, const QStringList& names = {}) {
        for (int k = 1; k <= skills.size(); ++k) {
            const fs::path p = Profile(k);
            fs::create_directories(p);
            std::string name;
            Utf8ToCp1251((k <= names.size() ? names[k - 1] : RowName(k)).toStdString(), &name);
            WriteFile(p / "settings.txt", name + "\r\n" + std::to_string(skills[k - 1]) + "\r\n");
            // One flat colour fills the picture, so SlotRow can tell the row from a single pixel.
            QImage image(30, 20, QImage::Format_RGB32);
            image.fill(RowColour(k));
            WriteFile(p / "image.bmp", Bmp(image));
        }
    }
    fs::path Dir() const { return fs::path(dir_.path().toStdString()); }
    // The number is padded to two digits, so p02 sorts before p10 as text and name order equals
    // row order. Profile(0) gives p00, which would sort ahead of the others.
    fs::path Profile(int k) const {
        return Dir() / "Players" / QStringLiteral("p%1").arg(k, 2, 10, QChar('0')).toStdString();
    }

  private:
    // Removes the folder from disk when destroyed. The tests declare the ProgramFolder before the
    // Chooser, so the window is gone before its files are.
    QTemporaryDir dir_;
};

// A chooser window with the data it fills in and a count of its callback's calls. The members are
// built in the order declared, so opponents and reseeds exist before window, which is given the
// one and a lambda that changes the other, and they outlive it too.
class Chooser {
  public:
    explicit Chooser(const ProgramFolder& folder)
        : window(folder.Dir(), opponents, [this] { ++reseeds; }) {}
    // Fills the list first, then waits until the window is really on screen, since Click needs the
    // rows' final geometry. Calling it again stands for opening the chooser a second time.
    bool Show() {
        window.ShowOpponents();
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // Clicks the check box of row k (1-based), as a user would.
    void Click(int k) {
        // The box has no widget of its own, so its place is worked out as the style would draw it:
        // the row's rectangle, cut to column 0, with the check indicator inside it. The row must
        // already be in view, as nothing here scrolls to it.
        QTreeWidget* lv = window.lv();
        QTreeWidgetItem* item = lv->topLevelItem(k - 1);
        QStyleOptionViewItem opt;
        opt.initFrom(lv->viewport());
        const QRect row = lv->visualItemRect(item);
        opt.rect = QRect(lv->header()->sectionViewportPosition(0), row.top(),
                         lv->header()->sectionSize(0), row.height());
        // Without this feature flag the style reserves no room for a check box and there would be
        // no rectangle to aim at.
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            lv->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, lv);
        // Sent to the viewport, because the row and header positions above are in its coordinates.
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, box.center());
    }
    bool Checked(int k) const {
        return window.lv()->topLevelItem(k - 1)->checkState(0) == Qt::Checked;
    }
    // The profile row whose picture slot s shows, 0 for none.
    int SlotRow(int s) const {
        const QPixmap p = window.SlotPicture(s);
        if (p.isNull()) return 0;
        for (int k = 1; k <= window.roster().Count; ++k)
            if (p.toImage().pixel(5, 5) == RowColour(k).rgb()) return k;
        // A picture is shown but has no row's colour, as with the placeholder. -1 equals neither a
        // row nor the empty slot's 0, so a comparison with either fails.
        return -1;
    }

    Opponents opponents;
    int reseeds = 0;
    OpponentChoose window;
};

// Row k has skill kTenSkills[k - 1]. The list is out of order, holds 1 twice and ends with the
// extremes 0 and 255, so a skill taken from the wrong row is likely to show.
const QList<int> kTenSkills = {3, 1, 4, 1, 5, 9, 2, 6, 0, 255};

}  // namespace

// Each test builds its own folder and Chooser, so no checks, files or opponents carry over from
// one test or data row to the next.
class ChooserWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void startsEmpty() {
        const ProgramFolder folder({7, 0, 255});
        // Replaces the first profile's settings with a quoted name that contains a comma, and a
        // skill with leading zeros on the same line. The list must show the name without its
        // quotes and the skill as 7.
        WriteFile(folder.Profile(1) / "settings.txt", "\"Lead, zero\",007\r\n");
        Chooser c(folder);
        QCOMPARE(c.window.windowTitle(), QStringLiteral("Соперники"));
        QVERIFY(c.Show());
        // The callback is expected once per Show; hiddenAndShownAgainKeepsEverything checks that a
        // second Show makes it 2.
        QCOMPARE(c.reseeds, 1);
        QTreeWidget* lv = c.window.lv();
        QCOMPARE(lv->headerItem()->text(0), QStringLiteral("Имя"));
        QCOMPARE(lv->headerItem()->text(1), QStringLiteral("Мастерство"));
        QCOMPARE(lv->topLevelItemCount(), 3);
        QCOMPARE(lv->topLevelItem(0)->text(0), QStringLiteral("Lead, zero"));
        const char* skills[] = {"7", "0", "255"};
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(lv->topLevelItem(k - 1)->text(1), QString::fromLatin1(skills[k - 1]));
            QVERIFY(!c.Checked(k));
        }
        QCOMPARE(lv->topLevelItem(2)->text(0), RowName(3));
        QVERIFY(!c.window.Command1()->isEnabled());
        for (int s = 1; s <= 3; ++s) {
            QVERIFY(c.window.op(s)->pixmap().isNull());
            QVERIFY(c.window.Nam(s)->text().isEmpty());
        }
    }

    // The clicks come in one order and the slots must fill in another: clicking 5, 2, 7 gives
    // slots 2, 5, 7. The last case reaches row 10, the end of the list.
    void slotsFollowListOrder_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("5, 2, 7") << QList<int>{5, 2, 7} << QList<int>{2, 5, 7};
        QTest::newRow("in order") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
        QTest::newRow("backwards, last row") << QList<int>{10, 6, 1} << QList<int>{1, 6, 10};
    }
    void slotsFollowListOrder() {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, expected);
        const ProgramFolder folder(kTenSkills);
        Chooser c(folder);
        QVERIFY(c.Show());
        QSignalSpy confirmed(&c.window, &OpponentChoose::Confirmed);
        // The button is tested before each click, so it must stay disabled with 0, 1 and 2 rows
        // checked and become enabled only with the third.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!c.window.Command1()->isEnabled());
            c.Click(clicks[i]);
            QVERIFY(c.Checked(clicks[i]));
        }
        QVERIFY(c.window.Command1()->isEnabled());
        for (int s = 1; s <= 3; ++s) {
            QCOMPARE(c.SlotRow(s), expected[s - 1]);
            QCOMPARE(c.window.Nam(s)->text(), RowName(expected[s - 1]));
        }
        QTest::mouseClick(c.window.Command1(), Qt::LeftButton);
        QCOMPARE(confirmed.count(), 1);
        QVERIFY(c.window.isHidden());
        // Slots 1 to 3 become seats 2 to 4. For clicks 5, 2, 7, seat 2 takes expected[0], row 2,
        // with skill kTenSkills[1] = 1, and seat 4 takes row 7 with skill 2.
        for (int seat = 2; seat <= 4; ++seat) {
            const int k = expected[seat - 2];
            QCOMPARE(QString::fromStdString(c.opponents.OppName[seat]), RowName(k));
            QCOMPARE(int(c.opponents.OppSkill[seat]), kTenSkills[k - 1]);
            QCOMPARE(c.window.FacePicture(seat).toImage().pixel(5, 5), RowColour(k).rgb());
        }
    }

    void skillsReachTheirSeats_data() {
        QTest::addColumn<QList<int>>("skills");
        QTest::newRow("4, 1, 5") << QList<int>{4, 1, 5};
        QTest::newRow("0, 255, 2") << QList<int>{0, 255, 2};
    }
    void skillsReachTheirSeats() {
        QFETCH(QList<int>, skills);
        const ProgramFolder folder(skills);
        Chooser c(folder);
        QVERIFY(c.Show());
        // Row 3 is clicked first, yet seat 2 must get row 1's skill. For skills 4, 1, 5 the seats
        // 2, 3, 4 hold 4, 1, 5 and not the click order's 5, 4, 1.
        for (int k : {3, 1, 2}) c.Click(k);
        QTest::mouseClick(c.window.Command1(), Qt::LeftButton);
        for (int seat = 2; seat <= 4; ++seat)
            QCOMPARE(int(c.opponents.OppSkill[seat]), skills[seat - 2]);
    }

    // Rows 2, 4 and 8 are checked first. Slots follow list order, so a fourth row let in at 1 or 5
    // would push others along; at 9 it would change no slot, and only the check box and the count
    // would give it away.
    void fourthCheckIsUndone_data() {
        QTest::addColumn<int>("fourth");
        QTest::newRow("before the three") << 1;
        QTest::newRow("between them") << 5;
        QTest::newRow("after them") << 9;
    }
    void fourthCheckIsUndone() {
        QFETCH(int, fourth);
        const ProgramFolder folder(kTenSkills);
        Chooser c(folder);
        QVERIFY(c.Show());
        for (int k : {2, 4, 8}) c.Click(k);
        c.Click(fourth);
        QVERIFY(!c.Checked(fourth));
        // The refused click must cost nothing: three rows stay checked, the button stays enabled
        // and the slots keep their rows.
        QCOMPARE(c.window.CheckedCount(), 3);
        QVERIFY(c.window.Command1()->isEnabled());
        QCOMPARE(c.SlotRow(1), 2);
        QCOMPARE(c.SlotRow(2), 4);
        QCOMPARE(c.SlotRow(3), 8);
    }

    void clearingOneOfThree_data() {
        QTest::addColumn<int>("cleared");
        QTest::addColumn<QList<int>>("left");
        QTest::newRow("first") << 2 << QList<int>{4, 8};
        QTest::newRow("middle") << 4 << QList<int>{2, 8};
        QTest::newRow("last") << 8 << QList<int>{2, 4};
    }
    void clearingOneOfThree() {
        QFETCH(int, cleared);
        QFETCH(QList<int>, left);
        const ProgramFolder folder(kTenSkills);
        Chooser c(folder);
        QVERIFY(c.Show());
        for (int k : {2, 4, 8}) c.Click(k);
        c.Click(cleared);
        QVERIFY(!c.Checked(cleared));
        QVERIFY(!c.window.Command1()->isEnabled());
        // The slots close up, so the gap is at the end whichever row was cleared. Clearing row 2
        // moves 4 into slot 1 and 8 into slot 2, and slot 3 loses both picture and name.
        QCOMPARE(c.SlotRow(1), left[0]);
        QCOMPARE(c.SlotRow(2), left[1]);
        QCOMPARE(c.SlotRow(3), 0);
        QVERIFY(c.window.op(3)->pixmap().isNull());
        QVERIFY(c.window.Nam(3)->text().isEmpty());
    }

    void hiddenAndShownAgainKeepsEverything() {
        const ProgramFolder folder(kTenSkills);
        Chooser c(folder);
        QVERIFY(c.Show());
        for (int k : {7, 3, 9}) c.Click(k);
        QTest::mouseClick(c.window.Command1(), Qt::LeftButton);
        const Opponents first = c.opponents;
        // Wiped after the copy, so the comparison at the end passes only if the second
        // confirmation writes names and skills again.
        c.opponents = Opponents{};
        // A profile added meanwhile is seen only at the next start of the program.
        fs::create_directories(folder.Profile(0));
        QVERIFY(c.Show());
        QCOMPARE(c.reseeds, 2);
        // The new p00 would make eleven rows if the folder were read again, and sorted first it
        // would also shift the others.
        QCOMPARE(c.window.lv()->topLevelItemCount(), 10);
        QVERIFY(c.Checked(3) && c.Checked(7) && c.Checked(9));
        QVERIFY(c.window.Command1()->isEnabled());
        // The checks survive the hiding, and slot 1 again holds the lowest checked row, 3, though
        // 7 was clicked first.
        QCOMPARE(c.window.Nam(1)->text(), RowName(3));
        QTest::mouseClick(c.window.Command1(), Qt::LeftButton);
        QCOMPARE(c.opponents.OppName, first.OppName);
        QCOMPARE(c.opponents.OppSkill, first.OppSkill);
    }

    void fewerThanThreeProfiles_data() {
        QTest::addColumn<int>("profiles");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }
    void fewerThanThreeProfiles() {
        QFETCH(int, profiles);
        // Takes the first so many skills. With 0 the program folder has no Players folder at all,
        // and the window must still open with an empty list.
        const ProgramFolder folder(kTenSkills.mid(0, profiles));
        Chooser c(folder);
        QSignalSpy closed(&c.window, &OpponentChoose::Closed);
        QSignalSpy confirmed(&c.window, &OpponentChoose::Confirmed);
        QVERIFY(c.Show());
        QCOMPARE(c.window.lv()->topLevelItemCount(), profiles);
        for (int k = 1; k <= profiles; ++k) c.Click(k);
        QVERIFY(!c.window.Command1()->isEnabled());
        // A disabled button ignores the click, so nothing is confirmed and the window stays open
        // for the close() below, which must report Closed once.
        QTest::mouseClick(c.window.Command1(), Qt::LeftButton);
        QCOMPARE(confirmed.count(), 0);
        c.window.close();
        QCOMPARE(closed.count(), 1);
    }

    void unreadablePictureShowsThePlaceholder_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("empty") << "empty";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a pipe") << "fifo";
        QTest::newRow("absurd size") << "huge";
        QTest::newRow("24-bit rows cut short") << "cut";
    }
    void unreadablePictureShowsThePlaceholder() {
        QFETCH(QString, kind);
        const ProgramFolder folder({1, 2, 3});
        const fs::path image = folder.Profile(2) / "image.bmp";
        // Removing the good picture is all that "missing" needs. The folder and the pipe need it
        // too, since neither can be made under a name already taken.
        fs::remove(image);
        // The length is given because the bytes contain a zero: without it the string would end
        // after "BM".
        if (kind == "garbage") WriteFile(image, std::string("BM\0\x13junk\xff\xfe", 10));
        if (kind == "empty") WriteFile(image, "");
        if (kind == "folder") fs::create_directory(image);
        // Opening a pipe for reading normally blocks until somebody writes to it, and nobody does
        // here, so a plain open would hang the test.
        if (kind == "fifo") QCOMPARE(::mkfifo(image.c_str(), 0600), 0);
        if (kind == "cut") {
            // The header and the first rows; the rest would show as whatever memory held.
            QImage picture(30, 20, QImage::Format_RGB32);
            picture.fill(RowColour(2));
            const std::string bmp = Bmp(picture);
            // At 24 bits a row of 30 pixels takes 92 bytes with padding, so the file has 54 + 20 *
            // 92 = 1894 bytes. Half of that, 947, holds the header, nine whole rows and part of
            // the tenth.
            WriteFile(image, bmp.substr(0, bmp.size() / 2));
        }
        if (kind == "huge") {
            // A valid header for 60000 x 60000 pixels, and nothing behind it.
            std::string bmp = Bmp(QImage(1, 1, QImage::Format_RGB32)).substr(0, 54);
            // Width and height are four-byte fields at offsets 18 and 22 of a BMP header. At four
            // bytes a pixel this size would need 14.4 billion bytes.
            for (int at : {18, 22}) {
                const std::uint32_t side = 60000;
                std::memcpy(bmp.data() + at, &side, 4);
            }
            WriteFile(image, bmp);
        }
        Chooser c(folder);
        QVERIFY(c.Show());
        for (int k : {1, 2, 3}) c.Click(k);
        const QImage placeholder = PlaceholderPortrait().toImage();
        // Rows 1 and 3 have good pictures and must keep them: one unreadable file affects only its
        // own slot.
        QCOMPARE(c.SlotRow(1), 1);
        QCOMPARE(c.window.SlotPicture(2).toImage(), placeholder);
        QCOMPARE(c.SlotRow(3), 3);
        QCOMPARE(c.window.Nam(2)->text(), RowName(2));
        QTest::mouseClick(c.window.Command1(), Qt::LeftButton);
        // Seat 3 takes slot 2, so the placeholder has to reach the table as well.
        QCOMPARE(c.window.FacePicture(3).toImage(), placeholder);
    }

    // Names with markup characters are shown as written: in the list, in the previews, and
    // in the tooltip of a preview too narrow for its name.
    void namesShowAsWritten() {
        // Two names are complete markup, which a label guessing the format would draw as bold or
        // red text. The third also holds a ready-made "&amp;", which must not turn into a plain
        // "&".
        const QStringList names = {QStringLiteral("<b>Big</b>"),
                                   QStringLiteral("<font color=red>Red</font>"),
                                   QStringLiteral("Tom & <i>Jerry</i> &amp; <u>Spike</u>")};
        const ProgramFolder folder({1, 2, 3}, names);
        Chooser c(folder);
        QVERIFY(c.Show());
        for (int k = 1; k <= 3; ++k) {
            const QTreeWidgetItem* item = c.window.lv()->topLevelItem(k - 1);
            QCOMPARE(item->text(0), names[k - 1]);
            QVERIFY(item->data(0, Qt::ToolTipRole).isNull());
            c.Click(k);
        }
        // Counts the shortened names. Without it the test would also pass if no name were cut and
        // the tooltip checks below were skipped.
        int cut = 0;
        for (int s = 1; s <= 3; ++s) {
            QLabel* nam = c.window.Nam(s);
            const QString shown = nam->text();
            QCOMPARE(zhombus::testing::NotShownAsWritten(nam, shown), QString());
            if (shown == names[s - 1]) {
                QVERIFY(nam->toolTip().isEmpty());
                continue;
            }
            ++cut;
            // 0x2026 is the ellipsis. With it chopped off, what remains must be the beginning of
            // the real name, so nothing is altered before the cut.
            QVERIFY2(shown.endsWith(QChar(0x2026)) && names[s - 1].startsWith(shown.chopped(1)),
                     qPrintable(shown));
            const QPoint at = nam->rect().center();
            // The help event is sent straight to the label, so the tooltip comes up without a real
            // mouse resting there.
            QHelpEvent help(QEvent::ToolTip, at, nam->mapToGlobal(at));
            QApplication::sendEvent(nam, &help);
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(zhombus::testing::TooltipShows(QToolTip::text()), names[s - 1]);
            QToolTip::hideText();
        }
        QCOMPARE(cut, 2);  // "<b>Big</b>" fits its label
    }
};

// Supplies main() with an application object. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ChooserWindowTest)
#include "chooser_window_test.moc"
