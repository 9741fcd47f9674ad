/*
 * Shows a modal window with a cut-off date, which starts at today, and a choice of mode, which
 * starts at conversion-only. The calendar button edits the date in place. OK first asks for
 * confirmation, then runs BULKDELETEFIA_PROCESS with the owner given to this function and closes
 * the window. Cancel closes without deleting anything. The loop ends when the window reports no
 * more events.
 */
#include "functions/filing_actions/BULKDELETEFILINGACTION.h"

#include <string>

#include "dictionary/tables/events/filingaction.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/filing_actions/BULKDELETEFIA_PROCESS.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

void BULKDELETEFILINGACTION(std::string_view sortOrder, std::string_view id) {
  using namespace rt::ui;
  constexpr std::string_view kPicture = "@d06b";
  // Owned copies of the owner arguments are kept, and these are what the deletion receives once
  // the dialog is confirmed.
  const std::string order(sortOrder), owner(id);
  rt::TableUse use(FILINGACTION);
  int32_t toDate = rt::today();
  // The option holds "1" or "0", the values of its two radios, so "1" preselects conversion-only.
  std::string convertOnly = "1";

  Window w("Bulk Delete Filing Action Reminders", "BulkDeleteFilingAction");
  w.at({0, 0, 260, 110}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, BULKDELETEFIA_SHEET, "", {4, 4, 252, 82});
  w.add(Kind::Tab, BULKDELETEFIA_TAB, "", {}).parent(BULKDELETEFIA_SHEET);
  w.add(Kind::Prompt, BULKDELETEFIA_PROMPT,
        "Only delete Filing Action Reminders for Event Dates up to and including:", {10, 20, 240, 10})
      .parent(BULKDELETEFIA_TAB);
  // The entry is bound to toDate, so typed dates and calendar picks both land in that variable.
  rt::ui::bindPicture(w.add(Kind::Entry, BULKDELETEFIA_TODATE, "", {10, 32, 60, 12}).parent(BULKDELETEFIA_TAB), toDate,
                      std::string(kPicture));
  w.add(Kind::Button, BULKDELETEFIA_CALENDAR, "", {74, 31, 14, 14}).parent(BULKDELETEFIA_TAB).picture("cal.ico");
  w.add(Kind::Option, BULKDELETEFIA_MODE, "", {10, 50, 240, 30}).parent(BULKDELETEFIA_TAB).use(convertOnly);
  w.add(Kind::Radio, BULKDELETEFIA_CONVERTONLY, "Only delete Reminders created during data conversion",
        {14, 54, 230, 10})
      .parent(BULKDELETEFIA_MODE)
      .value("1");
  w.add(Kind::Radio, BULKDELETEFIA_ALL, "Delete all Reminders, excluding Annual Returns (auto-created)",
        {14, 66, 230, 10})
      .parent(BULKDELETEFIA_MODE)
      .value("0");
  w.add(Kind::Button, BULKDELETEFIA_OK, "OK", {150, 92, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, BULKDELETEFIA_CANCEL, "Cancel", {204, 92, 50, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // On opening, the focus goes to the date entry.
    if (e.code == rt::EVENT_OPENWINDOW) w.select(BULKDELETEFIA_TODATE);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case BULKDELETEFIA_CALENDAR:
        // CALPOP changes toDate directly. The entry is redisplayed from the variable, and the
        // focus returns to it.
        CALPOP(toDate);
        w.display(BULKDELETEFIA_TODATE);
        w.select(BULKDELETEFIA_TODATE);
        break;
      case BULKDELETEFIA_OK:
        // No is the default button, and any answer other than Yes leaves the window open with its
        // settings unchanged.
        if (rt::message("WARNING: You are about to delete Filing Action Reminders.|This process cannot be reversed.||"
                        "Are you sure you wish to continue?",
                        "Delete Entries", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                        rt::BUTTON_NO) != rt::BUTTON_YES)
          break;
        // Any option value other than "0" is treated as conversion-only.
        BULKDELETEFIA_PROCESS(toDate, convertOnly == "0" ? 0 : 1, order, owner);
        // The window closes after the deletion, which has already shown its own count message.
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      case BULKDELETEFIA_CANCEL:
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      default:
        break;
    }
  }
}

}  // namespace tq
