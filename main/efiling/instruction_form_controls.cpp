/*
 * Declares every control of the instruction form and binds each one to a field of
 * InstructionValues. The top block is a column of read-only entries stacked 14 units apart by a
 * running y. Two note strings and the two marks are placed beside particular rows of that column.
 * Below it, a sheet at kSheetTop holds the text tabs and the Consentry tab, and the method entry
 * and the OK/Cancel buttons sit under the sheet. Each prompt's control id is its field's id plus
 * EFH_PROMPTS.
 */
#include "main/efiling/instruction_form_controls.h"

#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Eight fields start at y 6 and are 14 apart, so 6 + 8 * 14 = 118 is the first free row for the
// sheet.
constexpr int kSheetTop = 118;  // below the eight fields

void declareFields(Window& w, InstructionValues& v) {
  int y = 6;
  // The lambda captures y by reference, so each call puts its prompt at x 6 and its entry at x 90
  // on the current row, then moves down one row.
  auto field = [&](int id, const char* label, std::string& var, int width = 200) {
    w.add(Kind::Prompt, id + EFH_PROMPTS, label, {6, y, 80, 10});
    w.add(Kind::Entry, id, "", {90, y, width, 11}).use(var).flags(CF_READONLY);
    y += 14;
  };
  field(EFH_COMPANY, "Company Name:", v.companyName);
  field(EFH_AUTHCODE, "Presenter Auth Code:", v.authCode, 60);
  // y - 14 is the row just used, so the note sits on the auth code's row, right of that 60-wide
  // entry, which ends at x 150.
  w.add(Kind::String, EFH_CONAME_NOTE, "", {160, y - 14, 250, 10}).use(v.coNameNote);
  field(EFH_ENVELOPE, "Envelope Number:", v.envelope, 50);
  field(EFH_FORM, "Form Number:", v.form, 60);
  // This also goes back one row, putting the officer on the form number's row beside its 60-wide
  // entry.
  w.add(Kind::String, EFH_OFFICER, "", {160, y - 14, 250, 10}).use(v.officer);
  field(EFH_STATUS, "Filing Status:", v.status);
  field(EFH_CREATED, "Created:", v.created);
  field(EFH_SUBMITTED, "Submitted:", v.submitted);
  field(EFH_ACCEPTED, "Accepted:", v.accepted);
  // y 90 and y 104 are the Submitted and Accepted rows (6 + 14 * 6 and 6 + 14 * 7), so the marks
  // sit right of those 200-wide entries, which end at x 290.
  w.add(Kind::Check, EFH_HIDDEN, "Hidden", {300, 90, 60, 10}).use(v.hidden);
  w.add(Kind::Check, EFH_RESOLVED, "Resolved", {300, 104, 60, 10}).use(v.resolved);
}

// A tab holding one read-only text.
void declareTextTab(Window& w, int tab, const char* caption, int id, std::string& var, bool readOnly = true) {
  // The text starts 18 units below the sheet's top, leaving room for the tab strip.
  w.add(Kind::Tab, tab, caption).parent(EFH_SHEET);
  auto& t = w.add(Kind::Text, id, "", {12, kSheetTop + 18, 396, 156}).use(var).parent(tab);
  // readOnly defaults to true, and only the Notes tab passes false, so the notes are the only
  // editable text.
  if (readOnly) t.flags(CF_READONLY);
}

void declareInstructionConsentryTab(Window& w, InstructionValues& v) {
  // The controls are placed relative to the sheet's top, like the text tabs.
  const int tab = EFH_TAB_CONSENTRY, y = kSheetTop;
  w.add(Kind::Tab, tab, "Consentry").parent(EFH_SHEET);
  w.add(Kind::Entry, EFH_PDFNAME, "", {80, y + 20, 300, 11}).use(v.pdfName).flags(CF_READONLY).parent(tab);
  w.add(Kind::Entry, EFH_CRC, "", {80, y + 34, 100, 11}).use(v.crc).flags(CF_READONLY).parent(tab);
  // The text shown here is whatever consentryPdfCheck returned during layout, and it is blank when
  // the PDF matches.
  w.add(Kind::String, EFH_PDFCHECK, "", {12, y + 50, 380, 10}).use(v.pdfCheck).parent(tab);
  w.add(Kind::Button, EFH_VIEWPDF, "View PDF", {12, y + 66, 70, 14}).parent(tab);
  w.add(Kind::Button, EFH_RESEND, "Re-send Auth Email", {90, y + 66, 90, 14}).parent(tab);
}

void declareInstructionBottom(Window& w, InstructionValues& v) {
  w.add(Kind::Prompt, EFH_METHOD + EFH_PROMPTS, "eFile Method:", {6, 296, 60, 10});
  w.add(Kind::Entry, EFH_METHOD, "", {70, 296, 40, 11}).use(v.method).flags(CF_READONLY);
  w.add(Kind::Button, EFH_OK, "OK", {300, 312, 54, 14}).flags(CF_DEFAULT).tip("Accept data and close the window");
  w.add(Kind::Button, EFH_CANCEL, "Cancel", {360, 312, 54, 14}).flags(CF_CANCEL).tip("Cancel operation");
}

}  // namespace

void declareWindow(Window& w, InstructionValues& v) {
  // The window is 420 by 330 units, centred and resizable.
  w.at({0, 0, 420, 330}).flags(WF_CENTRED | WF_RESIZABLE);
  declareFields(w, v);
  // The tabs are added to this sheet in the order of the calls below, with Notes last and
  // editable.
  w.add(Kind::Sheet, EFH_SHEET, "", {6, kSheetTop, 408, 180});
  declareTextTab(w, EFH_TAB_INSTRUCTION, "Instruction", EFH_INSTRUCTION, v.instruction);
  declareTextTab(w, EFH_TAB_EMAILBODY, "Email Body", EFH_EMAILBODY, v.emailBody);
  declareTextTab(w, EFH_TAB_HEADERS, "Email Headers", EFH_HEADERS, v.headers);
  declareTextTab(w, EFH_TAB_DATA, "Instruction Data", EFH_DATA, v.data);
  declareInstructionConsentryTab(w, v);
  declareTextTab(w, EFH_TAB_NOTES, "Notes", EFH_NOTES, v.notes, false);
  declareInstructionBottom(w, v);
}

}  // namespace tq
