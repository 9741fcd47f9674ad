// The start-up roads of the program, headless: normal start into the Company
// List and exit, the data version checks, a refused login, direct mode for a
// target that is not there, and a second launch bringing the first forward.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "frame_fixture.h"
#include "main/frame/frame_run.h"
#include "runtime/core/event.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/storage/folder_backup.h"
#include "runtime/ui/program.h"

using rt::ui::TestDriver;

namespace {

// Answers the backup question as asked and waits for the program's end.
void closeDown(TestDriver& d, int frame, unsigned backupAnswer, int program) {
  d.answerInAdvance("Would you like to backup your data files?", backupAnswer);
  d.postEvent(frame, rt::Event{rt::EVENT_CLOSEDOWN});
  ASSERT_TRUE(ended(program));
}

// The build's convert cannot show its window without a screen a user can see
// and stops at once; the start then says so before the program ends. With a
// screen it takes over.
const char* const kConvertStopped =
    "The data conversion cannot be run: the program \"convert\" stopped at once (code 2) without doing anything.";
bool convertStops() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return !rt::ui::screenAvailable() || (platform && std::string(platform) == "offscreen");
}
bool told(TestDriver& d, const std::string& text) {
  for (const auto& m : d.shownMessages())
    if (m.text == text) return true;
  return false;
}

}  // namespace

TEST_F(FrameTest, NormalStartOpensTheFrameThenTheCompanyListAndExitOffersTheBackup) {
  writeDataFolder();
  TestDriver d;
  int program = startProgram();
  d.settle();
  logIn(d);
  int frame = d.window("Tessalon Test");
  EXPECT_EQ(d.status(frame, 1), "User: Name of boss (boss)  - SUPERVISOR");
  EXPECT_EQ(d.status(frame, 3), "Version 15.01 (build 15.01.09)");
  if (d.hasWindow("")) d.tick(d.window(""));  // the splash's three seconds
  int list = d.window("Company List");
  d.answerInAdvance("Are you sure you wish to exit?", rt::BUTTON_YES);
  d.answerInAdvance("Would you like to backup your data files?", rt::BUTTON_NO);
  d.closeWindow(list);
  ASSERT_TRUE(ended(program));
  EXPECT_TRUE(shown(d, "Backup Data Files"));
  EXPECT_EQ(rt::getIni("install", "buildno", "", "tessalon.ini"), "15.01.09");
  EXPECT_EQ(rt::getIni("install", "datapath", "", "tessalon.ini"), folder() + "/");
}

TEST_F(FrameTest, NoBackupOfferWhenThePreferenceIsOff) {
  writeDataFolder();
  rt::putIni("preferences", "Prompt to Backup on Exit", "0", "tessalon.ini");
  TestDriver d;
  int program = startProgram();
  d.settle();
  logIn(d);
  closeDown(d, d.window("Tessalon Test"), rt::BUTTON_NO, program);
  EXPECT_FALSE(shown(d, "Backup Data Files"));
}

TEST_F(FrameTest, YesToTheBackupTellsTheUserWhenNoBackupWasMade) {
  writeDataFolder();
  TestDriver d;
  int program = startProgram();
  d.settle();
  logIn(d);
  d.settle();
  GLO::PROGPATH = settings();  // a program folder without the backup program
  d.answerInAdvance("Would you like to backup your data files?", rt::BUTTON_YES);
  const std::string noBackup = "No backup was made: the program \"backup_tq\" is not in the program folder " +
                               settings() + "/.";
  d.answerInAdvance(noBackup, rt::BUTTON_OK);
  d.postEvent(d.window("Tessalon Test"), rt::Event{rt::EVENT_CLOSEDOWN});
  ASSERT_TRUE(ended(program));
  std::vector<std::string> texts;
  for (const auto& m : d.shownMessages()) texts.push_back(m.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), noBackup), texts.end()) << testing::PrintToString(texts);
}

