/*
 * Loads a picture file and falls back to a stock portrait, so callers need no branch for failure.
 */
#include "roster/gui/profile_picture.h"

#include <QImage>

#include "assets/roster_art.h"
#include "settings/gui/picture_file.h"

namespace zhombus {

QPixmap LoadProfilePicture(const std::filesystem::path& file) {
    QImage picture;
    if (LoadPictureFile(file, &picture)) return QPixmap::fromImage(picture);
    return PlaceholderPortrait();
}

}  // namespace zhombus
