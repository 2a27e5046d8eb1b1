// The table window's layout, stacking and input routing, offscreen.
#include <QAction>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "assets/base.h"
#include "support/fake_view.h"
#include "table/gui/form1.h"
#include "table/gui/table_surface.h"

using namespace zhombus;

// Qt Test calls init() before each test function and data row and cleanup() after it, so every
// check starts from a freshly built form. Positions are in twips, 15 to a pixel, and TwipsToPx
// turns them into widget coordinates.
class Form1WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    // Frees the form while clock_, which it was built with, still exists.
    void cleanup() { form_.reset(); }

    void positionsAfterLoad_data();
    void positionsAfterLoad();
    void startingPictures();
    void naturalSizeFollowsThePictureAndStays();
    void frontmostElementAtPoint_data();
    void frontmostElementAtPoint();
    void clicksReachTheFrontmostHandElement_data();
    void clicksReachTheFrontmostHandElement();
    void mouseMovesReportTheHandElement();
    void buttonsLieAboveTheLayer();
    void windowAndMenu();
    void restoredClientAreaHasTheDesignSize();
    void surfaceKeepsWhatIsTiledOnIt();
    void turnLabelsFitTheirBox_data();
    void turnLabelsFitTheirBox();
    void waitThrowsOnceExitIsRequested();
    void timedWaitSleepsUntilItsDeadline();

  private:
    // Looks through all descendants by object name, such as "PlCard(4)". The result is null when
    // no element has that name.
    ImageElement* Element(const QString& name) const {
        return form_->findChild<ImageElement*>(name);
    }
    // A point given in twips of the client area, in the window's own coordinates.
    QPoint InWindow(int x, int y) const {
        // The surface does not have to start at the window's top left corner, so its offset is
        // added. Mouse events sent to the window handle need these coordinates.
        return form_->Surface()->mapTo(form_.get(), QPoint(TwipsToPx(x), TwipsToPx(y)));
    }
    // Leaves the maximised state and makes room for the elements farthest out: Face(4) ends at
    // 10000 + 1365 = 11365 twips across and C2Card(20) at 8220 + 1440 = 9660 down. Tests that
    // click or look up points call this first.
    void ShowWholeLayout() {
        form_->setWindowState(Qt::WindowNoState);
        form_->resize(TwipsToPx(11600), TwipsToPx(9800) + 40);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // Declared before form_, because the form is constructed with it and must be destroyed first.
    testing::FakeClock clock_;
    std::unique_ptr<Form1> form_;
};

void Form1WindowTest::init() {
    form_ = std::make_unique<Form1>(clock_);
}

void Form1WindowTest::positionsAfterLoad_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The run-time arrays' far ends, where a wrong step or base shows most.
    QTest::newRow("template") << "PlCard(0)" << 3240 << 7080 << 855 << 1095;
    // Hand slot k lies at 3240 + 300 * k, the template being slot 0: slot 1 is at 3540 and slot 20
    // at 9240.
    QTest::newRow("first hand") << "PlCard(1)" << 3540 << 7080 << 855 << 1095;
    QTest::newRow("last hand") << "PlCard(20)" << 9240 << 7080 << 855 << 1095;
    QTest::newRow("seat 2 last") << "C2Card(20)" << 840 << 8220 << 1065 << 1440;
    QTest::newRow("seat 3 last") << "C3Card(20)" << 9180 << 1320 << 1065 << 1440;
    QTest::newRow("seat 4 last") << "C4Card(20)" << 9720 << 8100 << 1065 << 1440;
    QTest::newRow("attack 6") << "ToBitCardImage(6)" << 7520 << 4920 << 1065 << 1440;
    QTest::newRow("defence 6") << "BitCardImage(6)" << 7520 << 4560 << 1065 << 1440;
    // Together with attack 6 this fixes the step between table slots: (7520 - 3520) / 4 = 1000
    // twips. Defence 6 has the same left edge as attack 6 but lies 360 twips higher.
    QTest::newRow("attack 2") << "ToBitCardImage(2)" << 3520 << 4920 << 1065 << 1440;
    QTest::newRow("trump") << "KOZ" << 7920 << 3120 << 855 << 1215;
    QTest::newRow("deck") << "Image1" << 7680 << 3120 << 1320 << 825;
    QTest::newRow("plate") << "Image2" << 3840 << 3480 << 2895 << 975;
    QTest::newRow("face 4") << "Face(4)" << 10000 << 960 << 1365 << 1185;
}

