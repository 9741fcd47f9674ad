// Extraction never writes outside its folder.
#include <gtest/gtest.h>

#include "runtime/zip/zip_reader.h"
#include "zip_fixture.h"

namespace {

using namespace testzip;
namespace z = rt::zip;

TEST(ZipMemberNames, OnlyNamesInsideTheFolderAreSafe) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {
      {"a.txt", true},         {"sub/a.txt", true},      {"sub/", true},          {"a..b.txt", true},
      {"../a.txt", false},     {"sub/../../a.txt", false}, {"/etc/passwd", false}, {"..\\a.txt", false},
      {"C:/Windows/a", false}, {"", false},              {"..", false},
  };
  // A name is safe only if it stays inside the folder: ".." as a whole part, a leading slash, a
  // backslash path or a drive letter escapes, and an empty name or ".." alone is refused;
  // "a..b.txt" is fine.
  for (auto& c : cases) EXPECT_EQ(z::safeMemberName(c.name), c.safe) << c.name;
}

TEST(ZipExtract, RefusesEscapingMembersAndExtractsTheRest) {
  Scratch s;
  std::string archive = s.path("evil.zip");
  writeRawZip(archive, {{"good.txt", "good"},
                        {"../escaped.txt", "bad"},
                        {"sub/deeper.txt", "deep"},
                        {"/tmp/absolute.txt", "bad"},
                        {"link/owned.txt", "bad"}});
  // A link inside the target folder that points out of it.
  std::filesystem::create_directories(s.path("target"));
  std::filesystem::create_directories(s.path("outside"));
  // A link inside the target leads outside, so "link/owned.txt" would escape although its name
  // looks safe.
  std::filesystem::create_directory_symlink(s.path("outside"), s.path("target/link"));

  auto r = z::extractZip(archive, s.path("target"));
  // Any refused member makes ok false, but the other members are still extracted.
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.extracted, (std::vector<std::string>{"good.txt", "sub/deeper.txt"}));
  EXPECT_EQ(r.refused, (std::vector<std::string>{"../escaped.txt", "/tmp/absolute.txt", "link/owned.txt"}));
  EXPECT_EQ(readFile(s.path("target/good.txt")), "good");
  EXPECT_EQ(readFile(s.path("target/sub/deeper.txt")), "deep");
  EXPECT_FALSE(std::filesystem::exists(s.path("escaped.txt")));
  EXPECT_FALSE(std::filesystem::exists(s.path("outside/owned.txt")));
  // Listing is not filtered; all five members are shown.
  EXPECT_EQ(z::listZip(archive).size(), 5u);
}

// Nothing is made outside the folder before the check, and a member that
// runs through a file, or lands on a folder, is refused on its own.
TEST(ZipExtract, MakesNothingThroughALinkAndRefusesBlockedMembersAlone) {
  Scratch s;
  std::string archive = s.path("mixed.zip");
  writeRawZip(archive, {{"link/made/deep.txt", "bad"},
                        {"link/made/", ""},
                        {"plain.txt", "plain"},
                        {"plain.txt/inner.txt", "bad"},
                        {"folder/", ""},
                        {"folder", "bad"},
                        {"inner/link", "bad"},
                        {"after.txt", "after"}});
  std::filesystem::create_directories(s.path("target/inner"));
  std::filesystem::create_directories(s.path("outside"));
  std::filesystem::create_directory_symlink(s.path("outside"), s.path("target/link"));
  writeFile(s.path("victim.txt"), "precious");
  std::filesystem::create_symlink(s.path("victim.txt"), s.path("target/inner/link"));

  // Refused members are listed in archive order; nothing is made under the link,
  // plain.txt/inner.txt would pass through a file, "folder" would land on the folder made just
  // before, and inner/link would write through a link to victim.txt.
  auto r = z::extractZip(archive, s.path("target"));
  EXPECT_FALSE(r.ok);
  // Refusals are not errors, so error stays empty.
  EXPECT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.extracted, (std::vector<std::string>{"plain.txt", "after.txt"}));
  EXPECT_EQ(r.refused, (std::vector<std::string>{"link/made/deep.txt", "link/made/", "plain.txt/inner.txt", "folder",
                                                 "inner/link"}));
  EXPECT_TRUE(std::filesystem::is_empty(s.path("outside")));
  EXPECT_EQ(readFile(s.path("victim.txt")), "precious");
  EXPECT_EQ(readFile(s.path("target/plain.txt")), "plain");
  EXPECT_EQ(readFile(s.path("target/after.txt")), "after");
  EXPECT_TRUE(std::filesystem::is_directory(s.path("target/folder")));
}

// Members that declare more than the disk holds are refused before anything
// is made; one that gives more than it declared is stopped and leaves nothing.
TEST(ZipExtract, SizesAreJudgedByWhatTheMembersDeclare) {
  Scratch s;
  const std::string huge = s.path("huge.zip");
  writeRawZip(huge, {{"company.tps", "small"},
                     {"sub/bomb.tps", "tiny", uint64_t(1) << 50}});  // a petabyte
  // The declared sizes are summed and rounded up to whole MB: 2^50 bytes is 1073741824 MB, plus
  // the 5 bytes of company.tps gives 1073741825.
  auto r = z::extractZip(huge, s.path("target/inner"));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("The archive's files need 1073741825 MB, but only"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find(" are free on the disk of " + s.folder() + "."), std::string::npos) << r.error;
  EXPECT_TRUE(r.extracted.empty());
  // The check comes before any folder is made, so even target is absent.
  EXPECT_FALSE(std::filesystem::exists(s.path("target"))) << "nothing is made";
  // Many members of 4 GB each pass the free space together.
  std::vector<RawMember> many;
  // 0xFFFFFFFE fits the 32-bit fields, yet 4000 of them add up to 17179869176000 bytes, which
  // rounds up to 16384000 MB; the sum must be taken in 64 bits.
  for (int i = 0; i < 4000; ++i) many.push_back({"m" + std::to_string(i), "x", uint64_t(0xFFFFFFFEu)});
  writeRawZip(s.path("many.zip"), many);
  r = z::extractZip(s.path("many.zip"), s.path("target"));
  EXPECT_NE(r.error.find("The archive's files need 16384000 MB"), std::string::npos) << r.error;
  EXPECT_FALSE(std::filesystem::exists(s.path("target")));

  // Declared 4 bytes, gives 70,000.
  const std::string liar = s.path("liar.zip");
  writeRawZip(liar, {{"first.txt", "first"},
                     {"liar.txt", std::string(70000, 'z'), uint64_t(4)},
                     {"after.txt", "after"}});
  // The member claiming 4 bytes is stopped once it gives more; first.txt stays, after.txt is never
  // reached and the partial file is removed.
  r = z::extractZip(liar, s.path("target"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Cannot write liar.txt: it holds more than the 4 bytes it declares");
  EXPECT_EQ(r.extracted, (std::vector<std::string>{"first.txt"}));
  for (const auto& f : std::filesystem::directory_iterator(s.path("target")))
    EXPECT_EQ(f.path().filename(), "first.txt") << "no work file is left";
}

}  // namespace
