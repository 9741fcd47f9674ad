// The conversion driver: which steps run for which old data version, the
// history it leaves, and the folders it refuses to convert.
#include "tests/convert/conversion_fixture.h"

#include "convert/conversion_chain.h"
#include "dictionary/tables/settings/data_version.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/storage/folder_backup.h"
#include "runtime/storage/open_protocol.h"

using rt::ui::TestDriver;

namespace convert_test {

namespace {

// The five step titles expected in every case of this file, in this order; the lists below refer
// to them by index, so changing one entry changes every expectation that uses it.
const std::vector<std::string> kAlways = {"Converting Share Types", "Correct corrupted Company IDs",
                                          "Checking Person details", "Checking Director details",
                                          "Checking Member details"};

// The clean-up of other directorships ends with a step of its own.
const char* const kDuplicateOtherDirectorships = "Removing duplicate Other Directorships..";

// Reads every history record from the start of DATA_VERSION until next() stops returning 0, and
// joins the clipped version number and comments with "|", so a row for 15.01.09 converted from
// 08.25.703 reads "15.01.09|08.25.703".
std::vector<std::string> history() {
  std::vector<std::string> out;
  rt::TableUse use(DATA_VERSION);
  for (DATA_VERSION.set(); DATA_VERSION.next() == 0;) out.push_back(DAT.VERSION_NUMBER.clip() + "|" + DAT.COMMENTS.clip());
  return out;
}

// Adds a history row with only a version number, so its comments clip to empty. A failed add stops
// only this helper, not the calling test.
void addHistory(const std::string& version) {
  rt::TableUse use(DATA_VERSION);
  DATA_VERSION.clear();
  DAT.VERSION_NUMBER = version;
  ASSERT_EQ(DATA_VERSION.add(), 0);
}

using ConversionChain = ConversionFixture;

}  // namespace

// Each case sets the folder's old version through dataversion.ini and checks the exact titles of
// the steps that ran, in order. Newer versions run fewer steps: 0 and 825703 share the full chain,
// and 1501069 runs little more than the five titles in kAlways.
TEST_F(ConversionChain, StepsRunByOldVersion) {
  struct Case {
    int32_t version;
    const char* comment;              // the history record's comment: the old version as a dotted text
    std::vector<std::string> titles;  // after the company pass
  };
  // Every step that reads the old layouts: a folder of version 8.25.703 or
  // older, and the same chain with no version at all.
  const std::vector<std::string> oldest = {
      "Updating Person records...", "Converting Ecorpation Director IDs", "Checking Members", kAlways[0],
      "Converting Dividend IDs", "Convert Minutes", "Convert Standard Minutes", "Convert Other Directorships",
      "Converting Dividend Waivers", "Converting Members Waiver %", kAlways[1], "Convert Quarlow Descriptions",
      "Converting Directors", "Converting Members", "Cleaning up Other Directorships...", kDuplicateOtherDirectorships,
      "Checking Share Transactions File", "Converting Directors Interests", "Converting Directors Interests",
      kAlways[2], kAlways[3], kAlways[4], "Checking Filing Action Reminders", "Checking Person details",
      "Finding pairs of Transfers", "Verifying transfers", "Creating Form 42 Data for Movements",
      "Updating Form 42 Data for Movements", "Converting Presenters", "Updating eFiling Log", "Updating eFiling Log",
      "Checking Person Unique IDs", "Checking Director Unique IDs", "Checking Member Unique IDs",
      "Creating Filing Actions...", "Checking Filing Actions...", "Updating location of registers...",
      "Processing Report/Event Log..."};
  // The version is the integer form, and the comment is the dotted text the history is expected to
  // keep for it. The case for 1201079 expects "Checking Filing Actions..." twice, and the case for
  // 1201080 drops "Verifying transfers".
  const std::vector<Case> cases = {
      {0, "", oldest},
      {825703, "08.25.703", oldest},
      {900799, "09.00.799",
       {"Updating Person records...", "Checking Members", kAlways[0], kAlways[1], "Convert Quarlow Descriptions",
        "Converting Directors", "Converting Members", "Cleaning up Other Directorships...",
        kDuplicateOtherDirectorships, "Checking Share Transactions File", "Converting Directors Interests",
        "Converting Directors Interests", kAlways[2], kAlways[3], kAlways[4], "Checking Filing Action Reminders",
        "Checking Person details", "Finding pairs of Transfers", "Verifying transfers",
        "Creating Form 42 Data for Movements", "Updating Form 42 Data for Movements", "Converting Presenters",
        "Updating eFiling Log", "Updating eFiling Log", "Checking Person Unique IDs", "Checking Director Unique IDs",
        "Checking Member Unique IDs", "Creating Filing Actions...", "Checking Filing Actions...",
        "Updating location of registers...", "Processing Report/Event Log..."}},
      {903000, "09.03.000",
       {"Updating Person records...", "Checking Members", kAlways[0], kAlways[1], "Checking Share Transactions File",
        kAlways[2], kAlways[3], kAlways[4], "Checking Filing Action Reminders", "Verifying transfers",
        "Converting Presenters", "Updating eFiling Log", "Updating eFiling Log", "Checking Person Unique IDs",
        "Checking Director Unique IDs", "Checking Member Unique IDs", "Creating Filing Actions...",
        "Checking Filing Actions...", "Updating location of registers...", "Processing Report/Event Log..."}},
      {903001, "09.03.001",
       {"Updating Person records...", kAlways[0], kAlways[1], "Checking Share Transactions File", kAlways[2],
        kAlways[3], kAlways[4], "Checking Filing Action Reminders", "Verifying transfers", "Converting Presenters",
        "Updating eFiling Log", "Updating eFiling Log", "Checking Person Unique IDs", "Checking Director Unique IDs",
        "Checking Member Unique IDs", "Creating Filing Actions...", "Checking Filing Actions...",
        "Updating location of registers...", "Processing Report/Event Log..."}},
      // From 12.00.000 the reminders' event dates are checked as well.
      {1201079, "12.01.07",
       {"Updating Person records...", kAlways[0], kAlways[1], "Checking Share Transactions File", kAlways[2],
        kAlways[3], kAlways[4], "Checking Filing Action Reminders", "Verifying transfers", "Converting Presenters",
        "Updating eFiling Log", "Updating eFiling Log", "Checking Person Unique IDs", "Checking Director Unique IDs",
        "Checking Member Unique IDs", "Creating Filing Actions...", "Checking Filing Actions...",
        "Checking Filing Actions...", "Updating location of registers...", "Processing Report/Event Log..."}},
      {1201080, "12.01.08",
       {"Updating Person records...", kAlways[0], kAlways[1], "Checking Share Transactions File", kAlways[2],
        kAlways[3], kAlways[4], "Checking Filing Action Reminders", "Converting Presenters", "Updating eFiling Log",
        "Updating eFiling Log", "Checking Person Unique IDs", "Checking Director Unique IDs",
        "Checking Member Unique IDs", "Creating Filing Actions...", "Checking Filing Actions...",
        "Checking Filing Actions...", "Updating location of registers...", "Processing Report/Event Log..."}},
      {1301999, "13.01.99",
       {"Updating Person records...", kAlways[0], kAlways[1], "Checking Share Transactions File", kAlways[2],
        kAlways[3], kAlways[4], "Checking Filing Action Reminders", "Converting Presenters", "Updating eFiling Log",
        "Updating eFiling Log", "Checking Member Unique IDs", "Checking Filing Actions...",
        "Updating location of registers...", "Processing Report/Event Log..."}},
      {1402109, "14.02.10",
       {kAlways[0], kAlways[1], "Checking Share Transactions File", kAlways[2], kAlways[3], kAlways[4],
        "Checking Filing Action Reminders", "Converting Presenters", "Updating eFiling Log", "Updating eFiling Log",
        "Checking Member Unique IDs", "Processing Report/Event Log..."}},
      {1501069, "15.01.06",
       {kAlways[0], kAlways[1], kAlways[2], kAlways[3], kAlways[4], "Checking Filing Action Reminders",
        "Converting Presenters", "Updating eFiling Log", "Checking Member Unique IDs"}},
  };
  // All cases share one folder. Removing Data_ver.tps first empties the history, so each run
  // starts from just the "Beta 2" row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    std::filesystem::remove(folder_ + "/Data_ver.tps");
    addHistory("Beta 2");  // a history row that does not begin with a digit
    setVersion(c.version);
    TestDriver d;
    // With "/install" and no pending messages in the driver, a successful run shows nothing and
    // exits with 0.
    EXPECT_EQ(convert({"/install"}, d), 0);
    EXPECT_TRUE(d.shownMessages().empty());
    // The company pass is expected first in every case, before any step chosen by version.
    std::vector<std::string> expected = {"Checking Company Records"};
    expected.insert(expected.end(), c.titles.begin(), c.titles.end());
    EXPECT_EQ(tq::convert::stepsRun(), expected);
    // Exactly one row is expected afterwards, so the "Beta 2" row does not survive the run. The
    // new row's comment is the old version in dotted form, or empty for version 0.
    EXPECT_EQ(history(), std::vector<std::string>{std::string("15.01.09|") + c.comment});
    // After a successful run, the folder backup taken for it is gone: no pending marker and no
    // backup folder left in the data folder.
    EXPECT_FALSE(rt::folderBackupPending(folder_));
    EXPECT_FALSE(std::filesystem::exists(folder_ + "/" + rt::kFolderBackupName));
  }
}

