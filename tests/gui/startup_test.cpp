// Start-up: Qt's own texts in Russian, and a plain word when there is no display at all.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "roster/gui/startup.h"
#include "settings/gui/background_dialog.h"

using namespace zhombus;

// Checks what a user meets at start-up in two ways. The first test works inside this process: it
// installs the Russian translation, opens the picture dialog on a small folder and reads back the
// texts of its live widgets. The second starts the built program as a child process with its
// display settings taken away, then judges it by exit code and output.
class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void pictureDialogSpeaksRussian();
    void noDisplayIsSaidInOneLine_data();
    void noDisplayIsSaidInOneLine();
};

void StartupTest::pictureDialogSpeaksRussian() {
    // Comes before the dialog is built, so that its texts are looked up in Russian from the start.
    QVERIFY2(InstallQtRussian(*QCoreApplication::instance()),
             "Qt's Russian translation (qt6-translations-l10n) is not installed");
    // A folder and a file, so the list has kinds, sizes and dates to show.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка")));
    QFile file(dir.filePath(QStringLiteral("картинка")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("BM0123") == 6);
    // The bytes sit in QFile's buffer until the close, which puts all six on disk for the size
    // column.
    file.close();
    const auto dialog = MakeBackgroundDialog(nullptr);
    dialog->setDirectory(dir.path());
    dialog->selectNameFilter(QStringLiteral("All files"));  // as its entry reads
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // This is the object name inside Qt's own file dialog. A native dialog has no such child, and
    // the null check below would stop the test.
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(list != nullptr && list->model() != nullptr);
    // The file system model reads folders in the background, so the rows arrive some time after
    // the dialog shows.
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);

    // Every text Qt puts in the dialog, but the filter entries, which read as given.
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        // Tool buttons may show only an icon, so their tooltips are read too.
        texts << button->text() << button->toolTip();
    }
    for (const QAction* action : dialog->findChildren<QAction*>()) texts << action->text();
    for (const QTreeView* view : dialog->findChildren<QTreeView*>()) {
        for (int c = 0; view->model() && c < view->model()->columnCount(); ++c)
            texts << view->model()->headerData(c, Qt::Horizontal).toString();
    }
    // The entries' size, kind and date; their names are the user's.
    for (int row = 0; row < 2; ++row) {
        for (int c = 1; c < list->model()->columnCount(list->rootIndex()); ++c)
            texts << list->model()->index(row, c, list->rootIndex()).data().toString();
    }
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁё]"));
    int russian = 0;
    for (const QString& text : texts) {
        QVERIFY2(!text.contains(latin), qPrintable(text));
        // Adds 1 for a text with a Cyrillic letter. An empty text or bare digits pass the Latin
        // check above but add 0, so blank widgets cannot reach the required ten.
        russian += text.contains(cyrillic);
    }
    QVERIFY(russian >= 10);  // labels, buttons, columns and menu entries all there
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
}

void StartupTest::noDisplayIsSaidInOneLine_data() {
    QTest::addColumn<QString>("display");  // empty: no display variable at all
    QTest::newRow("no display named") << QString();
    QTest::newRow("a display nobody serves") << QStringLiteral(":4711");
}

void StartupTest::noDisplayIsSaidInOneLine() {
    QFETCH(QString, display);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited QT_QPA_PLATFORM such as offscreen would let the child start without a display
    // and run on, and WAYLAND_DISPLAY would offer it another one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZHOMBUS_PROGRAM), {});
    QVERIFY(program.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash. Qt's own answer to a
    // missing platform is to abort.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), kNoDisplayExitCode);
    // Compared whole, so a further line from Qt on the error stream fails the test.
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QString::fromUtf8(kNoDisplayMessage) + '\n');
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
