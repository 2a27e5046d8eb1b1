#pragma once
// An opponent's image.bmp, loaded so that no file in a user's folder can hang or swamp
// the program.
#include <QPixmap>
#include <filesystem>

namespace zhombus {

// The picture in file, or the neutral placeholder portrait when the file is missing, is
// not a regular file, is too big or holds no picture.
QPixmap LoadProfilePicture(const std::filesystem::path& file);

}  // namespace zhombus