// A history already at 15.01.09 and no version in dataversion.ini: run without arguments, convert
// still runs the steps that no version gates, then shows one "Finished" message answered with OK.
TEST_F(ConversionChain, ACurrentFolderWithoutArgumentsRunsTheUngatedStepsAndSaysSo) {
  addHistory("15.01.09");
  TestDriver d;
  d.answerInAdvance("Data Conversion completed.", rt::BUTTON_OK);
  EXPECT_EQ(convert({}, d), 0);
  ASSERT_EQ(d.shownMessages().size(), 1u);
  EXPECT_EQ(d.shownMessages()[0].title, "Finished");
  std::vector<std::string> expected = {"Checking Company Records", kAlways[0], kAlways[1], kAlways[2], kAlways[3],
                                       kAlways[4], "Converting Presenters", "Updating eFiling Log",
                                       "Checking Member Unique IDs"};
  EXPECT_EQ(tq::convert::stepsRun(), expected);
  // The new row's comment is the version read from the earlier row. That row came from addHistory,
  // so its own comment is empty.
  EXPECT_EQ(history(), (std::vector<std::string>{"15.01.09|", "15.01.09|15.01.09"}));

  // With "/install" the same folder is up to date: no step, no new history.
  tq::convert::stepsRun().clear();
  // The step list was cleared just before this run, so an empty list afterwards shows that this
  // run added no step. The history count of 2 shows it also added no row.
  TestDriver d2;
  d2.answerInAdvance("The current data version is already up to date and does not need to be converted.||Press OK "
                     "to continue.",
                     rt::BUTTON_OK);
  EXPECT_EQ(convert({"/install"}, d2), 0);
  EXPECT_TRUE(tq::convert::stepsRun().empty());
  EXPECT_EQ(history().size(), 2u);
}

