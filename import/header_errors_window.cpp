/*
 * Shows one file's header errors in a modal, centred, resizable window with a read-only text box
 * and an OK button, returning when the window's event loop ends.
 */
#include "import/header_errors_window.h"

#include "import/csv_reader.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/window.h"

namespace imp {

using namespace rt::ui;

void ShowHeaderErrors(const std::string& kind, const std::string& errors) {
  // The text is cut with cutChars to 10000 before it is bound to the read-only text control.
  std::string text = cutChars(errors, 10000);
  Window w("CSV File Errors", "ShowHeaderErrors");
  w.at({0, 0, 360, 200}).flags(WF_MODAL | WF_CENTRED | WF_RESIZABLE | WF_SYSTEM_MENU);
  w.add(Kind::Sheet, HE_SHEET, "", {4, 4, 352, 172}).anchor(ANCHOR_GROW);
  w.add(Kind::Tab, HE_TAB, "Tab 1", {}).parent(HE_SHEET);
  w.add(Kind::Prompt, HE_PROMPT, "The " + rt::clip(kind) + " CSV had the following errors:", {10, 22, 330, 10})
      .parent(HE_TAB);
  w.add(Kind::Text, HE_TEXT, "", {10, 36, 336, 132}).parent(HE_TAB).use(text).flags(CF_READONLY).anchor(ANCHOR_GROW);
  w.add(Kind::Button, HE_OK, "OK", {300, 180, 50, 14}).flags(CF_DEFAULT).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop; pressing OK only closes the window, after which accept returns it.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == HE_OK) w.close();
  }
}

}  // namespace imp
