/*
 * Edits the last envelope number in the settings record through a modal window built inline. The
 * record is read, or a new one is prepared with two defaults set. A snapshot is then taken, and
 * the number as read is kept to detect edits and to restore it on Cancel. Save updates the
 * existing record or adds the new one, and the window closes once the write succeeds.
 */
#include "main/efiling/envelope_number_form.h"

#include "dictionary/services/procedures.h"
#include "dictionary/tables/subscription.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "runtime/ui/binding.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {
enum { SHEET = 1, TAB, PROMPT, NUMBER, NOTE1, NOTE2, SAVE, CANCEL };
}

void EnvelopeNumberForm() {
  using namespace rt::ui;
  rt::TableUse use(SUBSCRIPTION);
  SUBSCRIPTION.clear();
  // Only the first record is used; when there is none, a new buffer is prepared that is later
  // added rather than updated.
  const bool exists = SUBSCRIPTION.set() == 0 && SUBSCRIPTION.next() == 0;
  if (!exists) {
    SUBSCRIPTION.clear();
    SUB.DEFAULT_CREATEEVENTS = 1;
    SUB.DEFAULT_SAVEREPORTS = 1;
  }
  // The snapshot is taken before any edit, while the buffer still holds the record as it was read.
  RISnap_Subscription();
  const int32_t before = SUB.EF_LASTENVNO;
  Window w("Update Records...", "UpdateEnvelopeNumber");
  w.at({0, 0, 220, 110}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 212, 84});
  w.add(Kind::Tab, TAB, "Companies House eFiling").parent(SHEET);
  w.add(Kind::Prompt, PROMPT, "Last \"Envelope\" Number:", {12, 26, 90, 10}).parent(TAB);
  rt::ui::bind(w.add(Kind::Entry, NUMBER, "", {104, 26, 60, 11}).parent(TAB).picture("@n14"), SUB.EF_LASTENVNO);
  w.add(Kind::Prompt, NOTE1, "The \"Envelope\" Number is common to all presenters", {12, 44, 200, 10}).parent(TAB);
  w.add(Kind::Prompt, NOTE2, "Do NOT amend unless directed to do so", {12, 58, 200, 10}).parent(TAB);
  w.add(Kind::Button, SAVE, "Save", {110, 92, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CANCEL, "Cancel", {164, 92, 50, 14}).flags(CF_CANCEL);
  w.open();
  w.select(NUMBER);
  bool saved = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Only an unsaved change to the number prompts on closing.
    if (e.code == rt::EVENT_CLOSEWINDOW && !saved && SUB.EF_LASTENVNO != before) {
      unsigned a = rt::message("Do you want to save the changes?", "Update Records...", rt::Icon::Question,
                               rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_YES);
      if (a == rt::BUTTON_CANCEL) {
        w.keepOpen();
        continue;
      }
      // Yes queues Save and keeps the window open; the queued Save closes it once the write
      // succeeds. No falls through and closes without writing, and Cancel keeps the window open.
      if (a == rt::BUTTON_YES) w.post(rt::EVENT_ACCEPTED, SAVE);
      if (a == rt::BUTTON_YES) {
        w.keepOpen();
        continue;
      }
    }
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == CANCEL) {
      // Cancel puts the number back in the buffer before closing, so the close finds no change and
      // does not prompt.
      SUB.EF_LASTENVNO = before;
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == SAVE) {
      // rc is 0 on success. A failed write leaves the window open, with a message only when
      // adding.
      const int rc = exists ? RIUpdate_Subscription(1) : (SUBSCRIPTION.add() == 0 ? 0 : 1);
      if (rc == 0) {
        saved = true;
        w.post(rt::EVENT_CLOSEWINDOW);
      } else if (!exists) {
        rt::message("An error was experienced during the update of record.  Error: " + SUBSCRIPTION.errorText(),
                    "Record Insert Error", rt::Icon::Exclamation);
      }
    }
  }
}

namespace {
const ProcedureRegistration kRegistration("UpdateEnvelopeNumber", [](const rt::ThreadParameters&) {
  EnvelopeNumberForm();
});
}  // namespace

}  // namespace tq
