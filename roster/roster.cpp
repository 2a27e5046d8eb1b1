#include "roster/roster.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "roster/profile_files.h"

namespace zhombus {

namespace fs = std::filesystem;

namespace {

// Players itself and every folder above it.
std::vector<fs::path> PlayersAndAbove(const fs::path& players) {
    std::vector<fs::path> chain;
    std::error_code ec;
    for (fs::path p = fs::canonical(players, ec); !ec && !p.empty(); p = p.parent_path()) {
        chain.push_back(p);
        if (p == p.parent_path()) break;
    }
    return chain;
}

bool IsOneOf(const fs::path& folder, const std::vector<fs::path>& folders) {
    return std::any_of(folders.begin(), folders.end(), [&](const fs::path& f) {
        std::error_code ec;
        return fs::equivalent(folder, f, ec);
    });
}

std::vector<fs::path> ProfileFolders(const fs::path& players) {
    std::vector<fs::path> folders;
    // A link back to Players or above it is no profile: its default settings.txt would land
    // beside the program or further up.
    const std::vector<fs::path> above = PlayersAndAbove(players);
    std::error_code ec;
    fs::directory_iterator it(players, fs::directory_options::skip_permission_denied, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        // Follows symlinks; one that loops or dangles is no folder. Nothing below the
        // profile folders is looked at, so a link back up can't lead round in circles.
        if (it->is_directory(kind) && !IsOneOf(it->path(), above)) folders.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().native() < b.filename().native();
    });
    if (folders.size() > MaxRosterEntries) folders.resize(MaxRosterEntries);
    return folders;
}

ProfileText ReadProfile(const fs::path& folder) {
    fs::path settings = FindEntryNoCase(folder, "settings.txt");
    std::error_code ec;
    if (fs::symlink_status(settings, ec).type() == fs::file_type::not_found)
        CreateNewFile(settings, kDefaultProfileText);
    std::string bytes;
    if (!ReadRegularFile(settings, kProfileReadLimit, &bytes)) return {kUnknownName, kDefaultSkill};
    return ParseProfileText(bytes);
}

}  // namespace

Roster LoadRoster(const fs::path& program_dir) {
    Roster roster;
    const fs::path players = FindEntryNoCase(program_dir, "Players");
    for (const fs::path& folder : ProfileFolders(players)) {
        const int k = ++roster.Count;
        roster.RosterImage[k] = FindEntryNoCase(folder, "image.bmp");
        const ProfileText profile = ReadProfile(folder);
        roster.RosterName[k] = profile.name;
        roster.RosterSkill[k] = profile.skill;
    }
    return roster;
}

}  // namespace zhombus
