/*
 * Keeps the process-wide login state in one mutex-guarded Session and implements the public ds_
 * rights calls on top of the users file. ds_LoginText tries four ways to log in, in this order: a
 * hand-over ticket named on the command line, the first-run supervisor prompt, a login and
 * password passed in, and the login window. Every password or ticket login ends in logIn, which
 * hands out a new application number. ds_Allowed turns a '|'-separated rights list into a bit
 * mask, with bit i for the i-th name, and ds_Holds reads one bit back using the same split. ds_Run
 * writes a short-lived ticket file that a started program redeems once.
 */
#include "runtime/rights/session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <openssl/rand.h>

#include "runtime/core/cmdline.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/work_file.h"
#include "runtime/core/settings_folder.h"
#include "runtime/rights/password_hash.h"

namespace rt {

namespace rights {

// A function-local static, built on the first call and shared by every caller; its members are
// read and written only while holding its mutex.
Session& session() {
  static Session s;
  return s;
}

std::string userFolder() {
  std::lock_guard<std::mutex> lock(session().mutex);
  return session().folder.empty() ? currentFolder() : session().folder;
}

int32_t logIn(const UserRecord& u) {
  auto& s = session();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.user = RightsUser{u.login, u.name, u.group, u.level};
  // nextAppNum only grows, so numbers never repeat within the process: the first login gets 1, and
  // a logout followed by a new login gets 2, not 1 again.
  s.appNum = s.nextAppNum++;
  return s.appNum;
}

// The file is re-read on every call, so records saved by the user windows are seen at once; a
// missing or unreadable file gives no users and no access records.
UserFile currentUsers() { return loadUserFile(userFolder()).value_or(UserFile{}); }

bool checkPassword(const UserFile& file, std::string_view login, std::string_view password) {
  // A fixed hash to spend the same time on when the login is unknown.
  static const std::string decoy = hashPassword("decoy password");
  const UserRecord* u = file.find(login);
  // The hash check runs in both cases, and the result is true only when the password matches and
  // the login exists, so a match against the decoy never logs anyone in.
  bool ok = verifyPassword(password, u ? u->passwordHash : decoy);
  return ok && u != nullptr;
}

namespace {

constexpr std::string_view kHandoverKey = "TQHANDOVER";
constexpr auto kHandoverLife = std::chrono::minutes(2);

std::string ticketPath(std::string_view ticket) {
  return joinPath(settingsFolder(), "handover-" + std::string(ticket) + ".tkt");
}

bool validTicket(std::string_view ticket) {
  // The ticket must be exactly 32 lowercase hex digits, the form ds_Run writes; anything else is
  // refused before a path is built from it, so it cannot add folder parts to the file name.
  if (ticket.size() != 32) return false;
  for (char c : ticket)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

long long nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Logs in the user named by a hand-over ticket; the ticket is used up either way.
int32_t redeemHandover(std::string_view ticket) {
  if (!validTicket(ticket)) return 0;
  std::string path = ticketPath(ticket);
  std::string login;
  long long expires = 0;
  {
    // Only a plain file of this user counts, never one reached through a link.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st{};
    char buffer[512];
    // The file is read only when fstat succeeds, the file is regular and the current user owns it;
    // otherwise n becomes -1. At most 511 bytes are read.
    ssize_t n = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()
                    ? ::read(fd, buffer, sizeof buffer - 1)
                    : -1;
    ::close(fd);
    // A refused or empty file is still deleted, so a bad ticket cannot be tried twice.
    if (n <= 0) {
      std::error_code ec;
      std::filesystem::remove(path, ec);
      return 0;
    }
    std::istringstream in(std::string(buffer, size_t(n)));
    // The first line is the login and the second the expiry in seconds; a missing expiry leaves 0,
    // which always counts as expired.
    std::getline(in, login);
    in >> expires;
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
  // A ticket whose file could not be deleted is refused, so a ticket that was not used up is never
  // honoured. ds_Run sets the expiry to now plus 120 seconds.
  if (ec || expires < nowSeconds()) return 0;
  UserFile file = currentUsers();
  const UserRecord* u = file.find(login);
  // The login must still be in the users file when the ticket is redeemed.
  return u ? logIn(*u) : 0;
}

}  // namespace

}  // namespace rights

using namespace rights;

void ds_SetPath(std::string_view folder) {
  std::lock_guard<std::mutex> lock(session().mutex);
  session().folder = std::string(folder);
}

std::string ds_Path() { return userFolder(); }
// Accepted for the caller's sake but does nothing, as do the next three calls.
void ds_SetLogo(std::string_view, int) {}
void ds_SetDefaultFont(std::string_view, int, int) {}
void ds_SetLanguage(std::string_view) {}
void ds_CloseTables() {}

int32_t ds_LoginCheck(std::string_view login, std::string_view password) {
  UserFile file = currentUsers();
  if (!checkPassword(file, login, password)) return 0;
  // checkPassword returned true only if find found the login, so the pointer here is not null.
  return logIn(*file.find(login));
}

int32_t ds_LoginText(std::string_view applicationText, std::string_view loginName, std::string_view loginPassword) {
  std::string ticket = commandValue(kHandoverKey);
  if (!ticket.empty()) {
    // A ticket that fails falls through to the other ways of logging in, not to a refusal.
    if (int32_t n = redeemHandover(ticket)) return n;
  }
  if (currentUsers().users.empty()) {
    // The first start of a data folder: the supervisor just created is logged in.
    if (!askForSupervisor()) return 0;
    std::lock_guard<std::mutex> lock(session().mutex);
    // Returns whatever appNum holds once askForSupervisor reports success.
    return session().appNum;
  }
  if (!loginName.empty() && !loginPassword.empty()) {
    // A silent check of the name and password passed in; if it fails, the login window still
    // opens.
    if (int32_t n = ds_LoginCheck(loginName, loginPassword)) return n;
  }
  return loginWindow(applicationText);
}

void ds_Logout(int32_t) {
  std::lock_guard<std::mutex> lock(session().mutex);
  session().user.reset();
  session().appNum = 0;
}

std::optional<RightsUser> ds_CurrentUser() {
  std::lock_guard<std::mutex> lock(session().mutex);
  return session().user;
}

namespace {

std::vector<std::string> splitRights(std::string_view list) {
  std::vector<std::string> out;
  size_t start = 0;
  // At most 32 names are kept. Because start may equal the size, a trailing '|' adds a blank last
  // name, and an empty list gives one blank name: "Insert|Change|" gives "Insert", "Change" and
  // "".
  while (start <= list.size() && out.size() < 32) {
    size_t bar = list.find('|', start);
    if (bar == std::string_view::npos) bar = list.size();
    out.emplace_back(list.substr(start, bar - start));
    start = bar + 1;
  }
  return out;
}

}  // namespace

uint32_t ds_Allowed(std::string_view accessKey, std::string_view rightsList) {
  auto user = ds_CurrentUser();
  if (!user) return 0;
  auto names = splitRights(rightsList);
  // One bit per name: 3 names give 0b111 = 7. The 32-name case is handled apart because shifting a
  // 32-bit value by 32 is undefined.
  uint32_t all = names.size() >= 32 ? 0xFFFFFFFFu : ((1u << names.size()) - 1);
  if (user->level >= kSupervisorLevel) return all;
  UserFile file = currentUsers();
  const AccessRecord* own = nullptr;
  const AccessRecord* group = nullptr;
  for (const auto& a : file.access) {
    if (!sameName(a.accessKey, accessKey)) continue;
    // If several records match, the last one wins, both for the user's own record and for the
    // group record.
    if (sameName(a.who, user->login)) own = &a;
    if (!user->group.empty() && sameName(a.who, "group:" + user->group)) group = &a;
  }
  // The user's own record takes priority over the group's; with neither, every listed right is
  // granted.
  const AccessRecord* rule = own ? own : group;
  if (!rule) return all;
  uint32_t allowed = 0;
  for (size_t i = 0; i < names.size(); ++i)
    for (const auto& r : rule->rights)
      if (sameName(r, names[i])) allowed |= 1u << i;
  return allowed;
}

bool ds_Holds(uint32_t allowed, std::string_view rightsList, std::string_view right) {
  auto names = splitRights(rightsList);
  for (size_t i = 0; i < names.size(); ++i)
    if (sameName(names[i], right)) return (allowed >> i) & 1u;
  return false;
}

void ds_SecwinMessage() {
  message("You do not have sufficient access rights to use this procedure.||Please ask your supervisor.",
          "Access Denied", Icon::Exclamation);
}

std::string ds_Run(int32_t) {
  auto user = ds_CurrentUser();
  if (!user) return {};
  unsigned char bytes[16];
  // RAND_bytes returns 1 only on success; otherwise no ticket is made.
  if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
  static const char digits[] = "0123456789abcdef";
  std::string ticket;
  for (unsigned char b : bytes) {
    // Two hex digits per byte, 32 characters in all, which is the form validTicket accepts.
    ticket += digits[b >> 4];
    ticket += digits[b & 15];
  }
  std::string content =
      user->login + '\n' +
      std::to_string(nowSeconds() + std::chrono::duration_cast<std::chrono::seconds>(kHandoverLife).count()) + '\n';
  // Made new at 0600: a file or link already there under the name is refused.
  if (!createNewFile(ticketPath(ticket), content, 0600)) return {};
  // For example "TQHANDOVER=" followed by the 32 digits, the key that ds_LoginText looks for with
  // commandValue.
  return std::string(kHandoverKey) + "=" + ticket;
}

}  // namespace rt
