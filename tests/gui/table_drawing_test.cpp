// The rules' drawing operations as they come out on the real table window.
#include <QLabel>
#include <QtTest>
#include <memory>

#include "assets/base.h"
#include "engine/table.h"
#include "shown_text.h"
#include "support/fake_view.h"
#include "table/gui/form1.h"

using namespace zhombus;

namespace {

// Drives a real Table on a real Form1 and reads the window's widgets back, to check what the
// rules' drawing calls leave on screen. Window and table are built afresh for each test, with a
// move object that does nothing, so no computer seat changes the state behind a test's back. A
// test typically writes the table's state directly, calls one drawing method and compares
// pictures, labels and positions. For repaints, an event filter on the application collects the
// names of painted widgets.
class NoMoves final : public SeatMoves {
  public:
    void CompMove(Table&, int) override {}
    void CompThrowIn(Table&, int) override {}
    void CompDefend(Table&, int) override {}
};

// Copies of a pixmap share its cache key until one is altered, so equal keys mean that the element
// holds the card picture from Base itself and not just a similar one. The code must be a real
// card, since the index counts from kFirstCard.
qint64 FaceKey(CardCode c) {
    return Base::Get().Card(c - kFirstCard).cacheKey();
}

// The widgets of one window that received a paint event while it was installed.
class PaintWatch : public QObject {
  public:
    // Filtering at the application catches paint events for every child without a filter on each
    // widget.
    explicit PaintWatch(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    // Runs the pending events first, so that requested updates turn into paint events, then hands
    // over the names and forgets them. Each call thus reports only what was painted since the one
    // before. The names are sorted because a QSet has no fixed order.
    QStringList Painted() {
        QCoreApplication::processEvents();
        QStringList names = painted_.values();
        painted_.clear();
        names.sort();
        return names;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && w && w->window() == window_)
            painted_.insert(w->objectName());
        // False lets the event go on to its widget, so watching doesn't stop the painting.
        return false;
    }

  private:
    QWidget* window_;
    QSet<QString> painted_;
};

}  // namespace

class TableDrawingTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void dealShowsBacksTrumpDeckAndLabels();
    void backsShowTheCount_data();
    void backsShowTheCount();
    void humanHandFollowsTheSortedSlots();
    void liftedCardStaysLiftedUntilLowered();
    void unchangedDrawingRepaintsNothing();
    void turnLabels_data();
    void turnLabels();
    void namesShowAsWritten();

  private:
    // Fills slots from 1 upwards and blanks the rest; a kNoCard in the list leaves a gap. Nothing
    // is drawn and CardCount is not touched, so a test must call a drawing method afterwards.
    void SetHand(std::initializer_list<CardCode> cards) {
        auto& hand = table_->st.Seats[kHuman].Cards;
        hand.fill(kNoCard);
        int k = 1;
        for (CardCode c : cards) hand[k++] = c;
    }

    testing::FakeClock clock_;
    Random rng_{11};
    Opponents opp_;
    NoMoves moves_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<Table> table_;
};

void TableDrawingTest::init() {
    // Indexed by seat: 0 is unused and 1 is the human, so names begin at 2. Set before every test,
    // which also undoes the names that namesShowAsWritten puts in.
    opp_.OppName = {"", "", "Лиса", "Волк", "Медведь"};
    form_ = std::make_unique<Form1>(clock_);
    table_ = std::make_unique<Table>(*form_, clock_, rng_, opp_, moves_);
}

void TableDrawingTest::cleanup() {
    // The table was built on *form_, so it goes first.
    table_.reset();
    form_.reset();
}

void TableDrawingTest::dealShowsBacksTrumpDeckAndLabels() {
    // Hidden beforehand, so that the check on Image1 proves the deal shows the deck.
    form_->SetDeckVisible(false);
    table_->NewGame();
    for (int seat = 2; seat <= kSeats; ++seat) {
        // The window is not shown in this test, so isVisible would be false for every child;
        // isHidden tells what was set on the element itself.
        for (int k = 1; k <= kHandSlots; ++k) QCOMPARE(!form_->Backs(seat, k)->isHidden(), k <= 6);
    }
    QCOMPARE(form_->KOZ()->Picture().cacheKey(), FaceKey(table_->st.Deck[36]));
    QVERIFY(!form_->Image1()->isHidden());
    QCOMPARE(form_->Mov()->text(), QStringLiteral("Ходит Медведь"));
    QCOMPARE(form_->Hit()->text(), QStringLiteral("Вы бьетесь"));
    // The deal leaves the hand to the bout loop: the elements still show nothing.
    for (int k = 1; k <= kHandSlots; ++k) QVERIFY(!form_->PlCard(k)->HasPicture());
}

