#include "settings/gui/background_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

#include "settings/gui/background_dialog.h"
#include "settings/gui/background_picture.h"
#include "settings/ini_worker.h"

namespace zhombus {

namespace {
constexpr char kSection[] = "Settings";
constexpr char kKey[] = "BackGround";
constexpr char kNone[] = "None";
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
    if (!LoadBackgroundPicture(chosen, bg_)) return;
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
    return LoadBackgroundPicture(path, bg);
}

}  // namespace zhombus
