// The "/install" road of convert on a new and on an existing data folder, and
// the first start of tessalon on a folder it prepared.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "convert/ConvertData.h"
#include "convert/data_conversion_window.h"
#include "convert/data_files.h"
#include "convert/data_version.h"
#include "dictionary/globals/col.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/all_tables.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/settings/data_version.h"
#include "main/frame/program_entry.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table_decl.h"
#include "runtime/ui/test_driver.h"

using rt::ui::TestDriver;

namespace {

class ConvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder in use before the test, restored by TearDown.
    previous_ = rt::currentFolder();
    static const std::string temp = std::filesystem::temp_directory_path().string();
    std::string tmpl = temp + "/tq-convert-XXXXXX";
    // mkdtemp replaces the trailing XXXXXX in place with unique characters and creates that
    // directory; it returns null if it fails.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    base_ = tmpl;
    folder_ = tmpl + "/data";
    std::filesystem::create_directories(folder_);
    std::filesystem::create_directories(tmpl + "/settings");
    setenv("TESSALON_SETTINGS", (tmpl + "/settings").c_str(), 1);
    setenv("TMPDIR", tmpl.c_str(), 1);
    ASSERT_TRUE(rt::setCurrentFolder(folder_));
    rt::setHaltThrows(true);
  }
  void TearDown() override {
    rt::setCurrentFolder(previous_);
    std::error_code ec;
    // The error_code overload reports a failed removal in ec instead of throwing out of TearDown.
    std::filesystem::remove_all(base_, ec);
  }

  // Runs convert with these arguments on a procedure thread; its exit code.
  int convert(std::vector<std::string> arguments) {
    // The program name goes first, so the arguments appear after it as they would on a real
    // command line.
    arguments.insert(arguments.begin(), "convert");
    rt::setCommandLine(arguments);
    // The lambda captures nothing, so it reaches the result through a static. It is reset to -1 so
    // that a run that never finishes returns -1 rather than the previous run's code.
    static int rc;
    rc = -1;
    int t = rt::start([](const rt::ThreadParameters&) { rc = tq::convert::ConvertData(); });
    // A timeout is recorded as a failure, but the test carries on and still returns rc.
    EXPECT_TRUE(rt::waitThread(t, std::chrono::milliseconds(20000)));
    return rc;
  }

  bool has(const std::string& file) const { return rt::findFileNoCase(folder_, file).has_value(); }

  std::vector<std::string> history() {
    std::vector<std::string> out;
    rt::TableUse use(DATA_VERSION);
    // Each record is read as "version|comments". A record written by writeHistory has no comments,
    // so it reads as "15.01.09|". The loop stops at the first next() that is not 0.
    for (DATA_VERSION.set(); DATA_VERSION.next() == 0;) out.push_back(DAT.VERSION_NUMBER.clip() + "|" + DAT.COMMENTS.clip());
    return out;
  }

  void writeHistory(const std::string& version) {
    rt::TableUse use(DATA_VERSION);
    // The buffer is cleared first, so only VERSION_NUMBER is set on the added record.
    DATA_VERSION.clear();
    DAT.VERSION_NUMBER = version;
    ASSERT_EQ(DATA_VERSION.add(), 0);
  }

  std::string base_, folder_, previous_;
};

TEST(DataVersion, NumbersAndDottedTexts) {
  using tq::convert::dottedVersion;
  using tq::convert::versionNumber;
  // Two-digit groups are packed as 15·100000 + 01·1000 + 09·10 = 1501090. Text that is not a
  // version, and empty text, give 0.
  EXPECT_EQ(versionNumber("15.01.09"), 1501090);
  EXPECT_EQ(versionNumber("14.02.11"), 1402110);
  EXPECT_EQ(versionNumber("Beta 1"), 0);
  EXPECT_EQ(versionNumber(""), 0);
  EXPECT_EQ(tq::convert::programVersionNumber(), 1501090);
  // 825703 splits as 08|25|703. For 1401060 the last group's trailing zero is dropped, giving
  // "14.01.06".
  EXPECT_EQ(dottedVersion(825703), "08.25.703");
  EXPECT_EQ(dottedVersion(1000013), "10.00.013");
  EXPECT_EQ(dottedVersion(1401060), "14.01.06");
  EXPECT_EQ(dottedVersion(0), "");
}

