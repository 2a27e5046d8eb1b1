#pragma once
// The one way a picture from outside the program is loaded, for portraits and backgrounds
// alike: nothing in a user's folder may hang the program, swamp its memory or show up as
// whatever memory held. The limits are in settings/picture_checks.h.
#include <QImage>
#include <QSize>
#include <QString>
#include <filesystem>

namespace zhombus {

enum class PictureVerdict {
    kLoaded,
    kMissing,       // no such file
    kNotAFile,      // a folder, a pipe, a device
    kUnreadable,    // no permission to read, or a read failed
    kEmpty,         // no bytes at all
    kFileTooLarge,  // more bytes than any picture within the limits needs
    kNotAPicture,   // no format taken here recognises it
    kTooLarge,      // a side or the pixel count over the limits
    kDamaged,       // the header or the pixel data is broken or cut short
};

struct PictureLoad {
    PictureVerdict verdict = PictureVerdict::kMissing;
    QSize size;  // what the header announced, where it was read

    explicit operator bool() const { return verdict == PictureVerdict::kLoaded; }
};

// Loads the picture in `file` into *out, which keeps what it held unless the picture loads.
// Taken: BMP, JPEG, GIF, PNG, ICO and CUR, PBM, PGM and PPM, XPM, recognised by their content
// rather than the file name. The file must be a regular file, not empty and within
// kMaxPictureBytes; the size its header announces must be within the limits before anything
// is decoded; a bitmap must hold all its pixel rows. (A cut JPEG or GIF whose decoder still
// makes a whole picture, filling in what was lost, is taken.)
PictureLoad LoadPictureFile(const std::filesystem::path& file, QImage* out);

// Why a picture was refused, in a few Russian words that follow "...: ".
QString PictureRefusalText(const PictureLoad& load);

}  // namespace zhombus
