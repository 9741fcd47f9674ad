/*
 * Builds the texts of the older notice forms: the two sentence lines of the capital increase
 * notice, the three texts stored for an auditor removal (the long description, the event text and
 * the event note), and the choice between the shortened and extended boxes of the accounting date
 * form. Formatted numbers and dates pass through trimmed, so padding from a picture never lands
 * inside a sentence.
 */
#include "reports/forms_pre2009/notice_rules.h"

#include "reports/forms2009/form_rules.h"
#include "reports/line_break.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"

namespace tq::forms_pre2009 {

namespace {

// Drops leading blanks, then clips the rest; an empty or all-blank input returns an empty string
// without reaching rt::clip.
std::string trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : rt::clip(s.substr(first));
}
}  // namespace

std::string datedLine(int32_t resolutionDate) {
  // Zero stands for no resolution date: a blank line is printed to be filled in by hand, with the
  // same closing words as a dated line.
  if (resolutionDate == 0) return "dated __________________  the nominal capital of the company has been";
  return "dated " + trimmed(rt::format(static_cast<int64_t>(resolutionDate), "@d18")) +
         "  the nominal capital of the company has been";
}

std::string increasedLine(const std::string& currency, const rt::Decimal& increase, const rt::Decimal& existing) {
  const std::string c = rt::clip(currency);
  return "increased by " + c + trimmed(rt::format(increase, "@n17.2")) + " beyond the registered capital of " + c +
         trimmed(rt::format(existing, "@n17.2"));
}

std::string auditorDescription(const AuditorNotice& a) {
  return std::string("Form 391 - Notice of passing of resolution removing an auditor:") + kCrlf + kCrlf +
         "Date Resolution: " + forms2009::ddmmyyyy(a.resolved) + kCrlf + "Date Removed: " +
         forms2009::ddmmyyyy(a.removed) + kCrlf + "Name: " + a.name + kCrlf + "Firm: " + a.firm + kCrlf +
         "Address: " + a.add1 + kCrlf + a.add2 + kCrlf + a.town + kCrlf + a.county + kCrlf + a.postcode;
}

std::string auditorEvent(const AuditorNotice& a) {
  const std::string d = "Form 391 printed re: " + a.name + ", " + a.add1 + ", " + a.add2 + ", " + a.town + ", " +
                        a.county + ", " + a.postcode + " - Resolution dated " + forms2009::ddmmyyyy(a.resolved);
  // Cut to the first 200 characters; a shorter text is returned whole.
  return d.substr(0, 200);
}

std::string auditorNote(const AuditorNotice& a) {
  return std::string("Form 391 Printed") + kCrlf + kCrlf + "Notice of passing of resolution removing an auditor:" +
         kCrlf + kCrlf + a.name + kCrlf + a.add1 + kCrlf + a.add2 + kCrlf + a.town + kCrlf + a.county + kCrlf +
         a.postcode + kCrlf + kCrlf + "Date of Resolution: " + forms2009::ddmmyyyy(a.resolved) + kCrlf + kCrlf +
         "Date of Removal: " + forms2009::ddmmyyyy(a.removed);
}

// Equal dates do not count as shortened, so the extended box gets the tick.
bool shortened(int32_t currentDate, int32_t newDate) { return newDate < currentDate; }

}  // namespace tq::forms_pre2009