TEST_F(ConvertTest, InstallPreparesANewFolderQuietly) {
  TestDriver d;
  EXPECT_EQ(convert({"/install"}), 0);
  EXPECT_TRUE(d.shownMessages().empty());
  // Every data file with a fixed name is there; work files and supplied files are not made.
  for (const tq::TableEntry& e : tq::allTables()) {
    const rt::TableDecl& decl = e.decl();
    // Only tables with their own indexed file, a fixed name and creation on a missing file are
    // expected. Aliases, computed names and supplied files are skipped.
    if (e.aliasOf || decl.kind != rt::StorageKind::Indexed || decl.fileNameOf || !decl.createWhenMissing) continue;
    EXPECT_TRUE(has(decl.currentFileName())) << decl.label;
  }
  EXPECT_TRUE(has("company.tps"));
  EXPECT_FALSE(has("vatrate.tps"));
  {
    rt::TableUse use(CONTACTS);
    ASSERT_EQ(CONTACTS.records(), 1);
    CONTACTS.set();
    ASSERT_EQ(CONTACTS.next(), 0);
    EXPECT_EQ(CON.PRODUCTNAME.clip(), "tessalon");
    // The new contacts record takes its task-panel colours from the COL defaults.
    EXPECT_EQ(CON.TASKPANEL_BACKGROUND, COL::TASKPANEL_BACKGROUND);
    EXPECT_EQ(CON.TASKPANEL_TASKS_TEXT, COL::TASKPANEL_TASKS_TEXT);
  }
  EXPECT_EQ(history(), std::vector<std::string>{"15.01.09|"});

  // A second run finds the folder up to date and adds nothing.
  d.answerInAdvance("The current data version is already up to date and does not need to be converted.||Press OK "
                    "to continue.",
                    rt::BUTTON_OK);
  // The switch is given in upper case here and is still taken as /install.
  EXPECT_EQ(convert({"/INSTALL"}), 0);
  ASSERT_EQ(d.shownMessages().size(), 1u);
  EXPECT_EQ(d.shownMessages()[0].title, "Data Version");
  EXPECT_EQ(history(), std::vector<std::string>{"15.01.09|"});
}

TEST_F(ConvertTest, InstallOverExistingDataKeepsItsRecordsAndCreatesOnlyWhatIsMissing) {
  {
    // CONTACTS is made before createMissingTables, so that call must leave it alone. The record's
    // name is checked unchanged at the end of the test.
    ASSERT_EQ(CONTACTS.create(), 0);  // supplied with the edition: never replaced
    rt::TableUse use(CONTACTS);
    CONTACTS.clear();
    CON.PRODUCTNAME = "Edition Name";
    ASSERT_EQ(CONTACTS.add(), 0);
  }
  std::vector<std::string> created = tq::convert::createMissingTables();
  ASSERT_FALSE(created.empty());
  // A second call finds nothing left to create.
  EXPECT_TRUE(tq::convert::createMissingTables().empty());
  // Person.tps is removed, so the installs below must recreate it (checked after the loop).
  std::filesystem::remove(folder_ + "/Person.tps");

  // A folder at the program's version is up to date; an older one, or one of
  // an unknown version, is converted.
  struct Case {
    const char* history;
    const char* ini;  // dataversion.ini "version ID"; blank: no file
    int exitCode;
    const char* message;  // title of the one message shown; blank: none
    size_t historyAfter;
  };
  // The cases run as follows. History 15.01.09 is up to date, so one message is shown and one
  // record remains. History 14.02.11 with an ini ID of 1501090 also counts as up to date. History
  // 14.02.11 without an ini file is converted silently and adds a second record. No history at all
  // gives one record.
  for (Case c : {Case{"15.01.09", "", 0, "Data Version", 1}, Case{"14.02.11", "1501090", 0, "Data Version", 1},
                 Case{"14.02.11", "", 0, "", 2}, Case{"", "", 0, "", 1}}) {
    SCOPED_TRACE(std::string(c.history) + "/" + c.ini);
    // Both files are removed on each pass, so each case starts only from its own history and ini
    // file.
    std::filesystem::remove(folder_ + "/Data_ver.tps");
    std::filesystem::remove(folder_ + "/dataversion.ini");
    if (*c.history) writeHistory(c.history);
    if (*c.ini) rt::putIni("convert", "version ID", c.ini, folder_ + "/dataversion.ini");
    TestDriver d;
    d.answerInAdvance("The current data version is already up to date and does not need to be converted.||Press "
                      "OK to continue.",
                      rt::BUTTON_OK);
    d.answerInAdvance("The data in " + folder_ + " are of data version an unknown version, which this conversion "
                      "program cannot bring up to date.||Nothing has been changed.",
                      rt::BUTTON_OK);
    rt::setCommandLine({"convert", "/install"});
    static int rc;
    int t = rt::start([](const rt::ThreadParameters&) { rc = tq::convert::ConvertData(); });
    // The thread is polled without waiting. The screen is settled on each pass, and the Processing
    // Records window is ticked as its timer would be.
    while (!rt::waitThread(t, std::chrono::milliseconds(0))) {
      d.settle();
      if (d.hasWindow("Processing Records")) d.tick(d.window("Processing Records"));
    }
    EXPECT_EQ(rc, c.exitCode);
    ASSERT_EQ(d.shownMessages().size(), *c.message ? 1u : 0u);
    if (*c.message) {
      EXPECT_EQ(d.shownMessages()[0].title, c.message);
    }
    EXPECT_EQ(history().size(), c.historyAfter);
  }
  EXPECT_TRUE(has("Person.tps"));
  rt::TableUse use(CONTACTS);
  EXPECT_EQ(CONTACTS.records(), 1);
  CONTACTS.set();
  ASSERT_EQ(CONTACTS.next(), 0);
  EXPECT_EQ(CON.PRODUCTNAME.clip(), "Edition Name");
}

