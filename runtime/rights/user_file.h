#pragma once
// The users and their rights, kept in one file of the data folder ("tsln.irf"),
// private to the owner of the data folder's files. Each line is one record,
// fields separated by tabs:
//   user <login> <name> <level> <group> <password hash>
//   access <access key> <login or "group:"name> <right>|<right>...
// A change rewrites the whole file through a temporary name, so a reader
// never sees half of it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::rights {

constexpr std::string_view kUserFileName = "tsln.irf";
constexpr int kSupervisorLevel = 3;

struct UserRecord {
  std::string login;  // compared without regard to case
  std::string name;
  int level = 1;      // 1 user, 2 manager, 3 supervisor
  std::string group;  // blank or "None" for no group
  std::string passwordHash;
};

struct AccessRecord {
  std::string accessKey;  // compared without regard to case
  std::string who;        // a login, or "group:" and a group name
  std::vector<std::string> rights;
};

struct UserFile {
  std::vector<UserRecord> users;
  std::vector<AccessRecord> access;

  UserRecord* find(std::string_view login);
  const UserRecord* find(std::string_view login) const;
};

// Reads the file in `folder`; nothing when it does not exist or cannot be read.
std::optional<UserFile> loadUserFile(const std::string& folder);
// Writes the file in `folder` (mode 0600); false when that fails.
bool saveUserFile(const std::string& folder, const UserFile& file);
// True when the two texts are equal ignoring the case of ASCII letters and trailing blanks.
bool sameName(std::string_view a, std::string_view b);
// A field made safe for the file: tabs and line breaks become blanks, trailing blanks go.
std::string cleanField(std::string_view text);

}  // namespace rt::rights
