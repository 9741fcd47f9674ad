// "Moskin - Company Import": the link program is run and waited for, then the
// companies of its company.csv that this system does not hold are listed,
// and all or the highlighted one are added.
#include <algorithm>

#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/sync_in/moskin_import_rules.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::sync_in {

namespace {

// Control identifiers, numbered from 1 in declaration order; command and the event loop dispatch
// on them.
enum MoskinControls : int {
  MI_SHEET = 1, MI_TAB, MI_LIST, MI_READY_PROMPT, MI_READY, MI_EXISTING_PROMPT, MI_EXISTING, MI_IMPORT_ALL,
  MI_IMPORT_ONE, MI_CLOSE,
};

// The window's state: the companies read from the file, the display rows rebuilt from them on
// every sort, and the current sort. sortColumn values match the heading numbers sent with a header
// press.
struct MoskinImport {
  LinkList list;
  rt::ui::ListRows rows;
  int sortColumn = 1;  // 1 name, 2 number
  bool ascending = true;
};

// Sorts the companies in place, then rebuilds every row, heading mark, count and button state from
// them. The rows therefore match toImport index for index, which importing the highlighted row
// relies on.
void sortAndShow(MoskinImport& m, rt::ui::Window& w) {
  // Keys compare without case, so "abc Ltd" and "ABC LTD" are equal and stable_sort keeps their
  // file order.
  auto key = [&](const LinkCompany& c) { return rt::upper(m.sortColumn == 1 ? c.name : c.regNo); };
  std::stable_sort(m.list.toImport.begin(), m.list.toImport.end(), [&](const LinkCompany& a, const LinkCompany& b) {
    // Descending swaps the arguments rather than negating the result, which keeps a strict
    // ordering for equal keys.
    return m.ascending ? key(a) < key(b) : key(b) < key(a);
  });
  m.rows.clear();
  for (const LinkCompany& c : m.list.toImport) {
    rt::ui::Row r;
    // Cell order follows the eight columns declared in declare: name, number, client reference,
    // then the five registered office parts.
    for (const std::string& s : {c.name, c.regNo, c.clientRef, c.regAdd1, c.regAdd2, c.regAdd3, c.regAdd4, c.regPostcode})
      r.cells.push_back({s});
    m.rows.add(std::move(r));
  }
  // Only the sorted column's heading gets a prefix mark, and the mark differs between ascending
  // and descending.
  const char* mark = m.ascending ? "\xC2\xBB " : "\xC2\xAB ";
  w.setHeading(MI_LIST, 1, std::string(m.sortColumn == 1 ? mark : "") + "Company Name");
  w.setHeading(MI_LIST, 2, std::string(m.sortColumn == 2 ? mark : "") + "Company Number");
  w.setText(MI_READY, std::to_string(m.list.toImport.size()));
  w.setText(MI_EXISTING, std::to_string(m.list.existing));
  // With nothing left to import, both buttons are disabled while the counts still show, e.g. 0
  // ready and 12 already held.
  w.enable(MI_IMPORT_ALL, !m.list.toImport.empty());
  w.enable(MI_IMPORT_ONE, !m.list.toImport.empty());
  // The first row is highlighted after every rebuild, so a highlight is not kept across a sort or
  // an import.
  if (!m.rows.empty()) w.selectRow(MI_LIST, 1);
  w.display();
}

// Rereads company.csv into the state. Without a window, as on the first read, only the list is
// filled. A read failure is reported here and returned so the caller can stop.
bool reload(MoskinImport& m, rt::ui::Window* w) {
  std::string error;
  if (!readLinkCompanies("company.csv", m.list, error)) {
    rt::message("There was a problem reading Company Import Data.||" + error, "Import Companies", rt::Icon::Exclamation);
    return false;
  }
  if (w) sortAndShow(m, *w);
  return true;
}

// Adds the companies; reports each failed add and counts only those added.
int importRows(const std::vector<LinkCompany>& rows) {
  // Each company is added on its own, so one failure does not stop the rest. Failure texts are
  // gathered into one message, with a bar before each entry.
  int added = 0;
  std::string failures;
  for (const LinkCompany& c : rows) {
    std::string error;
    if (importLinkCompany(c, error))
      ++added;
    else
      failures += "|" + c.name + ": " + error;
  }
  if (!failures.empty())
    rt::message("These companies could not be added:" + failures, "Import Companies", rt::Icon::Exclamation);
  return added;
}

void declare(MoskinImport& m, rt::ui::Window& w) {
  using namespace rt::ui;
  w.at({0, 0, 460, 250}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE);
  w.add(Kind::Sheet, MI_SHEET, "", {4, 4, 452, 200});
  w.add(Kind::Tab, MI_TAB, "Companies not set up in Tessaly Plus", {}).parent(MI_SHEET);
  w.add(Kind::List, MI_LIST, "", {8, 20, 444, 180})
      .parent(MI_TAB)
      .column({"Company Name", 120})
      .column({"Company Number", 50})
      .column({"Client Ref", 40})
      .column({"Reg Office Address", 60})
      .column({"", 50})
      .column({"", 50})
      .column({"", 50})
      .column({"", 40})
      .rows(m.rows);
  w.add(Kind::Prompt, MI_READY_PROMPT, "Companies listed above - ready to import:", {8, 208, 170, 10});
  w.add(Kind::String, MI_READY, "", {180, 208, 30, 10});
  w.add(Kind::Prompt, MI_EXISTING_PROMPT, "Companies not listed above - already in Tessaly:", {8, 220, 170, 10});
  w.add(Kind::String, MI_EXISTING, "", {180, 220, 30, 10});
  w.add(Kind::Button, MI_IMPORT_ALL, "Import ALL Companies", {220, 230, 78, 14});
  w.add(Kind::Button, MI_IMPORT_ONE, "Import Single Highlighted Company", {300, 230, 110, 14});
  w.add(Kind::Button, MI_CLOSE, "Close", {414, 230, 42, 14}).flags(CF_CANCEL);
}

void command(MoskinImport& m, rt::ui::Window& w, int control) {
  if (control == MI_CLOSE) {
    w.post(rt::EVENT_CLOSEWINDOW);
    return;
  }
  if (control == MI_IMPORT_ALL) {
    int n = importRows(m.list.toImport);
    rt::message(std::to_string(n) + " companies have been imported into Tessaly Plus.", "Import Complete",
                rt::Icon::Information);
  } else if (control == MI_IMPORT_ONE) {
    int row = w.selectedRow(MI_LIST);
    // Rows are numbered from 1; 0 or a number past the list means nothing is highlighted, and the
    // command does nothing.
    if (row < 1 || size_t(row) > m.list.toImport.size()) return;
    // The success message shows only when the single add succeeded; importRows has already
    // reported a failure.
    if (importRows({m.list.toImport[size_t(row) - 1]}) == 1)
      rt::message("1 company has been imported into Tessaly Plus. ", "Import Complete", rt::Icon::Information);
  } else {
    // Other accepted controls return here without rereading the file.
    return;
  }
  // After either import the file is read again, so the rows and counts are rebuilt.
  reload(m, &w);
}

}  // namespace

