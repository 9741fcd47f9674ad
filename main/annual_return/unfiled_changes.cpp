/*
 * Shows a modal window listing officers or LLP members whose changes are not marked as filed, and
 * returns the user's choice. The Cancel, Update and Ignore buttons map to 1, 2 and 3. The
 * registration stores that choice in GLOBALRESPONSE.
 */
#include "main/annual_return/unfiled_changes.h"

#include <string>

#include "dictionary/services/procedures.h"
#include "dictionary/globals/thread_globals.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {
// Control ids of the window, numbered from 1.
enum : int {
  UOC_HEADING = 1,
  UOC_OPTION1,
  UOC_OPTION2,
  UOC_OPTION3,
  UOC_CANCEL,
  UOC_UPDATE,
  UOC_IGNORE,
  UOC_LIST,
  UOC_PROMPT,
};
}  // namespace

uint8_t UnfiledOfficerChanges(std::string_view list, uint8_t members) {
  using namespace rt::ui;
  const bool llp = members != 0;
  // The list is cut to 10,000 characters and shown read-only.
  std::string text = rt::cut(list, 10000);
  // Starts at 1, so closing the window without pressing a button counts as Cancel.
  uint8_t choice = 1;
  Window w("Problem", "UnfiledOfficerChanges");
  w.at({0, 0, 300, 206}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, UOC_HEADING,
        llp ? "An appointment, resignation or change has not beed marked as filed for the following Members:"
            : "An appointment, resignation or change has not beed marked as filed for the following Directors "
              "and/or Secretaries:",
        {8, 6, 284, 20});
  w.add(Kind::Prompt, UOC_OPTION1,
        llp ? "1. Cancel this operation in order to check the Members above, and ensure that all relevant forms "
              "have been filed, and enter the dates accordingly"
            : "1. Cancel this operation in order to check the Directors and Secretaries above, and ensure that all "
              "relevant forms have been filed, and enter the dates accordingly",
        {8, 116, 284, 20});
  w.add(Kind::Prompt, UOC_OPTION2,
        "2. Automatically Update the relevant Date Filed boxes with the same date as the date of change",
        {8, 138, 284, 20});
  w.add(Kind::Prompt, UOC_OPTION3, "3. Ignore this problem.", {8, 160, 284, 10});
  w.add(Kind::Button, UOC_CANCEL, "Cancel", {8, 184, 60, 14}).flags(CF_CANCEL);
  w.add(Kind::Button, UOC_UPDATE, "Update", {120, 184, 60, 14});
  w.add(Kind::Button, UOC_IGNORE, "Ignore", {232, 184, 60, 14});
  w.add(Kind::Text, UOC_LIST, "", {8, 28, 284, 70}).use(text).flags(CF_READONLY);
  w.add(Kind::Prompt, UOC_PROMPT, "You should do one of the following:", {8, 102, 284, 10});
  w.open();
  // accept returns EVENT_NONE once the window has closed. A button press records the choice and
  // posts the close, so the loop ends on a later pass.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == UOC_CANCEL || e.control == UOC_UPDATE || e.control == UOC_IGNORE) {
      choice = e.control == UOC_UPDATE ? 2 : e.control == UOC_IGNORE ? 3 : 1;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  return choice;
}

namespace {
const ProcedureRegistration kUnfiled(proc::UnfiledOfficerChanges, [](const rt::ThreadParameters& p) {
  // p2 is parsed with atoi; non-numeric text gives 0, which selects the directors wording.
  GLOBALRESPONSE = UnfiledOfficerChanges(p.p1, uint8_t(std::atoi(std::string(p.p2).c_str())));
});
}  // namespace

}  // namespace tq