void Form1WindowTest::positionsAfterLoad() {
    QFETCH(QString, name);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    ImageElement* e = Element(name);
    // Checked before use, since a wrong name gives a null pointer.
    QVERIFY2(e, qPrintable(name));
    QCOMPARE(e->Left(), left);
    QCOMPARE(e->Top(), top);
    QCOMPARE(e->Box().width, width);
    QCOMPARE(e->Box().height, height);
    // Box keeps twips while the widget has pixels: 1065 by 1440 becomes 71 by 96. Both are
    // compared, so an error in the conversion shows even when the stored box is right.
    QCOMPARE(e->geometry(),
             QRect(TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height)));
}

void Form1WindowTest::startingPictures() {
    // Starts at 0 to include the template. These elements are empty but not hidden, which matters
    // because an empty hand element still takes clicks.
    for (int k = 0; k <= kHandSlots; ++k) {
        // isHidden() tells whether the element itself was hidden. isVisible() would be false for
        // all of them here, as the form has not been shown.
        QVERIFY(!form_->PlCard(k)->isHidden());
        QVERIFY(!form_->PlCard(k)->HasPicture());
    }
    for (int i = 1; i <= kTableSlots; ++i) {
        QVERIFY(!form_->ToBitCardImage(i)->isHidden() && !form_->ToBitCardImage(i)->HasPicture());
        QVERIFY(!form_->BitCardImage(i)->isHidden() && !form_->BitCardImage(i)->HasPicture());
    }
    // Equal cache keys mean the elements share one pixmap, which is stricter than looking alike
    // and fails if a back is loaded or scaled separately.
    const qint64 back = Base::Get().Back().cacheKey();
    for (int seat = 2; seat <= kSeats; ++seat) {
        for (int k = 1; k <= kHandSlots; ++k) {
            QVERIFY(!form_->Backs(seat, k)->isHidden());
            QCOMPARE(form_->Backs(seat, k)->Picture().cacheKey(), back);
        }
    }
    QCOMPARE(form_->Image1()->Picture().cacheKey(), Base::Get().DeckPile().cacheKey());
    QVERIFY(!form_->KOZ()->HasPicture());
    QVERIFY(form_->BG()->isHidden());
    // A pixmap's size counts device pixels, so 96 by 96 is multiplied by the picture's own pixel
    // ratio to hold on scaled screens.
    QCOMPARE(form_->BG()->Picture().size(),
             QSize(96, 96) * form_->BG()->Picture().devicePixelRatio());
    QVERIFY(form_->Vemlik()->isHidden());
    QVERIFY(form_->Bring()->isHidden());
    QVERIFY(form_->OKButton()->isHidden());
}

void Form1WindowTest::naturalSizeFollowsThePictureAndStays() {
    ImageElement* e = form_->PlCard(4);
    // The slot starts as 855 by 1095 twips, 57 by 73 pixels, and takes on the card's natural 1065
    // by 1440.
    form_->SetHandPicture(4, 40);
    QCOMPARE(e->Box().width, 1065);
    QCOMPARE(e->Box().height, 1440);
    QCOMPARE(e->size(), QSize(71, 96));
    // Removing the picture does not shrink the box back. An emptied slot therefore covers more of
    // its neighbours than one that has not held a card.
    form_->SetHandPicture(4, kNoCard);
    QVERIFY(!e->HasPicture());
    QCOMPARE(e->size(), QSize(71, 96));
    // A stretched element keeps its box whatever it is given.
    form_->SetTrumpPicture(59);
    // 57 by 81 pixels is the trump's box of 855 by 1215 twips from the layout, not the 71 by 96 of
    // a card.
    QCOMPARE(form_->KOZ()->size(), QSize(57, 81));
}

