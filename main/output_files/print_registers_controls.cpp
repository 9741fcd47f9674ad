// The declaration of "Print Registers etc.": print options, date criteria and
// the twelve sections with their criteria column.
#include "main/output_files/print_registers_controls.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "main/output_files/print_registers_rules.h"
#include "runtime/ui/binding.h"

namespace tq::output_files {

namespace {

using namespace rt::ui;

// Section n is kSections[n - 1]. Its check and criteria controls are PR_SECTION_1 + n - 1 and
// PR_CRITERIA_1 + n - 1, so the three stay in step.
const char* const kSections[12] = {"Company Details", "Share Types", "List of Directors & Secretaries",
                                   "Register of Directors & Secretaries", "Directors Interests in Shares",
                                   "Allotments & Transfers etc.", "List of Members (inc. holdings)",
                                   "Register of Members", "List of Dividends Paid", "Register of Mortgages & Charges",
                                   "Register of Debentures", "Minutes & Resolutions"};

void declarePrintOptions(Window& w) {
  w.add(Kind::Group, PR_OPTIONS_GROUP, "Print Options", {4, 4, 150, 92});
  bind(w.add(Kind::Check, PR_PREFIXES, "Page No. Prefixes", {12, 16, 100, 10}), PRINT_PAGENUMBERS);
  bind(w.add(Kind::Check, PR_PAGENUMBERS, "Page Numbers", {12, 28, 100, 10}), PRINT_SUFFIX);
  bind(w.add(Kind::Check, PR_COVER, "Cover Page", {12, 40, 100, 10}), PRINT_COVERPAGE);
  bind(w.add(Kind::Check, PR_CONTENTS, "Contents Page", {12, 52, 100, 10}), PRINT_CONTENTS);
  bind(w.add(Kind::Check, PR_DIVIDERS, "Section Dividers", {12, 64, 100, 10}), PRINT_DIVIDERS);
  w.add(Kind::Button, PR_OPTIONS_ALL, "Select All", {12, 78, 50, 12});
  w.add(Kind::Button, PR_OPTIONS_NONE, "Select None", {66, 78, 50, 12});
}

void declareDates(Window& w) {
  w.add(Kind::Group, PR_DATES_GROUP, "Dates Criteria", {160, 4, 256, 92});
  // FLAG and M_FLAG are the globals behind the "regardless of dates" choices for directors and
  // members.
  bind(w.add(Kind::Check, PR_ALL_DIRECTORS, "Include All Directors (regardless of dates)", {168, 16, 200, 10}), FLAG);
  w.add(Kind::Prompt, PR_FROM_PROMPT, "From Date:", {168, 32, 70, 10});
  bindPicture(w.add(Kind::Entry, PR_FROM, "", {240, 32, 60, 10}), FROM_DATE, "@d06b");
  w.add(Kind::Button, PR_FROM_CAL, "...", {302, 31, 14, 12}).tip("Calendar");
  w.add(Kind::Prompt, PR_TO_PROMPT, "To date/As at Date:", {168, 46, 70, 10});
  bindPicture(w.add(Kind::Entry, PR_TO, "", {240, 46, 60, 10}), TO_DATE, "@d06b");
  w.add(Kind::Button, PR_TO_CAL, "...", {302, 45, 14, 12}).tip("Calendar");
  // The button itself is handled outside this declaration; only its tooltip is set here.
  w.add(Kind::Button, PR_ALL_DATES, "All dates", {330, 38, 50, 12}).tip("Set date range to:\n01/01/1900 - Today");
  bind(w.add(Kind::Check, PR_ALL_MEMBERS, "Include All Members (regardless of dates)", {168, 64, 200, 10}), M_FLAG);
}

void declareSections(Window& w, uint8_t& residential) {
  w.add(Kind::Group, PR_REPORTS_GROUP, "Reports to Print", {4, 100, 412, 236});
  w.add(Kind::Prompt, PR_CRITERIA_HEADING, "Dates Criteria Used", {190, 110, 200, 10});
  // Rows start at y = 122 and step by 12, with one extra row after sections 1 and 4. Section 12
  // therefore lands at 278, the loop ends at 290, and the residential check and buttons sit at
  // about 290 to 292 with the message at 306, inside the group ending at 336.
  int y = 122;
  for (int n = 1; n <= 12; ++n) {
    std::string label = std::to_string(n) + ". " + kSections[n - 1] + " ................................";
    // Each section check is bound to sectionChooser(n), and its criteria text is fixed when the
    // window is declared.
    bind(w.add(Kind::Check, PR_SECTION_1 + n - 1, label, {12, y, 170, 10}), sectionChooser(n));
    w.add(Kind::String, PR_CRITERIA_1 + n - 1, criteriaText(n), {190, y, 220, 10});
    y += 12;
    // The sub-options sit indented at x = 24 directly under the section they belong to.
    if (n == 1) {
      bind(w.add(Kind::Check, PR_OMIT_NOTES, "Omit company notes", {24, y, 150, 10}), OMIT_CO_NOTES);
      y += 12;
    } else if (n == 4) {
      bind(w.add(Kind::Check, PR_OMIT_OTHERDIRS, "Omit other directorships", {24, y, 150, 10}), GLO::OMITOTHERDIRS);
      y += 12;
    }
  }
  bind(w.add(Kind::Check, PR_RESIDENTIAL, "Include Residential Address", {12, y + 2, 150, 10}), residential);
  w.add(Kind::Button, PR_SECTIONS_ALL, "Select All", {190, y, 50, 12});
  w.add(Kind::Button, PR_SECTIONS_NONE, "Select None", {244, y, 50, 12});
  // The message starts blank.
  w.add(Kind::String, PR_KIND_MESSAGE, "", {12, y + 16, 300, 10}).colours(0x0000FF);
}

}  // namespace

// The window is declared as the print options, then the dates, then the sections, and finally the
// two bottom buttons; residential is bound to the "Include Residential Address" check.
void declarePrintRegisters(Window& w, uint8_t& residential) {
  w.at({0, 0, 420, 362}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  declarePrintOptions(w);
  declareDates(w);
  declareSections(w, residential);
  w.add(Kind::Button, PR_PRODUCE, "Produce Report", {250, 342, 80, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, PR_CLOSE, "Close", {336, 342, 80, 16}).flags(CF_CANCEL);
}

}  // namespace tq::output_files
