// The synchronisation with the other software: the wait for its company file
// on a clock of the test's own, the outside program, the pending SyncIn files,
// the full synchronisation in sync.ini, and the hand-back to the starter.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../rules/rules_fixture.h"
#include "dictionary/tables/company.h"
#include "import/full_sync.h"
#include "import/import_columns.h"
#include "import/import_program.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/ini.h"
#include "tests/support/file_event.h"

namespace {

namespace fs = std::filesystem;

// A clock that moves only when the wait pauses; `onPause` runs at each pause.
struct FakeClock {
  // Time is in hundredths of a second, the unit that hundredths() reports.
  int64_t now = 1000;
  int pauses = 0;
  std::function<void(FakeClock&)> onPause;
  // The returned clock captures this object by pointer, so it must not outlive the FakeClock.
  imp::WaitClock clock() {
    imp::WaitClock c;
    c.hundredths = [this] { return now; };
    c.pause = [this](int ms) {
      ++pauses;
      // Converts milliseconds to hundredths; for example, a 1000 ms pause adds 100.
      now += ms / 10;
      if (onPause) onPause(*this);
    };
    return c;
  }
};

std::string companiesFile(std::initializer_list<const char*> names) {
  std::string text;
  for (std::size_t i = 0; i < imp::kCompanyColumns.size(); ++i)
    text += (i ? "," : "") + std::string(imp::kCompanyColumns[i].heading);
  text += "\r\n";
  for (const char* n : names) {
    const std::string row = n;
    // Pads each row with commas to 89 separators, or 90 cells. For example, "Kept Out Ltd,,,,4"
    // has 4 commas and gains 85, leaving "4" in the fifth cell.
    text += row + std::string(89 - std::count(row.begin(), row.end(), ','), ',') + "\r\n";
  }
  return text;
}

class Sync : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // The trailing separator matters: companyFile() appends the file name straight onto source_.
    source_ = folder() + "/source/";
    fs::create_directories(source_);
  }
  std::string companyFile() const { return source_ + imp::kCompanyFileName; }
  std::string source_;
};

TEST_F(Sync, TheWaitEndsWhenTheFileIsFreeOrAfterTheTimeOut) {
  // Written three seconds after the program ended: waited for.
  FakeClock late;
  late.onPause = [&](FakeClock& c) {
    // The file appears only at the third pause, so the wait must succeed after exactly three
    // pauses.
    if (c.pauses == 3) std::ofstream(companyFile()) << "x";
  };
  EXPECT_TRUE(imp::waitForCompanyFile(companyFile(), 30, late.clock()));
  EXPECT_EQ(late.pauses, 3);

  // Kept locked by its writer for ten seconds with a time-out of 5: given up after five.
  const int fd = ::open(companyFile().c_str(), O_RDWR);
  // The open succeeds only because the first case wrote the file, since O_CREAT is not given.
  ASSERT_GE(fd, 0);
  // While this exclusive lock is held, the wait must treat the file as not yet free.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  FakeClock locked;
  EXPECT_FALSE(imp::waitForCompanyFile(companyFile(), 5, locked.clock()));
  // The test expects six pauses before a five-second time-out gives up.
  EXPECT_EQ(locked.pauses, 6);

  // Midnight passes: the clock reads less than the noted time and the time-out starts again.
  FakeClock midnight;
  // 8640000 hundredths make 24 hours, so this start lies one second before midnight.
  midnight.now = 8639900;
  midnight.onPause = [](FakeClock& c) {
    if (c.now >= 8640000) c.now -= 8640000;
  };
  EXPECT_FALSE(imp::waitForCompanyFile(companyFile(), 5, midnight.clock()));
  // More than six pauses show that the time-out restarted after the clock wrapped instead of
  // ending at once.
  EXPECT_GT(midnight.pauses, 6);
  ::close(fd);
  FakeClock freed;
  EXPECT_TRUE(imp::waitForCompanyFile(companyFile(), 5, freed.clock()));
  // Once the lock is released, the wait succeeds without a single pause.
  EXPECT_EQ(freed.pauses, 0);
}

