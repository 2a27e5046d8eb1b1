#pragma once
// The two fields of an opponent's settings.txt: display name and skill level.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zhombus {

// What a profile shows when its file cannot be read or lacks a field.
inline constexpr const char* kUnknownName = "Unknown";
inline constexpr std::uint8_t kDefaultSkill = 1;

// The file written for a profile that has none, byte for byte.
inline constexpr std::string_view kDefaultProfileText = "Unknown\r\n1\r\n";

// Only the start of a settings.txt is read; two short fields never need more.
inline constexpr std::size_t kProfileReadLimit = 64 * 1024;

struct ProfileText {
    std::string name;  // UTF-8, never empty
    std::uint8_t skill = kDefaultSkill;
};

// Reads the name and skill fields from the Windows-1251 bytes of a settings.txt.
// Any input gives a result: a missing or blank name is kUnknownName, a missing skill or
// one that is not a whole number 0..255 is kDefaultSkill, control characters in the
// name become spaces.
ProfileText ParseProfileText(std::string_view bytes);

}  // namespace zhombus
