#pragma once
// The logged-in user and the loaded users file, shared by the rights windows
// (private to runtime/rights).
#include <mutex>
#include <optional>
#include <string>

#include "runtime/rights/rights.h"
#include "runtime/rights/user_file.h"

namespace rt::rights {

struct Session {
  std::mutex mutex;
  std::string folder;            // folder of the users file; blank = the current folder
  std::optional<RightsUser> user;
  int32_t nextAppNum = 1;
  int32_t appNum = 0;
};

Session& session();
// The folder of the users file now in force.
std::string userFolder();
// Logs `user` in; returns the new application number.
int32_t logIn(const UserRecord& user);
// The users file, or an empty one when there is none.
UserFile currentUsers();
// Runs a hash check even for an unknown login, so both refusals take as long.
bool checkPassword(const UserFile& file, std::string_view login, std::string_view password);

// Windows (rights_windows.cpp, user_windows.cpp).
// The first start: asks the supervisor's name, login and password; false when cancelled.
bool askForSupervisor();
// The login window; the application number, 0 when refused or cancelled.
int32_t loginWindow(std::string_view applicationText);

}  // namespace rt::rights
