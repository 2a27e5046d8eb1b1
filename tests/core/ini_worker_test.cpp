#include "settings/ini_worker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "settings/cp1251.h"

namespace zhombus {
namespace {

namespace fs = std::filesystem;

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::string Cp1251(const std::string& utf8) {
    std::string bytes;
    EXPECT_TRUE(Utf8ToCp1251(utf8, &bytes)) << utf8;
    return bytes;
}

class IniFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "ini_test.XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = (dir_ / "Vemlik.ini").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Put(const std::string& bytes) const { Put(path_, bytes); }
    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::optional<std::string> Bytes() const { return Bytes(path_); }
    static std::optional<std::string> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Read(const std::string& section = "Settings",
                     const std::string& key = "BackGround") const {
        return ReadIniValue(path_, section, key, "None");
    }
    void Write(const std::string& value) const {
        WriteIniValue(path_, "Settings", "BackGround", value);
    }
    int EntriesInDir() const {
        return static_cast<int>(std::distance(fs::directory_iterator(dir_), {}));
    }

    fs::path dir_;
    std::string path_;
};

// --- reading -------------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    std::string file;  // the settings file's bytes
    std::string section;
    std::string key;
    std::string expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class IniRead : public IniFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniRead, FindsTheValueOrTheDefault) {
    const ReadCase& c = GetParam();
    Put(c.file);
    EXPECT_EQ(Read(c.section, c.key), c.expected);
}

const std::string k300(300, 'x');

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

TEST_F(IniFile, NoFileGivesTheDefaultAndCreatesNothing) {
    EXPECT_EQ(Read(), "None");
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(ReadIniValue(path_, "Settings", "BackGround", std::string(300, 'd')),
              std::string(254, 'd'));
}

TEST_F(IniFile, SomethingOtherThanAFileGivesTheDefault) {
    fs::create_directory(path_);
    EXPECT_EQ(Read(), "None");
    fs::remove(path_);
    // A pipe with no writer would block a plain open; the read must come back at once.
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    EXPECT_EQ(Read(), "None");
}

TEST_F(IniFile, HugeFileIsReadFromItsStart) {
    Put("[Settings]\r\nBackGround=/first.bmp\r\n" + std::string(9u << 20, ';'));
    EXPECT_EQ(Read(), "/first.bmp");
}

// --- writing -------------------------------------------------------------------------------

TEST_F(IniFile, WriteCreatesTheFileWithTheSectionAndKey) {
    Write("/home/игрок/фон.bmp");
    EXPECT_EQ(Bytes(), "[Settings]\r\nBackGround=" + Cp1251("/home/игрок/фон.bmp") + "\r\n");
    EXPECT_EQ(Read(), "/home/игрок/фон.bmp");
    EXPECT_EQ(EntriesInDir(), 1);  // no temporary file left behind
}

struct WriteCase {
    const char* name;
    std::string before;
    std::string after;  // with BackGround of Settings set to "/new.gif"
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class IniWrite : public IniFile, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyTheKeysLine) {
    const WriteCase& c = GetParam();
    Put(c.before);
    Write("/new.gif");
    EXPECT_EQ(Bytes(), c.after);
    EXPECT_EQ(Read(), "/new.gif");
}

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
                  "\xEF\xBB\xBF[Settings]\nX=日本\nBackGround=/new.gif\n"}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct RoundTrip {
    const char* name;
    std::string written;
    std::string read;
};

void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << c.name;
}

class IniRoundTrip : public IniFile, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(IniRoundTrip, ReadGivesBackWhatWasWritten) {
    Put("[Settings]\r\nBackGround=/old.bmp\r\n");
    Write(GetParam().written);
    EXPECT_EQ(Read(), GetParam().read);
    const std::string bytes = *Bytes();  // still two lines
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 2);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2);
}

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
    Write("/画像/ёж.gif");
    EXPECT_EQ(Bytes(), "[Settings]\r\nBackGround=\xEF\xBB\xBF/画像/ёж.gif\r\n");
}

// Each of these must leave the file, and the folder, exactly as they were.
TEST_F(IniFile, FailedOrRefusedWritesChangeNothing) {
    // The folder can't be written, even by root: the settings file's parent is a plain file.
    const std::string blocker = (dir_ / "not-a-folder").string();
    Put(blocker, "keep");
    WriteIniValue(blocker + "/Vemlik.ini", "Settings", "BackGround", "/x.bmp");
    EXPECT_EQ(Bytes(blocker), "keep");
    EXPECT_EQ(ReadIniValue(blocker + "/Vemlik.ini", "Settings", "BackGround", "None"), "None");

    const std::string old = "[Settings]\r\nBackGround=/old.bmp\r\n";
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
        Put(r.file);
        WriteIniValue(path_, r.section, r.key, r.value);
        EXPECT_EQ(Bytes(), r.file) << r.why;
    }
    EXPECT_EQ(EntriesInDir(), 2);

    fs::remove(path_);
    fs::create_directory(path_);
    Write("/x.bmp");
    EXPECT_TRUE(fs::is_directory(path_));
}

TEST_F(IniFile, RewriteKeepsPermissionsAndSymbolicLinks) {
    const std::string real = (dir_ / "real.ini").string();
    Put(real, "[Settings]\nBackGround=/old.bmp\n");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink("real.ini", path_);
    Write("/new.bmp");
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(Bytes(real), "[Settings]\nBackGround=/new.bmp\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));
    EXPECT_EQ(EntriesInDir(), 2);
}

}  // namespace
}  // namespace zhombus
