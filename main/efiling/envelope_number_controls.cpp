/*
 * Lays out the modal "Update Records..." window: one tab holding the envelope number entry and two
 * warning notes, plus Save and Cancel buttons. The entry is bound to SUB.EF_LASTENVNO, so typing
 * changes the settings record buffer directly, and the caller loads and writes that record.
 */
#include "main/efiling/envelope_number_controls.h"

#include "dictionary/tables/subscription.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

using namespace rt::ui;

void declareEnvelopeNumberWindow(Window& w) {
  w.at({0, 0, 220, 110}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, ENVNO_SHEET, "", {4, 4, 212, 84});
  w.add(Kind::Tab, ENVNO_TAB, "Companies House eFiling").parent(ENVNO_SHEET);
  w.add(Kind::Prompt, ENVNO_PROMPT, "Last \"Envelope\" Number:", {12, 26, 90, 10}).parent(ENVNO_TAB);
  bind(w.add(Kind::Entry, ENVNO_NUMBER, "", {104, 26, 60, 11}).parent(ENVNO_TAB).picture("@n14"), SUB.EF_LASTENVNO);
  w.add(Kind::Prompt, ENVNO_NOTE1, "The \"Envelope\" Number is common to all presenters", {12, 44, 200, 10})
      .parent(ENVNO_TAB);
  w.add(Kind::Prompt, ENVNO_NOTE2, "Do NOT amend unless directed to do so", {12, 58, 200, 10}).parent(ENVNO_TAB);
  w.add(Kind::Button, ENVNO_SAVE, "Save", {110, 92, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, ENVNO_CANCEL, "Cancel", {164, 92, 50, 14}).flags(CF_CANCEL);
}

}  // namespace tq
