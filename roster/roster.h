#pragma once
// The opponent profiles: each subfolder of "Players" beside the program is one opponent,
// with a settings.txt (display name, skill level) and an image.bmp (portrait).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "roster/profile_text.h"

namespace zhombus {

inline constexpr int MaxRosterEntries = 10;

// Entries 1..Count, element 0 unused; written once by LoadRoster, read-only afterwards.
struct Roster {
    int Count = 0;
    std::array<std::string, MaxRosterEntries + 1> RosterName{};  // UTF-8
    std::array<std::uint8_t, MaxRosterEntries + 1> RosterSkill{};
    std::array<std::filesystem::path, MaxRosterEntries + 1> RosterImage{};  // not checked
};

// Reads the profiles of program_dir / "Players": its subfolders sorted by the bytes of
// their names, the first MaxRosterEntries of them; a link to Players itself or to a folder
// above it is not one. A profile without settings.txt gets the default file; one whose
// settings.txt can't be read or created is listed as kUnknownName with kDefaultSkill. No Players
// folder gives an empty roster. Never throws on a file system error and writes nothing but the
// default files.
Roster LoadRoster(const std::filesystem::path& program_dir);

}  // namespace zhombus
