#pragma once
// Portraits of the opponents shipped in the Players folder, painted by the program.
#include <QImage>
#include <QStringList>

namespace zhombus {

inline constexpr int kPortraitWidth = 178;
inline constexpr int kPortraitHeight = 146;

// The folder names of the shipped opponents, each with its own portrait.
QStringList PortraitFolders();

// The portrait of the shipped opponent in that folder, kPortraitWidth x kPortraitHeight,
// opaque; a null image for any other folder.
QImage Portrait(const QString& folder);

}  // namespace zhombus
