/*
 * Checks how player profiles are read from disk, from the text of a single settings file up to a
 * whole folder of profiles. The parser tests work on byte strings alone; the others build a real
 * folder tree, run LoadRoster on it and then compare both the rows returned and the files left
 * behind, since loading may itself write a default settings file. Rows count from 1, in the byte
 * order of the folder names. Each folder test gets its own temporary directory, so nothing carries
 * over between tests.
 */
#include "roster/roster.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "roster/profile_files.h"
#include "settings/cp1251.h"

namespace zhombus {
namespace {

namespace fs = std::filesystem;

// Lets the cases be written in UTF-8 while the parser gets the single-byte Cyrillic text it
// expects. Text that cannot be converted fails the test.
std::string Cp(std::string_view utf8) {
    std::string bytes;
    EXPECT_TRUE(Utf8ToCp1251(utf8, &bytes));
    return bytes;
}

struct ParseCase {
    const char* what;
    std::string bytes;
    std::string name;
    int skill;
};

// The first field is the name and the second the skill, split by a comma outside quotes or by a
// line end. A skill that is missing, not a plain number or outside 0 to 255 becomes 1, and a blank
// name becomes Unknown. Each field falls back on its own: a blank name with a valid 5 still gives
// skill 5.
TEST(ParseProfileText, FieldRules) {
    // The length is given because the string would otherwise stop at the zero byte. The 7 bytes
    // are N, zero, m, e, CR, LF and 3; the zero must come out as a space.
    const std::string nul_name("N\0me\r\n3", 7);
    const ParseCase cases[] = {
        {"default file", "Unknown\r\n1\r\n", "Unknown", 1},
        {"name and number on one line", Cp("Иван,3"), "Иван", 3},
        {"quoted name keeps its comma", Cp("\"Петров, Иван\"\r\n4\r\n"), "Петров, Иван", 4},
        {"unquoted name ends at the comma", Cp("Петров,5, Иван\r\n"), "Петров", 5},
        {"text after the comma is the skill", Cp("Петров, Иван\r\n4\r\n"), "Петров", 1},
        {"leading spaces skipped, LF only", Cp("   Вася\n0\n"), "Вася", 0},
        {"CR only", "Bob\r255", "Bob", 255},
        {"leading zeros", "Bob\r\n007\r\n", "Bob", 7},
        {"spaces round the skill", "Bob, 5 \r\n", "Bob", 5},
        {"text after a closing quote dropped", "\"Q\" tail,9", "Q", 9},
        {"anything after the second field ignored", "A,5,extra\r\nmore", "A", 5},
        {"third line ignored", "A\r\n5\r\n7", "A", 5},
        {"256 is out of range", "A\r\n256", "A", 1},
        {"negative", "A\r\n-1", "A", 1},
        {"overflow", "A\r\n99999999999", "A", 1},
        {"not a number", "A\r\nabc", "A", 1},
        {"number with junk", "A\r\n12abc", "A", 1},
        {"blank second line", "A\r\n\r\n5", "A", 1},
        {"name but no skill", "Name", "Name", 1},
        {"name and line end only", "Name\r\n", "Name", 1},
        {"empty file", "", "Unknown", 1},
        {"blank name", "   \r\n5", "Unknown", 5},
        {"empty name", ",5", "Unknown", 5},
        {"unclosed quote runs to the end", "\"Open, name\r\n5", "Open, name  5", 1},
        {"NUL byte in the name", nul_name, "N me", 3},
    };
    for (const ParseCase& c : cases) {
        const ProfileText p = ParseProfileText(c.bytes);
        EXPECT_EQ(p.name, c.name) << c.what;
        EXPECT_EQ(p.skill, c.skill) << c.what;
    }
}

TEST(ParseProfileText, BinaryJunkAlwaysGivesANameAndSkill) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. Lengths run
    // from 0 to 299.
    std::mt19937 gen(7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(gen() % 300, '\0');
        for (char& c : bytes) c = static_cast<char>(gen());
        const ProfileText p = ParseProfileText(bytes);
        EXPECT_FALSE(p.name.empty());
        // Where char is signed, Cyrillic letters above 0x7F would compare as negative without the
        // cast.
        for (char c : p.name) EXPECT_GE(static_cast<unsigned char>(c), 0x20u);
    }
}

// A fresh program folder per test.
class RosterFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "roster-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so tmpl holds the real path only after this
        // call.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        // Removes links themselves and not what they point to, which the tests that link to /proc
        // or back up the tree depend on. The error code keeps a failed cleanup from throwing.
        fs::remove_all(dir_, ec);
    }

    // With a null settings pointer the folder is made without a settings file, which is the state
    // that makes LoadRoster write the default one.
    fs::path Profile(const std::string& folder, const std::string* settings = nullptr,
                     const char* players = "Players") {
        const fs::path p = dir_ / players / folder;
        fs::create_directories(p);
        if (settings) Write(p / "settings.txt", *settings);
        return p;
    }
    fs::path Profile(const std::string& folder, const std::string& settings) {
        return Profile(folder, &settings);
    }
    static void Write(const fs::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the caller goes on.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& file) {
        std::string bytes;
        EXPECT_TRUE(ReadRegularFile(file, 1 << 20, &bytes)) << file;
        return bytes;
    }

    fs::path dir_;
};

