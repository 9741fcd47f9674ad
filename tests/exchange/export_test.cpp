// The export of one company to an exchange folder: the files it writes, the
// PDF copies, what a second export leaves, and the failures that stop it.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include <filesystem>

#include "dictionary/tables/exchange/xcompany.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/exchange/xevents.h"
#include "exchange/exchange_files.h"
#include "exchange/export_place.h"
#include "exchange/export_run.h"
#include "exchange/import_folder.h"
#include "exchange_fixture.h"
#include "main/process/records_process.h"
#include "runtime/storage/open_protocol.h"
#include "tests/support/small_disk.h"

namespace fs = std::filesystem;
using tq::exchange::exportCompanyRecord;
using tq::exchange::ExportOptions;

namespace {

const ExportOptions kAll{true, true, true};

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(ExchangeTest, FixtureCompanyGivesTheExpectedFolder) {
  addFixture();
  auto r = exportCompanyRecord(7, out(), kAll);
  ASSERT_TRUE(r.complete) << r.problem;
  EXPECT_EQ(r.documents, 2);
  // Every exchange file is compared byte for byte with its expected copy
  // (TQ_EXCHANGE_REWRITE_EXPECTED=1 writes them anew after a deliberate change).
  const bool rewrite = std::getenv("TQ_EXCHANGE_REWRITE_EXPECTED") != nullptr;
  for (const auto& f : tq::exchange::exchangeFiles()) {
    SCOPED_TRACE(f.fileName);
    if (rewrite) write(std::string(TQ_EXCHANGE_EXPECTED) + "/" + f.fileName, read(out() + f.fileName));
    ASSERT_TRUE(fs::exists(out() + f.fileName));
    EXPECT_EQ(read(out() + f.fileName), read(std::string(TQ_EXCHANGE_EXPECTED) + "/" + f.fileName));
    struct stat st {};
    ASSERT_EQ(::stat((out() + f.fileName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  EXPECT_EQ(filesIn(out() + "tslnpdf"), std::vector<std::string>{"report1.pdf"});
  EXPECT_EQ(filesIn(out() + "tslnscan"), std::vector<std::string>{"00000123.pdf"});
  EXPECT_EQ(read(out() + "memarts.pdf"), "%PDF memarts");
  EXPECT_EQ(read(out() + "certinc.pdf"), "%PDF certinc");
  EXPECT_EQ(exportedMark(7), 1);
  EXPECT_EQ(exportedMark(8), 0);
}

TEST_F(ExchangeTest, ExchangeFilesReadBackAsWritten) {
  addFixture();
  ASSERT_TRUE(exportCompanyRecord(7, out(), kAll).complete);
  tq::exchange::setExchangeFolder(out());
  {
    rt::TableUse use(XCOMPANY);
    XCOMPANY.set();
    ASSERT_EQ(XCOMPANY.next(), 0);
    EXPECT_EQ(XCOM.ADD1, "1, High Street");
    EXPECT_EQ(XCOM.CORRESPADDRESS, "c/o Agent\r\n2 Low Road");
    EXPECT_EQ(XCOM.NOTES, "Said \"yes\", twice");
    EXPECT_EQ(XCOM.PASSWORD, "secret");
    EXPECT_EQ(XCOMPANY.next(), rt::kRecordNotAvailable);
  }
  rt::TableUse use(XEVENTS);
  XEVENTS.set();
  ASSERT_EQ(XEVENTS.next(), 0);
  EXPECT_EQ(XEVE.NOTE.clip(), std::string(3990, 'n') + "0123456789");
  EXPECT_EQ(XEVE.TIME, "14:05:09");
}

TEST_F(ExchangeTest, SecondExportLeavesOnlyTheSecondCompany) {
  addFixture();
  write(out() + "tslnpdf/placed-by-user.pdf", "x");
  ASSERT_TRUE(exportCompanyRecord(7, out(), kAll).complete);
  auto r = exportCompanyRecord(8, out(), ExportOptions{false, true, true});
  ASSERT_TRUE(r.complete) << r.problem;
  EXPECT_EQ(r.documents, 1);
  EXPECT_EQ(read(out() + "company.exp").find("Acme"), std::string::npos);
  EXPECT_NE(read(out() + "company.exp").find("Second Co Ltd"), std::string::npos);
  EXPECT_NE(read(out() + "events.exp").find("Second company's event"), std::string::npos);
  for (const char* f : {"minutes.exp", "mortgage.exp", "debentur.exp", "filingac.exp"})
    EXPECT_EQ(read(out() + f), "") << f;
  EXPECT_EQ(filesIn(out() + "tslnpdf"), std::vector<std::string>{"report2.pdf"});
  EXPECT_EQ(filesIn(out() + "tslnscan"), std::vector<std::string>{"00000125.pdf"});
  // No copy over them this time: the first company's copies stay.
  EXPECT_EQ(read(out() + "memarts.pdf"), "%PDF memarts");

  // Without the options the sub-folders are still emptied.
  ASSERT_TRUE(exportCompanyRecord(8, out(), ExportOptions{}).complete);
  EXPECT_TRUE(filesIn(out() + "tslnpdf").empty());
  EXPECT_TRUE(filesIn(out() + "tslnscan").empty());
  EXPECT_EQ(read(out() + "document.exp"), "");
  EXPECT_EQ(read(out() + "doctype.exp"), "");
}

// No company chosen: every file is emptied and only the presenters travel,
// even where rows stand under the identifier 0.
TEST_F(ExchangeTest, NoCompanyLeavesOnlyThePresenters) {
  addFixture();
  {
    rt::TableUse use(EVENTS);
    EVENTS.clear();
    EVE.EVENTID = 50;
    EVE.COMPANYID = 0;
    EVE.DESCRIPTION = "Stray event";
    ASSERT_EQ(EVENTS.add(), 0);
  }
  ASSERT_TRUE(exportCompanyRecord(7, out(), kAll).complete);
  auto r = exportCompanyRecord(0, out(), kAll);
  ASSERT_TRUE(r.complete) << r.problem;
  for (const auto& f : tq::exchange::exchangeFiles()) {
    if (std::string(f.fileName) == "presente.exp" || std::string(f.fileName) == "doctype.exp") continue;
    EXPECT_EQ(read(out() + f.fileName), "") << f.fileName;
  }
  EXPECT_NE(read(out() + "presente.exp"), "");
  EXPECT_EQ(exportedMark(7), 1);
}

TEST_F(ExchangeTest, FolderThatCannotBeWrittenStopsBeforeAnything) {
  addFixture();
  struct Case {
    const char* name;
    std::string folder;
  };
  fs::create_directories(out() + "locked");
  fs::permissions(out() + "locked", fs::perms::owner_read | fs::perms::owner_exec);
  bool rootUser = ::geteuid() == 0;
  for (const Case& c : {Case{"missing", out() + "no/such/folder"}, Case{"read-only", out() + "locked"}}) {
    if (rootUser && std::string(c.name) == "read-only") continue;  // root writes anywhere
    SCOPED_TRACE(c.name);
    auto r = exportCompanyRecord(7, c.folder, kAll);
    EXPECT_FALSE(r.complete);
    EXPECT_NE(r.problem.find(c.folder), std::string::npos) << r.problem;
    EXPECT_FALSE(fs::exists(c.folder + "/company.exp"));
    EXPECT_EQ(exportedMark(7), 0);
  }
}

// The exchange folder's files as they stand, name by name.
std::map<std::string, std::string> folderContents(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[fs::relative(e.path(), folder).string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

// The work folder the export in progress writes into.
std::string workFolderIn(const std::string& folder) {
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().rfind(tq::exchange::kExportWorkLead, 0) == 0) return e.path().string() + "/";
  return {};
}

tq::exchange::ExportScreen whileMembers(std::function<void()> spoil) {
  tq::exchange::ExportScreen screen;
  screen.records = [spoil](const tq::RecordsProcess& p, rt::Table& t, bool started, const std::function<void()>& each) {
    if (p.text == "Exporting Members") spoil();
    tq::exchange::runRecordsStraight(p, t, started, each);
  };
  return screen;
}

// A file that cannot be written halfway through the export stops it with its
// name; the folder keeps the earlier export as it was and the company keeps
// its mark. The files are spoilt while the members are read, before the
// events export reaches them.
TEST_F(ExchangeTest, FileUnwritableMidwayStopsTheExportAndLeavesTheFolderAsItWas) {
  addFixture();
  ASSERT_TRUE(exportCompanyRecord(8, out(), kAll).complete);
  const auto before = folderContents(out());
  std::string spoilt;
  auto r = exportCompanyRecord(7, out(), kAll, whileMembers([&] {
                                 spoilt = workFolderIn(out()) + "events.exp";
                                 fs::remove(spoilt);
                                 fs::create_directory(spoilt);  // a folder where the file should be
                               }));
  EXPECT_FALSE(r.complete);
  EXPECT_NE(r.problem.find("events.exp"), std::string::npos) << r.problem;
  EXPECT_EQ(folderContents(out()), before);
  EXPECT_EQ(workFolderIn(out()), "") << "no work folder left";
  EXPECT_EQ(exportedMark(7), 0);

  // A PDF that cannot be copied stops it the same way.
  r = exportCompanyRecord(7, out(), kAll, whileMembers([&] {
                            const std::string pdfs = workFolderIn(out()) + "tslnpdf";
                            fs::remove_all(pdfs);
                            fs::create_directories(pdfs + "/report1.pdf");
                          }));
  EXPECT_FALSE(r.complete);
  EXPECT_NE(r.problem.find("report1.pdf"), std::string::npos) << r.problem;
  EXPECT_EQ(folderContents(out()), before);
  EXPECT_EQ(exportedMark(7), 0);
}

// A disk that fills up stops the export with a clear error; the earlier
// export in the folder stays whole and still imports.
TEST_F(ExchangeTest, AFullDiskStopsTheExportAndLeavesTheEarlierOneWhole) {
  SmallDisk disk(512);
  if (!disk.ok()) GTEST_SKIP() << disk.why();
  addFixture();
  const std::string folder = disk.folder() + "/";
  ASSERT_TRUE(exportCompanyRecord(8, folder, ExportOptions{}).complete);
  const auto before = folderContents(folder);
  disk.fillLeaving(4096);
  {
    rt::TableUse use(EVENTS);  // a long note, so the events do not fit
    EVENTS.clear();
    EVE.EVENTID = 60;
    EVE.COMPANYID = 7;
    EVE.NOTE = std::string(3000, 'n');
    for (int i = 0; i < 3; ++i, ++EVE.EVENTID) ASSERT_EQ(EVENTS.add(), 0);
  }
  auto r = exportCompanyRecord(7, folder, kAll);
  EXPECT_FALSE(r.complete);
  EXPECT_TRUE(r.problem.find("Disk Full") != std::string::npos || r.problem.find("disk is full") != std::string::npos)
      << r.problem;
  EXPECT_EQ(exportedMark(7), 0);
  fs::remove(folder + ".filler");
  EXPECT_EQ(folderContents(folder), before) << "the earlier export as it was";
  EXPECT_EQ(workFolderIn(folder), "");
  std::string problem;
  tq::exchange::ImportFolder read;
  EXPECT_TRUE(tq::exchange::readImportFolder(folder, read, problem)) << problem;
}

// Links planted in the exchange folder are never written through nor emptied:
// what they point at stays as it was.
TEST_F(ExchangeTest, LinksInTheFolderAreReplacedNotFollowed) {
  addFixture();
  const std::string elsewhere = out() + "../elsewhere/";
  write(elsewhere + "keep.pdf", "mine");
  write(elsewhere + "company.exp", "someone else's file");
  fs::create_directory_symlink(elsewhere, out() + "tslnpdf");
  fs::create_symlink(elsewhere + "company.exp", out() + "company.exp");
  ASSERT_TRUE(exportCompanyRecord(7, out(), kAll).complete);
  EXPECT_EQ(read(elsewhere + "keep.pdf"), "mine");
  EXPECT_EQ(read(elsewhere + "company.exp"), "someone else's file");
  EXPECT_EQ(filesIn(elsewhere), (std::vector<std::string>{"company.exp", "keep.pdf"}));
  EXPECT_FALSE(fs::is_symlink(out() + "tslnpdf"));
  EXPECT_FALSE(fs::is_symlink(out() + "company.exp"));
  EXPECT_EQ(filesIn(out() + "tslnpdf"), std::vector<std::string>{"report1.pdf"});
  EXPECT_NE(read(out() + "company.exp").find("Acme"), std::string::npos);
}

// A work folder left by an export that was killed goes with the next export.
TEST_F(ExchangeTest, AKilledExportsWorkFolderGoesWithTheNext) {
  addFixture();
  write(out() + tq::exchange::kExportWorkLead + "abc123/company.exp", "half");
  ASSERT_TRUE(exportCompanyRecord(7, out(), kAll).complete);
  EXPECT_EQ(workFolderIn(out()), "");
}

}  // namespace
