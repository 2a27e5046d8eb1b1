#pragma once
// File access for the profiles, made safe against whatever a user's folder holds:
// nothing here throws, blocks on a pipe or device, or replaces an existing file.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zhombus {

// The entry of dir whose name equals name ignoring ASCII letter case, so that "Players",
// "settings.txt" and "image.bmp" are found as on a case-insensitive file system. An entry
// with exactly that name wins; among other spellings the first in byte order does.
// Without any match the result is dir / name.
std::filesystem::path FindEntryNoCase(const std::filesystem::path& dir, std::string_view name);

// Reads at most limit bytes of a regular file (following symlinks). False for anything
// else (missing, a folder, a pipe, a device, unreadable); *bytes is then empty.
bool ReadRegularFile(const std::filesystem::path& file, std::size_t limit, std::string* bytes);

// Creates file holding bytes, only if nothing of that name exists: the bytes go to a
// temporary file in the same folder, which then takes the name without replacing
// anything. False when the file was not created; no temporary file is left behind.
bool CreateNewFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zhombus
