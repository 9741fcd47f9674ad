/*
 * Runs the eFiling Log Report options window and hands the choices to the report functions.
 * EfilingLogReport builds its controls inline, binds them to a ReportSwitches and three strings,
 * and loops on events. A change of report type or display reapplies applyReportType, and after
 * every event the visibility lambda hides and clears the choices that the current EFL instruction
 * and EFLTRAN row cannot supply. OK prints the log summary or the header report, Email XML sends
 * the data, and each of them, like Cancel, closes the window.
 */
#include "main/efiling/log_report_options.h"

#include <cstdio>
#include <cstdlib>

#include "dictionary/services/procedures.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/subscription.h"
#include "functions/efiling/efiling_log.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/support_file.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace efiling {

void applyReportType(ReportSwitches& s) {
  // 'Instruction' forces header data and notes on and sets the four transaction switches to
  // fullDetail, so a summary display (0) turns them all off; 'Transaction' turns the header
  // switches off and the transaction ones on; 'All' leaves every switch as it was.
  if (s.type == "Instruction") {
    s.hData = s.hNotes = 1;
    s.tCodes = s.tEmailBody = s.tHeaders = s.tNotes = s.fullDetail;
  } else if (s.type == "Transaction") {
    s.hNotes = s.hEmailBody = s.hData = s.hHeaders = 0;
    s.tCodes = s.tEmailBody = s.tHeaders = s.tNotes = 1;
  }
}

}  // namespace efiling

namespace {

std::string dateText(int32_t d) {
  // 0 gives empty text; any other value gives dd/mm/yyyy with zero padding.
  if (!d) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d));
  return buf;
}

int32_t parseDate(const std::string& t) {
  // Only text of exactly ten characters is read: day from characters 0-1, month from 3-4, year
  // from 6-9. The separators are not checked, and any other length gives 0.
  if (t.size() != 10) return 0;
  return rt::makeDate(std::atoi(t.substr(0, 2).c_str()), std::atoi(t.substr(3, 2).c_str()), std::atoi(t.substr(6, 4).c_str()));
}

}  // namespace

