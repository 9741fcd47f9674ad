/*
 * Shows a modal window where the user adjusts the top and left print margins and the presenter
 * switch, and records whether the report should go ahead. reportMargins loads both margins from
 * the settings file and opens the window with entries bound straight to TOP_MARGIN and
 * LEFT_MARGIN. It then loops on events until the window closes, sets CANCELFLAG from the button
 * used, and writes the margins back. A static flag keeps a second window from opening while one is
 * already shown.
 */
#include "reports/sharedocs/margins.h"

#include <atomic>
#include <string>

#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "reports/office/office_controls.h"
#include "runtime/core/decimal.h"
#include "runtime/core/ini.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::sharedocs {

namespace margins {

namespace {
// A missing entry reads as "0", and the value is rounded to two decimals so it matches the
// "@n-6.2" entry picture.
rt::Decimal readMargin(const char* entry) {
  return rt::Decimal::fromText(rt::getIni("Report Margins", entry, "0", "tessalon.ini")).round(2);
}

// A margin entry: inches with two decimals, plus or minus.
rt::ui::Control& bindMargin(rt::ui::Control& c, rt::Dec<5, 2>& var) {
  // The getter shows the value left-trimmed. The setter assigns only when the typed text parses
  // under the picture, so text that does not parse leaves the variable as it was.
  return c.picture("@n-6.2").use([&var] { return rt::trimLeft(rt::format(var.value(), "@n-6.2")); },
                                 [&var](const std::string& v) {
                                   if (auto n = rt::readNumber(v, "@n-6.2")) var = *n;
                                 });
}
}  // namespace

void readReportMargins() {
  TOP_MARGIN = readMargin("topmargin");
  LEFT_MARGIN = readMargin("leftmargin");
}

void saveReportMargins() {
  rt::putIni("Report Margins", "leftmargin", LEFT_MARGIN.value().toString(2), "tessalon.ini");
  rt::putIni("Report Margins", "topmargin", TOP_MARGIN.value().toString(2), "tessalon.ini");
}

}  // namespace margins

void reportMargins() {
  using namespace margins;
  using namespace rt::ui;
  readReportMargins();
  // CANCELFLAG is reset before the single-window check, so a caller that returns early also leaves
  // "N" (proceed).
  CANCELFLAG = "N";
  // One margin window at a time: a second caller goes on with the margins just read.
  static std::atomic<bool> open{false};
  // exchange returns the previous value, so only the first caller gets past this line. The Release
  // guard clears the flag on every way out of the function.
  if (open.exchange(true)) return;
  struct Release {
    ~Release() { open = false; }
  } release;
  Window w("Form Margin Adjustment", "Margins");
  w.at({0, 0, 200, 110}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, HEADING, "Enter below the adjustments required in order to make the report align:",
        {8, 6, 184, 20});
  w.add(Kind::Prompt, TOP_PROMPT, "Top Margin:", {20, 32, 60, 10});
  bindMargin(w.add(Kind::Entry, TOP, "", {90, 31, 50, 11}), TOP_MARGIN);
  w.add(Kind::Prompt, LEFT_PROMPT, "Left Margin:", {20, 48, 60, 10});
  bindMargin(w.add(Kind::Entry, LEFT, "", {90, 47, 50, 11}), LEFT_MARGIN);
  office::bindSwitch(w.add(Kind::Check, PRESENTER, "Print Presenter's Details", {20, 64, 160, 10}), PRESENTER_FLAG);
  w.add(Kind::Button, PROCEED, "Proceed with Report", {20, 86, 80, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel - do not proceed with report", {104, 86, 90, 14}).flags(CF_CANCEL);
  w.open();
  bool proceed = false;
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE arrives once the window has closed and ends the loop.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_OPENWINDOW) w.select(TOP);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == PROCEED) proceed = true;
    if (e.control == PROCEED || e.control == CANCEL_BUTTON) w.post(rt::EVENT_CLOSEWINDOW);
  }
  // Only Proceed sets proceed, so Cancel or any other close yields "Y".
  CANCELFLAG = proceed ? "N" : "Y";
  // The margins are saved on Cancel as well as on Proceed.
  saveReportMargins();
}

}  // namespace tq::sharedocs
