// The preferences window: the master password at opening, Save storing the
// practice record and the workstation entries and copying them to the
// globals, the interval limits, and the rules between its switches.
#include "main/preferences/preferences_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/subscription.h"
#include "main/frame/frame_run.h"
#include "main/frame/startup_settings.h"
#include "main/preferences/preferences_controls.h"
#include "prefs_fixture.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"

namespace {

using namespace tq::prefs;

// This must equal the reminder text exactly for answerInAdvance to answer it.
constexpr const char* kReminder =
    "No \"Master Password\" has been created.  It is highly|recommended that you do this now.||Do you wish to create "
    "a \"Master Password\"?";

class PreferencesWindow : public PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    ASSERT_EQ(CONTACTS.create(), 0);  // the program's start-up makes it
    hold({&SUBSCRIPTION, &CONTACTS});
    SUBSCRIPTION.clear();
    // The settings record starts with DEFAULT_CREATEEVENTS set, which SwitchesFollowTheirRules
    // relies on.
    SUB.DEFAULT_CREATEEVENTS = 1;
    ASSERT_EQ(SUBSCRIPTION.add(), 0);
    // With a sync folder set, receiving is enabled; SwitchesFollowTheirRules clears it to see the
    // other case.
    GLO::SYNCINFOLDER = "/srv/sync";
    GLO::XML_MODE = 1;
  }
  // Writes the settings record as the tests want it before opening.
  void storeSettings(const std::function<void()>& edit) {
    // set then next reach the first record, the one SetUp added. edit changes the buffer and put
    // writes it back, and any step failing fails the test.
    ASSERT_EQ(SUBSCRIPTION.set(), 0);
    ASSERT_EQ(SUBSCRIPTION.next(), 0);
    edit();
    ASSERT_EQ(SUBSCRIPTION.put(), 0);
  }
  // The first record is read without checking results, and a copy of the buffer is returned.
  SUBSCRIPTION_RECORD stored() {
    SUBSCRIPTION.set();
    SUBSCRIPTION.next();
    return SUB;
  }
  int open() {
    // The reminder is answered in advance so that, if opening raises it, the new thread is not
    // left waiting.
    driver().answerInAdvance(kReminder, rt::BUTTON_NO);
    thread_ = start([] { tq::Preferences(); });
    return driver().window("Preferences");
  }
  // Save, declining the reminder to create a master password.
  void saveWithoutPassword(int w) {
    driver().answerInAdvance(kReminder, rt::BUTTON_NO);
    driver().press(w, SAVE);
  }
  int thread_ = 0;
};

TEST_F(PreferencesWindow, SaveStoresSettingsAndWorkstationEntriesThatComeBackAtTheNextStart) {
  int w = open();
  driver().check(w, SYNC_OUT, true);
  driver().check(w, SYNC_OUT_MEMBERS, true);
  driver().check(w, SYNC_IN, true);
  // The interval is typed in minutes and stored in seconds, so 5 becomes 300.
  driver().type(w, INTERVAL, "5");
  driver().check(w, PRINT_FOOTER_SWITCH, false);
  driver().check(w, NO_BARS, true);
  driver().check(w, PROXY_HTTPS, true);
  driver().check(w, SERVICE_MESSAGES, false);
  // With a master password typed, Save raises no reminder, so it is pressed without an answer in
  // advance.
  driver().type(w, MASTER_PASSWORD_ENTRY, "Secret1");
  driver().press(w, SAVE);
  waitEnd(thread_);

  SUBSCRIPTION_RECORD s = stored();
  EXPECT_EQ(s.ENABLESYNCOUT, 1);
  EXPECT_EQ(s.ENABLESYNCOUTMEMBERS, 1);
  EXPECT_EQ(s.SYNCININTERVAL, 300);
  EXPECT_EQ(s.OWN_PWRD.clip(), "Secret1");
  EXPECT_EQ(GLO::ENABLESYNCOUT, 1);
  EXPECT_EQ(GLO::ENABLESYNCOUTMEMBERS, 1);
  EXPECT_EQ(GLO::SYNCININTERVAL, 300);
  EXPECT_EQ(tq::MASTER_PASSWORD.clip(), "Secret1");
  EXPECT_EQ(rt::getIni("Proxy", "Use HTTPS Proxy", "", "tessalon.ini"), "1");
  EXPECT_EQ(rt::getIni("preferences", "Service Messages at Startup", "", "tessalon.ini"), "0");
  EXPECT_EQ(rt::getIni("preferences", "PrintFooter", "", "tessalon.ini"), "0");

  // A new start reads the entries back into the globals.
  tq::PRINT_FOOTER = 1;
  // Both are set opposite to what was saved, so readStartupPreferences visibly changes them.
  tq::BROWSEBARS = 0;
  tq::FrameRun run;
  tq::readStartupPreferences(run);
  EXPECT_EQ(tq::PRINT_FOOTER, 0);
  EXPECT_EQ(tq::BROWSEBARS, 1);

  // And the window shows what was saved.
  tq::MASTER_PASSWORD.clear();
  thread_ = start([] { tq::Preferences(); });
  // A master password is now stored, so the window asks for it before it opens.
  int pw = driver().window("Enter Password");
  driver().type(pw, 3, "Secret1");
  driver().press(pw, 4);
  w = driver().window("Preferences");
  EXPECT_EQ(driver().read(w, INTERVAL), "5");
  EXPECT_EQ(driver().read(w, PROXY_HTTPS), "1");
  EXPECT_EQ(driver().read(w, SERVICE_MESSAGES), "0");
  driver().press(w, CLOSE);
  waitEnd(thread_);
}

