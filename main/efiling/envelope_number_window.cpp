/*
 * Edits the last envelope number using the shared layout from declareEnvelopeNumberWindow. The
 * close prompt is handled in mayClose and the write in saveEnvelopeNumber. The settings record is
 * read, or prepared new with two defaults, then snapshotted, and its number on entry is kept in
 * before to detect edits and to restore it on Cancel.
 */
#include "main/efiling/envelope_number_window.h"

#include "dictionary/services/procedures.h"
#include "dictionary/tables/subscription.h"
#include "main/efiling/envelope_number_controls.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using rt::ui::Window;

// Closing with a changed number asks whether to save it; false when the window stays open.
bool mayClose(Window& w, bool saved, int32_t before) {
  if (saved || SUB.EF_LASTENVNO == before) return true;
  const unsigned a = rt::message("Do you want to save the changes?", "Update Records...", rt::Icon::Question,
                                 rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_YES);
  // Yes queues Save but still returns false, so the window stays open until that Save succeeds and
  // posts the close itself; Cancel also returns false.
  if (a == rt::BUTTON_YES) w.post(rt::EVENT_ACCEPTED, ENVNO_SAVE);
  return a == rt::BUTTON_NO;
}

// The settings record written (added when there was none); true when saved.
bool saveEnvelopeNumber(bool exists) {
  // An existing record is updated and a new one is added; only a failed add shows its error.
  const int rc = exists ? RIUpdate_Subscription(1) : (SUBSCRIPTION.add() == 0 ? 0 : 1);
  if (rc != 0 && !exists)
    rt::message("An error was experienced during the update of record.  Error: " + SUBSCRIPTION.errorText(),
                "Record Insert Error", rt::Icon::Exclamation);
  return rc == 0;
}

}  // namespace

void EnvelopeNumberForm() {
  rt::TableUse use(SUBSCRIPTION);
  SUBSCRIPTION.clear();
  const bool exists = SUBSCRIPTION.set() == 0 && SUBSCRIPTION.next() == 0;
  if (!exists) {
    SUBSCRIPTION.clear();
    SUB.DEFAULT_CREATEEVENTS = 1;
    SUB.DEFAULT_SAVEREPORTS = 1;
  }
  RISnap_Subscription();
  const int32_t before = SUB.EF_LASTENVNO;
  Window w("Update Records...", "UpdateEnvelopeNumber");
  declareEnvelopeNumberWindow(w);
  w.open();
  w.select(ENVNO_NUMBER);
  bool saved = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // A refused close keeps the window open, and the loop moves on to the next event.
    if (e.code == rt::EVENT_CLOSEWINDOW && !mayClose(w, saved, before)) w.keepOpen();
    if (e.code != rt::EVENT_ACCEPTED) continue;
    // Cancel restores the buffer first, so the close it posts finds no change and asks nothing.
    if (e.control == ENVNO_CANCEL) SUB.EF_LASTENVNO = before;
    if (e.control == ENVNO_SAVE) saved = saveEnvelopeNumber(exists);
    // A failed save leaves the window open.
    if (e.control == ENVNO_CANCEL || (e.control == ENVNO_SAVE && saved)) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

namespace {
const ProcedureRegistration envelopeNumberRegistration("UpdateEnvelopeNumber", [](const rt::ThreadParameters&) {
  EnvelopeNumberForm();
});
}  // namespace

}  // namespace tq
