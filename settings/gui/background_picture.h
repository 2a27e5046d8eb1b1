#pragma once
// The background tile: loading a picture the user chose, and covering the table with it.
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class QPixmap;

namespace zhombus {

// Pictures bigger than this are refused before they are decoded.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr qint64 kMaxPicturePixels = 64ll * 1024 * 1024;

// Loads the picture at `path` into *out. Returns false and leaves *out as it was for an empty
// path, a missing file, anything but a non-empty regular file (a folder, a pipe or a device is
// never opened for reading), a file no image format decodes, an uncompressed bitmap cut short,
// and a picture without width or height or over the limits above. (A cut JPEG or GIF whose
// decoder still makes a whole picture, filling in what was lost, is taken.) BMP, JPEG, GIF and
// every other format Qt reads are taken, recognised by their content rather than the file name.
bool LoadBackgroundPicture(const QString& path, QImage* out);

// Covers the inner area (inner_px, from the surface's top-left corner) with copies of `tile` at
// its natural size, in the grid of settings/tiling.h. Draws over what the surface holds; the
// last row and column may reach past the area and are clipped only by the surface itself.
void TileBackground(QPainter& surface, const QImage& tile, QSize inner_px);
void TileBackground(QPainter& surface, const QPixmap& tile, QSize inner_px);

}  // namespace zhombus
