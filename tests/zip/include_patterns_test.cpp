// Include lists: splitting, wildcards and the files they name.
#include <gtest/gtest.h>

#include "runtime/core/path.h"
#include "runtime/zip/include_patterns.h"
#include "zip_fixture.h"

namespace {

using namespace testzip;
namespace z = rt::zip;
using Patterns = std::vector<std::string>;

// A quoted part keeps its blanks and a run of blanks separates parts. An empty or blank spec, an
// unclosed quote, a wildcard in the folder part and a part with no file name are all refused.
TEST(IncludeSpec, SplitsOnBlanksOutsideQuotesAndRefusesBadSpecs) {
  EXPECT_EQ(z::splitIncludeSpec("\"/data/My Reports/*.pdf\""), Patterns{"/data/My Reports/*.pdf"});
  EXPECT_EQ(z::splitIncludeSpec("\"/data/*.tps\" ch*.txt  ver*.ini data*.ini"),
            (Patterns{"/data/*.tps", "ch*.txt", "ver*.ini", "data*.ini"}));
  for (auto bad : {"", "   ", "\"/data/*.pdf", "/da*a/x.tps", "/data/"})
    EXPECT_FALSE(z::splitIncludeSpec(bad).has_value()) << bad;
}

TEST(IncludeSpec, WildcardsMatchWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"COMPANY.TPS", "*.tps", true}, {"ch123.txt", "CH*.TXT", true}, {"a.tps.bak", "*.tps", false},
      {"data1.ini", "data?.ini", true}, {"data.ini", "data?.ini", false}, {"x", "*", true},
      {"version.ini", "ver*.ini", true}, {"aver.ini", "ver*.ini", false},
  };
  // Matching ignores case and covers the whole name: "a.tps.bak" fails "*.tps" and "aver.ini"
  // fails "ver*.ini"; '?' needs exactly one character, so "data.ini" fails "data?.ini".
  for (auto& c : cases) EXPECT_EQ(z::matchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(IncludeSpec, NamesEachFileOnceFromAbsoluteAndCurrentFolders) {
  Scratch s;
  for (auto name : {"Reports/b.PDF", "Reports/a.pdf", "Reports/c.txt", "COMPANY.TPS", "ch1.txt", "notes.txt"})
    writeFile(s.path(name), "x");
  std::string old = rt::currentFolder();
  ASSERT_TRUE(rt::setCurrentFolder(s.folder()));
  // Relative patterns are read from the current folder. COMPANY.TPS is named by both "*.tps" and
  // the absolute "*.TPS", and c.txt and notes.txt by none.
  auto files = z::expandIncludeSpec("\"" + s.folder() + "/Reports/*.pdf\" *.tps ch*.txt " + s.folder() + "/*.TPS");
  // The folder is restored before any assertion can stop the test.
  rt::setCurrentFolder(old);
  ASSERT_TRUE(files.has_value());
  std::vector<std::string> names;
  for (auto& f : *files) names.push_back(std::filesystem::path(f).filename().string());
  // Files come in pattern order, sorted within a pattern (a.pdf before b.PDF), and a file already
  // named is not repeated.
  EXPECT_EQ(names, (Patterns{"a.pdf", "b.PDF", "COMPANY.TPS", "ch1.txt"}));
}

}  // namespace
