#include "settings/gui/background_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QStringList>

namespace zhombus {

std::unique_ptr<QFileDialog> MakeBackgroundDialog(QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Выберите картинку"));
    // Qt's own dialog, so the filter entries read as given on every desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Qt takes a filter's patterns from its parentheses. "All files" has none to show, so it
    // gets "(*)" - every file, as "*.*" means on Windows, where "*.*" here would hide names
    // without a dot - and its entry in the list is then relabelled.
    dialog->setNameFilters({QStringLiteral("Bitmap files(*.bmp)"),
                            QStringLiteral("Jpeg files(*.jpg)"), QStringLiteral("Gif files(*.gif)"),
                            QStringLiteral("All files (*)")});
    if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        types != nullptr && types->count() == 4) {
        types->setItemText(3, QStringLiteral("All files"));
    }
    return dialog;
}

QString ChooseBackgroundFile(QWidget* parent) {
    const auto dialog = MakeBackgroundDialog(parent);
    if (dialog->exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace zhombus