TEST_F(Sync, TheOutsideProgramGetsTheSourceFolderAndWritesTheFile) {
  std::ofstream(source_ + "standin.csv") << companiesFile({"Outside Ltd"});
  FakeClock clock;
  // The folder is passed without a trailing separator, but the argument check below expects one,
  // so RunOutsideProgram adds it.
  EXPECT_EQ(imp::RunOutsideProgram(IMPORT_OUTSIDE_STANDIN, folder() + "/source", 30, clock.clock()),
            imp::OutsideProgram::Ready);
  std::ifstream args(source_ + "standin_args.txt");
  std::string first;
  std::getline(args, first);
  EXPECT_EQ(first, source_);  // one argument: the folder with its trailing separator
  EXPECT_TRUE(fs::exists(companyFile()));

  EXPECT_EQ(imp::RunOutsideProgram(folder() + "/missing", source_, 30, clock.clock()), imp::OutsideProgram::NotFound);
  fs::remove(companyFile());
  fs::remove(source_ + "standin.csv");
  EXPECT_EQ(imp::RunOutsideProgram(IMPORT_OUTSIDE_STANDIN, source_, 5, clock.clock()),
            imp::OutsideProgram::NoCompanyFile);
}

TEST_F(Sync, PendingSyncInFilesAreDeletedOthersStay) {
  const std::string syncIn = folder() + "/SyncIn";
  fs::create_directories(syncIn);
  for (const char* name : {"notes.csv", "A1_per.csv", "B2_COM.CSV", "keep_com.txt", "C3_Per.Csv"})
    std::ofstream(syncIn + "/" + name) << "x";
  // Of the five names, the three ending in _per.csv or _com.csv, in differing case, are deleted;
  // notes.csv and keep_com.txt stay.
  imp::DeleteSyncInFiles(syncIn);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(syncIn)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"keep_com.txt", "notes.csv"}));
  // A missing folder must neither fail nor throw.
  imp::DeleteSyncInFiles(folder() + "/no such folder");  // nothing to do, no failure
}

TEST_F(Sync, AFullSyncIsRecordedOnlyWhenItsFilesWereImported) {
  hold({&COMPANY});
  addCompany(4, "Kept Out Ltd", "4");
  COMPANY.clear();
  COM.COMPANYID = 4;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  // Marks company 4 as excluded from incoming synchronisation, which the last stage checks.
  COM.NOSYNCIN = 1;
  ASSERT_EQ(COMPANY.put(), 0);
  imp::ImportOptions options;
  options.source = source_;
  options.fullSync = true;
  const std::string ini = folder() + "/sync.ini";
  auto runner = [](const imp::ImportFiles& f, const imp::ImportRunOptions& o) { return imp::ImportCSVs(f, o); };

  // No company file: started, never completed, nothing imported.
  imp::FullSyncResult r = imp::RunFullSync(options, folder(), runner);
  // The run counts as started: sync.ini already says a full sync is required, but no completion is
  // recorded.
  EXPECT_FALSE(r.filesRead);
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(rt::getIni("3rdParty", "FullSyncRequiredByVARDO", "", ini), "Y");
  EXPECT_EQ(rt::getIni("3rdParty", "DateLastFullSync", "x", ini), "");
  EXPECT_NE(r.problem.find("cannot be read"), std::string::npos) << r.problem;

  // A broken file: nothing imported, and the problem names its line and column.
  std::ofstream(companyFile(), std::ios::binary) << companiesFile({"Synced Ltd", "\"Broken Ltd"});
  r = imp::RunFullSync(options, folder(), runner);
  EXPECT_FALSE(r.filesRead);
  EXPECT_FALSE(r.completed);
  EXPECT_NE(r.problem.find("line 3"), std::string::npos) << r.problem;
  EXPECT_NE(r.problem.find("column A"), std::string::npos) << r.problem;

  std::ofstream(companyFile(), std::ios::binary) << companiesFile({"Synced Ltd", "Kept Out Ltd,,,,4"});
  r = imp::RunFullSync(options, folder(), runner);
  ASSERT_TRUE(r.completed);
  // Only "Synced Ltd" counts as added. The excluded company 4 is neither added nor updated,
  // although its row is in the file.
  EXPECT_EQ(r.run.counters.companiesAdded, 1);
  EXPECT_EQ(r.run.counters.companiesUpdated, 0);
  COMPANY.clear();
  COM.NAME = "Synced Ltd";
  ASSERT_EQ(COMPANY.get(COM.NAMEKEY), 0);
  EXPECT_EQ(COM.IMPORTEDFROM3RDPARTY, 1);
  COM.COMPANYID = 4;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  EXPECT_TRUE(COM.NOTES.view().empty());  // excluded from incoming synchronisation: untouched
  EXPECT_EQ(rt::getIni("3rdParty", "FullSyncRequiredByVARDO", "", ini), "N");
  const std::string date = rt::getIni("3rdParty", "DateLastFullSync", "", ini);
  const std::string time = rt::getIni("3rdParty", "TimeLastFullSync", "", ini);
  // The date and time are checked only for length: 10 and 8 characters.
  EXPECT_EQ(date.size(), 10u) << date;
  EXPECT_EQ(time.size(), 8u) << time;
  // A completed sync removes the company file it imported.
  EXPECT_FALSE(fs::exists(companyFile()));
}

