// The loser dialog: its text and its two ways on.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "roster/gui/form2.h"
#include "shown_text.h"

using namespace zhombus;

// Drives a Form2 dialog through its own widgets: its fixed look, the fitting of ShowLoser's text
// into the Idiot label, names that contain markup, and the signal sent by each way of leaving. A
// slot whose name ends in _data supplies the rows for the slot named without that ending. Each run
// builds a fresh dialog, so nothing carries over from one row to the next.
class LoserWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void looksAsDesigned() {
        Form2 dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Вемлик"));
        QCOMPARE(dialog.size(), QSize(451, 313));
        QCOMPARE(dialog.Idiot()->geometry(), QRect(48, 64, 361, 41));
        QCOMPARE(dialog.Command1()->text(), QStringLiteral("Сыграть ещё раз"));
        QCOMPARE(dialog.Command2()->text(), QStringLiteral("Выйти из игры"));
        QVERIFY(!dialog.windowIcon().isNull());
    }

    void everyTextFitsTheLabel_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("human lost") << QStringLiteral("Вы остались в вемликах!");
        QTest::newRow("draw") << QStringLiteral("Draw");
        QTest::newRow("20-letter name") << QStringLiteral("Мария-Антуанетта Пух ВЕМЛИК");
        QTest::newRow("two long words") << QStringLiteral("Александра Константиновна ВЕМЛИК");
        QTest::newRow("wide letters") << QStringLiteral("ЩЩЩЩЩЩЩЩЩЩ ЖЖЖЖЖЖЖЖЖЖ ВЕМЛИК");
    }
    void everyTextFitsTheLabel() {
        QFETCH(QString, text);
        Form2 dialog;
        // This first showing leaves a short name's text and font in the label, so the second call
        // must fit its text anew in a used dialog.
        dialog.ShowLoser(QStringLiteral("Кот Васька ВЕМЛИК"));
        dialog.hide();
        dialog.ShowLoser(text);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel* idiot = dialog.Idiot();
        QCOMPARE(idiot->text(), text);
        // The rectangle sets the wrapping width but does not clip: a single word too wide for the
        // label makes the result wider, and too many lines make it taller, so both sides are
        // compared.
        const QRect need = QFontMetrics(idiot->font())
                               .boundingRect(QRect(QPoint(), idiot->size()),
                                             Qt::AlignCenter | Qt::TextWordWrap, text);
        QVERIFY2(need.width() <= idiot->width() && need.height() <= idiot->height(),
                 qPrintable(QStringLiteral("needs %1 x %2 at %3 px")
                                .arg(need.width())
                                .arg(need.height())
                                .arg(idiot->font().pixelSize())));
        // pixelSize() is -1 for a font sized in points, so this also requires a size set in
        // pixels.
        QVERIFY(idiot->font().pixelSize() >= 12);  // still readable
        // At 96 dots per inch, 24 points are 24 * 96 / 72 = 32 pixels.
        QVERIFY(idiot->font().pixelSize() <= 32);  // never above the form's 24 points
    }

    void nameShowsAsWritten_data() {
        QTest::addColumn<QString>("text");
        // A QLabel left to detect the format itself would take these tags as rich text and hide
        // them.
        QTest::newRow("bold") << QStringLiteral("<b>Big</b> ВЕМЛИК");
        QTest::newRow("colour") << QStringLiteral("<font color=red>Red</font> ВЕМЛИК");
    }
    void nameShowsAsWritten() {
        QFETCH(QString, text);
        Form2 dialog;
        dialog.ShowLoser(text);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(zhombus::testing::NotShownAsWritten(dialog.Idiot(), text), QString());
    }

    void buttonsAndCloseBox_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("playAgain");
        QTest::newRow("Сыграть ещё раз") << "again" << true;
        QTest::newRow("Выйти из игры") << "quit" << false;
        QTest::newRow("close box") << "close" << false;
    }
    void buttonsAndCloseBox() {
        QFETCH(QString, how);
        QFETCH(bool, playAgain);
        Form2 dialog;
        QSignalSpy again(&dialog, &Form2::PlayAgain);
        QSignalSpy quit(&dialog, &Form2::Quit);
        bool hidden_when_signalled = false;
        // The lambda runs while PlayAgain is being emitted, so it records whether the dialog was
        // already hidden then; a check after the click could not tell the order.
        connect(&dialog, &Form2::PlayAgain, &dialog,
                [&] { hidden_when_signalled = dialog.isHidden(); });
        dialog.ShowLoser(QStringLiteral("Вы остались в вемликах!"));
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (how == "again") QTest::mouseClick(dialog.Command1(), Qt::LeftButton);
        if (how == "quit") QTest::mouseClick(dialog.Command2(), Qt::LeftButton);
        if (how == "close") dialog.close();
        // Exact counts also catch a signal sent twice, for example by a button handler that emits
        // Quit and then closes the dialog. The close box must give 0 and 1, just like the quit
        // button.
        QCOMPARE(again.count(), playAgain ? 1 : 0);
        QCOMPARE(quit.count(), playAgain ? 0 : 1);
        if (playAgain) QVERIFY(hidden_when_signalled);
    }
};

QTEST_MAIN(LoserWindowTest)
#include "loser_window_test.moc"
