/*
 * Reads and writes the tab-separated users file and supplies the name comparison used for logins,
 * holders and access keys. loadUserFile keeps only lines with the exact tag and field count and
 * silently skips every other line. saveUserFile passes each text field through cleanField so that
 * a tab or line break cannot split a record, then replaces the whole file at once.
 */
#include "runtime/rights/user_file.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/core/path.h"
#include "runtime/core/work_file.h"

namespace rt::rights {

namespace {

// getline drops a final empty part, so a line that ends in the separator gets a blank one added:
// "a\tb\t" gives "a", "b" and "". An empty line gives no parts.
std::vector<std::string> splitOn(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(line);
  while (std::getline(in, part, sep)) out.push_back(part);
  if (!line.empty() && line.back() == sep) out.emplace_back();
  return out;
}

std::string trimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
  // Trailing blanks and '\r' are ignored, so "Admin " equals "admin".
  std::string x = trimRight(a), y = trimRight(b);
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i])))
      return false;
  return true;
}

std::string cleanField(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return trimRight(out);
}

UserRecord* UserFile::find(std::string_view login) {
  for (auto& u : users)
    if (sameName(u.login, login)) return &u;
  return nullptr;
}

const UserRecord* UserFile::find(std::string_view login) const {
  // The const overload reuses the search; the search itself changes nothing.
  return const_cast<UserFile*>(this)->find(login);
}

std::optional<UserFile> loadUserFile(const std::string& folder) {
  // The name is matched without regard to case, so a file found as "TSLN.IRF" is read, and later
  // saved, under that name.
  auto name = findFileNoCase(folder, kUserFileName);
  if (!name) return std::nullopt;
  std::ifstream in(joinPath(folder, *name));
  if (!in) return std::nullopt;
  UserFile file;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto f = splitOn(line, '\t');
    if (f.size() == 6 && f[0] == "user") {
      // atoi gives 0 for a level that is not a number, and such a user then counts below every
      // named level.
      UserRecord u{f[1], f[2], std::atoi(f[3].c_str()), f[4], f[5]};
      if (!u.login.empty()) file.users.push_back(std::move(u));
    } else if (f.size() == 4 && f[0] == "access") {
      AccessRecord a{f[1], f[2], {}};
      // Empty right names are dropped: "a||b" gives two rights.
      for (auto& r : splitOn(f[3], '|'))
        if (!r.empty()) a.rights.push_back(r);
      file.access.push_back(std::move(a));
    }
  }
  return file;
}

bool saveUserFile(const std::string& folder, const UserFile& file) {
  std::string target = joinPath(folder, findFileNoCase(folder, kUserFileName).value_or(std::string(kUserFileName)));
  std::ostringstream out;
  for (const auto& u : file.users)
    out << "user\t" << cleanField(u.login) << '\t' << cleanField(u.name) << '\t' << u.level << '\t'
        << cleanField(u.group) << '\t' << u.passwordHash << '\n';
  for (const auto& a : file.access) {
    out << "access\t" << cleanField(a.accessKey) << '\t' << cleanField(a.who) << '\t';
    for (size_t i = 0; i < a.rights.size(); ++i) out << (i ? "|" : "") << cleanField(a.rights[i]);
    out << '\n';
  }
  // Written beside the file under a new random name and renamed over it: the
  // data folder is shared, so no fixed work name may be trusted.
  return replaceFileWith(target, out.str(), 0600);
}

}  // namespace rt::rights
