/*
 * Lays out the options window and binds its edit controls to a MemberOptionsValues, so that
 * reading the struct after an event gives what the user entered. The date group, its entry and the
 * calendar button start disabled, which matches the transactions box starting unticked; the window
 * code turns them on and off as that box is ticked. The three prompts are fixed notes about the
 * transactions that will be posted.
 */
#include "main/chdata/member_options_controls.h"

#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

using namespace rt::ui;

void declareMemberOptions(Window& w, MemberOptionsValues& v) {
  // The window is 300 by 176 units, centred, with a system menu; every other position below is in
  // the same units.
  w.at({0, 0, 300, 176}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, MIO_SHEET, "", {4, 4, 292, 148});
  w.add(Kind::Tab, MIO_TAB, "Tab 1").parent(MIO_SHEET);
  // Disabled at the start because `transactions` defaults to 0; the entry and the calendar button
  // inside it are disabled for the same reason.
  w.add(Kind::Group, MIO_DATEGROUP, "", {10, 20, 280, 20}).parent(MIO_TAB).flags(CF_DISABLED);
  w.add(Kind::Prompt, MIO_DATEPROMPT, "Share transaction date:", {14, 26, 90, 10}).parent(MIO_DATEGROUP);
  // The date entry edits `transactionDate` directly through the picture "@d06b", so a date picked
  // with the calendar shows here after the next display.
  bindPicture(w.add(Kind::Entry, MIO_DATE, "", {108, 25, 60, 12}).parent(MIO_DATEGROUP).flags(CF_DISABLED),
              v.transactionDate, "@d06b");
  w.add(Kind::Button, MIO_CALENDAR, "cal.ico", {170, 25, 14, 12}).parent(MIO_DATEGROUP).flags(CF_DISABLED);
  w.add(Kind::Box, MIO_NOTEBOX, "", {10, 44, 280, 66}).parent(MIO_TAB);
  w.add(Kind::Prompt, MIO_NOTE1,
        "The Amount Paid Per Share for each share transaction will not be filled in, as this level of detail is not "
        "supplied by Companies House.",
        {14, 48, 272, 20})
      .parent(MIO_TAB);
  w.add(Kind::Prompt, MIO_NOTE2,
        "Each transaction will be created with Form 42 status marked as \"Form 42 does not apply\" as these are "
        "\"adjustment\" transactions only.",
        {14, 70, 272, 20})
      .parent(MIO_TAB);
  w.add(Kind::Prompt, MIO_NOTE3, "PLEASE CHECK ALL TRANSACTIONS.", {14, 94, 272, 10}).parent(MIO_TAB);
  // Bound to `addMissing`, which starts at 1; the window code sets it back to 1 on every click, so
  // the box stays ticked.
  bind(w.add(Kind::Check, MIO_ADDMISSING, "Add any Members and Share Types that are not already in your data",
             {10, 116, 280, 10})
           .parent(MIO_TAB),
       v.addMissing);
  // Bound to `transactions`; the window code reacts to each click by resetting the date and
  // enabling or disabling the date controls.
  bind(w.add(Kind::Check, MIO_TRANSACTIONS,
             "Post share transactions to adjust shareholdings to match Companies House", {10, 130, 280, 10})
           .parent(MIO_TAB),
       v.transactions);
  // OK is the default button and Cancel the cancel button, so Enter and Escape reach the same
  // cases in the event loop as clicking them.
  w.add(Kind::Button, MIO_OK, "OK", {176, 158, 56, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, MIO_CANCEL, "Cancel", {238, 158, 56, 14}).flags(CF_CANCEL);
}

}  // namespace tq::chdata
