/*
 * Runs the "Print Registers etc." window. Before the window opens, the company is classed from
 * COM.TYPECOMPANY, the dates are reset to the full range, the print options are loaded and the
 * status texts are blanked. The event loop sends accepted controls to printRegistersCommand and
 * redraws the criteria column after every event of any kind. When the loop ends, the options are
 * saved. Producing hands only the residential flag to a new thread running PrintAllRegisters.
 */
#include "main/output_files/print_registers_window.h"

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "functions/dialogs/CALPOP.h"
#include "main/output_files/print_all_registers.h"
#include "main/output_files/print_registers_controls.h"
#include "main/output_files/print_registers_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq::output_files {

namespace {

// The company kind is fixed when the window opens. residential is bound by reference to the
// window's check box through declarePrintRegisters.
struct PrintRegistersState {
  CompanyKind kind = CompanyKind::WithShares;
  uint8_t residential = 0;
};

void allDates() {
  // The opening code and the All Dates button both call this, so they start from the same range.
  FROM_DATE = rt::makeDate(1, 1, 1900);
  TO_DATE = rt::today();
}

// The kind's sections unticked (and, at opening, disabled) and its message.
void kindRules(PrintRegistersState& s, rt::ui::Window& w, bool disable) {
  applyKindRules(s.kind);
  // Controls are disabled only at opening. The All Sections button calls this again only to
  // untick, because those boxes are already disabled.
  if (disable)
    for (int n : sectionsNotApplicable(s.kind)) w.disable(PR_SECTION_1 + n - 1);
  w.setText(PR_KIND_MESSAGE, kindMessage(s.kind));
}

// After every event: the criteria column, black while ticked, grey while not.
void showCriteria(rt::ui::Window& w) {
  for (int n = 1; n <= 12; ++n) {
    w.setText(PR_CRITERIA_1 + n - 1, criteriaText(n));
    w.setColours(PR_CRITERIA_1 + n - 1, sectionChooser(n) ? 0x000000 : 0xC0C0C0);
  }
  w.display();
}

void setOptions(uint8_t on) {
  // This sets the same five options that loadPrintOptions reads and savePrintOptions writes.
  PRINT_PAGENUMBERS = PRINT_SUFFIX = PRINT_COVERPAGE = PRINT_CONTENTS = PRINT_DIVIDERS = on;
}

void produce(const PrintRegistersState& s) {
  blankStatusTexts();
  // The status texts are blanked before the thread starts. The residential choice travels as the
  // thread's first parameter, as the text "1" or "0".
  rt::start([](const rt::ThreadParameters& p) { PrintAllRegisters(p.p1); }, s.residential ? "1" : "0");
}

void printRegistersCommand(PrintRegistersState& s, rt::ui::Window& w, int control) {
  switch (control) {
    case PR_OPTIONS_ALL: setOptions(1); break;
    case PR_OPTIONS_NONE: setOptions(0); break;
    case PR_ALL_DATES: allDates(); break;
    case PR_FROM_CAL: CALPOP(FROM_DATE); break;
    case PR_TO_CAL: CALPOP(TO_DATE); break;
    case PR_SECTIONS_ALL:
      // Ticking every section and then reapplying the kind rules leaves only the allowed ones
      // ticked. For an LLP, sections 2 to 6 and 9 end up 0.
      for (int n = 1; n <= 12; ++n) sectionChooser(n) = 1;
      kindRules(s, w, false);
      break;
    case PR_SECTIONS_NONE:
      for (int n = 1; n <= 12; ++n) sectionChooser(n) = 0;
      break;
    case PR_PRODUCE: produce(s); break;
    case PR_CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
    default: break;
  }
}

}  // namespace

void PrintRegisters() {
  // GLOBALRESPONSE stays 2 while the window runs and becomes 1 once the loop has ended and the
  // options are saved.
  GLOBALRESPONSE = 2;
  rt::TableUse use(COMPANY);
  PrintRegistersState s;
  s.kind = companyKind(COM.TYPECOMPANY.view());
  allDates();
  loadPrintOptions();
  blankStatusTexts();
  rt::ui::Window w("Print Registers etc.", "PrintRegisters");
  declarePrintRegisters(w, s.residential);
  w.open();
  // This must come after open, because kindRules disables controls of the open window.
  kindRules(s, w, true);
  w.select(PR_PREFIXES);
  showCriteria(w);
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE is the only way out of the loop.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED) printRegistersCommand(s, w, e.control);
    showCriteria(w);
  }
  savePrintOptions();
  GLOBALRESPONSE = 1;
}

namespace {
ProcedureRegistration registerPrintRegisters(proc::PrintRegisters, [](const rt::ThreadParameters&) { PrintRegisters(); });
}  // namespace

}  // namespace tq::output_files