// 0 and 1 both store 60 and 60, 61 and 255 all store 3600. The minutes are held between 1 and 60,
// then multiplied by 60.
TEST_F(PreferencesWindow, IntervalIsStoredWithinOneMinuteAndOneHour) {
  struct Case {
    const char* minutes;
    int32_t seconds;
  } cases[] = {{"0", 60}, {"1", 60}, {"60", 3600}, {"61", 3600}, {"255", 3600}};
  for (const Case& c : cases) {
    int w = open();
    driver().check(w, SYNC_IN, true);
    driver().type(w, INTERVAL, c.minutes);
    saveWithoutPassword(w);
    waitEnd(thread_);
    EXPECT_EQ(stored().SYNCININTERVAL, c.seconds) << c.minutes;
  }
  // A stored 0 is shown as 0 minutes, not raised to the 1 minute minimum.
  storeSettings([] { SUB.SYNCININTERVAL = 0; });
  int w = open();
  EXPECT_EQ(driver().read(w, INTERVAL), "0");  // a record never saved shows 0 minutes
  driver().press(w, CLOSE);
  waitEnd(thread_);
}

TEST_F(PreferencesWindow, MasterPasswordIsAskedAndAWrongOneClosesWithoutAWindow) {
  storeSettings([] { SUB.OWN_PWRD = "Master"; });
  // The wrong try differs from the stored password only in letter case.
  for (const char* typed : {"master", "Master"}) {
    const bool right = std::string(typed) == "Master";
    if (!right) driver().answerInAdvance("Incorrect Password - Access Denied!", rt::BUTTON_OK);
    thread_ = start([] { tq::Preferences(); });
    int pw = driver().window("Enter Password");
    driver().type(pw, 3, typed);
    driver().press(pw, 4);
    EXPECT_EQ(driver().hasWindow("Preferences"), right) << typed;
    if (right) driver().press(driver().window("Preferences"), CLOSE);
    waitEnd(thread_);
    size_t refusals = 0;
    for (auto& m : driver().shownMessages())
      refusals += m.text == "Incorrect Password - Access Denied!" && m.title == "Incorrect Password";
    // shownMessages covers both tries, so the right try still counts the earlier refusal, giving 1
    // both times.
    EXPECT_EQ(refusals, 1u) << typed;  // the wrong one only
  }
  // No entered password is left behind after either try.
  EXPECT_TRUE(tq::ENTERED_PWRD.blank());
}

TEST_F(PreferencesWindow, AnsweringYesToTheReminderAtSaveDoesNotSave) {
  int w = open();
  driver().check(w, SYNC_OUT, true);
  // Yes to creating a password keeps the window open and stores nothing, neither at Save nor at
  // the later Close.
  driver().answerInAdvance(kReminder, rt::BUTTON_YES);
  driver().press(w, SAVE);
  EXPECT_TRUE(driver().hasWindow("Preferences"));
  EXPECT_EQ(stored().ENABLESYNCOUT, 0);
  driver().press(w, CLOSE);
  waitEnd(thread_);
  EXPECT_EQ(stored().ENABLESYNCOUT, 0);
}

