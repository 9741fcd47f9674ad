// The current user's password change and the supervisor's list of users.
#include <string>

#include "runtime/core/message.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/rights/session.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace rt {

using namespace rt::ui;
using namespace rt::rights;

namespace {

const char* levelName(int level) {
  // Any level of 3 or more is Supervisor, 2 is Manager, and everything else, 0 and negative values
  // included, is User.
  return level >= kSupervisorLevel ? "Supervisor" : level == 2 ? "Manager" : "User";
}

int levelOf(const std::string& name) {
  // The reverse of levelName, for the texts in the drop list; any other text gives 1.
  return name == "Supervisor" ? kSupervisorLevel : name == "Manager" ? 2 : 1;
}

bool isSupervisor() {
  auto u = ds_CurrentUser();
  return u && u->level >= kSupervisorLevel;
}

// The operator browse's form for one user; `original` blank adds a user.
// True when the file was saved.
bool userForm(UserFile& file, const std::string& original) {
  // If the original login is no longer in the file, existing is null and the form adds a new user.
  UserRecord* existing = original.empty() ? nullptr : file.find(original);
  std::string name = existing ? existing->name : "", login = existing ? existing->login : "";
  std::string level = levelName(existing ? existing->level : 1), group = existing ? existing->group : "";
  std::string password, confirm;
  bool saved = false;
  Window w("User", "");
  w.at({0, 0, 220, 150}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, 11, "&Name:", {8, 8, 70, 10});
  w.add(Kind::Entry, USER_NAME, "", {80, 6, 132, 12}).use(name);
  w.add(Kind::Prompt, 13, "&User name:", {8, 24, 70, 10});
  w.add(Kind::Entry, USER_LOGIN, "", {80, 22, 132, 12}).use(login);
  w.add(Kind::Prompt, 15, "&Level:", {8, 40, 70, 10});
  w.add(Kind::DropList, USER_LEVEL, "", {80, 38, 80, 12}).choices({"User", "Manager", "Supervisor"}).use(level);
  w.add(Kind::Prompt, 17, "&Group:", {8, 56, 70, 10});
  w.add(Kind::Entry, USER_GROUP, "", {80, 54, 132, 12}).use(group);
  w.add(Kind::Prompt, 19, existing ? "New &password:" : "&Password:", {8, 72, 70, 10});
  w.add(Kind::Entry, USER_PASSWORD, "", {80, 70, 132, 12}).flags(CF_PASSWORD).use(password);
  w.add(Kind::Prompt, 21, "&Confirm password:", {8, 88, 70, 10});
  w.add(Kind::Entry, USER_CONFIRM, "", {80, 86, 132, 12}).flags(CF_PASSWORD).use(confirm);
  w.add(Kind::Button, USER_OK, "OK", {108, 128, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, USER_CANCEL, "Cancel", {162, 128, 50, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    Event e = w.accept();
    if (e.code == EVENT_NONE) break;
    if (e.code != EVENT_ACCEPTED) continue;
    if (e.control == USER_CANCEL) {
      w.post(EVENT_CLOSEWINDOW);
      continue;
    }
    if (e.control != USER_OK) continue;
    std::string problem;
    UserRecord* clash = file.find(login);
    // A new user always needs a password; an existing user gets a new one only when either field
    // was typed in, so leaving both blank keeps the old hash.
    bool passwordGiven = !password.empty() || !confirm.empty() || !existing;
    if (cleanField(login).empty()) problem = "Please enter a user name.";
    else if (clash && clash != existing) problem = "There is already a user with that user name.";
    else if (passwordGiven) problem = newPasswordProblem(password, confirm);
    if (!problem.empty()) {
      message(problem, "User", Icon::Exclamation);
      continue;
    }
    // A copy built from the existing record, so the hash is kept when no new password was given.
    UserRecord u = existing ? *existing : UserRecord{};
    u.login = cleanField(login);
    u.name = cleanField(name);
    u.level = levelOf(level);
    u.group = cleanField(group);
    if (passwordGiven) u.passwordHash = hashPassword(password);
    // The password fields are cleared once hashed, before the save is attempted.
    password.clear();
    confirm.clear();
    // The caller's file is changed before the save and stays changed if the save fails.
    if (existing) *existing = u;
    else file.users.push_back(u);
    if (!saveUserFile(userFolder(), file)) {
      message("The users file could not be written.", "User", Icon::Hand);
      continue;
    }
    saved = true;
    w.post(EVENT_CLOSEWINDOW);
  }
  return saved;
}

}  // namespace

void ds_ChangePassword(int32_t) {
  auto user = ds_CurrentUser();
  if (!user) return;
  std::string oldPassword, password, confirm;
  Window w("Change Password", "");
  w.at({0, 0, 210, 96}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, 23, "&Old password:", {8, 8, 70, 10});
  w.add(Kind::Entry, USER_OLDPASSWORD, "", {80, 6, 122, 12}).flags(CF_PASSWORD).use(oldPassword);
  w.add(Kind::Prompt, 19, "&New password:", {8, 24, 70, 10});
  w.add(Kind::Entry, USER_PASSWORD, "", {80, 22, 122, 12}).flags(CF_PASSWORD).use(password);
  w.add(Kind::Prompt, 21, "&Confirm password:", {8, 40, 70, 10});
  w.add(Kind::Entry, USER_CONFIRM, "", {80, 38, 122, 12}).flags(CF_PASSWORD).use(confirm);
  w.add(Kind::Button, USER_OK, "OK", {98, 74, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, USER_CANCEL, "Cancel", {152, 74, 50, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    Event e = w.accept();
    if (e.code == EVENT_NONE) break;
    if (e.code != EVENT_ACCEPTED) continue;
    if (e.control == USER_CANCEL) {
      w.post(EVENT_CLOSEWINDOW);
      continue;
    }
    if (e.control != USER_OK) continue;
    UserFile file = currentUsers();
    std::string problem;
    // The old password is checked against a freshly loaded file, not against the session's copy of
    // the user.
    if (!checkPassword(file, user->login, oldPassword)) problem = "The old password is not correct.";
    else problem = newPasswordProblem(password, confirm);
    if (problem.empty()) {
      // checkPassword succeeded for this login, so find returns a record here.
      file.find(user->login)->passwordHash = hashPassword(password);
      if (!saveUserFile(userFolder(), file)) problem = "The users file could not be written.";
    }
    // Only the old password is cleared after each try; the new password and its confirmation stay
    // in their boxes.
    oldPassword.clear();
    if (!problem.empty()) {
      message(problem, "Change Password", Icon::Exclamation);
      w.display();
      continue;
    }
    message("Your password has been changed.", "Change Password", Icon::Information);
    w.post(EVENT_CLOSEWINDOW);
  }
}

void ds_OperatorBrowse(int32_t) {
  if (!isSupervisor()) {
    ds_SecwinMessage();
    return;
  }
  ListRows rows;
  UserFile file;
  auto load = [&] {
    file = currentUsers();
    std::vector<Row> out;
    // Rows follow the order of file.users, which is what lets the selected row number index that
    // list below.
    for (const auto& u : file.users) out.push_back(Row{{{u.login}, {u.name}, {levelName(u.level)}, {u.group}}, 0});
    rows.replace(std::move(out));
  };
  load();
  Window w("Users", "ds_OperatorBrowse");
  w.at({0, 0, 300, 170}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE);
  w.add(Kind::List, OPERATOR_LIST, "", {6, 6, 288, 136})
      .column({"User name", 60})
      .column({"Name", 110})
      .column({"Level", 50})
      .column({"Group", 60})
      .rows(rows)
      .anchor(ANCHOR_GROW);
  w.add(Kind::Button, OPERATOR_INSERT, "&Insert", {6, 150, 50, 14}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, OPERATOR_CHANGE, "&Change", {60, 150, 50, 14}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, OPERATOR_DELETE, "&Delete", {114, 150, 50, 14}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, OPERATOR_CLOSE, "Close", {244, 150, 50, 14}).flags(CF_CANCEL).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.open();
  for (;;) {
    Event e = w.accept();
    if (e.code == EVENT_NONE) break;
    if (e.code != EVENT_ACCEPTED) continue;
    int row = w.selectedRow(OPERATOR_LIST);
    // Row numbers start at 1; 0 or a row past the end means no selection, and Change and Delete
    // then do nothing.
    std::string selected = row >= 1 && size_t(row) <= file.users.size() ? file.users[row - 1].login : "";
    if (e.control == OPERATOR_CLOSE) {
      w.post(EVENT_CLOSEWINDOW);
    } else if (e.control == OPERATOR_INSERT) {
      // After a save the list is rebuilt from a fresh read, so the list and the file agree.
      if (userForm(file, "")) load();
    } else if (e.control == OPERATOR_CHANGE && !selected.empty()) {
      if (userForm(file, selected)) load();
    } else if (e.control == OPERATOR_DELETE && !selected.empty()) {
      auto me = ds_CurrentUser();
      if (me && sameName(me->login, selected)) {
        message("You cannot delete the user you are logged in as.", "Users", Icon::Exclamation);
        continue;
      }
      if (message("Delete the user " + selected + "?", "Users", Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_NO) !=
          BUTTON_YES)
        continue;
      std::erase_if(file.users, [&](const UserRecord& u) { return sameName(u.login, selected); });
      // Only records that name this login are removed; group records are kept because other
      // members may use them.
      std::erase_if(file.access, [&](const AccessRecord& a) { return sameName(a.who, selected); });
      if (!saveUserFile(userFolder(), file)) message("The users file could not be written.", "Users", Icon::Hand);
      // Reloaded even when the save failed, so the list shows what is actually on disk rather than
      // the deletion.
      load();
    }
    // Redrawn after every accepted event, whichever button was pressed.
    w.display();
  }
}

}  // namespace rt
