/*
 * Checks reading and writing of single settings values against real files in a temporary folder
 * made anew for each test. The fixture puts raw bytes down, calls the reader or writer, then looks
 * at the bytes and the folder's entries, so encodings, line ends and leftover temporary files are
 * checked exactly. Tables of cases cover reading, rewriting and round trips. Separate tests cover
 * refused writes, permissions, links and stale temporaries; where file permissions matter, the
 * write runs without root's rights, since root passes the ordinary permission checks.
 */
#include "settings/ini_worker.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "settings/cp1251.h"

namespace zhombus {
namespace {

namespace fs = std::filesystem;

// Repeats whole strings, not bytes, so a two-byte letter such as Ж stays intact.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A character that Windows-1251 lacks fails the test here, but the test goes on with whatever
// bytes came back.
std::string Cp1251(const std::string& utf8) {
    std::string bytes;
    EXPECT_TRUE(Utf8ToCp1251(utf8, &bytes)) << utf8;
    return bytes;
}

class IniFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the name needs a writable string; the path
        // is read back from it afterwards.
        std::string tmpl = (fs::temp_directory_path() / "ini_test.XXXXXX").string();
        // Fatal on failure, since dir_ would otherwise stay empty and later paths would fall in
        // the current folder.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = (dir_ / "Vemlik.ini").string();
    }
    // Some tests take write permission away from the folder; it must return before the cleanup, or
    // a user other than root could not delete the entries.
    void TearDown() override {
        ::chmod(dir_.c_str(), 0700);
        fs::remove_all(dir_);
    }

    void Put(const std::string& bytes) const { Put(path_, bytes); }
    static void Put(const std::string& path, const std::string& bytes) {
        // Replaces any earlier contents. The stream is a temporary that closes at the end of this
        // statement, so the bytes are in the file before the next call; binary mode keeps CR and
        // LF as given.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::optional<std::string> Bytes() const { return Bytes(path_); }
    // Returns nothing when the file cannot be opened, which keeps a missing file apart from an
    // empty one.
    static std::optional<std::string> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Reads with "None" as the default, so an expected "None" means that no value was found, while
    // "" is a value that is present but empty.
    std::string Read(const std::string& section = "Settings",
                     const std::string& key = "BackGround") const {
        return ReadIniValue(path_, section, key, "None");
    }
    void Write(const std::string& value) const {
        WriteIniValue(path_, "Settings", "BackGround", value);
    }
    // Counts files, links and folders alike, so a leftover temporary shows up as one entry too
    // many.
    int EntriesInDir() const {
        return static_cast<int>(std::distance(fs::directory_iterator(dir_), {}));
    }
    std::set<std::string> NamesInDir() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename());
        return names;
    }

    fs::path dir_;
    std::string path_;
};

// --- reading -------------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    // Given as bytes, so one table can mix Windows-1251, UTF-8 and embedded zero bytes.
    std::string file;  // the settings file's bytes
    std::string section;
    std::string key;
    std::string expected;
};

// GoogleTest finds this by argument type and prints the case name in its messages instead of a
// dump of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class IniRead : public IniFile, public ::testing::WithParamInterface<ReadCase> {};

// The expected text is UTF-8, whatever encoding the file's bytes use.
TEST_P(IniRead, FindsTheValueOrTheDefault) {
    const ReadCase& c = GetParam();
    Put(c.file);
    EXPECT_EQ(Read(c.section, c.key), c.expected);
}

// Longer than the 254 characters a value may have, so the cut shows.
const std::string k300(300, 'x');

