// The user-rights layer: refusals that do not tell which part was wrong,
// rights by user, group and supervisor, the access message of a secured
// window, and the hand-over of the logged-in user to a started program.
#include <filesystem>
#include <fstream>

#include "frame_fixture.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/message.h"
#include "runtime/core/settings_folder.h"
#include "runtime/core/thread.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/rights/user_file.h"
#include "runtime/ui/window.h"

using rt::ui::TestDriver;

// Both a wrong login name and a wrong password must give the same message, so the text cannot tell
// which part was wrong.
TEST_F(FrameTest, AWrongUserNameOrPasswordGetsTheSameRefusal) {
  TestDriver d;
  rt::setCommandLine({"tessalon"});
  int32_t result = -1;
  // The login runs on its own thread because it waits in the login window, which the driver fills
  // in from this thread.
  int t = rt::start([&](const rt::ThreadParameters&) { result = rt::ds_LoginText("tessalon"); });
  d.settle();
  std::vector<std::string> refusals;
  for (auto [login, password] : {std::pair{"nobody", "secret1"}, std::pair{"boss", "wrong!!"}}) {
    int w = d.window("Login");
    d.type(w, rt::rights::LOGIN_NAME, login);
    d.type(w, rt::rights::LOGIN_PASSWORD, password);
    d.press(w, rt::rights::LOGIN_OK);
    // Exactly one message must wait after each refused try; it is answered so the login window
    // takes the next try.
    ASSERT_EQ(d.pendingMessages().size(), 1u);
    refusals.push_back(d.pendingMessages()[0].title + ": " + d.pendingMessages()[0].text);
    d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
  }
  EXPECT_EQ(refusals[0], refusals[1]);
  // The refusal text must not say whose name or which field was wrong.
  EXPECT_EQ(refusals[0].find("name is"), std::string::npos);
  // After two refusals the right name and password still log in, and the thread ends with a
  // positive result.
  logIn(d);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_GT(result, 0);
  EXPECT_EQ(rt::ds_CurrentUser()->login, "boss");
}

TEST_F(FrameTest, PasswordsAreStoredOnlyAsSaltedHashes) {
  std::string a = rt::rights::hashPassword("secret1"), b = rt::rights::hashPassword("secret1");
  // Each hash gets its own salt, so the same password hashed twice gives two different strings.
  EXPECT_NE(a, b);
  EXPECT_TRUE(rt::rights::verifyPassword("secret1", a));
  EXPECT_FALSE(rt::rights::verifyPassword("secret2", a));
  // A made-up stored value with the right prefix but unusable parts must not verify.
  EXPECT_FALSE(rt::rights::verifyPassword("secret1", "pbkdf2-sha256$1000$zz$zz"));
  std::ifstream in(folder() + "/tsln.irf");
  std::string content((std::istreambuf_iterator<char>(in)), {});
  // The users file on disk must not hold the plain password anywhere.
  EXPECT_EQ(content.find("secret1"), std::string::npos);
}

TEST_F(FrameTest, RightsComeFromTheUserThenTheGroupThenAreOpen) {
  addUser("clerk", "clerk123", 1, "Staff");
  addUser("temp", "temp1234", 1, "Staff");
  auto file = *rt::rights::loadUserFile(folder());
  file.access.push_back({"UpdateCompany", "group:Staff", {"Access"}});
  file.access.push_back({"UpdateCompany", "clerk", {"Access", "Delete"}});
  ASSERT_TRUE(rt::rights::saveUserFile(folder(), file));
  // The bits follow this list: bit 0 Access, bit 1 Insert, bit 2 Delete.
  const char* list = "Access|Insert|Delete";
  struct Case {
    const char* login;
    const char* password;
    const char* key;
    uint32_t expected;
  };
  // clerk is in Staff but its own entry decides, giving Access and Delete, 0b101. temp has only
  // the group's Access, 0b001. A key with no entries is fully open, 0b111, and the supervisor gets
  // 0b111 despite the entries.
  for (Case c : {Case{"clerk", "clerk123", "UpdateCompany", 0b101}, Case{"temp", "temp1234", "UpdateCompany", 0b001},
                 Case{"temp", "temp1234", "Company_List", 0b111}, Case{"boss", "secret1", "UpdateCompany", 0b111}}) {
    SCOPED_TRACE(std::string(c.login) + " " + c.key);
    ASSERT_GT(rt::ds_LoginCheck(c.login, c.password), 0);
    EXPECT_EQ(rt::ds_Allowed(c.key, list), c.expected);
    rt::ds_Logout(0);
  }
  EXPECT_EQ(rt::ds_Allowed("UpdateCompany", list), 0u);  // nobody logged in
}

