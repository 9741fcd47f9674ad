/*
 * Shows a modal, resizable window with the problems text in a text control that grows with the
 * window, plus Print and Close buttons, and reports in GLOBALRESPONSE how it was closed. The
 * caller's GLOBALREQUEST is read and then zeroed before the window opens. The window shows the
 * fixed-length copy that problemsCopy returns, not the caller's text.
 */
#include "main/officer_forms/view_problems_window.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "functions/net/desktop_services.h"
#include "reports/office/problems_scanned.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq {

namespace officer_forms {
std::string problemsCopy(std::string_view problems) {
  // A 300-character text gets 9700 blanks appended; a 12000-character text is cut to its first
  // 10000.
  std::string text = rt::cut(problems, 10000);
  const size_t length = rt::charLength(text);
  if (length < 10000) text += std::string(10000 - length, ' ');
  return text;
}
}  // namespace officer_forms

void ViewProblems(std::string_view problems) {
  using namespace rt::ui;
  const int32_t request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  // Starts at 2, so closing the window any way other than the Close button leaves 2.
  int32_t response = 2;
  std::string text = officer_forms::problemsCopy(problems);
  Window w("Problems", "ViewProblems");
  w.at({0, 0, 320, 200}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE);
  w.add(Kind::Text, PROBLEMS_TEXT, "", {4, 4, 312, 170}).anchor(ANCHOR_GROW).use(text);
  w.add(Kind::Button, PROBLEMS_PRINT, "Print", {4, 180, 50, 14}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, PROBLEMS_CLOSE, "Close", {266, 180, 50, 14})
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM)
      .flags(CF_CANCEL);
  w.open();
  w.select(PROBLEMS_TEXT);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_GAINFOCUS) w.display();
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == PROBLEMS_PRINT) {
      PRINTPROBLEMS(text);
      w.display();
      // The clipboard gets the clipped copy, so the trailing padding blanks go with it only as far
      // as rt::clip keeps them.
      desktop::copyToClipboard(rt::clip(text));
    } else if (e.control == PROBLEMS_CLOSE) {
      // A caller that passed request 4 gets 2 from Close; any other request gets 1.
      response = request == 4 ? 2 : 1;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  GLOBALRESPONSE = response;
}

namespace {
const ProcedureRegistration kViewProblems(proc::ViewProblems,
                                          [](const rt::ThreadParameters& p) { ViewProblems(p.p1); });
}  // namespace

}  // namespace tq
