/*
 * Builds the texts of form LLP288c from a set of change flags and the member's old and new
 * particulars. changeReason composes the short reason. changeDescription, changeEventNote and
 * personDescription each open with a heading naming the member by old forename and name, then
 * append the name, other, address and status blocks whose flags are set, each in its own fixed
 * order. Every line ends in kCrlf, and the status wording in all of them comes from statusText.
 */
#include "reports/forms_pre2009/llp_member_rules.h"

#include "reports/line_break.h"
#include "runtime/core/text_value.h"

namespace tq::forms_pre2009 {

namespace {

std::string statusText(bool designated) {
  // `designated` is the status after the change, so true yields "from Member to Designated
  // Member". The leading space lets changeReason append the text straight after "Change of" or a
  // comma.
  return designated ? " Status from \"Member\" to \"Designated Member\"" : " Status from \"Designated Member\" to \"Member\"";
}

std::string llpLeftJustified(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  // An empty or all-space string gives an empty result.
  return first == std::string::npos ? std::string() : s.substr(first);
}

std::string llpNameLines(const ChangeNames& n) {
  return "Name changed from " + n.oldForename + " " + n.oldName + kCrlf + "to " + n.newForename + " " + n.newName +
         kCrlf;
}

std::string llpAddressLines(const ChangeNames& n) {
  std::string s = std::string("Change of address to:") + kCrlf;
  // All five newAddress entries are written, each clipped, so an empty entry still adds a bare
  // line break.
  for (const std::string& line : n.newAddress) s += rt::clip(line) + kCrlf;
  return s;
}

std::string llpOtherLines(const ChangeNames& n) { return "Other Change:" + n.otherType + kCrlf + n.otherText + kCrlf; }

}  // namespace

std::string changeReason(const ChangeFlags& f, bool designated) {
  std::string reason;
  if (f.name) reason = "Change of Name";
  auto more = [&reason](const std::string& what) {
    reason = rt::clip(reason);
    // The first addition to an empty reason starts with "Change of"; later ones follow a comma.
    // For example, name plus address gives "Change of Name, Address", and address alone gives
    // "Change of Address".
    reason = llpLeftJustified((reason.empty() ? std::string("Change of") : reason + ",") + what);
  };
  if (f.address) more(" Address");
  if (f.status) more(statusText(designated));
  // The reason is cut to at most 100 characters.
  return reason.substr(0, 100);
}

std::string changeDescription(const std::string& reason, const ChangeFlags& f, const ChangeNames& n,
                              bool designated) {
  std::string s = "Forms LLP288c (" + reason + ") of a Member of an LLP - " + n.oldForename + " " + n.oldName + kCrlf;
  if (f.name) s += llpNameLines(n);
  if (f.address) s += llpAddressLines(n);
  // substr(7) drops the 7 characters " Status", so the line reads "Change of status from ...".
  if (f.status) s += "Change of status" + statusText(designated).substr(7) + kCrlf;
  return s;
}

std::string changeEventNote(const ChangeFlags& f, const ChangeNames& n) {
  std::string s = std::string("Form LLP288c  - Change of Particulars of a Member of an LLP") + kCrlf + n.oldForename +
                  " " + n.oldName + kCrlf;
  if (f.name) s += llpNameLines(n);
  if (f.other) s += llpOtherLines(n);
  if (f.address) s += llpAddressLines(n);
  return s;
}

std::string personDescription(const std::string& reason, const ChangeFlags& f, const ChangeNames& n,
                              std::optional<bool> designated) {
  std::string s = "Forms LLP288c (" + reason + ") of a Member of an LLP - " + n.oldForename + " " + n.oldName + kCrlf +
                  "Part of multi-filing for this person" + kCrlf;
  if (f.name) s += llpNameLines(n);
  if (f.other) s += llpOtherLines(n);
  if (f.address) s += llpAddressLines(n);
  // The status line needs both the flag and a known status; the whole-PDF call passes nullopt and
  // gets none.
  if (f.status && designated) s += "Change of status" + statusText(*designated).substr(7) + kCrlf;
  return s;
}

}  // namespace tq::forms_pre2009
