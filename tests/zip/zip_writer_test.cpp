// Writing archives: AES-256 passwords another tool accepts, progress per
// member, abort without a partial archive, refused inputs.
#include <gtest/gtest.h>

#include <atomic>

#include "runtime/zip/zip_reader.h"
#include "runtime/zip/zip_writer.h"
#include "zip_fixture.h"

namespace {

using namespace testzip;
namespace z = rt::zip;

// Three inputs, two of them large enough for several progress reports; names keep their case in
// the archive.
class ZipWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(s.path("in/COMPANY.TPS"), std::string(200000, 'c'));
    writeFile(s.path("in/person.tps"), std::string(100000, 'p'));
    writeFile(s.path("in/ver.ini"), "[version]\nnumber=1\n");
    files = {s.path("in/COMPANY.TPS"), s.path("in/person.tps"), s.path("in/ver.ini")};
  }
  Scratch s;
  std::vector<std::string> files;
};

TEST_F(ZipWriter, PasswordArchiveOpensWithThePasswordInAnotherTool) {
  z::ZipOptions o;
  o.password = "Sup3r secret";
  std::string archive = s.path("out/backup.zip");
  std::filesystem::create_directories(s.path("out"));
  // The output folder must exist beforehand; a missing one gives ZIP_ERROR_CREATE.
  auto r = z::writeZip(archive, files, o);
  ASSERT_EQ(r.code, z::ZIP_OK) << r.text;
  EXPECT_EQ(r.members, 3);

  auto [listed, listing] = run("7zz l -slt '" + archive + "'");
  ASSERT_EQ(listed, 0) << listing;
  // The listing must name each member, mark it encrypted and show AES-256.
  for (auto name : {"Path = COMPANY.TPS", "Path = person.tps", "Path = ver.ini", "Encrypted = +", "AES-256"})
    EXPECT_NE(listing.find(name), std::string::npos) << name;
  EXPECT_EQ(run("7zz t -p'Sup3r secret' '" + archive + "'").first, 0);
  EXPECT_NE(run("7zz t -pwrong '" + archive + "'").first, 0);

  // The layer reads its own archive back with the password, too.
  auto x = z::extractZip(archive, s.path("back"), "Sup3r secret");
  ASSERT_TRUE(x.ok) << x.error;
  EXPECT_EQ(readFile(s.path("back/person.tps")), std::string(100000, 'p'));
}

TEST_F(ZipWriter, WithoutPasswordTheArchiveIsPlainDeflate) {
  std::string archive = s.path("plain.zip");
  ASSERT_EQ(z::writeZip(archive, files).code, z::ZIP_OK);
  auto [status, listing] = run("7zz l -slt '" + archive + "'");
  ASSERT_EQ(status, 0) << listing;
  // Without a password no member is encrypted and each is deflated.
  EXPECT_EQ(listing.find("Encrypted = +"), std::string::npos);
  EXPECT_NE(listing.find("Method = Deflate"), std::string::npos);
  EXPECT_EQ(run("7zz t '" + archive + "'").first, 0);
}

TEST_F(ZipWriter, ReportsEachMemberAndThePercentageUpTo100) {
  std::vector<std::string> members;
  std::vector<int> percents;
  z::ZipOptions o;
  o.onMember = [&](const std::string& m) { members.push_back(m); };
  o.onPercent = [&](int p) { percents.push_back(p); };
  ASSERT_EQ(z::writeZip(s.path("p.zip"), files, o).code, z::ZIP_OK);
  // Members are reported in input order, by file name only.
  EXPECT_EQ(members, (std::vector<std::string>{"COMPANY.TPS", "person.tps", "ver.ini"}));
  ASSERT_FALSE(percents.empty());
  // Percentages never go down, end at 100 and come more than twice for these three files.
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_EQ(percents.back(), 100);
  EXPECT_GT(percents.size(), 2u);
}

TEST_F(ZipWriter, AbortLeavesTheEarlierArchiveAndNoPartialOne) {
  std::string archive = s.path("backup.zip");
  writeFile(archive, "earlier archive");
  std::atomic<bool> abort{false};
  z::ZipOptions o;
  o.abort = &abort;
  o.onMember = [&](const std::string& m) {
    // Abort is set as the second member starts, so the write stops partway.
    if (m == "person.tps") abort = true;
  };
  auto r = z::writeZip(archive, files, o);
  EXPECT_EQ(r.code, z::ZIP_ERROR_ABORTED);
  // The earlier archive is left as it was, not replaced by a partial one.
  EXPECT_EQ(readFile(archive), "earlier archive");
  int entries = 0;
  // Only regular files are counted, so the "in" folder is ignored; a leftover work file would
  // raise the count.
  for (auto& e : std::filesystem::directory_iterator(s.folder())) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1);  // only the earlier archive
}

TEST_F(ZipWriter, RefusesNothingToAddAndTwoFilesOfOneName) {
  EXPECT_EQ(z::writeZip(s.path("a.zip"), {}).code, z::ZIP_ERROR_NO_FILES);
  writeFile(s.path("other/ver.ini"), "x");
  // Members are named by file name alone, so two files called ver.ini clash.
  EXPECT_EQ(z::writeZip(s.path("a.zip"), {s.path("in/ver.ini"), s.path("other/ver.ini")}).code,
            z::ZIP_ERROR_SAME_NAME);
  EXPECT_EQ(z::writeZip(s.path("a.zip"), {s.path("in/none.tps")}).code, z::ZIP_ERROR_READ);
  EXPECT_EQ(z::writeZip(s.path("no/such/folder/a.zip"), files).code, z::ZIP_ERROR_CREATE);
  // None of the refused writes creates the archive.
  EXPECT_FALSE(std::filesystem::exists(s.path("a.zip")));
}

}  // namespace
