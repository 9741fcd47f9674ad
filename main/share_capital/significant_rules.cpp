/*
 * Builds the pieces of the significant shareholders export (the folder name from the company name,
 * the file path under the merge folder, and fixed-width quoted CSV lines) plus the percentage text
 * for the print-out. exportPath relies on exportFolderName; the other functions stand alone.
 */
#include "main/share_capital/significant_rules.h"

#include "functions/paths/URLENCODE.h"
#include "runtime/core/path.h"

namespace tq::share_capital {

std::string exportFolderName(std::string_view companyName) {
  std::string name = URLENCODE(companyName, 1);
  // A name made only of dots, such as "..", becomes "__". An empty name also finds no non-dot
  // character but has nothing to replace, so it falls through to the next check.
  if (name.find_first_not_of('.') == std::string::npos)
    for (char& c : name) c = '_';
  if (name.empty()) name = "_";
  return name;
}

std::string exportPath(std::string_view mergeFolder, std::string_view companyName) {
  return rt::joinPath(rt::joinPath(rt::joinPath(std::string(mergeFolder), "companies"), exportFolderName(companyName)),
                      "sigholdings.csv");
}

std::string csvLine(const std::vector<std::string>& values) {
  std::string line;
  // Always 61 columns: values past the 61st are dropped and missing ones are written as "".
  for (std::size_t i = 0; i < 61; ++i) {
    if (i) line += ',';
    const std::string v = i < values.size() ? values[i] : std::string();
    line += '"';
    for (char c : v) line += c == '"' ? std::string("\"\"") : std::string(1, c);
    line += '"';
  }
  return line + "\r\n";
}

std::string percentText(const rt::Decimal& percent) {
  std::string s = percent.round(2).toString(2);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s + "%";
}

}  // namespace tq::share_capital