TEST_F(FrameTest, AUserWithoutAccessGetsTheAccessMessageAndTheWindowCloses) {
  addUser("clerk", "clerk123", 1);
  auto file = *rt::rights::loadUserFile(folder());
  file.access.push_back({"Secured", "clerk", {"Insert"}});
  ASSERT_TRUE(rt::rights::saveUserFile(folder(), file));
  ASSERT_GT(rt::ds_LoginCheck("clerk", "clerk123"), 0);
  TestDriver d;
  d.answerInAdvance("You do not have sufficient access rights to use this procedure.||Please ask your supervisor.",
                    rt::BUTTON_OK);
  int t = rt::start([](const rt::ThreadParameters&) {
    rt::ui::Window w("Secured Window", "");
    w.open();
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // clerk holds Insert but not Access, so the check fails and the access message is shown
      // before the window asks to close.
      if (e.code == rt::EVENT_OPENWINDOW && !rt::ds_Holds(rt::ds_Allowed("Secured", "Access|Insert"), "Access|Insert", "Access")) {
        rt::ds_SecwinMessage();
        // Closing through the event queue lets the loop above end at the next EVENT_NONE, which
        // lets waitThread return.
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
  });
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_TRUE(shown(d, "Access Denied"));
  EXPECT_FALSE(d.hasWindow("Secured Window"));
}

TEST_F(FrameTest, SetAccessIsForSupervisorsOnly) {
  addUser("clerk", "clerk123", 1);
  ASSERT_GT(rt::ds_LoginCheck("clerk", "clerk123"), 0);
  TestDriver d;
  d.answerInAdvance("Only a supervisor can set access rights.", rt::BUTTON_OK);
  // A level 1 user gets only the refusal titled Set Access and no window.
  int t = rt::start([](const rt::ThreadParameters&) { rt::ds_SetAccess("Secured", "Access|Insert"); });
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_TRUE(shown(d, "Set Access"));
  rt::ds_Logout(0);
  ASSERT_GT(rt::ds_LoginCheck("boss", "secret1"), 0);
  t = rt::start([](const rt::ThreadParameters&) { rt::ds_SetAccess("Secured", "Access|Insert"); });
  d.settle();
  int w = d.window("Set Access - Secured");
  // clerk had no entries, so all rights were open, 0b11; unchecking Access leaves only Insert,
  // 0b10.
  d.check(w, rt::rights::SETACCESS_FIRSTRIGHT, false);  // clerk loses Access
  d.press(w, rt::rights::SETACCESS_OK);
  ASSERT_TRUE(rt::waitThread(t));
  rt::ds_Logout(0);
  ASSERT_GT(rt::ds_LoginCheck("clerk", "clerk123"), 0);
  EXPECT_EQ(rt::ds_Allowed("Secured", "Access|Insert"), 0b10u);
}

TEST_F(FrameTest, TheHandOverLogsTheUserInOnceWithoutASecretOnTheCommandLine) {
  ASSERT_GT(rt::ds_LoginCheck("boss", "secret1"), 0);
  // The hand-over string carries a token in place of the password.
  std::string handover = rt::ds_Run(1);
  ASSERT_TRUE(handover.starts_with("TQHANDOVER="));
  EXPECT_EQ(handover.find("secret1"), std::string::npos);
  rt::ds_Logout(0);
  rt::setCommandLine({"forms", handover});
  EXPECT_GT(rt::ds_LoginText("forms"), 0);
  EXPECT_EQ(rt::ds_CurrentUser()->login, "boss");
  // The token starts after the 11 characters of "TQHANDOVER=", and its ticket file is removed once
  // used, so it can log in only once.
  std::string ticketFile = rt::settingsFolder() + "/handover-" + handover.substr(11) + ".tkt";
  EXPECT_FALSE(std::filesystem::exists(ticketFile));  // used up
}

TEST_F(FrameTest, TheFirstStartOfADataFolderAsksForTheSupervisor) {
  // With no users file the login asks to create a supervisor first.
  std::filesystem::remove(folder() + "/tsln.irf");
  TestDriver d;
  rt::setCommandLine({"tessalon"});
  int32_t result = 0;
  int t = rt::start([&](const rt::ThreadParameters&) { result = rt::ds_LoginText("tessalon"); });
  d.settle();
  int w = d.window("Create Supervisor");
  d.type(w, rt::rights::USER_NAME, "Ann Smith");
  d.type(w, rt::rights::USER_LOGIN, "ann");
  d.type(w, rt::rights::USER_PASSWORD, "short");
  d.type(w, rt::rights::USER_CONFIRM, "short");
  // A five-character password is refused with this message and the window stays open for a new
  // try.
  d.answerInAdvance("The password must be at least 6 characters long.", rt::BUTTON_OK);
  d.press(w, rt::rights::USER_OK);
  d.type(w, rt::rights::USER_PASSWORD, "longer1");
  d.type(w, rt::rights::USER_CONFIRM, "longer1");
  d.press(w, rt::rights::USER_OK);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_GT(result, 0);
  // The created user is a supervisor, level 3, and can then log in with the new password.
  EXPECT_EQ(rt::ds_CurrentUser()->level, 3);
  rt::ds_Logout(0);
  EXPECT_GT(rt::ds_LoginCheck("ann", "longer1"), 0);
}
