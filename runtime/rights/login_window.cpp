// The login window and the first start's supervisor window.
#include <string>

#include "runtime/core/message.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/rights/session.h"
#include "runtime/ui/window.h"

namespace rt::rights {

using namespace rt::ui;

// Returns the application number from logIn(). It returns 0 when the window is cancelled or
// closed, or after the third failed attempt.
int32_t loginWindow(std::string_view applicationText) {
  constexpr int kAttempts = 3;
  std::string login, password;
  int32_t result = 0;
  int failures = 0;
  // The caption is the text before the first '|', or the whole text when there is none.
  std::string caption(applicationText.substr(0, applicationText.find('|')));
  Window w("Login", "");
  w.at({0, 0, 180, 84}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, 1, "&User name:", {8, 10, 50, 10});
  w.add(Kind::Entry, LOGIN_NAME, "", {62, 8, 108, 12}).use(login);
  w.add(Kind::Prompt, 3, "&Password:", {8, 28, 50, 10});
  w.add(Kind::Entry, LOGIN_PASSWORD, "", {62, 26, 108, 12}).flags(CF_PASSWORD).use(password);
  w.add(Kind::Prompt, 7, caption, {8, 46, 160, 10});
  w.add(Kind::Button, LOGIN_OK, "OK", {66, 64, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, LOGIN_CANCEL, "Cancel", {120, 64, 50, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    Event e = w.accept();
    if (e.code == EVENT_NONE) break;
    if (e.code == EVENT_OPENWINDOW) w.select(LOGIN_NAME);
    if (e.code != EVENT_ACCEPTED) continue;
    if (e.control == LOGIN_CANCEL) {
      w.post(EVENT_CLOSEWINDOW);
    } else if (e.control == LOGIN_OK) {
      UserFile file = currentUsers();
      bool ok = checkPassword(file, login, password);
      // The typed password is overwritten with NULs and cleared right after the check, whether it
      // matched or not.
      password.assign(password.size(), '\0');
      password.clear();
      if (ok) {
        result = logIn(*file.find(login));
        w.post(EVENT_CLOSEWINDOW);
        continue;
      }
      // One message for both mistakes: it never tells whether the name exists.
      message("The user name or password is not correct.", "Login Failed", Icon::Exclamation);
      // Three failures close the window with result 0.
      if (++failures >= kAttempts) {
        w.post(EVENT_CLOSEWINDOW);
      } else {
        // Otherwise the window is redrawn and the password field gets the focus for the next try.
        w.display();
        w.select(LOGIN_PASSWORD);
      }
    }
  }
  return result;
}

// Returns true only when the supervisor record was saved and logged in; a cancel or close returns
// false.
bool askForSupervisor() {
  std::string name, login, password, confirm;
  bool created = false;
  Window w("Create Supervisor", "");
  w.at({0, 0, 220, 128}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, 10, "No users are set up for this data folder. Enter the supervisor's details:",
        {8, 6, 204, 18});
  w.add(Kind::Prompt, 11, "&Name:", {8, 30, 60, 10});
  w.add(Kind::Entry, USER_NAME, "", {80, 28, 132, 12}).use(name);
  w.add(Kind::Prompt, 13, "&User name:", {8, 46, 60, 10});
  w.add(Kind::Entry, USER_LOGIN, "", {80, 44, 132, 12}).use(login);
  w.add(Kind::Prompt, 19, "&Password:", {8, 62, 60, 10});
  w.add(Kind::Entry, USER_PASSWORD, "", {80, 60, 132, 12}).flags(CF_PASSWORD).use(password);
  w.add(Kind::Prompt, 21, "&Confirm password:", {8, 78, 70, 10});
  w.add(Kind::Entry, USER_CONFIRM, "", {80, 76, 132, 12}).flags(CF_PASSWORD).use(confirm);
  w.add(Kind::Button, USER_OK, "OK", {108, 104, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, USER_CANCEL, "Cancel", {162, 104, 50, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    Event e = w.accept();
    if (e.code == EVENT_NONE) break;
    if (e.code == EVENT_OPENWINDOW) w.select(USER_NAME);
    if (e.code != EVENT_ACCEPTED) continue;
    if (e.control == USER_CANCEL) {
      w.post(EVENT_CLOSEWINDOW);
      continue;
    }
    if (e.control != USER_OK) continue;
    std::string problem;
    // The user name must be non-blank after cleanField(); only then are the password and its
    // confirmation checked. Any problem is shown and the window stays open.
    if (cleanField(login).empty()) problem = "Please enter a user name.";
    else problem = newPasswordProblem(password, confirm);
    if (!problem.empty()) {
      message(problem, "Create Supervisor", Icon::Exclamation);
      continue;
    }
    // The group stays empty and the level is the supervisor level.
    UserRecord u{cleanField(login), cleanField(name), kSupervisorLevel, "", hashPassword(password)};
    password.clear();
    confirm.clear();
    UserFile file = currentUsers();
    file.users.push_back(u);
    // An empty hash means hashPassword() failed, which is also reported as a write failure.
    if (u.passwordHash.empty() || !saveUserFile(userFolder(), file)) {
      message("The users file could not be written in " + userFolder() + ".", "Create Supervisor", Icon::Hand);
      continue;
    }
    // The user is logged in only after the file has been saved.
    logIn(u);
    created = true;
    w.post(EVENT_CLOSEWINDOW);
  }
  return created;
}

}  // namespace rt::rights
