// The conversion driver: which steps run for which old data version, the
// history it leaves, and the folders it refuses to convert.
#include "tests/convert/conversion_fixture.h"

#include "convert/conversion_chain.h"
#include "convert/data_version.h"
#include "dictionary/tables/settings/data_version.h"
#include "runtime/core/message.h"
#include "runtime/storage/folder_backup.h"
#include "runtime/storage/open_protocol.h"

using rt::ui::TestDriver;

namespace convert_test {

namespace {

const std::vector<std::string> kAlways = {"Converting Share Types", "Correct corrupted Company IDs",
                                          "Checking Person details", "Checking Director details",
                                          "Checking Member details"};

std::vector<std::string> history() {
  std::vector<std::string> out;
  rt::TableUse use(DATA_VERSION);
  for (DATA_VERSION.set(); DATA_VERSION.next() == 0;) out.push_back(DAT.VERSION_NUMBER.clip() + "|" + DAT.COMMENTS.clip());
  return out;
}

void addHistory(const std::string& version) {
  rt::TableUse use(DATA_VERSION);
  DATA_VERSION.clear();
  DAT.VERSION_NUMBER = version;
  ASSERT_EQ(DATA_VERSION.add(), 0);
}

using ConversionChain = ConversionFixture;

}  // namespace

TEST_F(ConversionChain, StepsRunByOldVersion) {
  struct Case {
    int32_t version;
    std::vector<std::string> titles;  // after the company pass
  };
  auto with = [](std::vector<std::string> more) {
    std::vector<std::string> t = {kAlways[0], kAlways[1]};
    return t.insert(t.end(), more.begin(), more.end()), t;
  };
  const std::vector<Case> cases = {
      {903000,
       {"Updating Person records...", "Checking Members", kAlways[0], kAlways[1], "Checking Share Transactions File",
        kAlways[2], kAlways[3], kAlways[4], "Checking Filing Action Reminders", "Verifying transfers",
        "Converting Presenters", "Updating eFiling Log", "Updating eFiling Log", "Checking Person Unique IDs",
        "Checking Director Unique IDs", "Checking Member Unique IDs", "Creating Filing Actions...",
        "Checking Filing Actions...", "Updating location of registers...", "Processing Report/Event Log..."}},
      {1402109,
       with({"Checking Share Transactions File", "Checking Person details", "Checking Director details",
             "Checking Member details", "Checking Filing Action Reminders", "Converting Presenters",
             "Updating eFiling Log", "Updating eFiling Log", "Checking Member Unique IDs",
             "Processing Report/Event Log..."})},
      {1501069,
       with({"Checking Person details", "Checking Director details", "Checking Member details",
             "Checking Filing Action Reminders", "Converting Presenters", "Updating eFiling Log",
             "Checking Member Unique IDs"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    std::filesystem::remove(folder_ + "/Data_ver.tps");
    addHistory("Beta 2");  // a history row that does not begin with a digit
    setVersion(c.version);
    TestDriver d;
    EXPECT_EQ(convert({"/install"}, d), 0);
    EXPECT_TRUE(d.shownMessages().empty());
    std::vector<std::string> expected = {"Checking Company Records"};
    expected.insert(expected.end(), c.titles.begin(), c.titles.end());
    EXPECT_EQ(tq::convert::stepsRun(), expected);
    EXPECT_EQ(history(), std::vector<std::string>{"15.01.09|" + tq::convert::dottedVersion(c.version)});
    EXPECT_FALSE(rt::folderBackupPending(folder_));
    EXPECT_FALSE(std::filesystem::exists(folder_ + "/" + rt::kFolderBackupName));
  }
}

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
  EXPECT_EQ(history(), (std::vector<std::string>{"15.01.09|", "15.01.09|15.01.09"}));

  // With "/install" the same folder is up to date: no step, no new history.
  tq::convert::stepsRun().clear();
  TestDriver d2;
  d2.answerInAdvance("The current data version is already up to date and does not need to be converted.||Press OK "
                     "to continue.",
                     rt::BUTTON_OK);
  EXPECT_EQ(convert({"/install"}, d2), 0);
  EXPECT_TRUE(tq::convert::stepsRun().empty());
  EXPECT_EQ(history().size(), 2u);
}

TEST_F(ConversionChain, AFolderNeedingAStepThisBuildLacksIsRefusedUntouched) {
  for (int32_t version : {0, 825703, 900799, 1201079, 1501069}) EXPECT_TRUE(tq::convert::missingSteps(version).empty());
  // The body texts of the e-filing log lost by the conversion to 15.01.00 from
  // 14.02.11 are refilled from the installer's backup, which this build cannot.
  {
    rt::TableUse use(DATA_VERSION);
    DATA_VERSION.clear();
    DAT.VERSION_NUMBER = "15.01.00";
    DAT.COMMENTS = "14.02.11";
    DAT.DATE_UPDATED = 70000;
    ASSERT_EQ(DATA_VERSION.add(), 0);
  }
  const auto before = snapshot();
  TestDriver d;
  d.answerInAdvance("The data in " + folder_ + " are of data version 15.01.00, which this conversion program "
                    "cannot bring up to date.||Nothing has been changed.",
                    rt::BUTTON_OK);
  EXPECT_EQ(convert({"/install"}, d), 1);
  EXPECT_EQ(d.shownMessages().size(), 1u);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(ConversionChain, DataConversionWindowShowsTheFolderAndItsVersion) {
  EXPECT_EQ(tq::convert::shownVersion(1000013), "10.00.01");
  EXPECT_EQ(tq::convert::shownVersion(825703), "08.25.703");
  EXPECT_EQ(tq::convert::shownVersion(1401060), "14.01.06");
  addHistory("14.02.11");
  TestDriver d;
  rt::setCommandLine({"convert"});
  int t = rt::start([](const rt::ThreadParameters&) { tq::convert::DataConversion(); });
  d.settle();
  int w = d.window("Data Conversion");
  using namespace tq::convert;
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
  d.press(w, DC_SELECTFOLDER);
  d.answerFile(base_ + "/empty");
  d.settle();
  EXPECT_EQ(d.read(w, DC_MSG), "No Data Found in above folder");
  for (int id : {DC_CONVERT, DC_HISTORY, DC_REBUILDKEYS, DC_CHECKDATA}) EXPECT_FALSE(d.enabled(w, id)) << id;
  d.press(w, DC_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
  rt::setCurrentFolder(folder_);
}

}  // namespace convert_test
