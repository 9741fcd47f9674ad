/*
 * Declares the controls of the eFiling Log Report window and binds each tick, option and entry to
 * a field of ReportValues through use(), so the window reads and writes those fields directly.
 * declareWindow sets a modal, centred 300 by 220 frame. It then adds the report-type group, the
 * sheet with its Instruction, Transaction and Date Range tabs, and the buttons. Each tab names
 * EFR_SHEET as its parent, and each control names its tab.
 */
#include "main/efiling/log_report_controls.h"

#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

void declareType(Window& w, ReportValues& v) {
  // The chosen radio's value, 'All', 'Instruction' or 'Transaction', becomes v.s.type, the text
  // applyReportType compares.
  w.add(Kind::Option, EFR_TYPE, "Choose Report Type", {6, 4, 288, 40}).use(v.s.type);
  w.add(Kind::Radio, EFR_TYPE_ALL, "eFiling Log Summary", {12, 14, 120, 10}).parent(EFR_TYPE).value("All");
  w.add(Kind::Radio, EFR_TYPE_INSTRUCTION, "Highlighted instruction", {12, 24, 120, 10}).parent(EFR_TYPE).value("Instruction");
  w.add(Kind::Radio, EFR_TYPE_TRANSACTION, "Highlighted detail only", {12, 34, 120, 10})
      .parent(EFR_TYPE)
      .value("Transaction");
}

void declareInstructionTab(Window& w, ReportValues& v) {
  const int tab = EFR_TAB_INSTRUCTION;
  w.add(Kind::Tab, tab, "Instruction").parent(EFR_SHEET);
  w.add(Kind::Prompt, EFR_H_PROMPT, "Include from instruction:", {12, 64, 120, 10}).parent(tab);
  w.add(Kind::Check, EFR_H_NOTES, "Notes", {12, 76, 120, 10}).use(v.s.hNotes).parent(tab);
  w.add(Kind::Check, EFR_H_EMAILBODY, "Email Body", {12, 88, 120, 10}).use(v.s.hEmailBody).parent(tab);
  w.add(Kind::Check, EFR_H_DATA, "Instruction Data", {12, 100, 120, 10}).use(v.s.hData).parent(tab);
  w.add(Kind::Check, EFR_H_HEADERS, "Received Email Headers", {12, 112, 120, 10}).use(v.s.hHeaders).parent(tab);
  w.add(Kind::Prompt, EFR_DISPLAY_PROMPT, "Include details as:", {150, 64, 120, 10}).parent(tab);
  // The display is kept as text, '0' for summary and '1' for full detail, and is bound to
  // v.display rather than to the switches.
  w.add(Kind::Option, EFR_DISPLAY, "Show transactions as...", {150, 76, 130, 30}).use(v.display).parent(tab);
  w.add(Kind::Radio, EFR_DISPLAY_SUMMARY, "Summary", {156, 84, 100, 10}).parent(EFR_DISPLAY).value("0");
  w.add(Kind::Radio, EFR_DISPLAY_FULL, "Full detail", {156, 94, 100, 10}).parent(EFR_DISPLAY).value("1");
  // The PDF tick sits below the display option, outside the column of instruction ticks.
  w.add(Kind::Check, EFR_H_PDF, "Print Consentry PDF Attachment", {12, 130, 200, 10}).use(v.s.hPdf).parent(tab);
}

void declareLogReportTransactionTab(Window& w, ReportValues& v) {
  const int tab = EFR_TAB_TRANSACTION;
  w.add(Kind::Tab, tab, "Transaction").parent(EFR_SHEET);
  w.add(Kind::Check, EFR_T_CODES, "Companies House Codes", {12, 64, 150, 10}).use(v.s.tCodes).parent(tab);
  w.add(Kind::Prompt, EFR_T_PROMPT, "Include from details:", {12, 78, 150, 10}).parent(tab);
  w.add(Kind::Check, EFR_T_EMAILBODY, "Email Body", {12, 90, 150, 10}).use(v.s.tEmailBody).parent(tab);
  w.add(Kind::Check, EFR_T_HEADERS, "Received Email Headers", {12, 102, 150, 10}).use(v.s.tHeaders).parent(tab);
  w.add(Kind::Check, EFR_T_NOTES, "Notes", {12, 114, 150, 10}).use(v.s.tNotes).parent(tab);
}

void declareDatesTab(Window& w, ReportValues& v) {
  const int tab = EFR_TAB_DATES;
  w.add(Kind::Tab, tab, "Date Range").parent(EFR_SHEET);
  w.add(Kind::Prompt, EFR_FROM_PROMPT, "From:", {12, 66, 30, 10}).parent(tab);
  w.add(Kind::Entry, EFR_FROM, "", {46, 65, 60, 11}).use(v.from).parent(tab);
  w.add(Kind::Prompt, EFR_TO_PROMPT, "To:", {12, 82, 30, 10}).parent(tab);
  w.add(Kind::Entry, EFR_TO, "", {46, 81, 60, 11}).use(v.to).parent(tab);
}

void declareLogReportButtons(Window& w) {
  // The tip breaks over three lines with CR LF pairs.
  w.add(Kind::Button, EFR_EMAILXML, "Email XML Data to Companies House / Support", {6, 184, 180, 14})
      .tip("Send the XML data for the highlighted\r\ninstruction to Companies House / technical\r\nsupport by email.");
  w.add(Kind::Button, EFR_OK, "&OK", {190, 202, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, EFR_CANCEL, "&Cancel", {244, 202, 50, 14}).flags(CF_CANCEL);
}

}  // namespace

void declareWindow(Window& w, ReportValues& v) {
  w.at({0, 0, 300, 220}).flags(WF_MODAL | WF_CENTRED);
  declareType(w, v);
  // The sheet is added before the tab declarations that name it as their parent.
  w.add(Kind::Sheet, EFR_SHEET, "", {6, 48, 288, 130});
  declareInstructionTab(w, v);
  declareLogReportTransactionTab(w, v);
  declareDatesTab(w, v);
  declareLogReportButtons(w);
}

}  // namespace tq