// Versions from 0 to 1501069 report no missing steps. The refusal depends only on the history row
// for 15.01.00 from 14.02.11 and on the backups on disk.
TEST_F(ConversionChain, TheLogTextRefillRefusesOnlyAFolderWhoseTextsItWouldRefill) {
  for (int32_t version : {0, 825703, 900799, 1201079, 1501069}) EXPECT_TRUE(tq::convert::missingSteps(version).empty());
  // The conversion to 15.01.00 from 14.02.11 emptied message texts of the
  // e-filing log; the installer kept the older log files in a folder under
  // "backups" named with the day.
  const std::string backups = folder_ + "/backups";
  // Both folder names contain the day of the history row in year-month-day form. The refusal text
  // names `dated`, so when both exist, the one named is `dated`.
  const std::string dated = backups + "/Install 2011-06-15 0930", later = backups + "/Zz 2011-06-15";
  std::filesystem::create_directories(backups + "/Install 15-06-2011");  // another form of the day: not found
  // Gives each backup file unique contents, such as "older EF_LogTR.tps", so a copy in the data
  // folder can be traced to the file it came from.
  auto older = [](const std::string& file) { return "older " + std::filesystem::path(file).filename().string(); };
  struct Case {
    const char* what;
    bool datedBackup;
    bool copiedBefore;  // "xx_EF_Log.tps" is there: the refill was made before
  };
  // The refusal is expected only in the third case: a backup named with the day exists, and no
  // earlier refill left xx_EF_Log.tps.
  for (Case c : {Case{"no backup named with the day", false, false}, Case{"refill made before", true, true},
                 Case{"refill needed", true, false}}) {
    SCOPED_TRACE(c.what);
    // Cases run in sequence on one folder, so backups, earlier copies and history left by the case
    // before are removed first.
    std::filesystem::remove_all(dated);
    std::filesystem::remove_all(later);
    for (const char* copy : {"xx_EF_Log.tps", "xx_EF_LogTR.tps", "xx_ArchiveEF_Log.tps", "xx_ArchiveEF_LogTR.tps"})
      std::filesystem::remove(folder_ + "/" + copy);
    std::filesystem::remove(folder_ + "/Data_ver.tps");
    {
      // The history row for the conversion to 15.01.00 from 14.02.11. Its date is the day that the
      // backup folder names must contain.
      rt::TableUse use(DATA_VERSION);
      DATA_VERSION.clear();
      DAT.VERSION_NUMBER = "15.01.00";
      DAT.COMMENTS = "14.02.11";
      DAT.DATE_UPDATED = rt::makeDate(15, 6, 2011);
      ASSERT_EQ(DATA_VERSION.add(), 0);
    }
    if (c.datedBackup) {
      std::filesystem::create_directories(later);  // named with the day too, but later in order
      std::filesystem::create_directories(dated);
      for (const char* file : {"EF_Log.tps", "EF_LogTR.tps", "ArchiveEF_Log.tps", "ArchiveEF_LogTR.tps"})
        std::ofstream(dated + "/" + file) << older(file);
    }
    // xx_EF_Log.tps on its own is enough to count the refill as made, even though the other three
    // copies are missing.
    if (c.copiedBefore) std::ofstream(folder_ + "/xx_EF_Log.tps") << "copied before";
    // Taken before the run so the refusal case can show the folder unchanged byte for byte. The
    // snapshot covers plain files only, so the backups sub-folder is not compared.
    const auto before = snapshot();
    TestDriver d;
    const std::string refusal =
        "The data in " + folder_ + " were converted to version 15.01.00 on 2011-06-15, and that conversion emptied "
        "some message texts of the e-filing log. They have to be filled in again from the copy of the e-filing log "
        "that the installer kept in " + dated + ", and this conversion program cannot read that copy.||Nothing has "
        "been changed.";
    // The refusal message is answered in advance with OK, so the run can end without the test
    // waiting on it.
    d.answerInAdvance(refusal, rt::BUTTON_OK);
    int rc = convert({"/install"}, d);
    // The refusal case: exit code 1, only that message, and every file of the folder unchanged.
    if (c.datedBackup && !c.copiedBefore) {
      EXPECT_EQ(rc, 1);
      ASSERT_EQ(d.shownMessages().size(), 1u);
      EXPECT_EQ(d.shownMessages()[0].text, refusal);
      EXPECT_EQ(snapshot(), before);
      continue;
    }
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(d.shownMessages().empty());
    // The old row stays, and a new row records 15.01.09 converted from 15.01.00.
    EXPECT_EQ(history(), (std::vector<std::string>{"15.01.00|14.02.11", "15.01.09|15.01.00"}));
    // With the backup the missing copies are made; the refill stays done.
    auto after = snapshot();
    // `copy + 3` skips the "xx_" prefix. For "xx_EF_LogTR.tps" the expected contents are "older
    // EF_LogTR.tps", copied from the dated backup. With no dated backup, an absent file reads as
    // "".
    for (const char* copy : {"xx_EF_LogTR.tps", "xx_ArchiveEF_Log.tps", "xx_ArchiveEF_LogTR.tps"})
      EXPECT_EQ(after.count(copy) ? after[copy] : "", c.datedBackup ? older(copy + 3) : "") << copy;
    // xx_EF_Log.tps is never made from the backup. It keeps "copied before" when it was there, and
    // stays absent otherwise.
    EXPECT_EQ(after.count("xx_EF_Log.tps") ? after["xx_EF_Log.tps"] : "", c.copiedBefore ? "copied before" : "");
  }
}

