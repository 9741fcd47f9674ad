/*
 * Shows the modal windows that collect the label and envelope-sheet alignment adjustments and
 * options before those reports run. run guards each kind with its OpenWindow slot and loads
 * TOP_MARGIN and LEFT_MARGIN from a tessalon.ini section. It builds the window through
 * declareLabel or declareSheet, pumps its events until it closes, then writes the adjustments
 * back. Both label kinds share one section and both sheet kinds another, so the directors' and
 * members' reports of a kind see the same adjustments.
 */
#include "reports/registers/margin_windows.h"

#include <mutex>

#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedures.h"
#include "runtime/core/decimal.h"
#include "runtime/core/ini.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace margins {

namespace {

constexpr const char* kIni = "tessalon.ini";
// A user event one past EVENT_USER, posted to bring an already open window forward.
constexpr int kToFront = rt::EVENT_USER + 1;

rt::Decimal readAdjustment(const char* section, const char* entry) {
  // A missing entry reads as "0"; text that does not parse also gives 0.
  auto v = rt::Decimal::parse(rt::clip(rt::getIni(section, entry, "0", kIni)));
  return v ? *v : rt::Decimal(0);
}

// A typed adjustment: signed, two places; text that is no number leaves the value.
template <class D>
rt::ui::Control& bindInches(rt::ui::Control& c, D& var) {
  // Shows the value with two places. On entry, commas and spaces are dropped first, so "-0.2 5"
  // becomes -0.25, blank becomes 0 and "abc" leaves the value as it was.
  return c.picture("@n-6.2").use([&var] { return var.value().toString(2); },
                                 [&var](const std::string& v) {
                                   std::string t;
                                   for (char ch : v)
                                     if (ch != ',' && ch != ' ') t += ch;
                                   if (t.empty()) {
                                     var = rt::Decimal(0);
                                   } else if (auto d = rt::Decimal::parse(t)) {
                                     var = *d;
                                   }
                                 });
}

// The one open window of a kind across threads.
struct OpenWindow {
  std::mutex m;
  rt::ui::Window* window = nullptr;
};

enum class MarginPrintout { LabelDirectors, LabelMembers, SheetMembers, SheetDirectors };

OpenWindow& slot(MarginPrintout k) {
  // One slot per MarginPrintout value, indexed by its enumerator, so the array size must follow
  // the enum.
  static OpenWindow slots[4];
  return slots[static_cast<int>(k)];
}

void declareLabel(rt::ui::Window& w, bool folio) {
  using namespace rt::ui;
  // The window is 14 units taller when the folio check box is shown.
  w.at({0, 0, 260, folio ? 150 : 136}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  int y = 6;
  for (const char* line : {"The label report has been configured to print on A4 label sheets",
                           "containing 18 labels (6 rows of 3) conforming to AVERY L7161", "or their equivalent.",
                           "Enter below the adjustments required in order to make the report align:"}) {
    w.add(Kind::Prompt, 100 + y, line, {8, y, 244, 10});
    // Prompt ids are 100 plus their y, and they stay distinct because y only grows. The last text
    // line, the one starting with 'E', leaves a wider gap before the entries.
    y += line[0] == 'E' ? 14 : 10;
  }
  y += 6;
  w.add(Kind::Prompt, TOP_PROMPT, "Top Margin:", {30, y, 60, 10});
  bindInches(w.add(Kind::Entry, TOP, "", {96, y - 1, 50, 11})
                 .tip("Enter adjustment required to the Top margin (+ or -) in inches"),
             TOP_MARGIN);
  w.add(Kind::Prompt, 200, "(inches)", {150, y, 40, 10});
  y += 16;
  w.add(Kind::Prompt, LEFT_PROMPT, "Left Margin:", {30, y, 60, 10});
  bindInches(w.add(Kind::Entry, LEFT, "", {96, y - 1, 50, 11})
                 .tip("Enter adjustment required to the Left margin (+ or -) in inches"),
             LEFT_MARGIN);
  w.add(Kind::Prompt, 201, "(inches)", {150, y, 40, 10});
  y += 16;
  if (folio) {
    bind(w.add(Kind::Check, FOLIO, "Print Folio Reference on Labels", {30, y, 200, 10}), PRINT_FOLIO);
    y += 14;
  }
  w.add(Kind::Button, OK_BUTTON, "OK", {140, y + 4, 50, 14}).flags(CF_DEFAULT).tip("Proceed with Report");
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {196, y + 4, 50, 14})
      .flags(CF_CANCEL)
      .tip("Cancel - do not proceed with report");
}

void declareSheet(rt::ui::Window& w, bool members) {
  using namespace rt::ui;
  w.at({0, 0, 300, 300}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, 100, "For DL, C5 & C4 Window Envelopes", {0, 0, 300, 18})
      .colours(0xFFFFFF, 0x808080);
  int y = 24;
  // Adds one 10-unit text line with id 100 plus its y and moves y below it.
  auto line = [&](const char* text) {
    w.add(Kind::Prompt, 100 + y, text, {8, y, 284, 10});
    y += 10;
  };
  line(members ? "Use this report to \"overprint\" members' names and addresses"
               : "Use this report to \"overprint\" directors' names and addresses");
  line("onto A4 pages (eg. for Notices of Minutes etc.)");
  y += 4;
  for (const char* t : {"This report will print names and addresses on A4 paper",
                        "such that the addresses will be correctly positioned for:",
                        "DL window envelopes (page folded into 3).", "C5 window envelopes (A4 page folded in half).",
                        "C4 window envelopes (A4 page unfolded)."})
    line(t);
  y += 4;
  // The group frame is 64 high and encloses the two guidance lines and both adjustment rows.
  w.add(Kind::Group, 300, "Margin Adjustment", {8, y, 284, 64});
  y += 10;
  line("Enter below the adjustments required in order");
  line("to make the names and addresses align:");
  w.add(Kind::Prompt, TOP_PROMPT, "Top Margin:", {30, y + 1, 60, 10});
  bindInches(w.add(Kind::Entry, TOP, "", {96, y, 50, 11})
                 .tip("Enter adjustment required to the Top margin (+ or -) in inches"),
             TOP_MARGIN);
  w.add(Kind::Prompt, 301, "(inches)", {150, y + 1, 40, 10});
  y += 14;
  w.add(Kind::Prompt, LEFT_PROMPT, "Left Margin:", {30, y + 1, 60, 10});
  bindInches(w.add(Kind::Entry, LEFT, "", {96, y, 50, 11})
                 .tip("Enter adjustment required to the Left margin (+ or -) in inches"),
             LEFT_MARGIN);
  w.add(Kind::Prompt, 302, "(inches)", {150, y + 1, 40, 10});
  y += 22;
  if (members) {
    bind(w.add(Kind::Check, FOLIO, "Print Member Folio Reference", {12, y, 200, 10}), PRINT_FOLIO);
    y += 14;
  }
  w.add(Kind::Prompt, 303, "Enter (optional) text to be printed on each sheet:", {8, y, 284, 10});
  y += 11;
  // The letter text box runs from y down to 274, just above the buttons at 280.
  bind(w.add(Kind::Text, LETTER, "", {8, y, 284, 300 - y - 26}), LETTERTXT);
  w.add(Kind::Button, OK_BUTTON, "Produce Report", {170, 280, 64, 14}).tip("Proceed with Report");
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {238, 280, 54, 14})
      .flags(CF_CANCEL)
      .tip("Cancel - do not proceed with report");
}