void Form1WindowTest::frontmostElementAtPoint_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("deck");
    QTest::addColumn<QString>("front");
    // The point is inside both boxes and the deck must win. The deck ends at 3120 + 825 = 3945 and
    // the trump at 3120 + 1215 = 4335, which leaves the 390 twips of the next case.
    QTest::newRow("deck over trump") << 8300 << 3500 << true << "Image1";
    QTest::newRow("trump's lower 390 twips") << 8300 << 4200 << true << "KOZ";
    QTest::newRow("whole trump once the deck is gone") << 8300 << 3500 << false << "KOZ";
    QTest::newRow("defence over its attack") << 2700 << 5000 << true << "BitCardImage(1)";
    // Defence 2 reaches from 3520 to 4585 and attack 3 begins at 4520, so x = 4550 is in the
    // narrow overlap.
    QTest::newRow("defence over the next attack") << 4550 << 5500 << true << "BitCardImage(2)";
    QTest::newRow("seat 3's last back over face 4") << 10100 << 1500 << true << "C3Card(20)";
    QTest::newRow("seat 3's row over seat 4's stack") << 9800 << 2750 << true << "C3Card(20)";
    QTest::newRow("seat 4's later back in front") << 10200 << 5000 << true << "C4Card(9)";
    QTest::newRow("hand over seat 4's backs") << 10000 << 7500 << true << "PlCard(20)";
    QTest::newRow("result label over face 3") << 5400 << 700 << true << "Vemlik";
}

void Form1WindowTest::frontmostElementAtPoint() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, deck);
    QFETCH(QString, front);
    form_->SetTrumpPicture(24);
    // The stack is the same for all cases; only the deck's visibility differs. The result label
    // has to be shown and defence 2 raised, or the cases that expect them in front would find
    // something else.
    form_->SetDeckVisible(deck);
    form_->ShowResult("Draw");
    form_->BringDefenceToFront(2);
    ShowWholeLayout();
    // childAt() gives the topmost child that is not hidden, in the layer's own coordinates, and
    // finds nothing outside the layer. That is why the window is enlarged first.
    QWidget* at = form_->Surface()->Layer()->childAt(TwipsToPx(x), TwipsToPx(y));
    QVERIFY(at);
    QCOMPARE(at->objectName(), front);
}

void Form1WindowTest::clicksReachTheFrontmostHandElement_data() {
    QTest::addColumn<QList<int>>("cards");  // hand slots 1.. that show a card
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("index");
    // At x = 3390 only the template is hit, as slot 1 begins at 3540. In the next case 3700 is
    // inside slot 1 and still left of slot 2 at 3840.
    QTest::newRow("template's strip") << QList<int>{1, 2} << 3390 << 7500 << 0;
    QTest::newRow("a card's uncovered edge") << QList<int>{1, 2} << 3700 << 7500 << 1;
    // Slot 2 is empty but spans 3840 to 4695, so it takes the click over card 1. Its small box
    // ends at 7080 + 1095 = 8175 and card 1's at 8520, so at y = 8350 in the next case the click
    // reaches slot 1.
    QTest::newRow("empty later element covers a card") << QList<int>{1} << 3940 << 7500 << 2;
    QTest::newRow("below the empty element's small box") << QList<int>{1} << 3940 << 8350 << 1;
    QTest::newRow("last element") << QList<int>{20} << 10100 << 8400 << 20;
    // With no cards the boxes still overlap: slot 10 begins at 6240 and slot 11 at 6540, so x =
    // 6300 belongs to 10.
    QTest::newRow("empty hand") << QList<int>{} << 6300 << 7200 << 10;
}