void TableDrawingTest::backsShowTheCount_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first_slot");  // where the seat's cards lie in its hand
    QTest::newRow("none") << 3 << 0 << 1;
    QTest::newRow("all twenty") << 3 << 20 << 1;
    // Six cards in slots 7 to 12 must still show backs 1 to 6: backs follow the count, not the
    // slots.
    QTest::newRow("cards in later slots") << 2 << 6 << 7;
    QTest::newRow("seat 4") << 4 << 13 << 2;
}

void TableDrawingTest::backsShowTheCount() {
    QFETCH(int, seat);
    QFETCH(int, count);
    QFETCH(int, first_slot);
    table_->NewGame();
    auto& hand = table_->st.Seats[seat].Cards;
    hand.fill(kNoCard);
    for (int i = 0; i < count && first_slot + i <= kHandSlots; ++i) {
        hand[first_slot + i] = static_cast<CardCode>(kFirstCard + i);
    }
    table_->ShowHand(seat, count);
    for (int k = 1; k <= kHandSlots; ++k) {
        QCOMPARE(!form_->Backs(seat, k)->isHidden(), k <= count);
    }
}

void TableDrawingTest::humanHandFollowsTheSortedSlots() {
    // 6 of hearts, ace of spades, a gap, 7 of clubs, 6 of spades: the runs sort apart.
    const CardCode sorted[] = {56, 27, kNoCard, 24, 29};
    // The count passed for the human must make no difference: all five slots are drawn even for 0.
    for (int n : {0, 5, 20}) {
        // Codes are rank times 4 plus suit, so 27 is 6*4+3. Each run sorts by suit: 56 (suit 0)
        // goes before 27 (suit 3), and 24 (suit 0) before 29 (suit 1), while the gap stays in slot
        // 3.
        SetHand({27, 56, kNoCard, 29, 24});
        table_->ShowHand(kHuman, n);
        for (int k = 1; k <= kHandSlots; ++k) {
            const CardCode c = k <= 5 ? sorted[k - 1] : kNoCard;
            QCOMPARE(table_->st.Seats[kHuman].Cards[k], c);
            QCOMPARE(table_->st.ShownCards[k], c);
            QCOMPARE(form_->PlCard(k)->HasPicture(), c != kNoCard);
            if (c != kNoCard) QCOMPARE(form_->PlCard(k)->Picture().cacheKey(), FaceKey(c));
        }
    }
    // The card in slot 5 leaves the hand: its element goes blank and keeps a card's size.
    table_->st.Seats[kHuman].Cards[5] = kNoCard;
    table_->ShowHumanHand();
    QVERIFY(!form_->PlCard(5)->HasPicture());
    QCOMPARE(table_->st.ShownCards[5], kNoCard);
    QCOMPARE(form_->PlCard(5)->Box().width, 1065);
    QCOMPARE(form_->PlCard(5)->Box().height, 1440);
    QVERIFY(!form_->PlCard(5)->isHidden());
}

// Redrawing the hand must not drop a card the pointer has lifted; only LowerHumanCards brings it
// back to the row line.
void TableDrawingTest::liftedCardStaysLiftedUntilLowered() {
    SetHand({24, 25, 26});
    table_->ShowHumanHand();
    const int lifted = kRowLine - kHoverLift;
    form_->SetHandTop(2, lifted);
    table_->ShowHumanHand();
    QCOMPARE(form_->HandTop(2), lifted);
    // HandTop is in twips and the widget's y in pixels, so both are checked.
    QCOMPARE(form_->PlCard(2)->y(), TwipsToPx(lifted));
    table_->LowerHumanCards();
    for (int k = 1; k <= kHandSlots; ++k) {
        QCOMPARE(form_->HandTop(k), kRowLine);
        QCOMPARE(form_->PlCard(k)->y(), TwipsToPx(kRowLine));
    }
}