// Only the first matching section and key count: a BackGround in a second [Settings] is not found,
// even though the first section lacks it. Bytes are taken as Windows-1251 unless the UTF-8 mark EF
// BB BF stands at the start of the file or of the value. Strings with embedded zeros pass their
// length, because a plain literal would stop at the first zero: 11 bytes up to the zero, 14 for
// the key line, then one more zero and "junk" make 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"Plain", "[Settings]\r\nBackGround=C:\\pic.bmp\r\n", "Settings", "BackGround",
                 "C:\\pic.bmp"},
        ReadCase{"EmptyValueIsNotTheDefault", "[Settings]\r\nBackGround=\r\n", "Settings",
                 "BackGround", ""},
        ReadCase{"LongValueCutTo254", "[Settings]\r\nBackGround=" + k300 + "\r\n", "Settings",
                 "BackGround", std::string(254, 'x')},
        ReadCase{"NoSection", "[Other]\r\nBackGround=x\r\n", "Settings", "BackGround", "None"},
        ReadCase{"NoKey", "[Settings]\r\nForeGround=x\r\n", "Settings", "BackGround", "None"},
        ReadCase{"KeyIsNotAPrefix", "[Settings]\r\nBackGroundX=x\r\n", "Settings", "BackGround",
                 "None"},
        ReadCase{"EmptyFile", "", "Settings", "BackGround", "None"},
        ReadCase{"NamesIgnoreCase", "[SETTINGS]\r\nbackground=x\r\n", "settings", "BACKGROUND",
                 "x"},
        ReadCase{"CyrillicNamesIgnoreCase",
                 Cp1251("[Настройки Ёлки]\r\nФОН=") + Cp1251("Дуб.bmp") + "\r\n", "НАСТРОЙКИ ёЛКИ",
                 "фон", "Дуб.bmp"},
        ReadCase{"BlanksAroundNamesAndEquals",
                 "  [ Settings ]  \r\n\t BackGround \t=  /a b/c.bmp \t\r\n", "Settings",
                 "BackGround", "/a b/c.bmp"},
        ReadCase{"EnclosingQuotesDropped", "[Settings]\r\nBackGround=\"/a b.bmp\"\r\n", "Settings",
                 "BackGround", "/a b.bmp"},
        ReadCase{"LoneQuoteKept", "[Settings]\r\nBackGround=\"/a.bmp\r\n", "Settings", "BackGround",
                 "\"/a.bmp"},
        ReadCase{"CrOnlyLineEnds", "[Other]\rBackGround=no\r[Settings]\rBackGround=yes\r",
                 "Settings", "BackGround", "yes"},
        ReadCase{"LfOnlyLineEnds", "[Settings]\nBackGround=yes", "Settings", "BackGround", "yes"},
        ReadCase{"NulEndsALine", std::string("[Settings]\0BackGround=yes\0junk", 30), "Settings",
                 "BackGround", "yes"},
        ReadCase{"LineWithoutEqualsIsNoKey", "[Settings]\r\nBackGround\r\n", "Settings",
                 "BackGround", "None"},
        ReadCase{"KeyBeforeAnySectionBelongsToNone", "BackGround=x\r\n[Settings]\r\n", "Settings",
                 "BackGround", "None"},
        ReadCase{"FirstOfTwoSectionsCounts",
                 "[Settings]\r\nA=1\r\n[Settings]\r\nBackGround=second\r\n", "Settings",
                 "BackGround", "None"},
        ReadCase{"FirstOfTwoKeysCounts", "[Settings]\r\nBackGround=1\r\nbackground=2\r\n",
                 "Settings", "BackGround", "1"},
        ReadCase{"ValueIsWindows1251", "[Settings]\r\nBackGround=" + Cp1251("C:\\Фоны\\ёж.jpg"),
                 "Settings", "BackGround", "C:\\Фоны\\ёж.jpg"},
        ReadCase{"MarkedValueIsUtf8", "[Settings]\r\nBackGround=\xEF\xBB\xBF/日本/ёж.gif\r\n",
                 "Settings", "BackGround", "/日本/ёж.gif"},
        ReadCase{"Utf8FileWithMark", "\xEF\xBB\xBF[Settings]\r\nBackGround=/日本/ёж.gif\r\n",
                 "Settings", "BackGround", "/日本/ёж.gif"},
        ReadCase{"Utf16FileIsNotRead",
                 std::string("\xFF\xFE[\0S\0]\0\r\0\n\0", 12) + "BackGround=x\r\n", "S",
                 "BackGround", "None"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// The default is held to the same limit as a stored value: 300 characters come back as 254.
// Reading must not create the missing file either.
TEST_F(IniFile, NoFileGivesTheDefaultAndCreatesNothing) {
    EXPECT_EQ(Read(), "None");
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(ReadIniValue(path_, "Settings", "BackGround", std::string(300, 'd')),
              std::string(254, 'd'));
}

TEST_F(IniFile, SomethingOtherThanAFileGivesTheDefault) {
    fs::create_directory(path_);
    EXPECT_EQ(Read(), "None");
    // The folder has to go first, since the pipe takes the same name.
    fs::remove(path_);
    // A pipe with no writer would block a plain open; the read must come back at once.
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    EXPECT_EQ(Read(), "None");
}

// Nine mebibytes of filler follow the value, which must still be found. A smaller file of five is
// already refused for writing, where the whole contents would have to be kept.
TEST_F(IniFile, HugeFileIsReadFromItsStart) {
    Put("[Settings]\r\nBackGround=/first.bmp\r\n" + std::string(9u << 20, ';'));
    EXPECT_EQ(Read(), "/first.bmp");
}

// --- writing -------------------------------------------------------------------------------

TEST_F(IniFile, WriteCreatesTheFileWithTheSectionAndKey) {
    Write("/home/игрок/фон.bmp");
    // The path is passed in and read back as UTF-8 but stored as Windows-1251, and a new file gets
    // CR LF line ends.
    EXPECT_EQ(Bytes(), "[Settings]\r\nBackGround=" + Cp1251("/home/игрок/фон.bmp") + "\r\n");
    EXPECT_EQ(Read(), "/home/игрок/фон.bmp");
    EXPECT_EQ(EntriesInDir(), 1);  // no temporary file left behind
}

struct WriteCase {
    const char* name;
    std::string before;
    // The complete file, so a change to any other line, blank or line end fails the case.
    std::string after;  // with BackGround of Settings set to "/new.gif"
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class IniWrite : public IniFile, public ::testing::WithParamInterface<WriteCase> {};

// Compares every byte first, then reads the value back to show that the reader agrees with the
// writer about where the key is.
TEST_P(IniWrite, ChangesOnlyTheKeysLine) {
    const WriteCase& c = GetParam();
    Put(c.before);
    Write("/new.gif");
    EXPECT_EQ(Bytes(), c.after);
    EXPECT_EQ(Read(), "/new.gif");
}

// A replaced line keeps its indent, the key's spelling and the blank before '='; only what follows
// '=' changes. A new key goes after the last filled line of its section, ahead of the blank lines
// that part it from the next. In the last case the line before ends in a zero byte and an LF comes
// next: ending the new line with the bare CR used earlier would join that LF into one CR LF and
// swallow the empty line, so LF is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(
        WriteCase{"OldValueReplaced",
                  "; by hand\r\n[Other]\r\nBackGround=keep\r\n\r\n[settings]\r\nA = 1\r\n"
                  "  backGround = /old.bmp  \r\nB=\xC6\r\n[Last]\r\nC=3",
                  "; by hand\r\n[Other]\r\nBackGround=keep\r\n\r\n[settings]\r\nA = 1\r\n"
                  "  backGround =/new.gif\r\nB=\xC6\r\n[Last]\r\nC=3"},
        WriteCase{"KeyAddedAtTheEndOfItsSection", "[Settings]\r\nA=1\r\n\r\n[Other]\r\nB=2\r\n",
                  "[Settings]\r\nA=1\r\nBackGround=/new.gif\r\n\r\n[Other]\r\nB=2\r\n"},
        WriteCase{"KeyAddedToALastLineWithoutEnd", "[Settings]\nA=1",
                  "[Settings]\nA=1\nBackGround=/new.gif\n"},
        WriteCase{"SectionAddedInTheFilesLineEnds", "[Other]\rB=2",
                  "[Other]\rB=2\r[Settings]\rBackGround=/new.gif\r"},
        WriteCase{"EmptyValueReplaced", "[Settings]\r\nBackGround=\r\n",
                  "[Settings]\r\nBackGround=/new.gif\r\n"},
        WriteCase{"Utf8FileStaysUtf8", "\xEF\xBB\xBF[Settings]\nX=日本\n",
                  "\xEF\xBB\xBF[Settings]\nX=日本\nBackGround=/new.gif\n"},
        // New lines end as the line before them, whatever the file's first line does.
        WriteCase{"BlankLineKeptAfterABareCrFirstLine", "; x\r[Settings]\nA=1\n\n[Other]\nB=2\n",
                  "; x\r[Settings]\nA=1\nBackGround=/new.gif\n\n[Other]\nB=2\n"},
        WriteCase{"KeyEndsAsTheLineBeforeIt", "[Settings]\r\nA=1\n[Other]\r\n",
                  "[Settings]\r\nA=1\nBackGround=/new.gif\n[Other]\r\n"},
        WriteCase{"LastLineWithoutEndTakesTheOneBeforeIt", "[Settings]\rA=1\r\nB=2",
                  "[Settings]\rA=1\r\nB=2\r\nBackGround=/new.gif\r\n"},
        WriteCase{"SectionEndsAsTheLastLine", "[Other]\r\nB=2\n",
                  "[Other]\r\nB=2\n[Settings]\nBackGround=/new.gif\n"},
        WriteCase{"NulIsNoLineEndToCopy", std::string("[Settings]\nA=1\0", 15),
                  std::string("[Settings]\nA=1\0BackGround=/new.gif\n", 35)},
        WriteCase{"BareCrNeverJoinsTheLfAfterIt", std::string("[Settings]\rA=1\0\n", 16),
                  std::string("[Settings]\rA=1\0BackGround=/new.gif\n\n", 36)}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct RoundTrip {
    const char* name;
    std::string written;
    // Differs from the written text only where line breaks become spaces, a zero byte ends the
    // value or the length limit cuts it.
    std::string read;
};

void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << c.name;
}

class IniRoundTrip : public IniFile, public ::testing::WithParamInterface<RoundTrip> {};

// Starts from a file of two CR LF lines. Two of each character afterwards prove that a line break
// inside the value did not split its line, which could otherwise add a key or section.
TEST_P(IniRoundTrip, ReadGivesBackWhatWasWritten) {
    Put("[Settings]\r\nBackGround=/old.bmp\r\n");
    Write(GetParam().written);
    EXPECT_EQ(Read(), GetParam().read);
    const std::string bytes = *Bytes();  // still two lines
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 2);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2);
}

