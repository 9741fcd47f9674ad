// A conversion is all or nothing: a failed write puts every data file back as
// it was, an interrupted run is put back at the next start, and the repair
// windows rebuild and check every data file.
#include "tests/convert/conversion_fixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "convert/repair_windows.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/settings/data_version.h"
#include "runtime/storage/folder_backup.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/ui/clipboard.h"
#include "tests/support/file_event.h"

using rt::ui::TestDriver;

namespace convert_test {

namespace {

using ConversionSafety = ConversionFixture;

void fillFolder() {
  rt::TableUse c(COMPANY);
  for (int id = 1; id <= 3; ++id) {
    COMPANY.clear();
    COM.COMPANYID = id;
    COM.NAME = "Company " + std::to_string(id);
    ASSERT_EQ(COMPANY.add(), 0);
  }
  rt::TableUse p(PERSON);
  for (int id = 1; id <= 3; ++id) {
    PERSON.clear();
    PER.PERSONID = id;
    PER.SURNAME = "Person";
    ASSERT_EQ(PERSON.add(), 0);
  }
}

int historyRecords() {
  rt::TableUse use(DATA_VERSION);
  return DATA_VERSION.records();
}

// Runs "convert /install" that is to fail: its exit code; the text of the
// "Data Conversion Failed" message goes to `text`.
int convertFailing(std::string& text) {
  TestDriver d;
  rt::setCommandLine({"convert", "/install"});
  static int rc;
  int t = rt::start([](const rt::ThreadParameters&) { rc = tq::convert::ConvertData(); });
  for (int i = 0; i < 10000 && !rt::waitThread(t, std::chrono::milliseconds(0)); ++i) {
    d.settle();
    if (!d.pendingMessages().empty()) {
      EXPECT_EQ(d.pendingMessages()[0].title, "Data Conversion Failed");
      text = d.pendingMessages()[0].text;
      d.answer(text, rt::BUTTON_OK);
    } else if (d.hasWindow("Processing Records")) {
      d.tick(d.window("Processing Records"));
    }
  }
  EXPECT_TRUE(rt::waitThread(t));
  return rc;
}

// A history stored in an older layout that cannot be brought up to date: the
// comments column of the older build is named as the engine's own record
// number, so that the rewrite takes the text for that number and is refused.
void writeUnreadableHistory() {
  rt::TableDecl old = DATA_VERSION_DECL();
  for (auto& f : old.fields)
    if (f.name == "COMMENTS") f.name = "ROWID";
  DATA_VERSION_RECORD rec{};
  rt::Table t(old, &rec);
  ASSERT_EQ(t.create(), 0) << t.errorText();
  ASSERT_EQ(t.open(rt::AccessMode::ReadWriteExclusive), 0) << t.errorText();
  rec.VERSION_NUMBER = "14.02.11";
  rec.COMMENTS = "14.02.10";
  ASSERT_EQ(t.add(), 0) << t.errorText();
  t.close();
}

}  // namespace

TEST_F(ConversionSafety, AFailedWriteLeavesEveryFileAsItWas) {
  fillFolder();
  setVersion(1501069);
  const auto before = snapshot();
  for (int failAt : {1, 4, 9}) {
    SCOPED_TRACE(failAt);
    tq::convert::failWriteAfter(failAt);
    std::string text;
    EXPECT_EQ(convertFailing(text), 1);
    EXPECT_NE(text.find("Every data file has been put back"), std::string::npos);
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(std::filesystem::exists(folder_ + "/" + rt::kFolderBackupName));
  }
  // Without the failure the same folder converts fully.
  tq::convert::failWriteAfter(0);
  TestDriver d;
  EXPECT_EQ(convert({"/install"}, d), 0);
  EXPECT_EQ(historyRecords(), 1);
  rt::TableUse p(PERSON);
  PERSON.set();
  ASSERT_EQ(PERSON.next(), 0);
  EXPECT_EQ(PER.FILEDAS.clip(), "Person");
}

TEST_F(ConversionSafety, AHistoryThatCannotBeUpgradedIsReplacedOnlyUnderTheBackup) {
  fillFolder();
  setVersion(1501069);
  std::filesystem::remove(folder_ + "/Data_ver.tps");
  writeUnreadableHistory();
  const auto before = snapshot();

  // A run that fails puts the old history back with every other file.
  tq::convert::failWriteAfter(1);
  std::string text;
  EXPECT_EQ(convertFailing(text), 1);
  EXPECT_EQ(snapshot(), before);

  // A run that ends well starts the history afresh.
  tq::convert::failWriteAfter(0);
  TestDriver d;
  EXPECT_EQ(convert({"/install"}, d), 0);
  EXPECT_EQ(historyRecords(), 1);

  // So does the preparation of a folder without data.
  for (const auto& [name, bytes] : snapshot()) std::filesystem::remove(folder_ + "/" + name);
  writeUnreadableHistory();
  TestDriver d2;
  EXPECT_EQ(convert({"/install"}, d2), 0);
  EXPECT_TRUE(has("company.tps"));
  EXPECT_EQ(historyRecords(), 1);
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/" + rt::kFolderBackupName));
}

TEST_F(ConversionSafety, ADuplicateKeyTheStepDoesNotExpectFailsTheRun) {
  // Company 0 takes the next identifier, 58, which a member of a deleted
  // company still names: its member 12 cannot follow it there.
  fillFolder();
  {
    rt::TableUse c(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 57;
    COM.NAME = "Existing Ltd";
    ASSERT_EQ(COMPANY.add(), 0);
    COMPANY.clear();
    COM.NAME = "Lost Ltd";
    ASSERT_EQ(COMPANY.add(), 0);
    rt::TableUse m(MEMBERS);
    for (int company : {0, 58}) {
      MEMBERS.clear();
      MEM.COMPANYID = company;
      MEM.MEMBERID = "12";
      ASSERT_EQ(MEMBERS.add(), 0);
    }
  }
  setVersion(1501069);
  const auto before = snapshot();
  std::string text;
  EXPECT_EQ(convertFailing(text), 1);
  EXPECT_NE(text.find("the MEMBERS file"), std::string::npos) << text;
  EXPECT_EQ(snapshot(), before);
}

TEST_F(ConversionSafety, AnInterruptedRunIsPutBackAtTheNextStart) {
  fillFolder();
  setVersion(1501069);
  const auto before = snapshot();
  // What a killed run leaves: the backup with its marker, a changed file, a
  // new file and the journal of an unfinished write.
  ASSERT_TRUE(rt::backupDataFolder(folder_).ok());
  {
    rt::TableUse c(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 99;
    COM.NAME = "Half converted";
    ASSERT_EQ(COMPANY.add(), 0);
  }
  std::ofstream(folder_ + "/added.tps") << "new";
  std::ofstream(folder_ + "/" + *rt::findFileNoCase(folder_, "person.tps") + "-journal") << "hot";
  ASSERT_NE(snapshot(), before);

  // The restore on its own: the folder is byte for byte what it was.
  std::vector<std::string> restored;
  ASSERT_TRUE(rt::restoreFolderBackup(folder_, &restored).ok());
  EXPECT_EQ(snapshot(), before);
  EXPECT_FALSE(rt::folderBackupPending(folder_));
  EXPECT_FALSE(restored.empty());

  // Through convert: it says so, puts the files back and converts.
  ASSERT_TRUE(rt::backupDataFolder(folder_).ok());
  std::ofstream(folder_ + "/added.tps") << "new";
  TestDriver d;
  d.answerInAdvance("The last data conversion of " + folder_ +
                        " did not finish.||Every data file has been put back as it was before that conversion "
                        "started.",
                    rt::BUTTON_OK);
  EXPECT_EQ(convert({"/install"}, d), 0);
  EXPECT_EQ(d.shownMessages().size(), 1u);
  EXPECT_FALSE(has("added.tps"));
  EXPECT_EQ(historyRecords(), 1);
}

TEST_F(ConversionSafety, RebuildKeysAndCheckDataFiles) {
  fillFolder();
  ASSERT_EQ(tq::convert::writeDefaultContacts(), 0);
  std::string log;
  EXPECT_TRUE(tq::convert::rebuildAllKeys(log)) << log;
  EXPECT_EQ(log.rfind("ArchiveEF_Log OK\r\nArchiveEF_LogTR.tps: OK\r\narticles.tps: OK\r\n", 0), 0u) << log;
  EXPECT_NE(log.find("SUBSCRIP.tps: OK\r\n"), std::string::npos);

  TestDriver d;
  int t = rt::start([](const rt::ThreadParameters&) { tq::convert::RebuildKeys(); });
  d.settle();
  int w = d.window("Rebuild Keys");
  EXPECT_EQ(d.read(w, 2), "Rebuilding Complete - no errors");
  d.press(w, 5);
  ASSERT_FALSE(rt::ui::recordedClipboard().empty());
  EXPECT_NE(rt::ui::recordedClipboard().back().find("\r\n\r\nRebuilding Complete - no errors"), std::string::npos);
  d.press(w, 6);
  ASSERT_TRUE(rt::waitThread(t));

  // A damaged file: its error line and its count line; the others still read.
  std::string damaged;
  for (const auto& e : std::filesystem::directory_iterator(folder_))
    if (e.path().stem().string() == "EFPRICE" || e.path().stem().string() == "efprice") damaged = e.path().string();
  ASSERT_FALSE(damaged.empty());
  std::ofstream(damaged, std::ios::trunc) << "this is not a data file of ours";
  log.clear();
  EXPECT_FALSE(tq::convert::checkAllFiles(log));
  EXPECT_NE(log.find("company.tps: 3 records\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("PERSON.tps: 3 records\r\n"), std::string::npos);
  EXPECT_NE(log.find("EFPRICE.tps: ** ERROR : "), std::string::npos);
  EXPECT_EQ(log.find("efileID"), std::string::npos);

  d.answerInAdvance("Errors encountered Checking data files.||See log for details.", rt::BUTTON_OK);
  t = rt::start([](const rt::ThreadParameters&) { tq::convert::CheckDataFiles(); });
  d.settle();
  w = d.window("Check Data Files");
  EXPECT_EQ(d.read(w, 2), "Checking Complete - see log for errors");
  EXPECT_NE(d.read(w, 4).find("Checking Complete - with errors"), std::string::npos);
  d.press(w, 6);
  ASSERT_TRUE(rt::waitThread(t));
}

}  // namespace convert_test

namespace convert_test {

TEST_F(ConversionSafety, AKilledConversionIsPutBackByTheNextRun) {
  fillFolder();
  setVersion(1501069);
  std::string missing = *rt::findFileNoCase(folder_, "events.tps");
  std::filesystem::remove(folder_ + "/" + missing);  // made again by the run, after its backup
  const auto before = snapshot();

  // The program headless, in the data folder: it backs the folder up, makes
  // the missing file and waits in its first step for timer ticks that never
  // come. It is killed as soon as the file is there: with this folder it
  // changes nothing more before those ticks, so wherever the kill lands from
  // then on, the folder is the same.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (chdir(folder_.c_str()) != 0) _exit(127);
    setenv("TQ_HEADLESS", "1", 1);
    execl(CONVERT_PROGRAM, CONVERT_PROGRAM, "/install", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The file appears in the folder after the backup's marker: each change
  // in the folder is looked at.
  const bool started = waitForFolderEvent(
      folder_, [&] { return rt::folderBackupPending(folder_) && has(missing); }, std::chrono::seconds(20));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(started);
  ASSERT_TRUE(rt::folderBackupPending(folder_));

  // What the next start does first: every file back to its bytes before the
  // killed run, the file that run made gone.
  ASSERT_TRUE(rt::restoreFolderBackup(folder_).ok());
  EXPECT_EQ(snapshot(), before);

  TestDriver d;
  EXPECT_EQ(convert({"/install"}, d), 0);
  EXPECT_TRUE(d.shownMessages().empty());
  EXPECT_EQ(historyRecords(), 1);
  EXPECT_TRUE(has(missing));
}

}  // namespace convert_test
