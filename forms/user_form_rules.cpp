/*
 * Screen-free decisions for the user-defined form record: the warning about a local file name, the
 * window layout for each link type, whether a completed save is reported, and the list of
 * categories offered.
 */
#include "forms/user_form_rules.h"

#include <algorithm>

#include "forms/record_form.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace tq::forms {

std::string localFilenameWarning(std::string_view name) {
  const std::string n = rt::lower(rt::clip(name));
  // An empty name gives no warning. Otherwise the two lines are joined by "|", and either side may
  // be empty.
  if (n.empty()) return {};
  static const char* suffixes[] = {".pdf", ".doc", ".xls", ".wpd", ".wb", ".gif", ".jpg", ".tif", ".mov", ".mpg", ".htm"};
  bool suffix = false;
  // A suffix counts wherever it appears in the lower-cased name, so "a.pdf.bak" passes.
  for (const char* s : suffixes) suffix |= n.find(s) != std::string::npos;
  const bool invalid = n.find_first_of("'~!@#$%^&{}:") != std::string::npos;
  std::string first = suffix ? "" : "Warning - Local filename does not appear to have valid suffix";
  std::string second = invalid ? "Local filename contains one or more invalid characters:  ~ ! @ # $ : % ^ & { } '" : "";
  if (first.empty() && second.empty()) return {};
  return first + "|" + second;
}

UserFormLayout layoutFor(std::string_view typeUrl) {
  const std::string t = rt::clip(typeUrl);
  if (t == "url") return {true, false, false, true, true, "URL:"};
  if (t == "file") return {true, true, true, false, false, "File:"};
  if (t == "download") return {true, true, false, true, false, "Download Link:"};
  // Any other type gives the default layout, whose `changes` is false.
  return {};
}

bool reportsUserForm(bool reportOn, int request, std::string_view typeUrl) {
  // Reported only with the tick on, for a request other than delete, and for a link type other
  // than "file".
  return reportOn && request != REQUEST_DELETE && rt::clip(typeUrl) != "file";
}

std::vector<std::string> userCategories(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& n : names) {
    // Names are clipped before the duplicate check, so "A" and "A  " merge and a blank name stays
    // as a single "".
    std::string c = rt::clip(n);
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace tq::forms
