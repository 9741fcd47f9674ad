/*
 * Lays out the controls of the Import Share Transactions window and of its file-format window
 * through rt::ui builder calls, binding each editable or computed control to a field of
 * ImportValues or to the share type buffer. declareImportWindow sets the frame, then adds the top
 * controls, the list and the bottom strip in that order. The control identifiers come from
 * ImportControl and are what the event loop in import_window.cpp switches on. declareFormatWindow
 * fills the caller's ListRows with the column specification and shows them in a list closed by
 * control 3.
 */
#include "main/share_capital/import_controls.h"

#include "dictionary/tables/member/sharetypes.h"
#include "runtime/ui/binding.h"

namespace tq::share_capital {

using namespace rt::ui;

namespace {

// The file entry writes straight into v.file, which ImportWindow::select reads and replaces; the
// share type entry is read-only and shows SHA.DESCRIPTION, so the SHARETYPES buffer must already
// hold the class.
void declareTop(Window& w, ImportValues& v) {
  w.add(Kind::Prompt, IM_FILE_PROMPT, "CSV File to Import:", {6, 8, 70, 10});
  w.add(Kind::Entry, IM_FILE, "", {78, 7, 300, 11}).use(v.file);
  w.add(Kind::Button, IM_SELECT, "Select", {382, 6, 50, 13})
      .tip("Click here to select the .csv file that|contains the data that you wish to import");
  w.add(Kind::Prompt, IM_CLASS_PROMPT, "Share Type:", {6, 24, 70, 10});
  bind(w.add(Kind::Entry, IM_CLASS, "", {78, 23, 200, 11}).flags(CF_READONLY), SHA.DESCRIPTION);
}

void declareImportList(Window& w, ImportValues& v) {
  // The list shows v.rows, which ImportWindow::refresh replaces; ANCHOR_GROW lets it take the
  // extra space when the window is resized.
  auto& list = w.add(Kind::List, IM_LIST, "", {6, 40, 496, 170}).rows(v.rows).anchor(ANCHOR_GROW);
  // importRow gives the first cell the value 1 on a problem row and the last cell 2 on a Form 42
  // row, 0 otherwise, with empty text, so these icons are what those two columns show.
  list.icons({"~f_reject_sml.ico", "~42g.ico"});
  // The fourteen headings must stay in the same order as the cells importRow builds, because a
  // cell carries no column name, only its position.
  const std::tuple<const char*, int, Align> columns[] = {
      {"", 12, Align::Left},          {"Folio", 40, Align::Left},          {"Member Name", 110, Align::Left},
      {"Date", 44, Align::Left},      {"No. Shares", 44, Align::Right},    {"Payable/share", 54, Align::Right},
      {"Payable Total", 50, Align::Right}, {"Date Paid", 44, Align::Left}, {"Amount paid", 50, Align::Right},
      {"Paid ref", 50, Align::Left},  {"Comments", 80, Align::Left},       {"Distinctive Nos From", 50, Align::Right},
      {"Distinctive Numbers To", 50, Align::Right}, {"Form 42 Applies?", 40, Align::Left}};
  for (const auto& [heading, width, align] : columns) {
    Column c;
    c.heading = heading;
    c.width = width;
    c.align = align;
    c.resizable = true;
    c.iconOnly = std::string(heading).empty() || std::string(heading) == "Form 42 Applies?";
    list.column(c);
  }
}

void declareBottom(Window& w, ImportValues& v) {
  // Everything in the bottom strip is anchored to the lower left, so it moves with the bottom edge
  // while the list grows above it.
  const unsigned bottom = ANCHOR_LEFT | ANCHOR_BOTTOM;
  w.add(Kind::Prompt, IM_DISPLAYED_PROMPT, "Displayed Entries:", {6, 216, 64, 10}).anchor(bottom);
  w.add(Kind::Entry, IM_DISPLAYED, "", {72, 215, 40, 11}).flags(CF_READONLY).anchor(bottom).use(v.displayed);
  w.add(Kind::Prompt, IM_TOTAL_PROMPT, "Total No. Shares to Import:", {118, 216, 90, 10}).anchor(bottom);
  w.add(Kind::Entry, IM_TOTAL, "", {210, 215, 60, 11}).flags(CF_READONLY).anchor(bottom).use(v.total);
  w.add(Kind::Prompt, IM_PROBLEMS_PROMPT, "No. Problems:", {276, 216, 50, 10}).anchor(bottom);
  w.add(Kind::Entry, IM_PROBLEMS, "", {328, 215, 40, 11}).flags(CF_READONLY).anchor(bottom).use(v.problems);
  // The check boxes are bound to v.problemsOnly and v.excludeNil; the event loop calls refresh
  // when either is accepted, so the list and the three totals follow them.
  bind(w.add(Kind::Check, IM_SHOW_PROBLEMS, "Show Problems Only", {376, 216, 80, 10}).anchor(bottom), v.problemsOnly);
  bind(w.add(Kind::Check, IM_EXCLUDE_NIL, "Exclude Nil shares", {376, 228, 80, 10}).anchor(bottom), v.excludeNil);
  w.add(Kind::Prompt, IM_TYPE_PROMPT, "Import Transactions as:", {6, 234, 90, 10}).anchor(bottom);
  // The chosen text goes into v.type, whose default Allotment is the first choice, and becomes the
  // type of every movement and log line.
  w.add(Kind::DropList, IM_TYPE, "", {98, 233, 90, 11})
      .anchor(bottom)
      .choices({"Allotment", "Reorganisation", "Purchase Own Shares", "Balance B/Fwd", "Other"})
      .use(v.type);
  w.add(Kind::Prompt, IM_REF_PROMPT, "Share Transaction Ref.", {196, 234, 80, 10}).anchor(bottom);
  // v.reference is the batch prefix given to importReference; importEnabled keeps Import disabled
  // while it is blank.
  w.add(Kind::Entry, IM_REF, "", {276, 233, 50, 11})
      .anchor(bottom)
      .tip("This reference will be applied to each imported|share transaction, followed by a sequential number|for "
           "the batch of imported transactions. It must be|completed before you can import.")
      .use(v.reference);
  w.add(Kind::String, IM_REF_REQUIRED, "(required field)", {330, 234, 60, 10}).anchor(bottom).colours(0x0000FF);
  w.add(Kind::String, IM_WARNING,
        "The import of share transactions cannot be undone - it is therefore strongly recommended that you take a "
        "backup of your data files prior to importing",
        {6, 250, 330, 18}).anchor(bottom).colours(0x0000FF);
  const unsigned corner = ANCHOR_RIGHT | ANCHOR_BOTTOM;
  // Import starts disabled; the event loop re-enables it after each event only when importEnabled
  // holds.
  w.add(Kind::Button, IM_IMPORT, "Import", {340, 250, 40, 14}).anchor(corner).flags(CF_DISABLED)
      .tip("Proceed with import of share transactions");
  w.add(Kind::Button, IM_BACKUP, "Backup Data Files", {384, 250, 60, 14}).anchor(corner);
  w.add(Kind::Button, IM_FORMAT, "CSV File Format Spec", {384, 268, 74, 14}).anchor(corner);
  w.add(Kind::Button, IM_CLOSE, "Close", {462, 268, 40, 14}).anchor(corner).flags(CF_CANCEL);
}

}  // namespace

void declareImportWindow(Window& w, ImportValues& v) {
  w.at({0, 0, 508, 288}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL | WF_RESIZABLE);
  declareTop(w, v);
  declareImportList(w, v);
  declareBottom(w, v);
}

void declareFormatWindow(Window& w, ListRows& rows) {
  w.at({0, 0, 360, 190}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  {
    const char* table[][4] = {
        {"1", "Member Folio", "Text (max 10 characters)", "Required"},
        {"2", "Transaction Date", "Text (dd/mm/yyyy)", "Required"},
        {"3", "Number shares", "Number (no decimals)", "Required"},
        {"4", "Distinctive numbers - from", "Number (no decimals)", "Optional"},
        {"5", "Distinctive numbers - to", "Number (no decimals)", "Optional"},
        {"6", "Date Paid", "Text (dd/mm/yyyy)", "Required"},
        {"7", "Payment Reference", "Text", "Optional"},
        {"8", "Payable Total", "Number (2 decimal places)", "Required"},
        {"9", "Total Paid", "Number (2 decimal places)", "Required"},
        {"10", "Comments", "Text", "Optional"}};
    for (const auto& r : table) rows.add(Row{{Cell{r[0]}, Cell{r[1]}, Cell{r[2]}, Cell{r[3]}}});
  }
  auto& list = w.add(Kind::List, 1, "", {6, 6, 348, 130}).rows(rows);
  for (const auto& [h, width] : std::initializer_list<std::pair<const char*, int>>{
           {"Column No.", 44}, {"Description", 110}, {"Content", 110}, {"Optional/Required", 70}}) {
    Column c;
    c.heading = h;
    c.width = width;
    list.column(c);
  }
  w.add(Kind::String, 2,
        "NB. All text fields should be wrapped in double quotation marks and all numeric fields must only comprise "
        "numbers and decimal point (if applicable).",
        {6, 140, 348, 20});
  w.add(Kind::Button, 3, "Close", {300, 168, 54, 14}).flags(CF_DEFAULT | CF_CANCEL);
}

}  // namespace tq::share_capital
