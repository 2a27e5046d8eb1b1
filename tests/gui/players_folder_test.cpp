// The Players folder the program ships with, as the build puts it beside the program.
#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "assets/portraits.h"
#include "roster/profile_files.h"
#include "roster/roster.h"

using namespace zhombus;
namespace fs = std::filesystem;

namespace {

// Runs the zhombus_players tool on a temporary program folder and reads the result back through
// LoadRoster. One test checks the names, skills and pictures of a fresh folder; the other alters
// files between two runs and checks that the second keeps them and puts back a missing picture.
// The tool must lie one directory above the test program.
const QString kSource = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../assets/players");

// Blocks until the tool ends and returns its exit code; QProcess::execute gives a negative value
// if the tool cannot start or crashes, so comparing with 0 covers those cases too.
int RunTool(const fs::path& program_dir) {
    const QString tool = QCoreApplication::applicationDirPath() + "/../zhombus_players";
    return QProcess::execute(tool,
                             {kSource, QString::fromStdString((program_dir / "Players").string())});
}

std::string Read(const fs::path& file) {
    std::string bytes;
    ReadRegularFile(file, 1 << 20, &bytes);
    return bytes;
}

}  // namespace

class PlayersFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void shippedOpponents() {
        QTemporaryDir dir;
        const fs::path program(dir.path().toStdString());
        QCOMPARE(RunTool(program), 0);
        const Roster r = LoadRoster(program);
        QVERIFY(r.Count >= 6);
        QSet<int> skills;
        QSet<QString> names;
        QSet<QByteArray> pictures;
        for (int k = 1; k <= r.Count; ++k) {
            const QString name = QString::fromStdString(r.RosterName[k]);
            // The anchors make the whole name match. Ё and ё are listed apart because they lie
            // outside the ranges А-Я and а-я.
            QVERIFY2(name.contains(QRegularExpression("^[А-Яа-яЁё -]+$")), qPrintable(name));
            names << name;
            skills << r.RosterSkill[k];
            const QImage image(QString::fromStdString(r.RosterImage[k].string()), "BMP");
            QVERIFY(!image.isNull());
            QCOMPARE(image.size(), QSize(kPortraitWidth, kPortraitHeight));
            // This constructor copies the pixels, so the set's entries outlive the image.
            pictures << QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                   image.sizeInBytes());
            // Stored with 24 bits a pixel.
            QCOMPARE(Read(r.RosterImage[k]).substr(28, 2), std::string("\x18\0", 2));
        }
        // Sets drop duplicates, so equal sizes mean that no two opponents share a name or a
        // picture.
        QCOMPARE(names.size(), r.Count);
        QCOMPARE(pictures.size(), r.Count);
        for (int level : {0, 1, 2, 4, 5})
            QVERIFY2(skills.contains(level), qPrintable(QString::number(level)));
    }

    void usersFilesAreKept() {
        QTemporaryDir dir;
        const fs::path program(dir.path().toStdString());
        QCOMPARE(RunTool(program), 0);
        const fs::path first = LoadRoster(program).RosterImage[1].parent_path();
        // The temporary stream closes at the end of the statement, so the text is on file before
        // the tool runs again.
        std::ofstream(first / "settings.txt", std::ios::binary) << "Mine,3";
        std::ofstream(first / "image.bmp", std::ios::binary) << "my own picture";
        const fs::path second = LoadRoster(program).RosterImage[2].parent_path();
        // The second folder lacks its picture and has its settings under another spelling, so one
        // run must both restore a file and recognise one.
        fs::remove(second / "image.bmp");
        fs::rename(second / "settings.txt", second / "SETTINGS.TXT");

        QCOMPARE(RunTool(program), 0);
        QCOMPARE(Read(first / "settings.txt"), std::string("Mine,3"));
        QCOMPARE(Read(first / "image.bmp"), std::string("my own picture"));
        QVERIFY(!QImage(QString::fromStdString((second / "image.bmp").string())).isNull());
        QVERIFY(!fs::exists(second / "settings.txt"));  // the user's spelling still counts
    }
};

QTEST_MAIN(PlayersFolderTest)
#include "players_folder_test.moc"
