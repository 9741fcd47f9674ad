/*
 * Builds and runs the modal "Report Options" window for the registered office report. The window
 * has two company check boxes, an editable title, footer and indicator switches, and OK and
 * Cancel. The switches and the title are bound to local copies, so the caller's references are
 * written only after the event loop ends. Toggling either company box recomputes the title and
 * enables OK only while at least one box is ticked.
 */
#include "reports/office/reg_office_options.h"

#include "dictionary/services/procedures.h"
#include "reports/office/office_controls.h"
#include "reports/office/reg_office_rules.h"
#include "runtime/ui/window.h"

namespace tq {

std::string PRINT_REG_OFFICE_OPTIONS(uint8_t& regOffice, uint8_t& regMembers, uint8_t& showIndicator,
                                     uint8_t& showFooter) {
  using namespace reg_office_options;
  using namespace rt::ui;
  // Every switch starts at 1 whatever the caller passed in, because the references are only ever
  // written back, never read.
  uint8_t byOffice = 1, byMembers = 1, indicator = 1, footer = 1;
  // The starting title is the one for both company boxes ticked, which matches byOffice and
  // byMembers starting at 1.
  rt::Text<200> title = office::regOfficeTitle(true, true);
  Window w("Report Options", "RegOfficeOptions");
  w.at({0, 0, 260, 150}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 252, 122});
  w.add(Kind::Tab, TAB, "Options", {}).parent(SHEET);
  w.add(Kind::Prompt, INCLUDE_PROMPT, "Include the following in this report:", {12, 22, 230, 10}).parent(TAB);
  office::bindSwitch(
      w.add(Kind::Check, REG_OFFICE, "Companies with Registered Office at the Presenter", {20, 34, 220, 10}).parent(TAB),
      byOffice);
  office::bindSwitch(
      w.add(Kind::Check, REG_MEMBERS, "Companies with Register of Members at the Presenter", {20, 46, 220, 10})
          .parent(TAB),
      byMembers);
  w.add(Kind::Prompt, TITLE_PROMPT, "Report Title:", {12, 62, 60, 10}).parent(TAB);
  office::bindText(w.add(Kind::Entry, TITLE, "", {74, 61, 172, 11}).parent(TAB), title);
  office::bindSwitch(w.add(Kind::Check, SHOW_FOOTER, "Include Report Footer", {12, 78, 200, 10}).parent(TAB), footer);
  office::bindSwitch(w.add(Kind::Check, SHOW_INDICATOR, "Include Reason for Inclusion", {12, 90, 200, 10}).parent(TAB),
                     indicator);
  w.add(Kind::Prompt, NOTE, "NB: Companies with no Presenter or with a Presenter with no address will NOT be included.",
        {12, 104, 236, 18})
      .parent(TAB);
  w.add(Kind::Button, OK_BUTTON, "OK", {140, 132, 54, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {200, 132, 54, 14}).flags(CF_CANCEL);
  w.open();
  bool confirmed = false;
  for (;;) {
    rt::Event e = w.accept();
    // The loop ends when accept returns EVENT_NONE, which happens after a posted EVENT_CLOSEWINDOW
    // or after the window is closed some other way.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_OPENWINDOW) w.select(REG_OFFICE);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == REG_OFFICE || e.control == REG_MEMBERS) {
      // Toggling a company box overwrites any title typed into the entry. With both boxes cleared
      // the title becomes empty and OK is disabled, so OK cannot confirm an empty choice.
      title = office::regOfficeTitle(byOffice, byMembers);
      w.enable(OK_BUTTON, byOffice || byMembers);
      w.display(TITLE);
    } else if (e.control == OK_BUTTON) {
      confirmed = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == CANCEL_BUTTON) {
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  // Cancel and the close box both leave confirmed false, so the caller sees regOffice and
  // regMembers both 0.
  if (!confirmed) {
    regOffice = regMembers = 0;
    return {};
  }
  regOffice = byOffice;
  regMembers = byMembers;
  showIndicator = indicator;
  showFooter = footer;
  return title.clip();
}

// Started by name the window's choices have no caller to go to: the C++
// function above is the way to use it.
static ProcedureRegistration registerOptions("PRINT_REG_OFFICE_OPTIONS", [](const rt::ThreadParameters&) {
  // Run by name, the window's answers have nowhere to go, so they are discarded.
  uint8_t office = 0, members = 0, indicator = 0, footer = 0;
  PRINT_REG_OFFICE_OPTIONS(office, members, indicator, footer);
});

}  // namespace tq