void Form1WindowTest::clicksReachTheFrontmostHandElement() {
    QFETCH(QList<int>, cards);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, index);
    // Which card a slot gets does not matter, only that it has one and so has grown to card size.
    // Slots left out of the list stay empty.
    for (int k : cards) form_->SetHandPicture(k, static_cast<CardCode>(23 + k));
    ShowWholeLayout();
    QSignalSpy clicked(form_.get(), &Form1::HandCardClicked);
    // The click goes to the window and Qt picks the widget under it. Clicking an element directly
    // would bypass the stacking under test.
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, InWindow(x, y));
    QCOMPARE(clicked.size(), 1);
    // The signal carries the slot number, not the card's code, with 0 for the template.
    QCOMPARE(clicked.at(0).at(0).toInt(), index);
}

void Form1WindowTest::mouseMovesReportTheHandElement() {
    ShowWholeLayout();
    QSignalSpy hovered(form_.get(), &Form1::HandCardHovered);
    QSignalSpy clicked(form_.get(), &Form1::HandCardClicked);
    QTest::mouseMove(form_->windowHandle(), InWindow(4500, 7600));
    // A second move within the same element. Slot 4 begins at 4440 and slot 5 at 4740, so both
    // points belong to 4; the exact number of reports is left open.
    QTest::mouseMove(form_->windowHandle(), InWindow(4520, 7600));
    QVERIFY(hovered.size() >= 1);
    QCOMPARE(hovered.last().at(0).toInt(), 4);
    QCOMPARE(clicked.size(), 0);
    // Off the hand nothing is reported.
    hovered.clear();
    QTest::mouseMove(form_->windowHandle(), InWindow(6000, 2500));
    QCOMPARE(hovered.size(), 0);
}

void Form1WindowTest::buttonsLieAboveTheLayer() {
    ShowWholeLayout();
    form_->SetTakeButtonVisible(true);
    form_->SetOkButtonVisible(true);
    // Laying and raising cards on the table must not bury the buttons.
    for (int i = 1; i <= kTableSlots; ++i) {
        form_->SetDefencePicture(i, static_cast<CardCode>(30 + i));
        form_->BringDefenceToFront(i);
    }
    QSignalSpy take(form_.get(), &Form1::TakeClicked);
    QSignalSpy ok(form_.get(), &Form1::OkClicked);
    // Both clicks go through the window, so a layer lying over the buttons would swallow them and
    // the counts would stay 0.
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, InWindow(5000, 6750));
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, InWindow(3400, 6750));
    QCOMPARE(take.size(), 1);
    QCOMPARE(ok.size(), 1);
    QCOMPARE(form_->Bring()->text(), QStringLiteral("БЕРУ!"));
    QCOMPARE(form_->OKButton()->text(), QStringLiteral("OK"));
}

void Form1WindowTest::windowAndMenu() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Жомбус"));
    QVERIFY(!form_->windowIcon().isNull());
    // The flag is set although the window has not been shown yet, so its first show is maximised.
    QVERIFY(form_->windowState() & Qt::WindowMaximized);
    QCOMPARE(form_->MUMU()->title(), QStringLiteral("Меню"));
    const QList<QAction*> items = form_->MUMU()->actions();
    QCOMPARE(items.size(), 3);
    const struct {
        QAction* action;
        const char* name;
        QString text;
        QKeySequence keys;
    } expected[] = {
        {form_->mnuFon(), "mnuFon", QStringLiteral("Настроить Фон..."), QKeySequence("Ctrl+F")},
        {form_->mnuAutors(), "mnuAutors", QStringLiteral("Об Авторах"), QKeySequence("Ctrl+A")},
        {form_->mExit(), "mExit", QStringLiteral("Выход"), QKeySequence("Ctrl+Q")},
    };
    for (int i = 0; i < 3; ++i) {
        // Compares the action objects themselves, so the menu's order is checked and the accessors
        // must return the very actions that are in the menu.
        QCOMPARE(items[i], expected[i].action);
        QCOMPARE(items[i]->objectName(), QString::fromLatin1(expected[i].name));
        QCOMPARE(items[i]->text(), expected[i].text);
        QCOMPARE(items[i]->shortcut(), expected[i].keys);
    }
}