TEST_F(RosterFolder, MissingSettingsGetsTheDefaultFileOnceAndOthersAreLeftAlone) {
    const fs::path fresh = Profile("a");
    const std::string own = Cp("\"Лиса, рыжая\",4\r\n");
    const fs::path kept = Profile("b", own);

    Roster r = LoadRoster(dir_);
    ASSERT_EQ(r.Count, 2);
    EXPECT_EQ(r.RosterName[1], "Unknown");
    EXPECT_EQ(r.RosterSkill[1], 1);
    EXPECT_EQ(Read(fresh / "settings.txt"), std::string("Unknown\r\n1\r\n"));
    EXPECT_EQ(Read(fresh / "settings.txt").size(), 12u);
    EXPECT_EQ(r.RosterName[2], "Лиса, рыжая");
    EXPECT_EQ(r.RosterSkill[2], 4);
    // No image was created, yet the row still carries the path where one would be.
    EXPECT_EQ(r.RosterImage[2], kept / "image.bmp");

    // A second load must read the edited text and must not put the default back over it.
    Write(fresh / "settings.txt", "Changed,5");
    r = LoadRoster(dir_);
    EXPECT_EQ(r.RosterName[1], "Changed");
    EXPECT_EQ(Read(fresh / "settings.txt"), "Changed,5");
    EXPECT_EQ(Read(kept / "settings.txt"), own);
    // Only the two settings files: no temporary file left beside them.
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir_ / "Players"))
        files += e.is_regular_file();
    EXPECT_EQ(files, 2);
}

TEST_F(RosterFolder, FolderCounts) {
    struct Case {
        int folders;
        int rows;
    } cases[] = {{0, 0}, {1, 1}, {10, 10}, {11, 10}, {25, 10}};
    for (const Case& c : cases) {
        // Gives each case an empty folder within one test. The framework's own TearDown then
        // removes only the last one.
        TearDown();
        SetUp();
        fs::create_directories(dir_ / "Players");
        // Created in reverse so the listing's own order is unlikely to be the sorted one.
        for (int i = c.folders - 1; i >= 0; --i) {
            const std::string name(1, static_cast<char>('a' + i));
            // The first ten folders hold names that show their place, so row k must be P followed
            // by k - 1. Later ones have no settings file, and one appearing there would show that
            // they had been loaded.
            if (i < 10)
                Profile(name, "P" + std::to_string(i) + ",0");
            else
                Profile(name);
        }
        Write(dir_ / "Players" / "readme.txt", "not a profile");
        // Plain files directly inside Players must not become rows, even one with the name of a
        // settings file.
        Write(dir_ / "Players" / "settings.txt", "Stray,3");
        const Roster r = LoadRoster(dir_);
        ASSERT_EQ(r.Count, c.rows) << c.folders;
        for (int k = 1; k <= r.Count; ++k) EXPECT_EQ(r.RosterName[k], "P" + std::to_string(k - 1));
        // Folders past the tenth are not touched.
        for (int i = 10; i < c.folders; ++i)
            EXPECT_FALSE(fs::exists(dir_ / "Players" / std::string(1, static_cast<char>('a' + i)) /
                                    "settings.txt"));
    }
}

