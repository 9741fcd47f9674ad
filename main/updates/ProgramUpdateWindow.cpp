/*
 * Builds the update window with both of its layouts, hides the one that does not apply and runs
 * its event loop until the window closes, returning the button that ended it. The two version
 * texts are cut to 20 characters and compared before anything is built. With the only-when-newer
 * flag set and nothing newer on offer, no window appears at all. A registration lets the window be
 * started by name with its three parameters passed as text.
 */
#include "main/updates/ProgramUpdateWindow.h"

#include <cstdlib>
#include <string>

#include "dictionary/services/procedures.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/window.h"

namespace tq {

uint8_t ProgramUpdateWindow(uint8_t onlyWhenNewer, std::string_view available, std::string_view installed) {
  using namespace rt::ui;
  std::string current = rt::cut(installed, 20), offered = rt::cut(available, 20);
  const bool newer = rt::compareClipped(current, offered) < 0;
  if (onlyWhenNewer && !newer) return UPDATE_NOT_SHOWN;

  // Starts as UPDATE_CLOSED, so a window closed in any other way, such as from the system menu,
  // returns 64.
  uint8_t result = UPDATE_CLOSED;
  Window w("Check for Program Update", "");
  w.at({0, 0, 220, 110}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Text, UPDATE_NEWER_TEXT,
        "A newer version of the software is available.||Press \"OK\" to download or \"Cancel\" to abort.",
        {40, 8, 172, 30})
      .flags(CF_READONLY);
  w.add(Kind::Prompt, UPDATE_CURRENT_PROMPT, "Version currently installed:", {40, 44, 100, 10});
  // Both layouts bind their installed-version field to the same local string, so each shows the
  // same text.
  w.add(Kind::String, UPDATE_CURRENT, "", {144, 44, 70, 10}).use(current);
  w.add(Kind::Prompt, UPDATE_AVAILABLE_PROMPT, "Version available to download:", {40, 58, 100, 10});
  w.add(Kind::String, UPDATE_AVAILABLE, "", {144, 58, 70, 10}).use(offered);
  w.add(Kind::Image, UPDATE_BULB, "f_bluebulb.ico", {8, 8, 24, 24});
  w.add(Kind::Button, UPDATE_OK, "OK", {60, 86, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, UPDATE_CANCEL, "Cancel", {116, 86, 50, 14}).flags(CF_CANCEL);
  w.add(Kind::Text, UPDATE_UPTODATE_TEXT,
        "The version of the software installed is up to date.  Press \"OK\" to close this message.",
        {40, 8, 172, 30})
      .flags(CF_READONLY);
  w.add(Kind::Prompt, UPDATE_CURRENT_PROMPT2, "Version currently installed:", {40, 44, 100, 10});
  w.add(Kind::String, UPDATE_CURRENT2, "", {144, 44, 70, 10}).use(current);
  w.add(Kind::Image, UPDATE_TICK, "F_accept.ico", {8, 8, 24, 24});
  w.add(Kind::Button, UPDATE_CLOSE_OK, "OK", {85, 86, 50, 14});
  // Together the two lists cover every control added above, and each layout is the set that stays
  // visible.
  const int newerLayout[] = {UPDATE_NEWER_TEXT, UPDATE_CURRENT_PROMPT, UPDATE_CURRENT, UPDATE_AVAILABLE_PROMPT,
                             UPDATE_AVAILABLE,  UPDATE_BULB,           UPDATE_OK,      UPDATE_CANCEL};
  const int upToDateLayout[] = {UPDATE_UPTODATE_TEXT, UPDATE_CURRENT_PROMPT2, UPDATE_CURRENT2, UPDATE_TICK,
                                UPDATE_CLOSE_OK};
  // Everything of the other layout is hidden.
  auto hideAll = [&w](const auto& ids) {
    // CF_HIDDEN is added to the control's declared flags rather than replacing them, so the
    // read-only, default and cancel flags are kept.
    for (int id : ids) w.control(id).flags(w.control(id).decl().flags | CF_HIDDEN);
  };
  if (newer) hideAll(upToDateLayout);
  else hideAll(newerLayout);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE arrives once the window has closed and ends the loop.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == UPDATE_OK) {
      result = UPDATE_DOWNLOAD;
      // The result is set before the close is posted, so the value returned after the loop ends is
      // the one chosen here.
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == UPDATE_CANCEL || e.control == UPDATE_CLOSE_OK) {
      result = UPDATE_CLOSED;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  return result;
}

namespace {
// By name: p1 the only-when-newer flag, p2 the available and p3 the installed version.
ProcedureRegistration reg("ProgramUpdateWindow", [](const rt::ThreadParameters& p) {
  // p1 is read with atoi, so text that is not a number gives 0 and the window always shows. The
  // returned result is discarded.
  ProgramUpdateWindow(uint8_t(std::atoi(p.p1.c_str())), p.p2, p.p3);
});
}  // namespace

}  // namespace tq
