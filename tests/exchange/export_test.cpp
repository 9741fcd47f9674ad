// The export of one company to an exchange folder: the files it writes, the
// PDF copies, what a second export leaves, and the failures that stop it.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include <filesystem>

#include "dictionary/tables/exchange/xcompany.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/exchange/xevents.h"
#include "exchange/exchange_files.h"
#include "exchange/export_run.h"
#include "exchange_fixture.h"
#include "main/process/records_process.h"
#include "runtime/storage/open_protocol.h"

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

// A file that cannot be written halfway through the export stops it with its
// name; the company keeps its mark as it was. The files are spoilt while the
// members are read, before the events export reaches them.
TEST_F(ExchangeTest, FileUnwritableMidwayStopsTheExport) {
  addFixture();
  const std::string eventsFile = out() + "events.exp";
  auto whileMembers = [](std::function<void()> spoil) {
    tq::exchange::ExportScreen screen;
    screen.records = [spoil](const tq::RecordsProcess& p, rt::Table& t, bool started,
                             const std::function<void()>& each) {
      if (p.text == "Exporting Members") spoil();
      tq::exchange::runRecordsStraight(p, t, started, each);
    };
    return screen;
  };
  auto r = exportCompanyRecord(7, out(), kAll, whileMembers([&] {
                                 fs::remove(eventsFile);
                                 fs::create_directory(eventsFile);  // a folder where the file should be
                               }));
  EXPECT_FALSE(r.complete);
  EXPECT_NE(r.problem.find(eventsFile), std::string::npos) << r.problem;
  EXPECT_TRUE(fs::exists(out() + "company.exp"));
  EXPECT_FALSE(fs::exists(out() + "minutes.exp"));
  EXPECT_EQ(exportedMark(7), 0);

  // A PDF that cannot be copied stops it the same way.
  fs::remove(eventsFile);
  r = exportCompanyRecord(7, out(), kAll, whileMembers([&] {
                            fs::remove_all(out() + "tslnpdf");
                            fs::create_directories(out() + "tslnpdf/report1.pdf");
                          }));
  EXPECT_FALSE(r.complete);
  EXPECT_NE(r.problem.find("report1.pdf"), std::string::npos) << r.problem;
  EXPECT_EQ(exportedMark(7), 0);
}

}  // namespace