TEST_F(RosterFolder, NoPlayersFolder) {
    // Three ways to have no profiles: no Players entry, no program folder at all, and a Players
    // entry that is a file. Each gives an empty roster.
    EXPECT_EQ(LoadRoster(dir_).Count, 0);
    EXPECT_EQ(LoadRoster(dir_ / "missing").Count, 0);
    Write(dir_ / "Players", "a file, not a folder");
    EXPECT_EQ(LoadRoster(dir_).Count, 0);
}

TEST_F(RosterFolder, SortedByBytesOfTheFolderName) {
    Profile("b", "B,1");
    Profile("B", "upper B,1");
    Profile("a10", "a10,1");
    Profile("a9", "a9,1");
    Profile("\xd0\xaf", "cyrillic,1");  // "Я" in UTF-8 sorts after every ASCII name
    const Roster r = LoadRoster(dir_);
    ASSERT_EQ(r.Count, 5);
    // Slot 0 is a filler, as rows start at 1. Capital B (0x42) comes before a (0x61), and a10
    // before a9 because the character 1 is below 9; numbers in names are not compared as numbers.
    const char* order[] = {"", "upper B", "a10", "a9", "B", "cyrillic"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(r.RosterName[k], order[k]) << k;
}

TEST_F(RosterFolder, UnreadableSettingsListAsUnknownAndStayUntouched) {
    const fs::path as_folder = Profile("1-folder");
    fs::create_directory(as_folder / "settings.txt");
    const fs::path as_fifo = Profile("2-fifo");
    // Opening a pipe for reading normally blocks until a writer appears, so a loader that simply
    // opened it would hang here.
    ASSERT_EQ(::mkfifo((as_fifo / "settings.txt").c_str(), 0600), 0);
    const fs::path dangling = Profile("3-dangling");
    // The link exists but its target does not. An ordinary create would follow it and make
    // nowhere.txt, which is checked below.
    fs::create_symlink(dir_ / "nowhere.txt", dangling / "settings.txt");
    const fs::path looping = Profile("4-loop");
    fs::create_symlink(looping / "settings.txt", looping / "settings.txt");

    const Roster r = LoadRoster(dir_);
    ASSERT_EQ(r.Count, 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(r.RosterName[k], "Unknown") << k;
        EXPECT_EQ(r.RosterSkill[k], 1) << k;
    }
    EXPECT_TRUE(fs::is_directory(as_folder / "settings.txt"));
    EXPECT_TRUE(fs::is_fifo(as_fifo / "settings.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "nowhere.txt"));  // not created through the link
    EXPECT_TRUE(fs::is_symlink(looping / "settings.txt"));
}

TEST_F(RosterFolder, SettingsThatCannotBeCreated) {
    // /proc refuses new files even to root, which permission bits would not.
    if (!fs::is_directory("/proc/self/fdinfo")) GTEST_SKIP() << "no /proc";
    fs::create_directories(dir_ / "Players");
    // The profile folder can be listed but takes no new file, so the default cannot be saved; the
    // row must appear with the default values all the same.
    fs::create_directory_symlink("/proc/self/fdinfo", dir_ / "Players" / "ro");
    const Roster r = LoadRoster(dir_);
    ASSERT_EQ(r.Count, 1);
    EXPECT_EQ(r.RosterName[1], "Unknown");
    EXPECT_EQ(r.RosterSkill[1], 1);
}

TEST_F(RosterFolder, HugeFileReadsOnlyItsStart) {
    Profile("a", "Big,5\r\n" + std::string(4 << 20, 'x'));
    // The name alone is longer than the read limit, so it is cut to exactly that many bytes and
    // the skill falls back to 1.
    Profile("b", std::string(100 * 1024, 'N') + ",5");
    const Roster r = LoadRoster(dir_);
    ASSERT_EQ(r.Count, 2);
    EXPECT_EQ(r.RosterName[1], "Big");
    EXPECT_EQ(r.RosterSkill[1], 5);
    EXPECT_EQ(r.RosterName[2].size(), kProfileReadLimit);  // the skill lies beyond the limit
    EXPECT_EQ(r.RosterSkill[2], 1);
}

TEST_F(RosterFolder, LetterCaseOfTheFixedNames) {
    const fs::path p = Profile("x", nullptr, "PLAYERS");
    Write(p / "SETTINGS.TXT", "Loud,4");
    // An empty file is enough, since the roster only records the path and the picture is not
    // decoded here.
    Write(p / "Image.BMP", "");
    const Roster r = LoadRoster(dir_);
    ASSERT_EQ(r.Count, 1);
    EXPECT_EQ(r.RosterName[1], "Loud");
    EXPECT_EQ(r.RosterImage[1], p / "Image.BMP");
    EXPECT_FALSE(fs::exists(p / "settings.txt"));  // found, so no default beside it
}

TEST_F(RosterFolder, NamesDifferingOnlyByCaseArePickedTheSameWayEveryTime) {
    Profile("x", nullptr, "players");
    Profile("y", nullptr, "PLAYERS");
    EXPECT_EQ(FindEntryNoCase(dir_, "Players"), dir_ / "PLAYERS");  // first in byte order
    Profile("z", nullptr, "Players");
    EXPECT_EQ(FindEntryNoCase(dir_, "Players"), dir_ / "Players");  // the exact name wins
    // With no match in any letter case, the path comes back as asked for, so callers get a usable
    // name for a file that does not exist yet.
    EXPECT_EQ(FindEntryNoCase(dir_, "absent.bmp"), dir_ / "absent.bmp");
}

TEST_F(RosterFolder, LinksBackUpAreNoProfilesAndLoopsDoNotHang) {
    // The program's folder two levels down, so every link up stays inside the test's folder.
    const fs::path outer = dir_ / "outer";
    const fs::path program = outer / "program";
    const fs::path players = program / "Players";
    fs::create_directories(players / "a");
    Write(players / "a" / "settings.txt", "A,2");
    fs::create_directories(dir_ / "elsewhere");
    fs::create_directory_symlink(players, players / "b-players");
    // Relative targets resolve from the folder that holds the link: the dot is Players itself, and
    // two levels up from Players is outer.
    fs::create_directory_symlink(".", players / "c-dot");
    fs::create_directory_symlink(program, players / "d-program");
    fs::create_directory_symlink("../..", players / "e-outer");
    fs::create_directory_symlink(players / "e-outer", players / "f-link-to-a-link");
    fs::create_symlink(players / "g-loop", players / "g-loop");
    fs::create_directory_symlink(dir_ / "elsewhere", players / "h-elsewhere");

    const Roster r = LoadRoster(program);
    // The rows are a and h-elsewhere. The five links to Players or a folder above it are dropped,
    // and so is the link to itself.
    ASSERT_EQ(r.Count, 2);  // a folder linked from elsewhere is a profile like any other
    EXPECT_EQ(r.RosterName[1], "A");
    EXPECT_EQ(r.RosterName[2], "Unknown");
    EXPECT_TRUE(fs::exists(dir_ / "elsewhere" / "settings.txt"));
    // A default settings file in one of these would mean that a link leading back up had been
    // taken for a profile.
    for (const fs::path& up : {players, program, outer, dir_})
        EXPECT_FALSE(fs::exists(up / "settings.txt")) << up;
}

TEST_F(RosterFolder, CreateNewFileNeverReplaces) {
    const fs::path f = dir_ / "f.txt";
    EXPECT_TRUE(CreateNewFile(f, "one"));
    EXPECT_FALSE(CreateNewFile(f, "two"));
    EXPECT_EQ(Read(f), "one");
    EXPECT_FALSE(CreateNewFile(dir_ / "missing" / "f.txt", "x"));
    // Only f.txt may remain, so neither the refused call nor the failed one leaves a temporary
    // file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace zhombus
