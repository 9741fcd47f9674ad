#pragma once
// The user-rights layer: who is logged in, with which level and group, and
// which rights of a procedure's rights list that user holds. Users and rights
// live in the data folder's users file (user_file.h); passwords are kept only
// as salted slow hashes. There is no built-in account: the first login on a
// data folder without users asks for the supervisor's name and password.
//
// A secured procedure asks ds_Allowed() with its access key and rights list
// ("Access|Insert|Delete"); without the Access right it calls
// ds_SecwinMessage() and closes. Its Ctrl+Alt+F8 key (kSetAccessKey) opens
// ds_SetAccess() for a supervisor.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct RightsUser {
  std::string login;
  std::string name;
  std::string group;
  int level = 1;  // 3 = supervisor
};

// The alert key code of Ctrl+Alt+F8 (Ctrl and Alt flags over the F8 code).
constexpr int kSetAccessKey = 0x0600 | 0x77;

// Set-up. The folder of the users file (the data folder); the logo, font and
// language are kept for the login window's look.
void ds_SetPath(std::string_view folder);
std::string ds_Path();
void ds_SetLogo(std::string_view icon, int option);
void ds_SetDefaultFont(std::string_view face, int points, int weight);
void ds_SetLanguage(std::string_view file);
// Forgets the loaded users file.
void ds_CloseTables();

// Logs a user in and returns the application number (0 = refused or
// cancelled). A hand-over text of ds_Run on the command line ("TQHANDOVER=")
// logs that user in without a window; otherwise the login window asks for
// user name and password (the first start of a data folder asks for the
// supervisor instead). `loginName`/`loginPassword`, when both given, are tried
// first. A refusal never says which of the two was wrong.
int32_t ds_LoginText(std::string_view applicationText, std::string_view loginName = {},
                     std::string_view loginPassword = {});
// Checks a user name and password without any window; the user is logged in
// on success. Returns the application number, 0 when refused.
int32_t ds_LoginCheck(std::string_view login, std::string_view password);
void ds_Logout(int32_t appNum);
std::optional<RightsUser> ds_CurrentUser();

// The rights of `rightsList` ("Access|Insert|Delete", up to 32 names) the
// current user holds: bit n set for the n-th name (0-based). A supervisor
// holds all; otherwise the user's own setting, else the group's, else all
// (a procedure nobody restricted is open to every user). Nobody logged in: 0.
uint32_t ds_Allowed(std::string_view accessKey, std::string_view rightsList);
// True when `right` is a name of `rightsList` whose bit is set in `allowed`.
bool ds_Holds(uint32_t allowed, std::string_view rightsList, std::string_view right);
// The library's message to a user without access.
void ds_SecwinMessage();
// The supervisor's window that sets which users and groups hold which rights
// of `rightsList` for `accessKey`; others get a message and nothing changes.
void ds_SetAccess(std::string_view accessKey, std::string_view rightsList);
// Changes the current user's password (asks the old one and the new one twice).
void ds_ChangePassword(int32_t appNum);
// The supervisor's list of users: add, change and delete users.
void ds_OperatorBrowse(int32_t appNum);

// A one-time hand-over of the logged-in user to a program this one starts:
// returns the argument to append to its command line ("TQHANDOVER=" and a
// random ticket). The ticket names a private file of the settings folder that
// expires after two minutes; no password travels. Blank when nobody is logged in.
std::string ds_Run(int32_t appNum);

}  // namespace rt
