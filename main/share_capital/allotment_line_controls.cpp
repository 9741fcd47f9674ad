/*
 * Lays out the modal allotment-line window: one General tab holding a multi-line text bound to the
 * buffer's non-cash consideration text, with OK as the default button and Cancel as the cancel
 * button.
 */
#include "main/share_capital/allotment_line_controls.h"

#include "dictionary/tables/member/sharetypeallotments.h"
#include "runtime/ui/binding.h"

namespace tq::share_capital {

void declareAllotmentLine(rt::ui::Window& w) {
  using namespace rt::ui;
  w.at({0, 0, 300, 170}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  w.add(Kind::Sheet, AL_SHEET, "", {4, 4, 292, 140});
  w.add(Kind::Tab, AL_TAB, "General").parent(AL_SHEET);
  w.add(Kind::Prompt, AL_TEXT_PROMPT, "Details of non-cash consideration:", {12, 22, 200, 10}).parent(AL_TAB);
  // The text control is the only bound field, and AL_TEXT is the control the caller selects for
  // focus.
  bind(w.add(Kind::Text, AL_TEXT, "", {12, 34, 276, 104}).parent(AL_TAB), STA.NONCASHCONSIDERATIONTEXT);
  w.add(Kind::Button, AL_OK, "OK", {182, 150, 54, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, AL_CANCEL, "Cancel", {240, 150, 54, 16}).flags(CF_CANCEL);
}

}  // namespace tq::share_capital
