#include "assets/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace zhombus {

QString CyrillicFamily(const QStringList& wanted) {
    // families() lists installed faces only, never fontconfig's aliases, which would
    // happily stand a Latin-only face in for a missing one.
    const QStringList installed = QFontDatabase::families(QFontDatabase::Cyrillic);
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    }
    return QString();
}

namespace {
QFont FirstCyrillic(const QStringList& wanted, int pixels, bool bold) {
    QFont font;
    if (const QString family = CyrillicFamily(wanted); !family.isEmpty()) font.setFamily(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
}  // namespace

QFont ClassicSansFont(int pixels, bool bold) {
    return FirstCyrillic(kClassicSans, pixels, bold);
}

QFont ComicFont(int pixels, bool bold) {
    return FirstCyrillic(kComicSans, pixels, bold);
}

}  // namespace zhombus
