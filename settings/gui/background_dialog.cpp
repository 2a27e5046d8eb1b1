#include "settings/gui/background_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStringList>

namespace zhombus {

namespace {

// Qt's file model writes sizes and dates in the system's locale. The program speaks Russian
// whatever that is, so they are written again in the program's own (the default) locale.
class SizesAndDatesInOurLocale final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kSizeColumn:
                return files->isDir(source) ? QString()
                                            : QLocale().formattedDataSize(files->size(source));
            case kDateColumn:
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }

  private:
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;
};

}  // namespace

std::unique_ptr<QFileDialog> MakeBackgroundDialog(QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Выберите картинку"));
    // Qt's own dialog, so the filter entries read as given on every desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setProxyModel(new SizesAndDatesInOurLocale(dialog.get()));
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