void MoskinCompanyImport() {
  // Unless the program ends and leaves company.csv, the window is never shown.
  if (!runLinkProgram(linkProgram())) {
    rt::message("There was a problem reading Company Import Data.", "Import Companies", rt::Icon::Exclamation);
    return;
  }
  // Keeps the COMPANY table open for the window's whole life, as readLinkCompanies needs on this
  // thread.
  rt::TableUse use(COMPANY);
  MoskinImport m;
  // The file is read before the window exists, so a read failure ends the import without showing
  // it.
  if (!reload(m, nullptr)) return;
  rt::ui::Window w("Moskin - Company Import", "MoskinCompanyImport");
  declare(m, w);
  w.open();
  sortAndShow(m, w);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED) command(m, w, e.control);
    if (e.code == rt::EVENT_HEADERPRESSED && e.control == MI_LIST && (e.param == 1 || e.param == 2)) {
      // Pressing the sorted column's heading flips the order, while pressing the other heading
      // sorts by it ascending. For example, with name ascending, pressing name gives descending,
      // and then pressing number gives number ascending.
      m.ascending = m.sortColumn == e.param ? !m.ascending : true;
      m.sortColumn = static_cast<int>(e.param);
      sortAndShow(m, w);
    }
  }
}

namespace {
ProcedureRegistration registerMoskin(proc::MoskinCompanyImport, [](const rt::ThreadParameters&) { MoskinCompanyImport(); });
}  // namespace

}  // namespace tq::sync_in
