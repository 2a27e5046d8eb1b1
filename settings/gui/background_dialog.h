#pragma once
// The picture dialog of the background command.
#include <QString>
#include <memory>

class QFileDialog;
class QWidget;

namespace zhombus {

// The open-file dialog, set up but not shown: title "Выберите картинку", one existing file,
// the four filter entries in order.
std::unique_ptr<QFileDialog> MakeBackgroundDialog(QWidget* parent);

// Shows that dialog modally; the chosen file's full path, or empty text when none was chosen.
QString ChooseBackgroundFile(QWidget* parent);

}  // namespace zhombus
