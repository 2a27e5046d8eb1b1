#pragma once
// The settings file: one value read or written by section and key, as the Windows
// private-profile calls do it. Text is UTF-8 here and Windows-1251 in the file (see
// settings/ini_text.h for the rules of the text and how other characters are stored).
#include <cstddef>
#include <string>

namespace zhombus {

// Reading keeps at most this many characters of a value, as the profile call's buffer did.
inline constexpr std::size_t kIniValueLimit = 254;

// The value of `key` in `section` of `file`, cut to kIniValueLimit characters; `default_value`
// (cut the same way) when the file, the section or the key is missing or the file can't be
// read. Never creates the file, and never blocks on a pipe or a device.
std::string ReadIniValue(const std::string& file, const std::string& section,
                         const std::string& key, const std::string& default_value);

// Sets `key` in `section` of `file` to `value`, each CR and LF becoming a space, creating the
// file, the section and the key where missing. The new content goes to a temporary file in the
// same folder, is flushed to disk and renamed over the old, so a failure at any point leaves
// the old file whole; temporaries that killed writes left behind are removed first. Where the
// folder allows no new file, or the new file could not keep the old one's owner, a file this
// user may write is updated in place instead. Failures are not reported, and a file that can't
// be read whole (over a few MiB, unreadable, not a regular file) or that this user may not
// write (read-only) is left alone.
void WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value);

}  // namespace zhombus