void Form1WindowTest::restoredClientAreaHasTheDesignSize() {
    form_->setWindowState(Qt::WindowNoState);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The surface is measured and not the form, whose height may include a menu bar: 8880 by 8310
    // twips are 592 by 554 pixels.
    QCOMPARE(form_->Surface()->size(), QSize(TwipsToPx(8880), TwipsToPx(8310)));
    // Growing the window moves nothing.
    const QRect before = form_->C4Card(20)->geometry();
    form_->resize(form_->size() + QSize(200, 150));
    // The new size may arrive only through the event loop, so the check is repeated until it holds
    // or time runs out.
    QTRY_COMPARE(form_->Surface()->width(), TwipsToPx(8880) + 200);
    QCOMPARE(form_->C4Card(20)->geometry(), before);
}

namespace {
// A tile whose every pixel differs from its neighbours, so a misplaced copy shows.
QPixmap Pattern(int w, int h, int shade) {
    // Red holds the shade, green the column and blue the row: pixel (3, 2) is (shade, 30, 20). The
    // shade tells one tile from another, and the format has no transparency, so a tile covers what
    // is under it.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(shade, 10 * x, 10 * y));
    return QPixmap::fromImage(img);
}
}  // namespace

void Form1WindowTest::surfaceKeepsWhatIsTiledOnIt() {
    ShowWholeLayout();
    TableSurface* surface = form_->Surface();
    const QColor ground = surface->palette().color(QPalette::Window);
    const QPixmap a = Pattern(9, 7, 200), b = Pattern(11, 5, 60);
    // Grabs the surface together with its child elements, so a sampled point must not lie under
    // anything drawn.
    auto shown = [&](QPoint at) { return surface->grab().toImage().pixelColor(at); };
    // Tiling starts at the surface's top left corner, so the remainders give the pixel inside the
    // tile. With the 9 by 7 tile, (5, 5) is its pixel (5, 5); with the 11 by 5 tile it is (5, 0).
    auto tile_at = [](const QPixmap& tile, QPoint at) {
        return tile.toImage().pixelColor(at.x() % tile.width(), at.y() % tile.height());
    };
    // Points where no element covers the surface: the top left corner, an empty table slot
    // and the empty hand row.
    const QList<QPoint> open = {QPoint(5, 5), QPoint(TwipsToPx(5000), TwipsToPx(5200)),
                                QPoint(TwipsToPx(8000), TwipsToPx(7300))};

    surface->Tile(a);
    for (QPoint at : open) QCOMPARE(shown(at), tile_at(a, at));

    // A larger window shows the same tiling where it was, and plain ground beyond it, also
    // after shrinking and growing again. The grid's last column reached past the edge, but
    // what lay outside the window was cut off.
    const QSize was = surface->size();
    // Four pixels past the old right edge: outside the first tiling, inside once the window has
    // grown by 120.
    const QPoint beyond(was.width() + 4, 10);
    form_->resize(form_->size() + QSize(120, 80));
    QTRY_COMPARE(surface->width(), was.width() + 120);
    QCOMPARE(shown(beyond), ground);
    for (QPoint at : open) QCOMPARE(shown(at), tile_at(a, at));
    form_->resize(form_->size() - QSize(200, 150));
    // Down 200 from the enlarged width is 80 below the first one, so part of the tiled area really
    // goes out of sight before the window grows again.
    QTRY_COMPARE(surface->width(), was.width() - 80);
    form_->resize(form_->size() + QSize(200, 150));
    QTRY_COMPARE(surface->width(), was.width() + 120);
    QCOMPARE(shown(beyond), ground);
    QCOMPARE(shown(open[0]), tile_at(a, open[0]));

    // Tiling again covers the whole area at its size now, over the tiling before.
    surface->Tile(b);
    for (QPoint at : open + QList<QPoint>{beyond}) QCOMPARE(shown(at), tile_at(b, at));

    // Through a tile with see-through parts the tiling under it still shows.
    QImage holes(4, 4, QImage::Format_ARGB32);
    holes.fill(Qt::transparent);
    holes.setPixelColor(0, 0, Qt::red);
    surface->Tile(QPixmap::fromImage(holes));
    // The tile is 4 by 4, so (4, 4) falls on its red pixel (0, 0) again, while (5, 5) falls on the
    // transparent (1, 1) and must still show tile b.
    QCOMPARE(shown(QPoint(4, 4)), QColor(Qt::red));
    QCOMPARE(shown(QPoint(5, 5)), tile_at(b, QPoint(5, 5)));

    surface->Clear();
    // One Clear() removes all the tilings laid so far, including those under the see-through one.
    for (QPoint at : open + QList<QPoint>{beyond}) QCOMPARE(shown(at), ground);
}

