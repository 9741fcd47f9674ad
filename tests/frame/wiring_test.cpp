// The program's wiring: the user-rights layer behind the Company List and the
// company form, the real Company List closing the program through the frame's
// exit steps, and the desktop shell behind the shared desktop services.
#include <filesystem>
#include <fstream>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "frame_fixture.h"
#include "functions/net/desktop_services.h"
#include "main/common/ShellOpenFile.h"
#include "main/common/form_rights.h"
#include "main/company_list/company_list_window.h"
#include "main/frame/program_services.h"
#include "main/frame/frame_window.h"
#include "main/help/ShowHelp.h"
#include "main/help/ShowHelpContents.h"
#include "runtime/core/program_folder.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/user_file.h"
#include "runtime/shell/shell.h"

using rt::ui::TestDriver;

namespace {

// The refusal text the tests answer in advance; it has to match the shown message word for word,
// since answers are registered against the text.
const char* kAccessDenied = "You do not have sufficient access rights to use this procedure.||Please ask your supervisor.";

// Adds a registered Company_List procedure, a data folder and data files to the frame fixture;
// TearDown clears the rights query, rights source and desktop services that tests plug in, so one
// test's wiring does not carry into the next.
class WiringTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The real Company List is registered under the name the program starts it by, so the exit and
    // rights tests drive the actual list window.
    tq::registerProcedure("Company_List", [](const rt::ThreadParameters&) { tq::Company_List(); });
    writeDataFolder();
    prepareDataFiles();
  }
  void TearDown() override {
    // Reset before the base TearDown, while the fixture's state is still in place.
    tq::colist::setRightsQuery(nullptr);
    tq::setRightsSource({});
    tq::desktop::services() = {};
    FrameTest::TearDown();
  }
  // Gives `login` only these rights of `accessKey`.
  void restrict(const std::string& accessKey, const std::string& login, std::vector<std::string> rights) {
    // Dereferences the load result, so the user file written in SetUp must load; each call appends
    // one access entry, and a failed save stops the test rather than letting it run with
    // unrestricted rights.
    auto file = *rt::rights::loadUserFile(folder());
    file.access.push_back({accessKey, login, std::move(rights)});
    ASSERT_TRUE(rt::rights::saveUserFile(folder(), file));
  }
  // Starts the program, logs in and lets the start-up window pass.
  int start(TestDriver& d, const std::string& login = "boss", const std::string& password = "secret1") {
    // settle lets the login window appear before logIn types into it.
    int program = startProgram();
    d.settle();
    logIn(d, login, password);
    // An untitled window left after login is the start-up window; one tick lets it pass so the
    // Company List can open.
    if (d.hasWindow("")) d.tick(d.window(""));
    d.settle();
    return program;
  }
};

// The first close is answered No, so the list and COMPANYFLAG 1 remain; the second is answered Yes
// and declines the backup, and the program must end with the shutdown flag set, COMPANYFLAG back
// to 0 and both the list and the frame gone.
TEST_F(WiringTest, ClosingTheCompanyListRunsTheFramesExitSteps) {
  TestDriver d;
  int program = start(d);
  int list = d.window("Company List");
  // Answers are queued before the close because the question is asked during it.
  d.answerInAdvance("Are you sure you wish to exit?", rt::BUTTON_NO);
  d.closeWindow(list);
  EXPECT_TRUE(d.hasWindow("Company List"));  // No keeps the program open
  EXPECT_EQ(tq::COMPANYFLAG.load(), 1);
  d.answerInAdvance("Are you sure you wish to exit?", rt::BUTTON_YES);
  d.answerInAdvance("Would you like to backup your data files?", rt::BUTTON_NO);
  d.closeWindow(list);
  ASSERT_TRUE(ended(program));
  EXPECT_TRUE(shown(d, "Backup Data Files"));  // the exit steps ran
  EXPECT_EQ(GLO::SHUTTINGDOWN.load(), 1);
  EXPECT_EQ(tq::COMPANYFLAG.load(), 0);
  EXPECT_FALSE(d.hasWindow("Company List"));
  EXPECT_FALSE(d.hasWindow("Tessalon Test"));
}