TEST_F(PreferencesWindow, SwitchesFollowTheirRules) {
  storeSettings([] {
    SUB.DEFAULT_CREATEEVENTS = 1;
    SUB.DEFAULT_SAVEREPORTS = 0;
    SUB.DONTPROMPTTOBACKUP = 1;
  });
  // With no sync folder, receiving must show as disabled with its warning.
  GLO::SYNCINFOLDER.clear();
  int w = open();
  // Create events ticks "save reports" again; no sync folder disables receiving.
  EXPECT_EQ(driver().read(w, SAVE_REPORTS), "1");
  EXPECT_FALSE(driver().enabled(w, SYNC_IN));
  EXPECT_EQ(driver().read(w, SYNC_WARNING), "Other software Sync Folder not specified - receiving disabled");
  // DONTPROMPTTOBACKUP 1 shows the backup prompt unticked and disabled.
  EXPECT_EQ(driver().read(w, PROMPT_BACKUP), "0");
  EXPECT_FALSE(driver().enabled(w, PROMPT_BACKUP));
  driver().check(w, CREATE_EVENTS, false);
  EXPECT_FALSE(driver().enabled(w, SAVE_REPORTS));
  EXPECT_EQ(driver().read(w, SAVE_REPORTS), "0");
  // GATEWAY_USER stays hidden until OWN_ACCOUNT is ticked.
  EXPECT_FALSE(driver().visible(w, GATEWAY_USER));
  driver().check(w, OWN_ACCOUNT, true);
  EXPECT_TRUE(driver().visible(w, GATEWAY_USER));
  saveWithoutPassword(w);
  waitEnd(thread_);
  // The backup prompt is stored as "0" in the INI on Save.
  EXPECT_EQ(rt::getIni("preferences", "Prompt to Backup on Exit", "", "tessalon.ini"), "0");
  EXPECT_EQ(stored().DEFAULT_SAVEREPORTS, 0);
}

TEST_F(PreferencesWindow, DebugModeChangesTheEfilingModeAtOnceButOnlySaveStoresIt) {
  int w = open();
  driver().pressKey(w, 0, kDebugKey);
  int pw = driver().window("Enter Password");
  driver().type(pw, 3, "zorbintak");  // any letter case
  driver().press(pw, 4);
  ASSERT_TRUE(driver().visible(w, XML_MODE_LIST));
  driver().chooseValue(w, XML_MODE_LIST, "Test");
  // Choosing "Test" sets XMLEFILING and the package reference at once, before any Save.
  EXPECT_EQ(GLO::XMLEFILING, 1);
  EXPECT_EQ(GLO::XML_PACKAGEREF.clip(), "0011");
  driver().chooseValue(w, XML_MODE_LIST, "None");
  EXPECT_EQ(GLO::XMLEFILING, 0);
  driver().press(w, CLOSE);
  waitEnd(thread_);
  // SetUp set XML_MODE to 1, and after Close without Save it reads 0.
  EXPECT_EQ(GLO::XML_MODE, 0);
  // The "unset" default coming back shows that no INI entry was written.
  EXPECT_EQ(rt::getIni("preferences", "XML eFiling Mode", "unset", "tessalon.ini"), "unset");

  w = open();
  driver().pressKey(w, 0, kDebugKey);
  pw = driver().window("Enter Password");
  driver().type(pw, 3, "wrong");
  // A wrong debug password ends the whole window, as a wrong master password does.
  driver().answerInAdvance("Incorrect Password - Access Denied!", rt::BUTTON_OK);
  driver().press(pw, 4);
  waitEnd(thread_);
  EXPECT_FALSE(driver().hasWindow("Preferences"));
}

// The e-mail method button starts mailparam from the program folder; missing,
// it is named in a message and the window carries on.
TEST_F(PreferencesWindow, TheMailMethodButtonSaysWhenItsProgramIsMissing) {
  const std::string programs = folder() + "/programs";
  std::filesystem::create_directories(programs);
  // PROGPATH points at an empty folder, so the mailparam program is missing.
  GLO::PROGPATH = programs;
  int w = open();
  driver().press(w, MAIL_METHOD);
  driver().settle();
  auto pending = driver().pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Set method for outgoing ad hoc emails");
  EXPECT_EQ(pending[0].text, "The e-mail settings program is not available: the program \"mailparam\" is not in the "
                             "program folder " + programs + "/.");
  driver().answer(pending[0].text, rt::BUTTON_OK);
  driver().settle();
  EXPECT_TRUE(driver().hasWindow("Preferences"));
  driver().press(w, CLOSE);
  waitEnd(thread_);
  // PROGPATH is reset so that later tests do not see this folder.
  GLO::PROGPATH.clear();
}

}  // namespace