void EfilingLogReport(int32_t companyId, uint8_t showAllCompanies, uint8_t showHiddenEntries) {
  using namespace rt::ui;
  using namespace efiling;
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), c(SUBSCRIPTION);
  ReportSwitches s;
  // The To date starts as today; From starts empty and so reaches the report as 0.
  std::string display = "1", from, to = dateText(rt::today());
  // With the default type 'Instruction' and fullDetail 1, this turns the four transaction switches
  // on before the window shows.
  applyReportType(s);
  Window w("eFiling Log Report", "EfilingLogReport");
  w.at({0, 0, 300, 220}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::Option, EFR_TYPE, "Choose Report Type", {6, 4, 288, 40}).use(s.type);
  // These radios and prompts use literal IDs 100 to 108; 102, the detail-only radio, is enabled
  // and disabled by that ID below.
  w.add(Kind::Radio, 100, "eFiling Log Summary", {12, 14, 120, 10}).parent(EFR_TYPE).value("All");
  w.add(Kind::Radio, 101, "Highlighted instruction", {12, 24, 120, 10}).parent(EFR_TYPE).value("Instruction");
  w.add(Kind::Radio, 102, "Highlighted detail only", {12, 34, 120, 10}).parent(EFR_TYPE).value("Transaction");
  w.add(Kind::Sheet, EFR_SHEET, "", {6, 48, 288, 130});
  w.add(Kind::Tab, EFR_TAB_INSTRUCTION, "Instruction").parent(EFR_SHEET);
  w.add(Kind::Prompt, 103, "Include from instruction:", {12, 64, 120, 10}).parent(EFR_TAB_INSTRUCTION);
  w.add(Kind::Check, EFR_H_NOTES, "Notes", {12, 76, 120, 10}).use(s.hNotes).parent(EFR_TAB_INSTRUCTION);
  w.add(Kind::Check, EFR_H_EMAILBODY, "Email Body", {12, 88, 120, 10}).use(s.hEmailBody).parent(EFR_TAB_INSTRUCTION);
  w.add(Kind::Check, EFR_H_DATA, "Instruction Data", {12, 100, 120, 10}).use(s.hData).parent(EFR_TAB_INSTRUCTION);
  w.add(Kind::Check, EFR_H_HEADERS, "Received Email Headers", {12, 112, 120, 10}).use(s.hHeaders).parent(EFR_TAB_INSTRUCTION);
  w.add(Kind::Prompt, EFR_DISPLAY_PROMPT, "Include details as:", {150, 64, 120, 10}).parent(EFR_TAB_INSTRUCTION);
  w.add(Kind::Option, EFR_DISPLAY, "Show transactions as...", {150, 76, 130, 30}).use(display).parent(EFR_TAB_INSTRUCTION);
  w.add(Kind::Radio, 104, "Summary", {156, 84, 100, 10}).parent(EFR_DISPLAY).value("0");
  w.add(Kind::Radio, 105, "Full detail", {156, 94, 100, 10}).parent(EFR_DISPLAY).value("1");
  w.add(Kind::Check, EFR_H_PDF, "Print Consentry PDF Attachment", {12, 130, 200, 10}).use(s.hPdf).parent(EFR_TAB_INSTRUCTION);
  w.add(Kind::Tab, EFR_TAB_TRANSACTION, "Transaction").parent(EFR_SHEET);
  w.add(Kind::Check, EFR_T_CODES, "Companies House Codes", {12, 64, 150, 10}).use(s.tCodes).parent(EFR_TAB_TRANSACTION);
  w.add(Kind::Prompt, 106, "Include from details:", {12, 78, 150, 10}).parent(EFR_TAB_TRANSACTION);
  w.add(Kind::Check, EFR_T_EMAILBODY, "Email Body", {12, 90, 150, 10}).use(s.tEmailBody).parent(EFR_TAB_TRANSACTION);
  w.add(Kind::Check, EFR_T_HEADERS, "Received Email Headers", {12, 102, 150, 10}).use(s.tHeaders).parent(EFR_TAB_TRANSACTION);
  w.add(Kind::Check, EFR_T_NOTES, "Notes", {12, 114, 150, 10}).use(s.tNotes).parent(EFR_TAB_TRANSACTION);
  w.add(Kind::Tab, EFR_TAB_DATES, "Date Range").parent(EFR_SHEET);
  w.add(Kind::Prompt, 107, "From:", {12, 66, 30, 10}).parent(EFR_TAB_DATES);
  w.add(Kind::Entry, EFR_FROM, "", {46, 65, 60, 11}).use(from).parent(EFR_TAB_DATES);
  w.add(Kind::Prompt, 108, "To:", {12, 82, 30, 10}).parent(EFR_TAB_DATES);
  w.add(Kind::Entry, EFR_TO, "", {46, 81, 60, 11}).use(to).parent(EFR_TAB_DATES);
  w.add(Kind::Button, EFR_EMAILXML, "Email XML Data to Companies House / Support", {6, 184, 180, 14})
      .tip("Send the XML data for the highlighted\r\ninstruction to Companies House / technical\r\nsupport by email.");
  w.add(Kind::Button, EFR_OK, "&OK", {190, 202, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, EFR_CANCEL, "&Cancel", {244, 202, 50, 14}).flags(CF_CANCEL);
  w.open();
  auto visibility = [&] {
    // A hidden tick is also cleared, so a section the window hides is never printed, even if
    // applyReportType turned it on.
    auto hideTick = [&](int id, int& var, bool hidden) {
      w.hide(id, hidden);
      if (hidden) var = 0;
    };
    hideTick(EFR_H_EMAILBODY, s.hEmailBody, EFL.OTHEREMAILTEXT.view().empty());
    hideTick(EFR_H_HEADERS, s.hHeaders, EFL.RECEIVEDEMAILHEADERS.view().empty());
    hideTick(EFR_H_PDF, s.hPdf, EFL.PDF_FILENAME.blank());
    // An instruction that is another received email has no data or PDF to print and shows its rows
    // only as a summary.
    const bool otherEmail = EFL.FILINGSTATUS.clip() == kOtherReceivedEmail;
    if (otherEmail) {
      hideTick(EFR_H_DATA, s.hData, true);
      hideTick(EFR_H_PDF, s.hPdf, true);
      display = "0";
    }
    w.hide(EFR_DISPLAY_PROMPT, otherEmail);
    w.hide(EFR_DISPLAY, otherEmail);
    // The row belongs to the instruction when both carry the same non-zero header ID; otherwise
    // the row-only report and the display choice are disabled and the summary is forced.
    const bool ownRow = EFLTRAN.EF_LOG_HEADERID == EFL.EF_LOG_HEADERID && EFL.EF_LOG_HEADERID != 0;
    w.enable(102, ownRow);
    w.enable(EFR_DISPLAY_PROMPT, ownRow);
    w.enable(EFR_DISPLAY, ownRow);
    if (!ownRow) display = "0";
    if (s.type == "Transaction") {
      const std::string t = EFLTRAN.TYPEENTRY.clip();
      const bool chAnswer = t == kEntryAccepted || t == kEntryRejected || t == kEntryPending || t == parkedEntryType();
      // rfind at 0 is a prefix test, so any type starting with 'Consentry Not Authorised' keeps
      // the headers tick.
      hideTick(EFR_T_HEADERS, s.tHeaders,
               !(chAnswer || t == "Received Email" || t == "Consentry Received from Client" ||
                 t.rfind("Consentry Not Authorised", 0) == 0));
      hideTick(EFR_T_CODES, s.tCodes, !chAnswer);
    }
  };
  visibility();
  w.select(EFR_TYPE);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if ((e.control == EFR_TYPE || e.control == EFR_DISPLAY) &&
        (e.code == rt::EVENT_ACCEPTED || e.code == rt::EVENT_NEWSELECTION)) {
      // fullDetail is taken from the display first, so that 'Instruction' copies it into the
      // transaction switches.
      s.fullDetail = display == "1";
      applyReportType(s);
      // Each type opens the tab that holds its choices: All opens the date range, while
      // Instruction and Transaction open their own tabs.
      if (e.control == EFR_TYPE)
        w.select(s.type == "All" ? EFR_TAB_DATES : s.type == "Instruction" ? EFR_TAB_INSTRUCTION : EFR_TAB_TRANSACTION);
    }
    // Runs after every event and after applyReportType, so it can clear any switch that type just
    // turned on for a section that is not there.
    visibility();
    if (e.code != rt::EVENT_ACCEPTED) continue;
    // close ends the window; the loop itself stops when accept returns EVENT_NONE.
    if (e.control == EFR_CANCEL) w.close();
    if (e.control == EFR_EMAILXML) {
      SendXMLData();
      w.close();
    }
    if (e.control == EFR_OK) {
      // The summary takes the company scope and the hidden-entries flag; the other two types take
      // the switches, with display passed as 1 only when it is '1'.
      if (s.type == "All")
        EF_PRINT_EFLOG(companyId, showAllCompanies, showHiddenEntries, parseDate(from), parseDate(to));
      else
        EF_PRINT_LOG_HEADER(s.type, parseDate(from), parseDate(to), uint8_t(s.hNotes), uint8_t(s.hData),
                            uint8_t(s.hEmailBody), uint8_t(s.hHeaders), uint8_t(display == "1"), uint8_t(s.tCodes),
                            uint8_t(s.tEmailBody), 0, uint8_t(s.tHeaders), uint8_t(s.tNotes), uint8_t(s.hPdf));
      w.close();
    }
  }
}

namespace {
ProcedureRegistration registerReport(proc::EfilingLogReport, [](const rt::ThreadParameters& p) {
  // Each thread parameter is read with atoi, so text that is not a number arrives as 0.
  EfilingLogReport(std::atoi(p.p1.c_str()), uint8_t(std::atoi(p.p2.c_str())), uint8_t(std::atoi(p.p3.c_str())));
});
}  // namespace

}  // namespace tq