// clerk holds only Insert, so no Access: refused, and no list. typist holds Access and Delete but
// not Insert: the list opens with its New button disabled.
TEST_F(WiringTest, TheCompanyListAsksTheUserRightsLayer) {
  addUser("clerk", "clerk123", 1);
  addUser("typist", "typist1", 1);
  restrict("Company List", "clerk", {"Insert"});
  restrict("Company List", "typist", {"Access", "Delete"});
  {
    TestDriver d;
    d.answerInAdvance(kAccessDenied, rt::BUTTON_OK);
    int program = start(d, "clerk", "clerk123");
    EXPECT_TRUE(shown(d, "Access Denied"));
    EXPECT_FALSE(d.hasWindow("Company List"));
    d.answerInAdvance("Would you like to backup your data files?", rt::BUTTON_NO);
    // With no list to close, the program is ended by a close-down event posted to the frame; only
    // the backup question is answered in advance on this path.
    d.postEvent(d.window("Tessalon Test"), rt::Event{rt::EVENT_CLOSEDOWN});
    ASSERT_TRUE(ended(program));
  }
  TestDriver d;
  int program = start(d, "typist", "typist1");
  int list = d.window("Company List");
  EXPECT_FALSE(d.enabled(list, tq::colist::NEW_BUTTON));
  EXPECT_FALSE(shown(d, "Access Denied"));
  d.answerInAdvance("Are you sure you wish to exit?", rt::BUTTON_YES);
  d.answerInAdvance("Would you like to backup your data files?", rt::BUTTON_NO);
  d.closeWindow(list);
  ASSERT_TRUE(ended(program));
}

// askRights returns one bit per name in the '|' list, in order: Access bit 0, Save bit 1, Delete
// bit 2, Insert bit 3. clerk holds Access and Save, so 0b11 = 3; before plugging, every bit is
// set; after logout, none.
TEST_F(WiringTest, TheCompanyFormAsksTheUserRightsLayerAndRefusesWithItsMessage) {
  addUser("clerk", "clerk123", 1);
  restrict("Combined Register", "clerk", {"Access", "Save"});
  ASSERT_GT(rt::ds_LoginCheck("clerk", "clerk123"), 0);
  const char* list = "Access|Save|Delete|Insert";
  EXPECT_EQ(tq::askRights("Combined Register", list), 0xFFFFFFFFu);  // nothing plugged in yet
  tq::plugProgramServices();
  EXPECT_EQ(tq::askRights("Combined Register", list), 0b11u);
  EXPECT_EQ(tq::askRights("Company Password", "Access"), 1u);  // nobody restricted it
  // Nobody restricted the Company List, so its five low right bits are all set.
  EXPECT_EQ(tq::colist::companyListRights() & 31u, 31u);
  TestDriver d;
  d.answerInAdvance(kAccessDenied, rt::BUTTON_OK);
  // The refusal runs on its own thread so the driver can answer its message; waitThread joins it
  // before the titles are checked.
  int t = rt::start([](const rt::ThreadParameters&) { tq::showAccessRestricted("Combined Register"); });
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(messageTitles(d), std::vector<std::string>{"Access Denied"});
  rt::ds_Logout(0);
  EXPECT_EQ(tq::askRights("Combined Register", list), 0u);  // nobody logged in
}

// useShellServices routes desktop opens to the shell, and the Recorder captures each request that
// reaches it. http and https pass in any letter case; a relative name passes only if it exists
// under folder(), file or directory, and reaches the shell as a full path, e.g. "notes.txt"
// becomes folder() + "/notes.txt".
TEST_F(WiringTest, DesktopOpenSendsOnlyWebAddressesAndExistingFilesToTheShell) {
  tq::desktop::useShellServices();
  std::filesystem::create_directories(folder() + "/pdfscans");
  std::ofstream(folder() + "/notes.txt") << "x";
  rt::shell::Recorder recorder;
  for (const char* target : {"https://example.org/a?b=1", "HTTP://example.org", "notes.txt", "pdfscans"})
    tq::desktop::openWithShell(target);
  // Each refused target makes shellOpen return false and adds no request, so the recorder ends
  // with just the four accepted ones.
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "mailto:a@b.c", "ftp://example.org/f",
                              "https://", "smb://host/share", "missing.txt", "-n", ""})
    EXPECT_FALSE(tq::desktop::shellOpen(refused)) << refused;
  std::vector<std::string> opened;
  for (const auto& r : recorder.requests()) opened.push_back(r.target);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a?b=1", "HTTP://example.org",
                                              folder() + "/notes.txt", folder() + "/pdfscans"}));
}

