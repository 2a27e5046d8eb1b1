#pragma once
// The background command of the table window's menu, and the background step of its
// activation. The window keeps the tile (its BG) and its persistent surface; it hands this
// code a slot to load a new picture into and a way to tile the surface with it.
#include <QImage>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace zhombus {

// The program's folder followed by "/Vemlik.ini".
std::string SettingsFilePath();

class BackgroundCommand {
  public:
    using FileChooser = std::function<QString(QWidget* parent)>;

    // `bg` receives a newly chosen picture; `retile` makes it the window's tile, covers the
    // surface with it and shows the result. The chooser is the picture dialog; tests put their
    // own answer in its place.
    BackgroundCommand(QImage* bg, std::function<void()> retile, std::string ini_path,
                      FileChooser choose = {});

    // "Настроить Фон...": choose a file, load it into the tile, tile, store its path. A cancelled
    // dialog changes nothing; so does a file that doesn't load as a picture, after a modal
    // message over `dialog_parent` names it and says why.
    void OnMenuBackground(QWidget* dialog_parent);

  private:
    QImage* bg_;
    std::function<void()> retile_;
    std::string ini_path_;
    FileChooser choose_;
};

// The activation's first steps: loads the stored picture into *bg when the settings file names
// an existing file that is not a folder and the value is not "None". A missing setting, a
// missing file or one that isn't a loadable picture leaves *bg as it was. Returns whether *bg
// was replaced. The caller tiles afterwards in every case.
bool RestoreBackground(const std::string& ini_path, QImage* bg);

}  // namespace zhombus