// The rules draw everything again after each change; what stayed the same costs no repaint.
void TableDrawingTest::unchangedDrawingRepaintsNothing() {
    form_->setWindowState(Qt::WindowNoState);
    form_->show();
    // An unexposed window gets no paint events, and the empty lists below would then prove
    // nothing.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    table_->NewGame();
    table_->ShowHand(kHuman, 6);
    for (int i = 1; i <= 2; ++i) {
        form_->SetAttackPicture(i, table_->st.Deck[24 + i]);
        form_->SetDefencePicture(i, table_->st.Deck[26 + i]);
    }
    // Gives the first LowerHumanCards below something to change, which shows that the watch does
    // notice a repaint.
    form_->SetHandTop(3, kRowLine - kHoverLift);
    PaintWatch watch(form_.get());
    QTRY_VERIFY(watch.Painted().isEmpty());  // the window has settled

    table_->LowerHumanCards();
    QVERIFY(!watch.Painted().isEmpty());  // the lifted card came down
    table_->ShowHand(kHuman, 6);
    for (int seat = 2; seat <= kSeats; ++seat) table_->ShowHand(seat, 6);
    table_->ShowTurnLabels();
    table_->LowerHumanCards();
    for (int i = 1; i <= kTableSlots; ++i) {
        // Slots 1 and 2 get the pictures they already hold, and the others stay empty.
        form_->SetAttackPicture(i, i <= 2 ? table_->st.Deck[24 + i] : kNoCard);
        form_->SetDefencePicture(i, i <= 2 ? table_->st.Deck[26 + i] : kNoCard);
    }
    form_->SetTrumpPicture(table_->st.Deck[36]);
    form_->SetDeckVisible(true);
    form_->SetTakeButtonVisible(false);
    form_->SetOkButtonVisible(false);
    QCOMPARE(watch.Painted(), QStringList());

    // A card that leaves the hand repaints its element, and the picture is gone.
    int k = 1;
    while (table_->st.Seats[kHuman].Cards[k] == kNoCard) ++k;
    table_->st.Seats[kHuman].Cards[k] = kNoCard;
    table_->ShowHumanHand();
    const QString name = QStringLiteral("PlCard(%1)").arg(k);
    // Asks only that the name is among those painted, since widgets around or beneath the element
    // may be repainted with it.
    QVERIFY2(watch.Painted().contains(name), qPrintable(name));
    QVERIFY(!form_->PlCard(k)->HasPicture());
}

void TableDrawingTest::turnLabels_data() {
    QTest::addColumn<int>("attacker");
    QTest::addColumn<int>("defender");
    QTest::addColumn<QString>("mov");
    QTest::addColumn<QString>("hit");
    QTest::newRow("human leads") << 1 << 2 << "Вы ходите"
                                 << "Бьется Лиса";
    QTest::newRow("first bout") << 4 << 1 << "Ходит Медведь"
                                << "Вы бьетесь";
    QTest::newRow("computers only") << 3 << 4 << "Ходит Волк"
                                    << "Бьется Медведь";
}

// Seat 1 is addressed as Вы and the others by name: attacker 3 and defender 4 give Волк and
// Медведь.
void TableDrawingTest::turnLabels() {
    QFETCH(int, attacker);
    QFETCH(int, defender);
    QFETCH(QString, mov);
    QFETCH(QString, hit);
    table_->st.Attacker = attacker;
    table_->st.Defender = defender;
    table_->ShowTurnLabels();
    QCOMPARE(form_->Mov()->text(), mov);
    QCOMPARE(form_->Hit()->text(), hit);
}

void TableDrawingTest::namesShowAsWritten() {
    // A QLabel left to guess its format would take these names as markup and hide the tags. They
    // are set after the table was built, so the labels must use the names as they are when drawn.
    opp_.OppName[2] = "<b>Big</b>";
    opp_.OppName[3] = "<font color=red>Red</font>";
    table_->st.Attacker = 2;
    table_->st.Defender = 3;
    table_->ShowTurnLabels();
    using testing::NotShownAsWritten;
    QCOMPARE(NotShownAsWritten(form_->Mov(), QStringLiteral("Ходит <b>Big</b>")), QString());
    QCOMPARE(NotShownAsWritten(form_->Hit(), QStringLiteral("Бьется <font color=red>Red</font>")),
             QString());
    // The result label takes its text by another route than the turn labels, so it is checked
    // separately.
    form_->ShowResult("<i>Draw</i>");
    QCOMPARE(NotShownAsWritten(form_->Vemlik(), QStringLiteral("<i>Draw</i>")), QString());
}

QTEST_MAIN(TableDrawingTest)
#include "table_drawing_test.moc"