bool run(MarginPrintout kind, const char* title, const char* section, void (*declare)(rt::ui::Window&, bool), bool option) {
  OpenWindow& open = slot(kind);
  {
    // Only the check and the posting are under the lock; the window's own loop runs without it.
    std::lock_guard lock(open.m);
    if (open.window) {
      open.window->post(kToFront);
      return false;
    }
  }
  // Indexed by MarginPrintout, so the order must match the enum's.
  static constexpr const char* kProcedures[] = {"LABEL_MARGINS_DIR", "LABEL_MARGINS", "MEMBER_ADDRESSSHEETS_MARGINS",
                                                "DIRECTOR_ADDRESSSHEETS_MARGINS"};
  rt::ui::Window w(title, kProcedures[static_cast<int>(kind)]);
  // The stored adjustments are loaded before the controls are declared and bound to them.
  load(section);
  declare(w, option);
  {
    std::lock_guard lock(open.m);
    // The slot points at this stack window only while the loop runs, and it is cleared before w
    // goes out of scope.
    open.window = &w;
  }
  w.open();
  bool ahead = false;
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop once the window has closed.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_OPENWINDOW) w.select(TOP);
    if (e.code == kToFront) w.showWindow(true);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    // OK and Cancel both set CANCELFLAG and close the window; closing it any other way leaves
    // ahead false and CANCELFLAG as it was.
    if (e.control == OK_BUTTON || e.control == CANCEL_BUTTON) {
      ahead = e.control == OK_BUTTON;
      CANCELFLAG = ahead ? "N" : "Y";
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  {
    std::lock_guard lock(open.m);
    open.window = nullptr;
  }
  store(section);
  return ahead;
}

}  // namespace

void load(const char* section) {
  LEFT_MARGIN = readAdjustment(section, "leftmargin");
  TOP_MARGIN = readAdjustment(section, "topmargin");
}

void store(const char* section) {
  // Both values are written with two places, a form that readAdjustment parses back.
  rt::putIni(section, "leftmargin", LEFT_MARGIN.value().toString(2), kIni);
  rt::putIni(section, "topmargin", TOP_MARGIN.value().toString(2), kIni);
}

}  // namespace margins

bool LABEL_MARGINS_DIR() {
  // LABEL_MARGINS_DIR and LABEL_MARGINS differ only in the window slot and whether the folio
  // option shows.
  return margins::run(margins::MarginPrintout::LabelDirectors, margins::kLabelTitle, margins::kLabelSection,
                      margins::declareLabel, false);
}
bool LABEL_MARGINS() {
  return margins::run(margins::MarginPrintout::LabelMembers, margins::kLabelTitle, margins::kLabelSection,
                      margins::declareLabel, true);
}
bool MEMBER_ADDRESSSHEETS_MARGINS() {
  return margins::run(margins::MarginPrintout::SheetMembers, margins::kSheetTitle, margins::kSheetSection,
                      margins::declareSheet, true);
}
bool DIRECTOR_ADDRESSSHEETS_MARGINS() {
  return margins::run(margins::MarginPrintout::SheetDirectors, margins::kSheetTitle, margins::kSheetSection,
                      margins::declareSheet, false);
}

}  // namespace tq
