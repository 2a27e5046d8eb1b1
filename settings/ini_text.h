#pragma once
// The text of an INI file in memory: finding a key's value and setting one, following the
// rules of the Windows private-profile calls the file format comes from. No file access here,
// so the rules can be tested and fuzzed on plain strings.
//
// Reading: lines end at CR LF, LF, CR or NUL; a line whose first non-blank is '[' names a
// section (up to its last ']'); any other line with '=' is a key. Names are trimmed of blanks
// and match regardless of letter case (Latin and Cyrillic). Only the first section of a name
// counts, and in it the first key of a name. A value is trimmed of blanks, then loses one pair
// of matching enclosing quotes (' or ").
//
// Encoding: a file that begins with a UTF-8 byte-order mark is UTF-8 throughout. Otherwise it
// is Windows-1251, except that a value whose bytes begin with the UTF-8 mark is UTF-8: that
// is how a value with characters outside Windows-1251 is stored. A file with a UTF-16 mark is
// not read (no key is found) and not written.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zhombus::ini {

// The value of `key` in `section`, as UTF-8, or nothing when the section or the key is absent.
std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key);

// `text` with `key` in `section` set to `value` (UTF-8), or nothing when it cannot be stored
// faithfully (a UTF-16 file, a name that is empty, holds a line break or cannot be written in
// the file's encoding, a key with '=' or starting with '[', text that is not UTF-8). Like the
// C calls, every argument ends at its first NUL. Each CR and each LF of the value becomes one
// space; the value is quoted where trimming or quote removal would otherwise change it on
// reading. An existing key keeps its line up to '='; a new key goes after the last non-blank
// line of its section, a new section at the end, each new line ending as the line before it
// does (a last line without an end gets that end too). Every other byte of `text` is kept.
std::optional<std::string> SetValue(std::string_view text, std::string_view section,
                                    std::string_view key, std::string_view value);

// The first `limit` characters (code points) of UTF-8 `text`.
std::string FirstChars(std::string_view text, std::size_t limit);

}  // namespace zhombus::ini