// Blanks at the ends and enclosing quotes are dropped by the reader, so the writer has to store
// them in a form that survives. "п»ї" is EF BB BF in Windows-1251, the same bytes as the UTF-8
// mark, and must not be mistaken for it. The limit counts characters, not bytes: 254 times Ж is
// 508 bytes of UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Values, IniRoundTrip,
    ::testing::Values(RoundTrip{"Empty", "", ""},
                      RoundTrip{"CrLfBecomeTwoSpaces", "/a\r\nb.bmp", "/a  b.bmp"},
                      RoundTrip{"EachCrAndLfOneSpace", "\n/a\rb\n", " /a b "},
                      RoundTrip{"Blanks", " /a b.bmp\t", " /a b.bmp\t"},
                      RoundTrip{"Quotes", "\"/a.bmp\"", "\"/a.bmp\""},
                      RoundTrip{"Cyrillic", "/Картинки/Ёж №1.jpg", "/Картинки/Ёж №1.jpg"},
                      RoundTrip{"OutsideWindows1251", "/画像/ёж €.gif", "/画像/ёж €.gif"},
                      RoundTrip{"LooksLikeTheMark", "п»ї/x.bmp", "п»ї/x.bmp"},
                      RoundTrip{"EndsAtNul", std::string("/a.bmp\0/b", 9), "/a.bmp"},
                      RoundTrip{"CutTo254Characters", Repeat("Ж", 300), Repeat("Ж", 254)}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(IniFile, ValueOutsideWindows1251IsStoredAsMarkedUtf8) {
    // Two of these characters have no Windows-1251 code, so the whole value is stored as UTF-8
    // behind its mark, while the rest of the file stays as it is.
    Write("/画像/ёж.gif");
    EXPECT_EQ(Bytes(), "[Settings]\r\nBackGround=\xEF\xBB\xBF/画像/ёж.gif\r\n");
}

// Each of these must leave the file, and the folder, exactly as they were.
TEST_F(IniFile, FailedOrRefusedWritesChangeNothing) {
    // The folder can't be written, even by root: the settings file's parent is a plain file.
    const std::string blocker = (dir_ / "not-a-folder").string();
    // A path that runs through a plain file fails for every user, whereas root would get past a
    // folder's mode bits.
    Put(blocker, "keep");
    WriteIniValue(blocker + "/Vemlik.ini", "Settings", "BackGround", "/x.bmp");
    EXPECT_EQ(Bytes(blocker), "keep");
    EXPECT_EQ(ReadIniValue(blocker + "/Vemlik.ini", "Settings", "BackGround", "None"), "None");

    const std::string old = "[Settings]\r\nBackGround=/old.bmp\r\n";
    // Each row has one reason for refusal. The key " " counts as empty once its blanks are
    // dropped, and '=' in a key would be read back as the start of the value.
    const struct {
        const char* why;
        std::string file;
        std::string section, key, value;
    } refused[] = {
        {"a UTF-16 file", std::string("\xFF\xFE[\0", 4), "Settings", "BackGround", "/x"},
        {"a file too big to rewrite whole", old + std::string(5u << 20, ';'), "Settings",
         "BackGround", "/x"},
        {"a value that is not UTF-8", old, "Settings", "BackGround", "/\xFF.bmp"},
        {"an empty key", old, "Settings", " ", "/x"},
        {"a key with '='", old, "Settings", "Back=Ground", "/x"},
        {"a section name outside Windows-1251", old, "設定", "BackGround", "/x"},
    };
    for (const auto& r : refused) {
        // Written afresh for every row, so one row cannot hide damage done by another.
        Put(r.file);
        WriteIniValue(path_, r.section, r.key, r.value);
        EXPECT_EQ(Bytes(), r.file) << r.why;
    }
    // The blocker and the settings file; a third entry would be a temporary left by a refused
    // write.
    EXPECT_EQ(EntriesInDir(), 2);

    // A folder in the file's place must stay a folder; even an empty one may not be replaced.
    fs::remove(path_);
    fs::create_directory(path_);
    Write("/x.bmp");
    EXPECT_TRUE(fs::is_directory(path_));
}

// The settings path is a link here. Renaming a new file over it would turn the link into a plain
// file and leave the real one stale, so the write has to reach the target and keep its mode.
TEST_F(IniFile, RewriteKeepsPermissionsAndSymbolicLinks) {
    const std::string real = (dir_ / "real.ini").string();
    Put(real, "[Settings]\nBackGround=/old.bmp\n");
    ::chmod(real.c_str(), 0640);
    // The target is relative and is resolved from the link's own folder, not from the current one.
    fs::create_symlink("real.ini", path_);
    Write("/new.bmp");
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(Bytes(real), "[Settings]\nBackGround=/new.bmp\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));
    // The link and its target, with no temporary beside them.
    EXPECT_EQ(EntriesInDir(), 2);
}

// Runs `write` as a user without privileges: this process when it is one, else a child that
// gives up root for user and group 65534. Returns why that could not be done, or nothing.
std::optional<std::string> AsUnprivilegedUser(const std::string& file,
                                              const std::function<void()>& write) {
    // Without root rights the permission checks already apply, so no child is needed.
    if (::geteuid() != 0) {
        write();
        return std::nullopt;
    }
    // Giving up root cannot be undone within a process, so a child does it and the test keeps its
    // own rights for setup and cleanup.
    const pid_t child = ::fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        // The order matters: dropping the groups and changing the group both need root, so the
        // user id goes last. The final check confirms that root is really gone.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0 ||
            ::geteuid() == 0) {
            ::_exit(77);
        }
        // The temporary folder may lie below one this user cannot enter. A write would then change
        // nothing for the wrong reason, so the child reports it with its own exit code.
        if (::access(file.c_str(), R_OK) != 0) ::_exit(78);
        // The child leaves by _exit, so it never returns into the test runner. A failed
        // expectation in here would not reach the parent; callers check the file afterwards
        // instead.
        write();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Codes 77 and 78 mean that the setup was impossible, and become a reason to skip. Any other
    // unclean end, a crash included, fails the test below.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        return "running as root, and user 65534 could not be taken";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 78)
        return "user 65534 cannot reach the test folder " + file;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return std::nullopt;
}

TEST_F(IniFile, ReadOnlyFileKeepsItsBytesEvenWhereItCouldBeReplaced) {
    const std::string old = "[Settings]\r\nBackGround=/old.bmp\r\n";
    // Whoever writes, root included, leaves a read-only file alone.
    Put(old);
    ::chmod(path_.c_str(), 0444);
    // Runs with the test's own rights. For root the mode bits would not stop the write, so the
    // writer has to respect the read-only mode by itself.
    Write("/new.bmp");
    EXPECT_EQ(Bytes(), old);
    fs::remove(path_);

    struct Case {
        const char* what;
        mode_t mode;
    };
    // The read-only case runs for everyone; the case of another owner needs root, as only root can
    // create the file and then write as someone else.
    std::vector<Case> cases = {{"read-only mode", 0444}};
    // Writable by its owner only, and the writer is someone else.
    if (::geteuid() == 0) cases.push_back({"another user's file", 0644});
    ::chmod(dir_.c_str(), 0777);  // the folder would let the writer rename over the file
    for (const Case& c : cases) {
        Put(old);
        ::chmod(path_.c_str(), c.mode);
        // A skip returns from the whole test, so the remaining cases are not run either.
        if (const auto why = AsUnprivilegedUser(path_, [this] { Write("/new.bmp"); }))
            GTEST_SKIP() << *why;
        EXPECT_EQ(Bytes(), old) << c.what;
        // The open folder would have allowed a temporary file; none may remain after the refusal.
        EXPECT_EQ(NamesInDir(), std::set<std::string>{"Vemlik.ini"}) << c.what;
        // Removed so that the next Put makes a new file; a user other than root could not reopen
        // the read-only one.
        fs::remove(path_);
    }
}

TEST_F(IniFile, WritableFileIsUpdatedInPlaceWhereItCouldNotBeReplacedWhole) {
    struct Case {
        const char* what;
        mode_t folder_mode;
    };
    // In both cases the file itself is writable, but putting a new file in its place is either
    // impossible or would change its owner.
    std::vector<Case> cases = {{"a folder that allows no new file", 0555}};
    // A replacement would belong to the writer, not to the file's owner.
    if (::geteuid() == 0) cases.push_back({"another user's file it may write", 0777});
    for (const Case& c : cases) {
        ::chmod(dir_.c_str(), 0700);
        // The folder was opened up just before, since the previous case may have left it without
        // write permission; it is restricted again once the file stands.
        Put("[Settings]\r\nBackGround=/old.bmp\r\n[Other]\r\nK=1\r\n");
        ::chmod(path_.c_str(), 0666);
        ::chmod(dir_.c_str(), c.folder_mode);
        // Taken before the write, so that the file's identity can be compared afterwards.
        struct stat before {};
        ::stat(path_.c_str(), &before);
        // Longer, then shorter: the file grows and is cut back to its new length.
        const std::string longer = "/a much longer path/to the new picture.jpeg";
        // The shorter value is written only if the longer one reads back. Finding /x.gif at the
        // end therefore proves both steps, without an expectation inside the child, whose failure
        // would be lost.
        if (const auto why = AsUnprivilegedUser(path_, [&] {
                Write(longer);
                if (ReadIniValue(path_, "Settings", "BackGround", "") == longer) Write("/x.gif");
            })) {
            GTEST_SKIP() << *why;
        }
        // [Other] must follow the shorter value directly, with no tail of the longer contents left
        // at the end.
        EXPECT_EQ(Bytes(), "[Settings]\r\nBackGround=/x.gif\r\n[Other]\r\nK=1\r\n") << c.what;
        struct stat after {};
        ::stat(path_.c_str(), &after);
        // The same inode means that the file was rewritten in place; a renamed replacement would
        // have another one.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        EXPECT_EQ(after.st_uid, before.st_uid) << c.what;
        EXPECT_EQ(NamesInDir(), std::set<std::string>{"Vemlik.ini"}) << c.what;
    }
}

TEST_F(IniFile, StaleTemporariesAreRemovedAndNothingElse) {
    // A child that exits at once supplies the id of a finished process. The wait after it matters:
    // until it is reaped, a dead child still holds its id and would look alive.
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string d = std::to_string(dead);
    // The parent of the test process is still running, so its id stands for a writer at work.
    const std::string alive = std::to_string(::getppid());
    const std::string tmp = ".Vemlik.ini.tmp";

    Put("[Settings]\r\nBackGround=/old.bmp\r\n");
    // A stale name is a dot, the file name, ".tmp", the id of a dead process, a dash and a number
    // of one or more digits.
    const std::set<std::string> stale = {tmp + d + "-0", tmp + d + "-12"};
    // Near misses: a living process, a letter after the number, no number, no dash, no process id,
    // no leading dot and another file's name. The one ending in "-3" has the right form and is
    // kept for its second hard link.
    const std::set<std::string> kept_files = {tmp + alive + "-0",  // its writer still runs
                                              tmp + d + "-0x",
                                              tmp + d + "-",
                                              tmp + d,
                                              tmp + "-0",
                                              tmp + d + "-3",
                                              "Vemlik.ini.tmp" + d + "-0",
                                              ".Other.ini.tmp" + d + "-0"};
    for (const auto& name : stale) Put((dir_ / name).string(), "half a write");
    for (const auto& name : kept_files) Put((dir_ / name).string(), "keep");
    fs::create_hard_link(dir_ / (tmp + d + "-3"), dir_ / "linked");  // a second name: not ours
    // This link and the folder below also carry stale names with the dead id, but neither is a
    // plain file, so both must stay.
    fs::create_symlink("linked", dir_ / (tmp + d + "-1"));
    fs::create_directory(dir_ / (tmp + d + "-2"));

    // One ordinary write is enough to set off the cleanup.
    Write("/new.bmp");
    EXPECT_EQ(Read(), "/new.bmp");
    std::set<std::string> expected = kept_files;
    // The expected set is compared whole, so it catches a stale file left behind as well as an
    // entry wrongly removed.
    expected.insert({"Vemlik.ini", "linked", tmp + d + "-1", tmp + d + "-2"});
    EXPECT_EQ(NamesInDir(), expected);
    // Neither the second hard link nor the symbolic link may lead the cleanup to the contents they
    // share.
    EXPECT_EQ(Bytes((dir_ / "linked").string()), "keep");
}

}  // namespace
}  // namespace zhombus