TEST_F(Sync, TheStarterIsStartedAgainOnlyFromTheProgramFolder) {
  const std::string programs = folder() + "/programs";
  fs::create_directories(programs);
  std::ofstream(programs + "/tessalon") << "x";
  std::ofstream(folder() + "/elsewhere") << "x";
  // Accepted because the program lies in the programs folder; the words after it become the
  // arguments.
  const imp::ChainStart ok = imp::chainStart(programs + "/tessalon /tab2", programs);
  EXPECT_EQ(ok.refusal, "");
  EXPECT_EQ(ok.arguments, (std::vector<std::string>{"/tab2"}));
  for (const std::string& value :
       {folder() + "/elsewhere", programs + "/../elsewhere", std::string("tessalon"), programs + "/missing"})
    EXPECT_NE(imp::chainStart(value, programs).refusal, "") << value;
  EXPECT_NE(imp::chainStart(programs + "/tessalon", "").refusal, "");
}

}  // namespace

namespace {

TEST_F(Sync, AnUnattendedFullSyncRunsTheOutsideProgramAndHandsBack) {
  const std::string programs = folder() + "/programs";
  const std::string back = folder() + "/back/";
  fs::create_directories(programs);
  fs::create_directories(back);
  fs::copy_file(IMPORT_OUTSIDE_STANDIN, programs + "/tessalon");
  const std::string data = folder() + "/data";  // the current folder, where the program starts
  rt::putIni("install", "datapath", data, "tessalon.ini");
  rt::putIni("install", "progpath", programs, "tessalon.ini");
  std::ofstream(source_ + "standin.csv") << companiesFile({"Outside Ltd"});
  fs::create_directories(data + "/SyncIn");
  std::ofstream(data + "/SyncIn/early_COM.CSV") << "an incremental file older than the full sync";
  rt::setCommandLine(std::vector<std::string>{"ImportToVARDO", "source=" + source_,
                                              std::string("thirdpartyexe=") + IMPORT_OUTSIDE_STANDIN, "/fullsync",
                                              "CHAIN=" + programs + "/tessalon " + back});
  FakeClock clock;
  // The pending SyncIn file predates the full sync, so it must be gone. The flag must then read N,
  // and the company file must be removed once imported.
  EXPECT_EQ(imp::RunImportProgram(clock.clock()), 0);
  EXPECT_FALSE(fs::exists(data + "/SyncIn/early_COM.CSV"));
  EXPECT_EQ(rt::getIni("3rdParty", "FullSyncRequiredByVARDO", "", data + "/sync.ini"), "N");
  EXPECT_FALSE(fs::exists(companyFile()));
  {
    // The table is held only within this block, just long enough for the lookup.
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.NAME = "Outside Ltd";
    EXPECT_EQ(COMPANY.get(COM.NAMEKEY), 0);
  }
  ASSERT_TRUE(fileAppears(back + "standin_args.txt"));  // the starter, started again: another process
}

}  // namespace
