// The download's rules.
#include "exchange/download_rules.h"

#include <cstdio>
#include <cctype>
#include <cstdlib>

#include "exchange/import_folder.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::exchange {

namespace {

// An empty string fails, so an empty client reference or download code is refused by remoteFolder.
// Each byte goes to isalnum as unsigned char, so bytes above 127 are not passed as negative
// values.
bool lettersAndDigits(const std::string& s) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (!std::isalnum(c)) return false;
  return true;
}

// Only the space character is stripped, at both ends; tabs stay. For example "  AB12 " becomes
// "AB12".
std::string trimmedEntry(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

// Wraps the value in double quotes and doubles every quote inside it, so a value of a"b is written
// as "a""b".
std::string quoted(const std::string& v) {
  std::string out = "\"";
  for (char c : v) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// A variable that is unset or set to an empty string both give `fallback`.
std::string setting(const char* name, const char* fallback = "") {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

}  // namespace

bool remoteFolder(const std::string& clientReference, const std::string& downloadCode, RemoteFolder& out) {
  std::string code = trimmedEntry(downloadCode), reference = trimmedEntry(clientReference);
  out = {};
  // The check is case-sensitive and runs before upper-casing, so "test12" is not a test code. A
  // code shorter than four characters is compared whole against "TEST" and so is never a test
  // code.
  out.test = code.compare(0, 4, "TEST") == 0;
  out.folderName = out.test ? "TEST" : rt::upper(reference);
  // For a test code, at most 20 characters after "TEST" are kept. For example "TESTab12" gives
  // folder "TEST", code "AB12" and path "/TEST/AB12/". The code "TEST" alone leaves an empty code
  // and fails below.
  out.code = rt::upper(out.test ? code.substr(4, 20) : code);
  // Both parts become the server path whose files are later deleted, so a slash, a dot or a space
  // anywhere in them refuses the folder.
  if (!lettersAndDigits(out.folderName) || !lettersAndDigits(out.code)) return false;
  out.path = "/" + out.folderName + "/" + out.code + "/";
  return true;
}

const std::vector<DownloadFile>& downloadFiles() {
  static const std::vector<DownloadFile> files = {
      {"COMPANY.EXP", "company.exp", "Downloading Company File ..."},
      {"SHARETYP.EXP", "sharetyp.exp", "Downloading Share Types File ..."},
      {"MEMBERS.EXP", "members.exp", "Downloading Members File ..."},
      {"MOVEMENT.EXP", "movement.exp", "Downloading Share Movements File ..."},
      {"DIRECTOR.EXP", "director.exp", "Downloading Directors File ..."},
      {"OTHERDIR.EXP", "otherdir.exp", "Downloading Other Directorships File ..."},
      {"MINUTES.EXP", "minutes.exp", "Downloading Minutes File ..."},
      {"MEMARTS.PDF", "docs/Articles.pdf", "Downloading Articles File ..."},
      {"CERTINC.PDF", "docs/Certificate of Incorporation.pdf", "Downloading Certificate of Incorporation File ..."},
  };
  return files;
}

const std::vector<const char*>& deletedFiles() {
  // These are the same server names as in downloadFiles, but OTHERDIR.EXP comes last here.
  static const std::vector<const char*> files = {"COMPANY.EXP", "SHARETYP.EXP", "MEMBERS.EXP",
                                                 "MOVEMENT.EXP", "DIRECTOR.EXP", "MINUTES.EXP",
                                                 "MEMARTS.PDF", "CERTINC.PDF",  "OTHERDIR.EXP"};
  return files;
}

std::string downloadLogLine(const DownloadLog& l) {
  // The seven values are quoted and joined by commas in a fixed order, each with the width given
  // to rt::cut. readDownloadLog reads them back by position 0 to 6.
  return quoted(rt::cut(l.date, 10)) + "," + quoted(rt::cut(l.time, 8)) + "," + quoted(rt::cut(l.version, 20)) + "," +
         quoted(rt::cut(l.registrationName, 100)) + "," + quoted(rt::cut(l.userName, 50)) + "," +
         quoted(rt::cut(l.clientRef, 100)) + "," + quoted(rt::cut(l.jobNumber, 100)) + "\r\n";
}

bool readDownloadLog(const std::string& content, DownloadLog& l) {
  std::vector<std::vector<CsvValue>> records;
  std::vector<int> lines;
  std::string problem;
  // Content over 65536 bytes is refused before parsing. Only the first record is used; it needs at
  // least seven values, and any extra values are ignored.
  if (content.size() > 65536 || !splitCsv(content, records, lines, problem) || records.empty() ||
      records[0].size() < 7)
    return false;
  const auto& v = records[0];
  l = {trimmedEntry(v[0].text), trimmedEntry(v[1].text), trimmedEntry(v[2].text), trimmedEntry(v[3].text),
       trimmedEntry(v[4].text), trimmedEntry(v[5].text), trimmedEntry(v[6].text)};
  return true;
}

std::string logCopyName(const RemoteFolder& r, int32_t date, int32_t time) {
  char stamp[32];
  // With folder "AB" and code "X1", the name takes the form "AB_X1_yyyymmdd_hhmmss.CSV", using the
  // zero-padded parts of `date` and `time`.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d_%02d%02d%02d", rt::yearOf(date), rt::monthOf(date),
                rt::dayOf(date), rt::hourOf(time), rt::minuteOf(time), rt::secondOf(time));
  return r.folderName + "_" + r.code + "_" + stamp + ".CSV";
}

std::string noLongerAvailable(const RemoteFolder& r, const DownloadLog& l) {
  return "The files for ecorpation Data Download Code: " + r.code + "|and Client Ref. " + r.folderName +
         " are no longer available.||The log shows that they were downloaded on " + l.date + " at " + l.time +
         " by " + l.userName + ".";
}

bool formationServer(rt::net::FtpAccount& account, std::string& problem) {
  // The account is reset first, so nothing from an earlier use is kept. Plain login is allowed
  // only when the setting is exactly "1".
  account = {};
  account.host = setting("TESSALON_FORMATION_FTP_HOST");
  account.user = setting("TESSALON_FORMATION_FTP_USER", "quellonecorp");
  account.password = setting("TESSALON_FORMATION_FTP_PASSWORD");
  account.plainLoginAllowed = setting("TESSALON_FORMATION_FTP_PLAIN_LOGIN") == "1";
  // The user is not checked because it always has a default.
  if (account.host.empty() || account.password.empty()) {
    problem = "The formation agent's server is not set up on this workstation (its host and password are "
              "settings).||Please contact technical support.";
    return false;
  }
  return true;
}

}  // namespace tq::exchange