void Form1WindowTest::turnLabelsFitTheirBox_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("human attacks") << QStringLiteral("Вы ходите");
    QTest::newRow("human defends") << QStringLiteral("Вы бьетесь");
    QTest::newRow("long name attacks") << QStringLiteral("Ходит Константин");
    QTest::newRow("long name defends") << QStringLiteral("Бьется Александра");
}

// A label shows nothing of text that does not fit, so the fallback font must be narrow
// enough and hold Cyrillic letters.
void Form1WindowTest::turnLabelsFitTheirBox() {
    QFETCH(QString, text);
    const QFont font = form_->Mov()->font();
    // QFontInfo names the family actually in use, which can differ from the one asked for when
    // that is not installed.
    QVERIFY(
        QFontDatabase::writingSystems(QFontInfo(font).family()).contains(QFontDatabase::Cyrillic));
    const QFontMetrics fm(font);
    for (QChar c : text) QVERIFY2(fm.inFont(c), qPrintable(text));
    // The font comes from Mov and the box from Hit, so the check relies on the two labels being
    // alike in both.
    const QRect box = form_->Hit()->geometry();
    QCOMPARE(box.size(), QSize(177, 17));
    QVERIFY2(fm.horizontalAdvance(text) <= box.width(), qPrintable(QFontInfo(font).family()));
    // Drawn from the top, the letters' ink stays inside the box (descenders included).
    QVERIFY(fm.tightBoundingRect(text).bottom() + fm.ascent() < box.height() + 1);
}

void Form1WindowTest::waitThrowsOnceExitIsRequested() {
    QVERIFY(!form_->ExitRequested());
    // The timer fires only when events are processed, so the request arrives during a wait and not
    // before it.
    QTimer::singleShot(0, form_.get(), [this] { form_->RequestExit(); });
    bool thrown = false;
    try {
        // Nothing but the request's event is pending: the wait must see it and end.
        for (int i = 0; i < 100 && !thrown; ++i) form_->WaitForEvents(TableView::kForever);
    } catch (const ProgramExit&) {
        thrown = true;
    }
    QVERIFY(thrown);
    // The request is remembered: a later wait, this time with a deadline, must throw as well.
    QVERIFY_THROWS_EXCEPTION(ProgramExit, form_->WaitForEvents(clock_.ms + 1000));
}

void Form1WindowTest::timedWaitSleepsUntilItsDeadline() {
    // Real time has to pass here, so the test uses the system clock and a form of its own instead
    // of the one from init().
    SystemClock clock;
    Form1 form(clock);
    // Handles events left over from building the form, which could otherwise end the first waits
    // early and add to the count.
    QCoreApplication::processEvents();
    const std::int64_t deadline = clock.ElapsedMs() + 40;
    int passes = 0;
    while (clock.ElapsedMs() < deadline) {
        // The deadline is a point on the clock and not a length of time, so the same value is
        // passed again after an early return without making the wait longer.
        form.WaitForEvents(deadline);
        ++passes;
    }
    // A wait that sleeps in the event loop wakes a few times at most; spinning would
    // come round thousands of times.
    QVERIFY2(passes < 50, qPrintable(QString::number(passes)));
}

QTEST_MAIN(Form1WindowTest)
#include "form1_window_test.moc"
