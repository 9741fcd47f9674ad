/*
 * Builds the texts of form 288c from a Change288c and an Officer288c, without touching any
 * globals, so each result depends only on its arguments. The reason line is made by reason288c,
 * which calls otherChange for its last part. The long form description and the event note both use
 * the name and address blocks below and end with the group and dormant lines from groupAndDormant.
 * otherDirectorshipsText gives the single line shown in the other-directorships box.
 */
#include "reports/forms_pre2009/change_rules.h"

#include "reports/forms2009/form_rules.h"
#include "reports/line_break.h"
#include "runtime/core/text_value.h"

namespace tq::forms_pre2009 {

namespace {

// All five address lines are written, blank ones included, each clipped and followed by a line
// break.
std::string addressLines288c(const Change288c& c) {
  std::string s = std::string("Change of address to:") + kCrlf;
  for (const std::string& line : c.newAddress) s += rt::clip(line) + kCrlf;
  return s;
}

std::string nameLines288c(const Change288c& c) {
  return "Name changed from " + c.oldName + kCrlf + "to " + c.newName + kCrlf;
}
}  // namespace

// A secretary gets text only for the Other type. Any type not listed falls through to "Other: "
// and the text. An occupation change gives nothing when occupationText is false.
std::string otherChange(const Change288c& c, const Officer288c& o) {
  if (!c.other) return {};
  if (o.secretary) return c.otherType == "Other" ? "Other: " + rt::clip(c.otherText) : std::string();
  if (c.otherType == "Nationality") return "Nationality to " + rt::clip(o.nationality);
  if (c.otherType == "Occupation") return o.occupationText ? "Occupation to " + rt::clip(o.occupation) : std::string();
  if (c.otherType == "Date of Birth") return "Date of Birth to " + forms2009::ddmmyyyy(c.newDob);
  return "Other: " + rt::clip(c.otherText);
}

std::string reason288c(const Change288c& c, const Officer288c& o) {
  std::string reason;
  if (c.name) reason = "Change of Name";
  // Builds the list step by step. With name and address set: "Change of Name", then clip plus ","
  // plus " Address" gives "Change of Name, Address". With address alone it gives "Change of
  // Address".
  auto more = [&reason](const char* what) {
    reason = (reason.empty() ? std::string("Change of") : rt::clip(reason) + ",") + what;
  };
  if (c.address) more(" Address");
  if (c.otherDirs && !o.secretary) more(" Other Directorships");
  const std::string t = otherChange(c, o);
  // With nothing before it, the other change follows "Change ", for example "Change Nationality to
  // British". Otherwise it is added after ", ".
  if (!t.empty()) reason = reason.empty() ? "Change " + t : rt::clip(reason) + ", " + t;
  // The whole reason is cut to its first 100 characters.
  return reason.substr(0, 100);
}

// For example, count 3 with schedule false gives "3 other directorships - see continuation
// sheet(s)".
std::string otherDirectorshipsText(int count, bool changed, bool schedule) {
  if (count <= 0 || !changed) return {};
  if (count == 1) return schedule ? "1 other directorship - see schedule" : "1 other directorship - see continuation sheet";
  return std::to_string(count) +
         (schedule ? " other directorships - see schedule" : " other directorships - see continuation sheet(s)");
}

std::string groupAndDormant(const Change288c& c, const char* indent) {
  return std::string(indent) + (c.includeGroup ? "Group Companies included" : "Group Companies excluded") + kCrlf +
         indent + (c.includeDormant ? "Dormant Companies included" : "Dormant Companies excluded");
}

std::string formDescription(const std::string& reason, const std::string& role, const std::string& other,
                            const Change288c& c, bool secretary) {
  // An empty role drops the role and its " - ", as the person-wide form passes.
  std::string s = "Forms 288c (" + reason + ") of " + (role.empty() ? std::string() : role + " - ") + c.oldName + kCrlf;
  if (c.name) s += nameLines288c(c);
  if (!other.empty()) s += other + kCrlf;
  if (c.address) s += addressLines288c(c);
  if (c.otherDirs && !secretary) s += std::string("Change of Other Directorships") + kCrlf + groupAndDormant(c, "  ") + kCrlf;
  return s;
}

std::string eventDetail(const Change288c& c) {
  std::string s;
  if (c.name) s += nameLines288c(c);
  if (c.other) s += "Other Change:" + rt::clip(c.otherType) + kCrlf + rt::clip(c.otherText) + kCrlf;
  if (c.address) s += addressLines288c(c);
  if (c.otherDirs) s += std::string("Change of Other Directorships") + kCrlf;
  // Unlike formDescription, the other-directorships line is added here even for a secretary, and
  // the group and dormant lines always close the note after a blank line.
  return s + kCrlf + groupAndDormant(c, "");
}

}  // namespace tq::forms_pre2009
