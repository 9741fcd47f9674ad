/*
 * Pure functions behind the officer form screens and the forms menu. They build the two heading
 * lines, pick the printed appointment or termination form from the corporate indicator and the
 * director flag, choose the menu series to open with, and list the menu entries for that series.
 * Nothing here reads tables or windows: callers pass in the buffer values, so each result depends
 * only on its arguments.
 */
#include "main/officer_forms/screen_rules.h"

#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

// Each part is clipped and joined with single spaces, and only the leading blanks of the whole are
// trimmed. So an empty title simply disappears, but an empty forename leaves two spaces between
// title and surname. The cut keeps at most 100 characters.
std::string screenHeading(std::string_view title, std::string_view forenames, std::string_view surname) {
  return rt::cut(rt::trimLeft(rt::clip(title) + " " + rt::clip(forenames) + " " + rt::clip(surname)), 100);
}

// The company name is trimmed before "for " is put in front, and the 100-character cut counts that
// prefix.
std::string screenHeading2(std::string_view companyName) {
  return rt::cut("for " + rt::trimLeft(rt::clip(companyName)), 100);
}

// The flag must read exactly "Director" after clipping; any other value, including "Company
// Secretary" or a blank, selects the secretary forms. Indicator 0 gives the individual form and 1
// the corporate one, so (1, "Director") gives FORM_AP02. Any other indicator returns an empty
// string, which the screen treats as nothing to print.
std::string printedAppointmentForm(int indicator, std::string_view flag) {
  const bool director = rt::clip(flag) == "Director";
  if (indicator == 0) return director ? "FORM_AP01" : "FORM_AP03";
  if (indicator == 1) return director ? "FORM_AP02" : "FORM_AP04";
  return {};
}

// There is no blank case: every flag other than "Director" yields the secretary's termination
// form.
std::string printedTerminationForm(std::string_view flag) {
  return rt::clip(flag) == "Director" ? "FORM_TM01" : "FORM_TM02";
}

// Returns 1 when today's day number from makeDate's scale is on or after the cutover, or when
// xmlMode is 2; otherwise 0. The cutover day itself already counts as series 1.
int menuSeries(int32_t today, int xmlMode) {
  return today >= rt::makeDate(1, 10, 2009) || xmlMode == 2 ? 1 : 0;
}

// Entries are pushed in display order. The order field groups form entries as 1 appointment, 2
// change and 3 termination, and the trailing entries take 1001 upward. Separators carry id 0 and
// an empty description.
std::vector<MenuEntry> menuEntries(int series, std::string_view directorFlag, int indicator) {
  std::vector<MenuEntry> out;
  const std::string flag = rt::clip(directorFlag);
  const auto produce = [](std::string what) {
    return "Produce " + what + ". This form can be viewed, printed, emailed or eFiled.";
  };
  // A director or company secretary with indicator 0 or 1 gets one appointment entry and one
  // change entry. Any flag other than "Director" gets the secretary's termination entry. So a flag
  // of neither kind, or an indicator other than 0 or 1, still yields a termination entry alone.
  if (series == 1) {
    const bool director = flag == "Director", secretary = flag == "Company Secretary";
    if (director && indicator == 0)
      out.push_back({1, 101, "Form AP01 - Appointment of Director", produce("Form AP01 (Appointment of non-corporate Director)")});
    if (director && indicator == 1)
      out.push_back({1, 102, "Form AP02 - Appointment of Corporate Director", produce("Form AP02 (Appointment of Corporate Director)")});
    if (secretary && indicator == 0)
      out.push_back({1, 103, "Form AP03 - Appointment of Secretary", produce("Form AP03 (Appointment of non-corporate Secretary)")});
    if (secretary && indicator == 1)
      out.push_back({1, 104, "Form AP04 - Appointment of Corporate Secretary", produce("Form AP04 (Appointment of Corporate Secretary)")});
    if (director && indicator == 0)
      out.push_back({2, 121, "Form CH01 - Change of Director's Details", produce("Form CH01 (Change of non-corporate Director's Details)")});
    if (director && indicator == 1)
      out.push_back({2, 122, "Form CH02 - Change of Corporate Director's Details", produce("Form CH02 (Change of Corporate Director's Details)")});
    if (secretary && indicator == 0)
      out.push_back({2, 123, "Form CH03 - Change of Secretary's Details", produce("Form CH03 (Change of non-corporate Secretary's Details)")});
    if (secretary && indicator == 1)
      out.push_back({2, 124, "Form CH04 - Change of Corporate Secretary's Details", produce("Form CH04 (Change of Corporate Secretary's Details)")});
    if (director)
      out.push_back({3, 111, "Form TM01 - Termination of Director", produce("Form TM01 (Termination of Appointment of Director)")});
    else
      out.push_back({3, 112, "Form TM02 - Termination of Secretary", produce("Form TM02 (Termination of Appointment of Secretary)")});
  } else {
    // The pre-2009 series lists the three 288 forms with ids 1 to 3, whatever the flag and
    // indicator.
    out.push_back({1, 1, "Form 288a - Appointment of Director/Secretary", produce("Form 288a (Appointment of Director/Secretary)")});
    out.push_back({2, 2, "Form 288b - Termination of Appointment as Director/Secretary",
                   produce("Form 288b (Termination of Appointment as Director/Secretary)")});
    out.push_back({3, 3, "Form 288c - Change in Particulars of Director/Secretary",
                   produce("Form 288c (Change in Particulars of Director/Secretary)")});
  }
  // Both series end with the same tail: 100-dash separators between the register, other
  // directorships and shares entries (ids 4, 5 and 6).
  const std::string line(100, '-');
  out.push_back({1001, 0, line, ""});
  out.push_back({1002, 4, "Register Entry", "Print Register of Directors entry for this director"});
  out.push_back({1003, 0, line, ""});
  out.push_back({1004, 5, "Other Directorships", "Print schedule of \"Other Directorshops\" for this director"});
  out.push_back({1005, 0, line, ""});
  out.push_back({1006, 6, "Directors Interests in Shares", "Print schedule of interests in shares for this director"});
  return out;
}

}  // namespace tq::officer_forms
