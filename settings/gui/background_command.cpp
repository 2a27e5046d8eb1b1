#include "settings/gui/background_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>
#include <utility>

#include "settings/gui/background_dialog.h"
#include "settings/gui/picture_file.h"
#include "settings/ini_worker.h"

namespace zhombus {

namespace {
constexpr char kSection[] = "Settings";
constexpr char kKey[] = "BackGround";
constexpr char kNone[] = "None";

std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The user chose this file and is told why it can't be the background; the game waits.
void SayRefused(QWidget* parent, const QString& chosen, const PictureLoad& load) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Фон"),
                    QStringLiteral("Картинку «%1» нельзя поставить фоном: %2.")
                        .arg(QFileInfo(chosen).fileName(), PictureRefusalText(load)),
                    QMessageBox::Ok, parent);
    box.setInformativeText(QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath()));
    box.exec();
}

}  // namespace

std::string SettingsFilePath() {
    return (QCoreApplication::applicationDirPath() + QStringLiteral("/Vemlik.ini")).toStdString();
}

BackgroundCommand::BackgroundCommand(QImage* bg, std::function<void()> retile, std::string ini_path,
                                     FileChooser choose)
    : bg_(bg),
      retile_(std::move(retile)),
      ini_path_(std::move(ini_path)),
      choose_(choose ? std::move(choose) : FileChooser(ChooseBackgroundFile)) {}

void BackgroundCommand::OnMenuBackground(QWidget* dialog_parent) {
    const QString chosen = choose_(dialog_parent);
    if (chosen.isEmpty()) return;
    if (const PictureLoad load = LoadPictureFile(NativePath(chosen), bg_); !load) {
        SayRefused(dialog_parent, chosen, load);
        return;
    }
    if (retile_) retile_();
    // The stored path must not depend on the folder the program was started from.
    WriteIniValue(ini_path_, kSection, kKey, QFileInfo(chosen).absoluteFilePath().toStdString());
}

bool RestoreBackground(const std::string& ini_path, QImage* bg) {
    const std::string stored = ReadIniValue(ini_path, kSection, kKey, kNone);
    if (stored.empty()) return false;
    const QString path = QString::fromStdString(stored);
    const QFileInfo info(path);
    if (!info.exists() || info.isDir() || stored == kNone) return false;
    // Read again at every activation, a stored file that stopped loading is passed over quietly.
    return static_cast<bool>(LoadPictureFile(NativePath(path), bg));
}

}  // namespace zhombus
