#pragma once
// An opponent's image.bmp, loaded through the same gate as every picture from outside.
#include <QPixmap>
#include <filesystem>

namespace zhombus {

// The picture in file, or the neutral placeholder portrait when LoadPictureFile refuses it
// (missing, not a regular file, too big, not a picture, cut short).
QPixmap LoadProfilePicture(const std::filesystem::path& file);

}  // namespace zhombus
