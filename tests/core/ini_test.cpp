/*
 * Tests the settings-file functions: reading with defaults, writing, listing entries and sections,
 * and deleting them, in files found by name in the folder named by TESSALON_SETTINGS. The fixture
 * points that variable at a fresh temporary folder for each test and restores it afterwards, so
 * the tests touch only their own files. Files are written and read back in binary mode, so line
 * endings and leading bytes can be compared exactly. The last test writes from several threads at
 * once and checks that no update is lost.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/core/ini.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a settings folder of its own.
class Ini : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random suffix keeps repeated or parallel runs from sharing a folder.
    folder_ = fs::temp_directory_path() / ("tq_ini_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    // The old value is kept so TearDown can put it back; if there was none, TearDown removes the
    // variable instead.
    if (const char* old = std::getenv("TESSALON_SETTINGS")) saved_ = old;
    ::setenv("TESSALON_SETTINGS", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (saved_)
      ::setenv("TESSALON_SETTINGS", saved_->c_str(), 1);
    else
      ::unsetenv("TESSALON_SETTINGS");
    fs::remove_all(folder_);
  }
  void write(const std::string& name, const std::string& content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  std::string read(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  fs::path folder_;
  std::optional<std::string> saved_;
};

TEST_F(Ini, RoundTripAndDefaults) {
  // Trailing blanks of the default are trimmed as well, so it comes back as "/srv/tslnmrg".
  EXPECT_EQ(rt::getIni("preferences", "Mailmerge folder", "/srv/tslnmrg   ", "tessalon.ini"), "/srv/tslnmrg");
  EXPECT_EQ(rt::getIniNumber("preferences", "PrintFooter", 1, "tessalon.ini"), 1);
  EXPECT_FALSE(fs::exists(folder_ / "tessalon.ini"));  // reading creates nothing

  // putIni takes text or numbers; numbers are stored as their decimal text, as the file contents
  // below show.
  ASSERT_TRUE(rt::putIni("preferences", "Mailmerge folder", "/home/ann/merge", "tessalon.ini"));
  ASSERT_TRUE(rt::putIni("preferences", "PrintFooter", 0, "tessalon.ini"));
  ASSERT_TRUE(rt::putIni("install", "datapath", "/srv/data", "tessalon.ini"));
  ASSERT_TRUE(rt::putIni("Caf\xC3\xA9", "Cl\xC3\xA9", "\xE2\x82\xAC 5", "tessalon.ini"));
  // A new file gets "\n" line endings, sections appear in the order they were first written, and
  // non-ASCII bytes are stored unchanged.
  EXPECT_EQ(read("tessalon.ini"),
            "[preferences]\nMailmerge folder=/home/ann/merge\nPrintFooter=0\n"
            "[install]\ndatapath=/srv/data\n[Caf\xC3\xA9]\nCl\xC3\xA9=\xE2\x82\xAC 5\n");

  EXPECT_EQ(rt::getIni("preferences", "Mailmerge folder", "x", "tessalon.ini"), "/home/ann/merge");
  EXPECT_EQ(rt::getIniNumber("preferences", "PrintFooter", 1, "tessalon.ini"), 0);
  EXPECT_EQ(rt::getIni("Caf\xC3\xA9", "Cl\xC3\xA9", "", "tessalon.ini"), "\xE2\x82\xAC 5");
  EXPECT_EQ(rt::getIni("preferences", "HelpBubble", "1", "tessalon.ini"), "1");  // other entry
  EXPECT_EQ(rt::getIni("other", "PrintFooter", "d", "tessalon.ini"), "d");       // other section

  // Rewriting changes the line in place.
  ASSERT_TRUE(rt::putIni("preferences", "PrintFooter", 1, "tessalon.ini"));
  EXPECT_EQ(rt::getIniNumber("preferences", "PrintFooter", 0, "tessalon.ini"), 1);
  // Entries are listed in file order; rewriting PrintFooter left it in place rather than moving it
  // to the end.
  EXPECT_EQ(rt::iniEntries("preferences", "tessalon.ini"),
            (std::vector<std::string>{"Mailmerge folder", "PrintFooter"}));
}

// Names are matched without regard to case, but the spelling used when an item was first written
// stays in the file.
TEST_F(Ini, SectionsEntriesAndFileNamesIgnoreCase) {
  ASSERT_TRUE(rt::putIni("Preferences", "Support Mode", "1", "Tessalon.ini"));
  EXPECT_EQ(rt::getIni("PREFERENCES", "support mode", "0", "tessalon.INI"), "1");
  ASSERT_TRUE(rt::putIni("preferences", "SUPPORT MODE", "0", "TESSALON.ini"));
  EXPECT_EQ(read("Tessalon.ini"), "[Preferences]\nSupport Mode=0\n");  // spelling kept, one file
  // All three spellings of the file name resolved to one file, so the folder holds exactly one
  // item.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(Ini, ReadsTheWindowsRules) {
  // The lines cover each reading rule: bytes before the first line, a line outside any section, a
  // comment, a bracketed name with blanks, blanks and tabs around names and values, quotes, CRLF
  // endings, duplicates and a second copy of a section.
  write("rules.ini",
        "\xEF\xBB\xBF"
        "stray=before any section\r\n"
        "; a comment=not an entry\r\n"
        "[ Proxy ]\r\n"
        "  Host  =  proxy.local  \r\n"
        "Quoted=\"  kept blanks  \"\r\n"
        "Single='x'\r\n"
        "Half=\"x\r\n"
        "Empty=\r\n"
        "Tab=\tvalue\t\r\n"
        "Semi=a;b\r\n"
        "Dup=first\r\n"
        "Dup=second\r\n"
        "no equals sign\r\n"
        "[proxy]\r\n"
        "Host=second section\r\n"
        "Late=only here\r\n");
  // Values lose surrounding blanks and tabs and one pair of matching quotes, double or single,
  // keeping blanks inside; an unmatched quote stays in the value, and of two Dup lines the first
  // is read.
  struct Case {
    const char *section, *entry, *expected;
  } cases[] = {
      {"Proxy", "Host", "proxy.local"},
      {"Proxy", "Quoted", "  kept blanks  "},
      {"Proxy", "Single", "x"},
      {"Proxy", "Half", "\"x"},
      {"Proxy", "Empty", ""},  // present but empty: not the default
      {"Proxy", "Tab", "value"},
      {"Proxy", "Semi", "a;b"},
      {"Proxy", "Dup", "first"},
      {"Proxy", "Late", "(default)"},  // a later copy of a section is not read
      {"Proxy", "no equals sign", "(default)"},
      {"Proxy", "; a comment", "(default)"},
      {"", "stray", "(default)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::getIni(c.section, c.entry, "(default)", "rules.ini"), c.expected) << c.entry;
  // The second "[proxy]" is the same section by case, so it is listed once under its first
  // spelling and its entries are not added.
  EXPECT_EQ(rt::iniSections("rules.ini"), (std::vector<std::string>{"Proxy"}));
  EXPECT_EQ(rt::iniEntries("PROXY", "rules.ini"),
            (std::vector<std::string>{"Host", "Quoted", "Single", "Half", "Empty", "Tab", "Semi", "Dup"}));
}

TEST_F(Ini, NumbersReadAsTheirLeadingDigits) {
  // Reading takes an optional sign and the digits after trimmed blanks, stops at the first
  // non-digit, gives 0 when there are none, and clamps an overflow to LLONG_MAX; only a missing
  // entry gives the default.
  write("n.ini", "[n]\na=12\nb= -7 \nc=abc\nd=\ne=12abc\nf=+3\ng=99999999999999999999\n");
  struct Case {
    const char* entry;
    long long expected;
  } cases[] = {{"a", 12}, {"b", -7}, {"c", 0}, {"d", 0}, {"e", 12}, {"f", 3}, {"g", LLONG_MAX}, {"absent", 42}};
  for (const auto& c : cases) EXPECT_EQ(rt::getIniNumber("n", c.entry, 42, "n.ini"), c.expected) << c.entry;
}

TEST_F(Ini, WritingKeepsTheRestOfTheFile) {
  // The file has CRLF endings, leading bytes, a comment and a blank line between sections, all of
  // which must survive the writes.
  write("keep.ini",
        "\xEF\xBB\xBF; settings\r\n[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n");
  ASSERT_TRUE(rt::putIni("a", "z", "3", "keep.ini"));
  ASSERT_TRUE(rt::putIni("c", "w", "4", "keep.ini"));
  // The new entry goes right after the last entry of [a], before the blank line, and new lines
  // reuse the file's CRLF endings; the new section is added at the end.
  EXPECT_EQ(read("keep.ini"),
            "\xEF\xBB\xBF; settings\r\n[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n[c]\r\nw=4\r\n");
}

TEST_F(Ini, DeletesAndLists) {
  // [a] and [A] are one section by case, and x and X are one entry.
  write("d.ini", "[a]\nx=1\ny=2\nX=3\n[b]\nz=1\n[A]\nq=1\n");
  EXPECT_EQ(rt::iniSections("d.ini"), (std::vector<std::string>{"a", "b"}));
  // Deleting matches section and entry without regard to case, so both x=1 and X=3 go.
  ASSERT_TRUE(rt::deleteIniEntry("A", "x", "d.ini"));
  EXPECT_EQ(rt::getIni("a", "x", "gone", "d.ini"), "gone");  // every copy went
  // q from the later [A] copy is not listed, because later copies of a section are not read.
  EXPECT_EQ(rt::iniEntries("a", "d.ini"), (std::vector<std::string>{"y"}));

  // Deleting a section removes every copy of it, here both [a] and [A] with their lines.
  ASSERT_TRUE(rt::deleteIniSection("a", "d.ini"));
  EXPECT_EQ(read("d.ini"), "[b]\nz=1\n");
  EXPECT_TRUE(rt::iniEntries("a", "d.ini").empty());

  // Deleting from a missing file succeeds and creates nothing.
  EXPECT_TRUE(rt::deleteIniEntry("a", "x", "none.ini"));
  EXPECT_TRUE(rt::deleteIniSection("a", "none.ini"));
  EXPECT_FALSE(fs::exists(folder_ / "none.ini"));
  EXPECT_TRUE(rt::iniSections("none.ini").empty());
}

TEST_F(Ini, RefusesWhatCannotBeStoredAndKeepsValuesOnOneLine) {
  struct Case {
    const char *section, *entry;
  } refused[] = {{"", "e"}, {"  ", "e"}, {"s", ""}, {"s", "a=b"}, {"s]", "e"},
                 {"s\n", "e"}, {"s", "e\n"}, {"s", ";e"}, {"s", "[e"}};
  for (const auto& c : refused) EXPECT_FALSE(rt::putIni(c.section, c.entry, "v", "r.ini")) << c.entry;
  // A refused write creates no file.
  EXPECT_FALSE(fs::exists(folder_ / "r.ini"));

  // A value cannot smuggle in lines of its own.
  ASSERT_TRUE(rt::putIni("s", "e", "one\n[evil]\r\nx=1", "r.ini"));
  // Each line-break character becomes one space, so the CRLF pair leaves two spaces and the value
  // stays on one line.
  EXPECT_EQ(rt::getIni("s", "e", "", "r.ini"), "one [evil]  x=1");
  EXPECT_EQ(rt::iniSections("r.ini"), (std::vector<std::string>{"s"}));
}

TEST_F(Ini, FileNamesWithAFolderAreUsedAsGiven) {
  fs::create_directories(folder_ / "data");
  std::string path = (folder_ / "data" / "sync.ini").string();
  // A name that includes a folder is used as that path instead of being placed in the settings
  // folder; only its file-name part is matched without regard to case.
  ASSERT_TRUE(rt::putIni("Initialise", "VardoSync", "Y", path));
  EXPECT_EQ(rt::getIni("initialise", "vardosync", "N", (folder_ / "data" / "SYNC.INI").string()), "Y");
  // A plain name is placed in the settings folder, and its spelling is kept as given.
  EXPECT_EQ(rt::iniPath("tq_dct.INI"), (folder_ / "tq_dct.INI").string());
  EXPECT_EQ(rt::iniPath((folder_ / "data" / "Sync.ini").string()), path);
  // Writing does not create a missing folder, so it fails.
  EXPECT_FALSE(rt::putIni("s", "e", "v", (folder_ / "no-such-folder" / "x.ini").string()));
}

TEST_F(Ini, ConcurrentWritersLoseNothing) {
  // Eight threads each write 12 entries to one shared file under two spellings and 12 to a file of
  // their own; every value must be readable afterwards.
  constexpr int kThreads = 8, kEntries = 12;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kEntries; ++i) {
        std::string entry = "t" + std::to_string(t) + "e" + std::to_string(i);
        // Two spellings of one file share its lock.
        rt::putIni("section" + std::to_string(i % 3), entry, i, (t % 2) ? "shared.ini" : "SHARED.ini");
        rt::putIni("own", "e" + std::to_string(i), i, "own" + std::to_string(t) + ".ini");
      }
    });
  for (auto& thread : threads) thread.join();

  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kEntries; ++i) {
      std::string entry = "t" + std::to_string(t) + "e" + std::to_string(i);
      // i % 3 spreads the entries over three sections, so writers add to different sections of one
      // file at the same time.
      EXPECT_EQ(rt::getIniNumber("section" + std::to_string(i % 3), entry, -1, "shared.ini"), i) << entry;
      EXPECT_EQ(rt::getIniNumber("own", "e" + std::to_string(i), -1, "own" + std::to_string(t) + ".ini"), i);
    }
  // Only the files themselves are left: no half-written temporary files.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), kThreads + 1);
}

}  // namespace