// In these examples a seven-digit value shows as three two-digit parts, 1401060 as "14.01.06". The
// six-digit 825703 shows as "08.25.703".
TEST_F(ConversionChain, DataConversionWindowShowsTheFolderAndItsVersion) {
  EXPECT_EQ(tq::convert::shownVersion(1000013), "10.00.01");
  EXPECT_EQ(tq::convert::shownVersion(825703), "08.25.703");
  EXPECT_EQ(tq::convert::shownVersion(1401060), "14.01.06");
  addHistory("14.02.11");
  TestDriver d;
  rt::setCommandLine({"convert"});
  // Unlike convert() in the fixture, this starts the Data Conversion window directly on its own
  // thread. settle() lets it open before its fields are read.
  int t = rt::start([](const rt::ThreadParameters&) { tq::convert::DataConversion(); });
  d.settle();
  int w = d.window("Data Conversion");
  using namespace tq::convert;
  // With the history at 14.02.11, the window reports data found, old version 14.02.11 and current
  // version 15.01.09. Convert and history are enabled, rebuild keys is not, and the not-matched
  // marker shows.
  EXPECT_EQ(d.read(w, DC_MSG), "Data Found in above folder");
  EXPECT_EQ(d.read(w, DC_OLDVERSION), "14.02.11");
  EXPECT_EQ(d.read(w, DC_CURRENTVERSION), "15.01.09");
  EXPECT_TRUE(d.enabled(w, DC_CONVERT));
  EXPECT_TRUE(d.enabled(w, DC_HISTORY));
  EXPECT_FALSE(d.enabled(w, DC_REBUILDKEYS));
  EXPECT_TRUE(d.visible(w, DC_NOTMATCHED));
  EXPECT_FALSE(d.visible(w, DC_MATCHED));

  // Another folder without data: nothing may be converted.
  std::filesystem::create_directories(base_ + "/empty");
  // Pressing the folder button opens a chooser that answerFile fills with an empty sub-folder of
  // base_. All four action buttons must then be disabled.
  d.press(w, DC_SELECTFOLDER);
  d.answerFile(base_ + "/empty");
  d.settle();
  EXPECT_EQ(d.read(w, DC_MSG), "No Data Found in above folder");
  for (int id : {DC_CONVERT, DC_HISTORY, DC_REBUILDKEYS, DC_CHECKDATA}) EXPECT_FALSE(d.enabled(w, id)) << id;
  // Closing the window ends the thread, which is waited for with no time limit. The current folder
  // is then set back to folder_ after the window was pointed at the empty folder.
  d.press(w, DC_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
  rt::setCurrentFolder(folder_);
}

}  // namespace convert_test
