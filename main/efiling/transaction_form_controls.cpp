/*
 * Declares the controls of the "eFiling Detail" window on a Window, binding each one to a string
 * in a TransValues passed by reference. declareWindow sets the frame and the sheet, then adds the
 * tabs in a fixed order: General, Rejection Details, Messages, Sent, Data, Received Email Headers,
 * Consentry and Notes, followed by the row under the sheet. Two helpers build the repeated shapes:
 * field puts a prompt to the left of a bound field, and textTab makes a tab holding a single text
 * box. No control is hidden or filled here.
 */
#include "main/efiling/transaction_form_controls.h"

#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// A read-only field with its prompt to the left.
void field(Window& w, int tab, int id, const char* label, std::string& var, Rect at, bool multi = false) {
  // The prompt id is derived as the field id plus EFT_PROMPTS, so each field has its own prompt
  // id. The prompt is placed 84 units to the left of the field and is 80 units wide.
  w.add(Kind::Prompt, id + EFT_PROMPTS, label, {at.x - 84, at.y, 80, 10}).parent(tab);
  w.add(multi ? Kind::Text : Kind::Entry, id, "", at).use(var).flags(CF_READONLY).parent(tab);
}

// A tab holding one read-only text.
void textTab(Window& w, int tab, const std::string& caption, int id, std::string& var, bool readOnly = true) {
  w.add(Kind::Tab, tab, caption).parent(EFT_SHEET);
  auto& t = w.add(Kind::Text, id, "", {10, 24, 400, 230}).use(var).parent(tab);
  // Read-only is the default; Notes is the only tab declared with readOnly false.
  if (readOnly) t.flags(CF_READONLY);
}

void declareGeneralTab(Window& w, TransValues& v) {
  const int tab = EFT_TAB_GENERAL;
  w.add(Kind::Tab, tab, "General").parent(EFT_SHEET);
  field(w, tab, EFT_ENVELOPE, "Envelope Number:", v.envelope, {100, 24, 50, 11});
  field(w, tab, EFT_FORM, "Form Number:", v.form, {100, 38, 60, 11});
  w.add(Kind::Button, EFT_MARKSENT, "Mark as Sent", {300, 24, 70, 14}).parent(tab);
  field(w, tab, EFT_TYPE, "Type Entry:", v.type, {100, 52, 300, 11});
  field(w, tab, EFT_DATE, "Date:", v.date, {100, 66, 60, 11});
  field(w, tab, EFT_TIME, "Time:", v.time, {100, 80, 60, 11});
  w.add(Kind::Group, EFT_EXAMINER_GROUP, "Companies House Examiner", {10, 96, 396, 80}).parent(tab);
  field(w, tab, EFT_EXAMINER_CONTACT, "Contact:", v.contact, {100, 110, 300, 11});
  field(w, tab, EFT_EXAMINER_COMMENT, "Comment:", v.comment, {100, 124, 300, 44}, true);
}

void declareRejectionTab(Window& w, TransValues& v) {
  const int tab = EFT_TAB_REJECTION;
  w.add(Kind::Tab, tab, "Rejection Details").parent(EFT_SHEET);
  field(w, tab, EFT_REJECT_CODE, "Code:", v.rejectCode, {100, 24, 80, 11});
  field(w, tab, EFT_REJECT_TEXT, "Text:", v.rejectText, {100, 38, 300, 80}, true);
  field(w, tab, EFT_REJECT_ITERATION, "Data Iteration:", v.iteration, {100, 122, 40, 11});
  field(w, tab, EFT_ENV_EXC_CODE, "Envelope Exception code:", v.envCode, {100, 136, 80, 11});
  field(w, tab, EFT_ENV_EXC_TEXT, "Envelope Exception Text:", v.envText, {100, 150, 300, 11});
  field(w, tab, EFT_REJECT_REF, "Reference:", v.reference, {100, 164, 80, 11});
}

void declareSentTab(Window& w, TransValues& v) {
  const int tab = EFT_TAB_SENT;
  // The caption comes from v.tabs, so v.tabs must already be set when the window is declared.
  w.add(Kind::Tab, tab, v.tabs.sentLabel).parent(EFT_SHEET);
  field(w, tab, EFT_DATETIME, "Date/Time:", v.dateTime, {100, 24, 200, 11});
  field(w, tab, EFT_TO, "To:", v.to, {100, 38, 300, 11});
  field(w, tab, EFT_SUBJECT, "Subject:", v.subject, {100, 52, 300, 11});
  w.add(Kind::Text, EFT_SENTTEXT, "", {10, 66, 400, 170}).use(v.sentText).flags(CF_READONLY).parent(tab);
  w.add(Kind::Button, EFT_PRINT, "Print", {356, 240, 50, 14}).parent(tab);
}

void declareTransConsentryTab(Window& w, TransValues& v) {
  const int tab = EFT_TAB_CONSENTRY;
  w.add(Kind::Tab, tab, "Consentry").parent(EFT_SHEET);
  // Bound to v.to, the same string as the Sent tab's To field.
  field(w, tab, EFT_CSQ_TO, "To:", v.to, {100, 24, 300, 11});
  field(w, tab, EFT_PDFNAME, "PDF Filename:", v.pdfName, {100, 38, 300, 11});
  field(w, tab, EFT_CRC, "CRC Checksum:", v.crc, {100, 52, 100, 11});
  w.add(Kind::String, EFT_PDFCHECK, "", {10, 68, 390, 10}).use(v.pdfCheck).parent(tab);
  w.add(Kind::Button, EFT_VIEWPDF, "View PDF", {10, 84, 70, 14}).parent(tab);
  w.add(Kind::Button, EFT_RESEND, "Re-send Auth Email", {86, 84, 90, 14})
      .parent(tab)
      .tip("Re-send the Consentry email, with the option of choosing a different email address.");
}

void declareTransBottom(Window& w, TransValues& v) {
  // Placed below the sheet with no parent tab, so it stays visible whichever tab is shown.
  w.add(Kind::String, EFT_TXID, "", {4, 268, 300, 10}).use(v.txid);
  w.add(Kind::Button, EFT_OK, "OK", {300, 282, 54, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, EFT_CANCEL, "Cancel", {360, 282, 54, 14}).flags(CF_CANCEL);
}

}  // namespace

// The call order sets the order of the tabs on the sheet. The caller opens and runs the window
// with the same TransValues.
void declareWindow(Window& w, TransValues& v) {
  w.at({0, 0, 420, 300}).flags(WF_CENTRED | WF_RESIZABLE);
  w.add(Kind::Sheet, EFT_SHEET, "", {4, 4, 412, 260});
  declareGeneralTab(w, v);
  declareRejectionTab(w, v);
  textTab(w, EFT_TAB_MESSAGES, "Companies House Messages", EFT_MESSAGES, v.messages);
  declareSentTab(w, v);
  textTab(w, EFT_TAB_DATA, v.tabs.dataLabel, EFT_DATA, v.data);
  textTab(w, EFT_TAB_HEADERS, "Received Email Headers", EFT_HEADERS, v.headers);
  declareTransConsentryTab(w, v);
  // The only text declared editable, matching the rule that only the notes can change.
  textTab(w, EFT_TAB_NOTES, "Notes", EFT_NOTES, v.notes, false);
  declareTransBottom(w, v);
}

}  // namespace tq
