/*
 * Asks a question in a modal window with All and Selected buttons and returns true only when All
 * is pressed. Selected is the default button and gets the focus when the window opens. Closing the
 * window without pressing either button returns false.
 */
#include "reports/office/question.h"

#include <string>

#include "runtime/ui/window.h"

namespace tq::office {

bool askAllOrSelected(std::string_view text, std::string_view title) {
  using namespace rt::ui;
  std::string shown(text);
  Window w{std::string(title), "ActionReportColumns"};
  w.at({0, 0, 240, 70}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Image, QUESTION_ICON, "~ICON:I", {6, 6, 20, 20});
  w.add(Kind::Text, QUESTION_TEXT, shown, {32, 6, 200, 36}).flags(CF_READONLY).use(shown);
  w.add(Kind::Button, QUESTION_ALL, "All", {116, 50, 56, 14});
  w.add(Kind::Button, QUESTION_SELECTED, "Selected", {176, 50, 56, 14}).flags(CF_DEFAULT);
  bool all = false;
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Focus moves to Selected only once the window reports it is open.
    if (e.code == rt::EVENT_OPENWINDOW) w.select(QUESTION_SELECTED);
    if (e.code == rt::EVENT_ACCEPTED && (e.control == QUESTION_ALL || e.control == QUESTION_SELECTED)) {
      all = e.control == QUESTION_ALL;
      // The loop ends when accept returns EVENT_NONE after this posted close.
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  return all;
}

}  // namespace tq::office