TEST_F(ConvertTest, WithoutInstallTheDataConversionWindowDecidesAndCloseTouchesNothing) {
  TestDriver d;
  rt::setCommandLine({"convert"});
  static int rc;
  int t = rt::start([](const rt::ThreadParameters&) { rc = tq::convert::ConvertData(); });
  // With no /install, the Data Conversion window is shown. On an empty folder it reports no data
  // and leaves Convert disabled.
  d.settle();
  int w = d.window("Data Conversion");
  EXPECT_EQ(d.read(w, tq::convert::DC_MSG), "No Data Found in above folder");
  EXPECT_FALSE(d.enabled(w, tq::convert::DC_CONVERT));
  d.press(w, tq::convert::DC_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(rc, 0);
  // Closing the window leaves the folder without a single file.
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(ConvertTest, AnUnreadableHistoryEndsTheInstallBeforeAnyFileIsMade) {
  {
    // Text that is not a data file sits where the history table is read.
    std::ofstream f(folder_ + "/Data_ver.tps");
    f << "not a data file";
  }
  TestDriver d;
  rt::setCommandLine({"convert", "/install"});
  static int rc;
  int t = rt::start([](const rt::ThreadParameters&) { rc = tq::convert::ConvertData(); });
  d.settle();
  ASSERT_EQ(d.pendingMessages().size(), 1u);
  EXPECT_EQ(d.pendingMessages()[0].title, "Can't Open Data Files");
  // The message waits for an answer here, so it is answered by its own text.
  d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(rc, 1);
  // The install stopped before any data file was created.
  EXPECT_FALSE(has("company.tps"));
}

TEST_F(ConvertTest, TessalonStartsOnAPreparedFolderAndAsksForTheSupervisor) {
  ASSERT_EQ(convert({"/install"}), 0);
  rt::rights::setPasswordHashCost(1000);
  rt::ds_SetPath(folder_);
  // Any login left from an earlier test is cleared before the program starts.
  rt::ds_Logout(0);
  GLO::SHUTTINGDOWN = 0;
  TestDriver d;
  rt::setCommandLine({"tessalon"});
  int program = rt::start([](const rt::ThreadParameters&) { tq::ProgramEntry(); });
  d.settle();
  int w = d.window("Create Supervisor");
  d.type(w, rt::rights::USER_NAME, "Ann Smith");
  d.type(w, rt::rights::USER_LOGIN, "ann");
  d.type(w, rt::rights::USER_PASSWORD, "longer1");
  d.type(w, rt::rights::USER_CONFIRM, "longer1");
  d.press(w, rt::rights::USER_OK);
  d.settle();
  EXPECT_TRUE(d.hasWindow("tessalon"));
  // The start-up window has no title, and one tick passes its three seconds.
  if (d.hasWindow("")) d.tick(d.window(""));  // the start-up window's three seconds
  int list = d.window("Company List");
  // Any message shown during the first start fails the test.
  for (const auto& m : d.shownMessages()) ADD_FAILURE() << m.title << ": " << m.text;
  // Closing the Company List asks to confirm the exit and then offers a backup, so both answers
  // are queued first.
  d.answerInAdvance("Are you sure you wish to exit?", rt::BUTTON_YES);
  d.answerInAdvance("Would you like to backup your data files?", rt::BUTTON_NO);
  d.closeWindow(list);
  ASSERT_TRUE(rt::waitThread(program, std::chrono::milliseconds(20000)));
  // The login is cleared again, so the next test starts logged out.
  rt::ds_Logout(0);
}

}  // namespace
