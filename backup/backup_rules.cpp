/*
 * Holds the name and text rules of backup_tq: which files a backup takes and a restore accepts,
 * the zip and part-file names, the stamps kept in the settings file, and the parsing of the chain
 * command and message keys. The functions share only the pattern list and the zero-padding helper.
 * None of them reads or writes files.
 */
#include "backup/backup_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/zip/include_patterns.h"

namespace tq::backup {

namespace {

// The order of this list is the order in which backedUpFiles groups the names.
const char* const kPatterns[] = {"*.tps", "ch*.txt", "ver*.ini", "data*.ini"};

// "%0*d" pads to the width with zeros but never cuts: digits(7, 2) is "07" and digits(123, 2) is
// "123".
std::string digits(int value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  return buf;
}

}  // namespace

bool isBackedUpName(std::string_view name) {
  if (name.find_first_of("/\\") != std::string_view::npos || rt::lower(name) == "upg_backup.tps") return false;
  for (auto p : kPatterns)
    if (rt::zip::matchesPattern(name, p)) return true;
  return false;
}

// For "b.tps", "ch1.txt", "a.tps" the result is "a.tps", "b.tps", "ch1.txt". The find keeps a name
// that matches two patterns to a single entry. Unlike isBackedUpName, no separator check is made
// here.
std::vector<std::string> backedUpFiles(const std::vector<std::string>& namesInFolder) {
  std::vector<std::string> sorted = namesInFolder, out;
  std::sort(sorted.begin(), sorted.end());
  for (auto p : kPatterns)
    for (auto& n : sorted)
      if (rt::zip::matchesPattern(n, p) && rt::lower(n) != "upg_backup.tps" &&
          std::find(out.begin(), out.end(), n) == out.end())
        out.push_back(n);
  return out;
}

bool isRestorableName(std::string_view member) {
  // ":" is refused as well as both separators, so drive-style names are rejected too.
  if (member.empty() || member.find_first_of("/\\:") != std::string_view::npos) return false;
  if (member == "." || member == "..") return false;
  return isBackedUpName(member) || rt::lower(member) == "upg_progpath.tps";
}

std::string zipName(std::string_view productName, int32_t date, int32_t time) {
  return rt::clip(rt::cut(productName, 50)) + " Backup_" + digits(rt::yearOf(date), 4) +
         digits(rt::monthOf(date), 2) + digits(rt::dayOf(date), 2) + "_" + digits(rt::hourOf(time), 2) +
         digits(rt::minuteOf(time), 2) + digits(rt::secondOf(time), 2) + ".zip";
}

bool isZipPartName(std::string_view name) {
  const size_t part = name.find(".zip.part");
  if (part == std::string_view::npos) return false;
  // " Backup_" then eight digits, "_" and six digits before ".zip".
  constexpr std::string_view kStem = " Backup_dddddddd_dddddd";
  // The 23 characters just before ".zip.part" are compared one by one with the stem: 'd' must be a
  // digit and every other character must match exactly. Anything may come before " Backup_",
  // including nothing.
  if (part < kStem.size()) return false;
  const std::string_view stem = name.substr(part - kStem.size(), kStem.size());
  for (size_t i = 0; i < kStem.size(); ++i) {
    const bool digit = stem[i] >= '0' && stem[i] <= '9';
    if (kStem[i] == 'd' ? !digit : stem[i] != kStem[i]) return false;
  }
  return true;
}

std::string lastBackupLine(std::string_view date, std::string_view time) {
  // A blank time gives a blank line even when a date is set.
  if (rt::clip(time).empty()) return "";
  return "Last Backup: " + rt::clip(date) + " @ " + rt::clip(time);
}

std::string stampDate(int32_t date) {
  return digits(rt::dayOf(date), 2) + "/" + digits(rt::monthOf(date), 2) + "/" + digits(rt::yearOf(date), 4);
}

std::string stampTime(int32_t time) { return digits(rt::hourOf(time), 2) + ":" + digits(rt::minuteOf(time), 2); }

bool listedZip(std::string_view fileName, std::string_view productName) {
  const std::string prefix = rt::upper(rt::clip(rt::cut(productName, 50)));
  // rfind at position 0 is a starts-with test, and an empty prefix matches at 0.
  return rt::upper(fileName).rfind(prefix, 0) == 0;
}

ChainCommand chainCommand(std::string_view value) {
  ChainCommand c;
  // Only the first word is the program; a blank value gives no parts and so a blank program.
  std::vector<std::string> parts = rt::splitCommandLine(rt::clip(value));
  if (parts.empty()) return c;
  c.program = parts.front();
  c.arguments.assign(parts.begin() + 1, parts.end());
  return c;
}

std::string dontShowKey(std::string_view title, std::string_view message) {
  if (!rt::clip(title).empty()) return rt::clip(title);
  return rt::clip(rt::cut(rt::trimLeft(message), 20));
}

std::string defaultBackupFolder() {
  const char* home = std::getenv("HOME");
  // An unset or empty HOME falls back to the current folder.
  return std::string(home && *home ? home : ".") + "/Backups_VARDO";
}

}  // namespace tq::backup
