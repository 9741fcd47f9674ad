/*
 * Turns version texts into numbers and back, and records each conversion run in DATA_VERSION.
 * versionNumber and dottedVersion only compute from their argument. oldDataVersion and
 * addHistoryRecord work on the DATA_VERSION record buffer, so they need the table open.
 * oldDataVersion also reads dataversion.ini through iniDataVersion.
 */
#include "convert/data_version.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

#include "dictionary/program_version.h"
#include "dictionary/tables/settings/data_version.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"

namespace tq::convert {

namespace {

// The cast keeps chars above 127 from reaching std::isdigit as negative values.
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string machineName() {
  char name[256] = {};
  // Passes one byte less than the buffer, so the zero-filled array stays terminated even when the
  // name is cut.
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

std::string userName() {
  if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return pw->pw_name;
  return {};
}

}  // namespace

int32_t versionNumber(std::string_view text) {
  if (text.empty() || !digit(text[0])) return 0;
  std::string digits;
  // Positions 2 and 5 are skipped as the dots; with "8.25" the digits at 0 and 3 give "85", so the
  // result is 850.
  for (size_t at : {0, 1, 3, 4, 6, 7})
    if (at < text.size() && digit(text[at])) digits += text[at];
  if (digits.empty()) return 0;
  return std::atoi((digits + "0").c_str());
}

int32_t programVersionNumber() { return versionNumber(kBuildNumber); }

std::string dottedVersion(int32_t number) {
  if (number <= 0) return {};
  std::string d = std::to_string(number);
  auto part = [&d](size_t from, size_t count) { return from < d.size() ? d.substr(from, count) : std::string(); };
  // A number led by 7, 8 or 9 has a one-digit major, padded: 825703 gives "08.25.703". Numbers led
  // by 10 and 11 keep three last digits, so 1000013 gives "10.00.013"; all others keep two, so
  // 1401060 gives "14.01.06".
  if (d[0] == '7' || d[0] == '8' || d[0] == '9') return "0" + part(0, 1) + "." + part(1, 2) + "." + part(3, 3);
  if (d.compare(0, 2, "10") == 0 || d.compare(0, 2, "11") == 0)
    return part(0, 2) + "." + part(2, 2) + "." + part(4, 3);
  return part(0, 2) + "." + part(2, 2) + "." + part(4, 2);
}

int32_t oldDataVersion() {
  int32_t version = 0;
  // The history counts only when positioning at the end and stepping back to the last record both
  // succeed; otherwise it gives 0.
  if (DATA_VERSION.setEnd() == 0 && DATA_VERSION.previous() == 0) version = versionNumber(DAT.VERSION_NUMBER.clip());
  int32_t fromIni = iniDataVersion();
  return fromIni > version ? fromIni : version;
}

int32_t iniDataVersion() {
  std::string ini = rt::joinPath(rt::currentFolder(), "dataversion.ini");
  return std::atoi(rt::getIni("convert", "version ID", "0", ini).c_str());
}

int addHistoryRecord(int32_t oldVersion) {
  DATA_VERSION.clear();
  DAT.VERSION_NUMBER = kBuildNumber;
  DAT.DATE_UPDATED = rt::today();
  DAT.TIME_UPDATED = rt::clockNow();
  DAT.MACHINENAME = machineName();
  DAT.USERNAME = userName();
  DAT.COMMENTS = dottedVersion(oldVersion);
  return DATA_VERSION.add();
}

}  // namespace tq::convert
