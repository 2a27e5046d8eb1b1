#include "roster/gui/cyrillic_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace zhombus {

namespace {

QFont FirstCyrillic(const QStringList& wanted, int pixels, bool bold) {
    // families() lists installed faces only, never fontconfig's aliases, which would
    // happily stand a Latin-only face in for a missing one.
    const QStringList installed = QFontDatabase::families(QFontDatabase::Cyrillic);
    QFont font;
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            break;
        }
    }
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont ClassicSansFont(int pixels, bool bold) {
    return FirstCyrillic({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",
                          "Arial", "DejaVu Sans"},
                         pixels, bold);
}

QFont ComicFont(int pixels, bool bold) {
    return FirstCyrillic({"Comic Sans MS", "Comfortaa", "DejaVu Sans"}, pixels, bold);
}

}  // namespace zhombus
