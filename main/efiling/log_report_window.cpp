/*
 * Runs the eFiling Log Report window and prints the chosen report. EfilingLogReport sets the
 * default end date and the switches, declares and opens the window, then loops on its events.
 * Every event re-runs showChoices, which reads the header and transaction buffers to hide or
 * disable the switches that do not apply. A change of type or display first runs typeChosen. OK
 * prints through printLogReport and Email XML sends data; either of them, or Cancel, closes the
 * window. The procedure registration starts it from three text parameters.
 */
#include "main/efiling/log_report_window.h"

#include <cstdio>
#include <cstdlib>

#include "dictionary/services/procedures.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/subscription.h"
#include "main/efiling/log_report_controls.h"
#include "main/efiling/log_report_rules.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/support_file.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace efiling;
using rt::ui::Window;

// Gives the text the To field starts with; printLogReport turns it back into a date through
// parseDate.
std::string reportDateText(int32_t d) { return rt::format(d, "@d06"); }

// Accepts only ten-character text: the numbers at offsets 0, 3 and 6 (two, two and four
// characters) go to rt::makeDate in that order. Any other length gives 0, and printLogReport
// passes that 0 on as the date.
int32_t parseDate(const std::string& t) {
  if (t.size() != 10) return 0;
  return rt::makeDate(std::atoi(t.substr(0, 2).c_str()), std::atoi(t.substr(3, 2).c_str()), std::atoi(t.substr(6, 4).c_str()));
}

// Reads the header (EFL) and history row (EFLTRAN) now in the buffers; ownRow is true only when
// the row belongs to that header and the header id is not 0.
ReportFacts factsOfBuffers() {
  ReportFacts f;
  f.emailText = !EFL.OTHEREMAILTEXT.view().empty();
  f.emailHeaders = !EFL.RECEIVEDEMAILHEADERS.view().empty();
  f.pdf = !EFL.PDF_FILENAME.blank();
  f.otherEmail = EFL.FILINGSTATUS.clip() == kOtherReceivedEmail;
  f.ownRow = EFLTRAN.EF_LOG_HEADERID == EFL.EF_LOG_HEADERID && EFL.EF_LOG_HEADERID != 0;
  f.entryType = EFLTRAN.TYPEENTRY.clip();
  return f;
}

// The choices the highlighted instruction and row leave; a hidden switch is off.
void showChoices(Window& w, ReportValues& v) {
  const ReportChoices c = reportChoices(factsOfBuffers(), v.s.type);
  // Hiding a switch also zeroes its value, so a hidden switch never reaches the printed report.
  auto shown = [&](int id, int& var, bool on) {
    w.hide(id, !on);
    if (!on) var = 0;
  };
  shown(EFR_H_EMAILBODY, v.s.hEmailBody, c.hEmailBody);
  shown(EFR_H_HEADERS, v.s.hHeaders, c.hHeaders);
  shown(EFR_H_PDF, v.s.hPdf, c.hPdf);
  // The data switch is only ever hidden here, never shown again.
  if (!c.hData) shown(EFR_H_DATA, v.s.hData, false);
  w.hide(EFR_DISPLAY_PROMPT, !c.display);
  w.hide(EFR_DISPLAY, !c.display);
  w.enable(EFR_TYPE_TRANSACTION, c.rowOnly);
  w.enable(EFR_DISPLAY_PROMPT, c.displayEnabled);
  w.enable(EFR_DISPLAY, c.displayEnabled);
  // A summary-only choice forces the display back to "0", which printLogReport and typeChosen read
  // as no full detail.
  if (c.summaryOnly) v.display = "0";
  // The transaction switches are set only for the Transaction type; for other types they keep
  // their last state.
  if (v.s.type == "Transaction") {
    shown(EFR_T_HEADERS, v.s.tHeaders, c.tHeaders);
    shown(EFR_T_CODES, v.s.tCodes, c.tCodes);
  }
}

void printLogReport(const ReportValues& v, int32_t companyId, uint8_t showAll, uint8_t showHidden) {
  const ReportSwitches& s = v.s;
  // "All" prints the summary over the date range for the company and flags the window was opened
  // with, and ignores the section switches.
  if (s.type == "All") {
    EF_PRINT_EFLOG(companyId, showAll, showHidden, parseDate(v.from), parseDate(v.to));
    return;
  }
  EF_PRINT_LOG_HEADER(s.type, parseDate(v.from), parseDate(v.to), uint8_t(s.hNotes), uint8_t(s.hData),
                      uint8_t(s.hEmailBody), uint8_t(s.hHeaders), uint8_t(v.display == "1"), uint8_t(s.tCodes),
                      uint8_t(s.tEmailBody), 0, uint8_t(s.tHeaders), uint8_t(s.tNotes), uint8_t(s.hPdf));
}

// The type or the display chosen: the sections, and the tab of the type.
void typeChosen(Window& w, ReportValues& v, int control) {
  v.s.fullDetail = v.display == "1";
  applyReportType(v.s);
  // Only a change of type moves the tab: All goes to the dates tab, Instruction to its tab,
  // anything else to the Transaction tab.
  if (control == EFR_TYPE)
    w.select(v.s.type == "All" ? EFR_TAB_DATES : v.s.type == "Instruction" ? EFR_TAB_INSTRUCTION : EFR_TAB_TRANSACTION);
}

}  // namespace

void EfilingLogReport(int32_t companyId, uint8_t showAllCompanies, uint8_t showHiddenEntries) {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), c(SUBSCRIPTION);
  ReportValues v;
  v.to = reportDateText(rt::today());
  // Sets the switches for the default type before the window declares its controls on v.
  applyReportType(v.s);
  Window w("eFiling Log Report", "EfilingLogReport");
  declareWindow(w, v);
  w.open();
  // Run once before the loop so the first view already hides the switches that don't apply.
  showChoices(w, v);
  w.select(EFR_TYPE);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if ((e.control == EFR_TYPE || e.control == EFR_DISPLAY) &&
        (e.code == rt::EVENT_ACCEPTED || e.code == rt::EVENT_NEWSELECTION))
      typeChosen(w, v, e.control);
    // Runs on every event, not only accepted ones, so the choices follow changed switches.
    showChoices(w, v);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == EFR_EMAILXML) SendXMLData();
    if (e.control == EFR_OK) printLogReport(v, companyId, showAllCompanies, showHiddenEntries);
    if (e.control == EFR_CANCEL || e.control == EFR_EMAILXML || e.control == EFR_OK) w.close();
  }
}

namespace {
ProcedureRegistration registerReport(proc::EfilingLogReport, [](const rt::ThreadParameters& p) {
  // The three parameters arrive as text; atoi turns non-numeric text into 0.
  EfilingLogReport(std::atoi(p.p1.c_str()), uint8_t(std::atoi(p.p2.c_str())), uint8_t(std::atoi(p.p3.c_str())));
});
}  // namespace

}  // namespace tq
