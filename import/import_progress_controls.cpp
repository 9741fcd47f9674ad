/*
 * Lays out the progress window at fixed positions: two groups, each with a name line, a bar and a
 * count line bound to ImportProgressValues, then a hidden Escape prompt and the Start and Close
 * buttons. Both bars start on the range 0 to 1 until the window code sets their real totals.
 */
#include "import/import_progress_controls.h"

#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace imp {

using namespace rt::ui;

void declareImportProgressWindow(Window& w, ImportProgressValues& v) {
  // Escape arrives as an alert key event, which the run loop turns into an abort request.
  w.at({0, 0, 260, 150}).flags(WF_MODAL | WF_CENTRED).alertKey(KEY_ESC);
  w.add(Kind::Group, IP_COMPANY_GROUP, "Companies", {6, 4, 248, 46});
  w.add(Kind::String, IP_COMPANY_NAME, "", {12, 14, 236, 10}).use(v.companyName);
  w.add(Kind::Progress, IP_COMPANY_BAR, "", {12, 26, 236, 8}).range(0, 1);
  w.add(Kind::String, IP_COMPANY_COUNT, "", {12, 37, 236, 10}).use(v.companyCount);
  w.add(Kind::Group, IP_PERSON_GROUP, "Persons", {6, 54, 248, 46});
  w.add(Kind::String, IP_PERSON_NAME, "", {12, 64, 236, 10}).use(v.personName);
  w.add(Kind::Progress, IP_PERSON_BAR, "", {12, 76, 236, 8}).range(0, 1);
  w.add(Kind::String, IP_PERSON_COUNT, "", {12, 87, 236, 10}).use(v.personCount);
  w.add(Kind::Prompt, IP_ESCAPE_PROMPT, "Press ESCAPE to Cancel", {6, 106, 248, 10}).flags(CF_HIDDEN);
  w.add(Kind::Button, IP_START, "Start", {146, 128, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, IP_CLOSE, "Close", {202, 128, 50, 14});
}

}  // namespace imp