TEST_F(FrameTest, DataVersionChecksRefuseNewerDataAndChainOlderDataToConvert) {
  struct Case {
    const char* version;
    const char* title;
    unsigned answer;
  };
  for (Case c : {Case{"15.02.00", "Data Version not compatible", rt::BUTTON_OK},
                 Case{"15.01.08", "Data Conversion Required", rt::BUTTON_YES},
                 Case{"Beta 1", "Data Conversion Required", rt::BUTTON_NO}}) {
    SCOPED_TRACE(c.version);
    newDataFolder();
    writeDataFolder(c.version);
    TestDriver d;
    int program = startProgram();
    d.settle();
    logIn(d);
    ASSERT_EQ(d.pendingMessages().size(), 1u);
    EXPECT_EQ(d.pendingMessages()[0].title, c.title);
    const bool converts = std::string(c.title) == "Data Conversion Required" && c.answer == rt::BUTTON_YES;
    d.answerInAdvance(kConvertStopped, rt::BUTTON_OK);
    d.answer(d.pendingMessages()[0].text, c.answer);
    ASSERT_TRUE(ended(program));
    EXPECT_EQ(told(d, kConvertStopped), converts && convertStops());
    EXPECT_FALSE(d.hasWindow("Tessalon Test"));
    EXPECT_FALSE(shown(d, "Backup Data Files"));  // the program stops before the frame opens
  }
}

// A conversion that was cut off leaves its marker: even data of the current
// version are not opened; the start hands over to convert, which puts the
// files back, and leaves the backup to it.
TEST_F(FrameTest, AnUnfinishedConversionHandsTheStartOverToConvert) {
  writeDataFolder();
  ASSERT_TRUE(rt::backupDataFolder(folder()).ok());
  TestDriver d;
  int program = startProgram();
  d.settle();
  logIn(d);
  ASSERT_EQ(d.pendingMessages().size(), 1u);
  EXPECT_EQ(d.pendingMessages()[0].title, "Data Conversion Required");
  EXPECT_EQ(d.pendingMessages()[0].text, "The last data conversion of " + folder() +
                                             " did not finish.||The conversion program will now put the data files "
                                             "back as they were and convert them again.");
  d.answerInAdvance(kConvertStopped, rt::BUTTON_OK);
  d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
  ASSERT_TRUE(ended(program));
  EXPECT_EQ(told(d, kConvertStopped), convertStops());
  EXPECT_FALSE(d.hasWindow("Tessalon Test"));
  EXPECT_FALSE(shown(d, "Backup Data Files"));
  EXPECT_TRUE(rt::folderBackupPending(folder()));
}

TEST_F(FrameTest, RefusedLoginEndsTheProgramThroughTheExitSteps) {
  writeDataFolder();
  TestDriver d;
  int program = startProgram();
  d.settle();
  d.answerInAdvance("Would you like to backup your data files?", rt::BUTTON_NO);
  d.press(d.window("Login"), rt::rights::LOGIN_CANCEL);
  ASSERT_TRUE(ended(program));
  EXPECT_FALSE(d.hasWindow("Tessalon Test"));
  EXPECT_TRUE(shown(d, "Backup Data Files"));
}

TEST_F(FrameTest, DirectModeForAMissingTargetTellsWhichAndStops) {
  struct Case {
    const char* argument;
    const char* title;
    const char* text;
  };
  for (Case c : {Case{"CONAME=Nobody Ltd", "Company Not Found", "The company secretarial record for Nobody Ltd was not found."},
                 Case{"TQGUID=abc", "Company Not Found", "The company secretarial record was not found."},
                 Case{"PERGUID=xyz", "Person Not Found", "The company secretarial record for this person was not found."}}) {
    SCOPED_TRACE(c.argument);
    writeDataFolder();
    TestDriver d;
    d.answerInAdvance(c.text, rt::BUTTON_OK);
    int program = startProgram({c.argument});
    d.settle();
    logIn(d);
    EXPECT_TRUE(shown(d, c.title));
    EXPECT_FALSE(d.hasWindow(""));  // the start-up window never shows in direct mode
    closeDown(d, d.window(std::string(c.argument).starts_with("PERGUID") ? "Person Details [Tessalon Test]"
                                                                         : "Combined Register [Tessalon Test]"),
              rt::BUTTON_NO, program);
    EXPECT_FALSE(shown(d, "Backup Data Files"));  // never offered in direct mode
    newDataFolder();
  }
}

TEST_F(FrameTest, ASecondLaunchBringsTheFirstForwardAndEnds) {
  writeDataFolder();
  TestDriver d;
  int program = startProgram();
  d.settle();
  logIn(d);
  int frame = d.window("Tessalon Test");
  int before = tq::frameBroughtForwardCount();
  std::string child = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "frame_second_launch").string();
  int rc = std::system(("timeout 30 " + child).c_str());
  d.settle();
  EXPECT_EQ(WEXITSTATUS(rc), 0);
  EXPECT_EQ(tq::frameBroughtForwardCount(), before + 1);
  closeDown(d, frame, rt::BUTTON_NO, program);
}