// Help > Contents opens the guide shipped beside the program in the desktop's
// viewer, through the procedure name the frame's menu calls.
TEST_F(WiringTest, HelpContentsOpensTheGuideShippedBesideTheProgram) {
  // programFolder() is joined without a separator, so it is expected to end in one.
  std::string guide = rt::programFolder() + tq::kHelpGuideName;
  ASSERT_TRUE(std::filesystem::is_regular_file(guide)) << "the build copies the guide beside the programs";
  std::ifstream in(guide);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A "<title>" tag is the check that the copied file is the HTML guide.
  EXPECT_NE(text.find("<title>"), std::string::npos);
  rt::shell::Recorder recorder;
  rt::headless::clearMessages();
  ASSERT_TRUE(tq::procedureRegistered(tq::proc::ShowHelpContents));
  // Exactly one Open request for the guide, and no message box shown.
  tq::callProcedure(tq::proc::ShowHelpContents);
  ASSERT_EQ(recorder.requests().size(), 1u);
  EXPECT_EQ(recorder.requests()[0].target, guide);
  EXPECT_EQ(recorder.requests()[0].verb, rt::shell::Verb::Open);
  EXPECT_TRUE(rt::headless::shownMessages().empty());
}

// A window's help topic opens its page in the help folder beside the program;
// a topic without a page, or one that is no plain page name, opens the guide.
TEST_F(WiringTest, HelpTopicsOpenTheirPageOrTheGuide) {
  const std::string guide = rt::programFolder() + tq::kHelpGuideName;
  const std::string persons = rt::programFolder() + "help/Persons.htm";
  ASSERT_TRUE(std::filesystem::is_regular_file(persons)) << "the build copies the topics beside the programs";
  // A page name matches in any case and opens under its own name; a name with no page, a relative
  // path leaving the help folder, or an empty topic falls back to the guide.
  const std::pair<const char*, std::string> cases[] = {
      {"Persons.htm", persons},
      {"persons.HTM", persons},  // the page's name in another case
      {"EFiling_Server.htm", rt::programFolder() + "help/EFiling_Server.htm"},
      {"Share Certificates.htm", guide},
      {"../tessalon-help.html", guide},
      {"", guide},
  };
  for (const auto& [topic, opened] : cases) {
    SCOPED_TRACE(topic);
    // A fresh Recorder per case, so each case must make exactly one request of its own.
    rt::shell::Recorder recorder;
    rt::headless::clearMessages();
    tq::callProcedure(tq::proc::ShowHelp, topic);
    ASSERT_EQ(recorder.requests().size(), 1u);
    EXPECT_EQ(recorder.requests()[0].target, opened);
    EXPECT_TRUE(rt::headless::shownMessages().empty());
  }
}

// "View Comms Log" on the frame's menu opens the communications log window.
TEST_F(WiringTest, ViewCommsLogOpensTheCommunicationsLog) {
  TestDriver d;
  int program = start(d);
  // The menu item is pressed on the frame; closing the log afterwards must leave no "Not
  // Available" message before the usual exit steps.
  d.press(d.window("Tessalon Test"), tq::MENU_COMMSLOG);
  d.settle();
  ASSERT_TRUE(d.hasWindow("Communications Log"));
  d.closeWindow(d.window("Communications Log"));
  d.settle();
  EXPECT_FALSE(d.hasWindow("Communications Log"));
  EXPECT_FALSE(shown(d, "Not Available"));
  d.answerInAdvance("Are you sure you wish to exit?", rt::BUTTON_YES);
  d.answerInAdvance("Would you like to backup your data files?", rt::BUTTON_NO);
  d.closeWindow(d.window("Company List"));
  ASSERT_TRUE(ended(program));
}

// ShellOpenFile goes through the same check: a mail address and an existing
// file pass (the file printed when asked), a script address or a missing file
// never reaches the shell.
TEST_F(WiringTest, ShellOpenFileTakesTheCheckedWayWithMailAddressesAndPrinting) {
  // The trailing spaces of the mailto target are trimmed before it reaches the shell, and a third
  // argument of 1 sends the existing file with the Print verb.
  std::ofstream(folder() + "/letter.txt") << "x";
  rt::shell::Recorder recorder;
  tq::ShellOpenFile(0, "mailto:help@example.com?subject=Support Request  ", 0);
  tq::ShellOpenFile(0, folder() + "/letter.txt", 1);
  // A script or file address, a web address with a space, a missing file and a mailto with a line
  // break are dropped, so exactly two requests remain.
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "https://a b", "missing.txt", "mailto:a\nb"})
    tq::ShellOpenFile(0, refused, 0);
  ASSERT_EQ(recorder.requests().size(), 2u);
  EXPECT_EQ(recorder.requests()[0].target, "mailto:help@example.com?subject=Support Request");
  EXPECT_EQ(recorder.requests()[0].verb, rt::shell::Verb::Open);
  EXPECT_EQ(recorder.requests()[1].target, folder() + "/letter.txt");
  EXPECT_EQ(recorder.requests()[1].verb, rt::shell::Verb::Print);
}

}  // namespace
