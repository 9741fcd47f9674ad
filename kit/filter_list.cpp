/*
 * Runs the query builder on a list box: INIT fills the connector and operator queues from the
 * tables USESQL selects, then declares the list's rows and four hidden edit controls, and
 * takeEvent turns Insert, Delete and accepted events into INSERTROW, DELETEROW and EDITROW.
 * beginEdit shows the edit controls over a row and endEdit writes their variables back, or drops
 * the edit. Every change to FILTERQ is mirrored into the list by showRows. The rows keep a
 * terminating connector ("DONE" or "...) DONE") on the last row. Named queries live in an INI
 * file: a list section that registers names and one section per query holding rows encoded by
 * queryRowText and decoded by queryRowOf.
 */
#include "kit/filter_list.h"

#include <cstdlib>

#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

// Searched case-insensitively, so both "DONE" and "...) DONE" end a query.
bool hasDone(const std::string& connector) { return rt::upper(connector).find("DONE") != std::string::npos; }

// The last row stops being the end of the query: "DONE" becomes "AND".
void openLast(std::vector<FILTERQ_RECORD>& rows) {
  if (rows.empty()) return;
  std::string& c = rows.back().CONNECTION;
  // Only these two exact connectors change; "...) DONE" keeps its closing parenthesis as "...)
  // AND".
  if (rt::clip(c) == "DONE") c = "AND";
  if (rt::clip(c) == "...) DONE") c = "...) AND";
}

void removeAll(std::string& s, const std::string& what) {
  for (std::size_t at; (at = s.find(what)) != std::string::npos;) s.erase(at, what.size());
}

}  // namespace

// ---- the INI form of a row ----

std::string queryRowText(const FILTERQ_RECORD& row) {
  std::string out;
  for (const std::string* f : {&row.COLUMN, &row.OPERATOR, &row.VALUE, &row.CONNECTION}) {
    std::string v = rt::clip(*f);
    // A comma goes before every field but the first, so a row always gives three commas even when
    // its column is blank.
    if (!out.empty() || f != &row.COLUMN) out += ',';
    // For example {"City","Equal","A,B","DONE"} gives "City,Equal,[A,B],DONE", and a value "x]y"
    // is written "[x]]y]".
    if (v.find_first_of(",[]") == std::string::npos) {
      out += v;
      continue;
    }
    out += '[';
    for (char c : v) {
      out += c;
      if (c == ']') out += ']';
    }
    out += ']';
  }
  return out;
}

FILTERQ_RECORD queryRowOf(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  // Exactly four fields are read; fields missing from a short text come out empty.
  while (fields.size() < 4) {
    std::string f;
    if (i < text.size() && text[i] == '[') {
      ++i;
      while (i < text.size()) {
        if (text[i] == ']') {
          // A doubled "]" stands for one bracket; a single one ends the field, and anything
          // between it and the next comma is skipped.
          if (i + 1 < text.size() && text[i + 1] == ']') {
            f += ']';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        f += text[i++];
      }
      std::size_t comma = text.find(',', i);
      i = comma == std::string::npos ? text.size() : comma + 1;
    } else {
      std::size_t comma = text.find(',', i);
      f = text.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
      i = comma == std::string::npos ? text.size() : comma + 1;
    }
    fields.push_back(rt::clip(f));
  }
  // Cut to the same widths that endEdit gives a row.
  return {rt::cut(fields[0], 25), rt::cut(fields[1], 25), rt::cut(fields[2], 128), rt::cut(fields[3], 25)};
}

// ---- construction ----

CFilterList::CFilterList() {
  // The edit classes point at this object's queues, so RESETCONTROL shows later changes without
  // copying.
  COLEDITCLASS.COLQ = &COLQ;
  COLOPECLASS.COLOPEQ = &COLOPEQ;
  CONEDITCLASS.CONNOPEQ = &CONNECTOPEQ;
  ISNEW = true;
}

CFilterList::~CFilterList() {
  // Unhooks this helper from the window it was attached to by REGISTEREVENTS.
  if (W) W->detach(this);
}

void CFilterList::ADDCOL(const std::string& name, const std::string& expression, std::int32_t type,
                         const std::string& picture, bool caseSensitive) {
  CFilterBase::ADDCOL(name, expression, type, picture, caseSensitive);
  // The drop list shows names cut to 25 characters, the width of a row's COLUMN.
  COLQ.push_back(rt::cut(name, 25));
}

// Empty whenever GENERATEFILTER rejects the rows.
std::string CFilterList::GETFILTER() { return GENERATEFILTER() ? SQLFILTERSTR : std::string(); }

// The second argument is not used.
void CFilterList::INITINI(const std::string& fileName, int) {
  INIFILE = fileName;
  DISPOSEINI = true;
}

void CFilterList::FILLCONNECTOPE() { CONNECTOPEQ = CONNECTORS; }

void CFilterList::INIT(int listControl, rt::ui::Window& window, int editBase) {
  LISTCTRL = listControl;
  W = &window;
  // Without an explicit base, list control 7 gets edit controls 701 to 704.
  editBase_ = editBase ? editBase : listControl * 100;
  FILLCONNECTOPE();
  COLOPEQ.clear();
  COLOPEEXQ.clear();
  // The operator tables follow USESQL as it is when INIT runs; changing USESQL afterwards does not
  // refill them.
  FILLCOLOPE(USESQL ? DEFAULTOPE_SQL : DEFAULTOPE_FILTER);
  FILLCOLOPEEX(USESQL ? DEFAULTOPEEX_SQL : DEFAULTOPEEX_FILTER);
  window.control(listControl).rows(rows_).alertKey(QB_KEY_INSERT).alertKey(QB_KEY_DELETE);
  COLEDITCLASS.INIT(window, editBase_ + 1, COLEDITVAR);
  COLOPECLASS.INIT(window, editBase_ + 2, COLOPEVAR);
  // The value edit is a plain entry, so it is declared here with the same three alert keys the
  // drop lists set.
  COLVALUECLASS = editBase_ + 3;
  window.add(rt::ui::Kind::Entry, COLVALUECLASS).use(COLVALUEVAR).picture("@s128").flags(rt::ui::CF_HIDDEN)
      .alertKey(QB_KEY_SHIFTTAB).alertKey(QB_KEY_ENTER).alertKey(QB_KEY_ESC);
  CONEDITCLASS.INIT(window, editBase_ + 4, CONEDITVAR);
  ASCINDICATOR = "[+]";
  DESCINDICATOR = "[-]";
  showRows();
}

void CFilterList::REGISTEREVENTS() {
  if (W) W->attach(this);
}

void CFilterList::RESET() {
  CFilterBase::RESET();
  COLEDITVAR.clear();
  COLOPEVAR.clear();
  COLVALUEVAR.clear();
  // A cleared builder offers "DONE" as the connector of the next row.
  CONEDITVAR = "DONE";
  CURRENTQUERY.clear();
  showRows();
}

void CFilterList::showRows() {
  std::vector<rt::ui::Row> rows;
  for (auto& r : FILTERQ) rows.push_back({{{r.COLUMN}, {r.OPERATOR}, {r.VALUE}, {r.CONNECTION}}, 0});
  rows_.replace(std::move(rows));
}

// ---- rows ----

void CFilterList::ONDROP(const std::string& dropped) {
  std::string text = dropped;
  if (text.empty()) return;
  // Sort indicators may come with a dragged column name and are removed before the lookup.
  removeAll(text, "[+]");
  removeAll(text, "[-]");
  // Text up to the first ';' names the column; no ';' or an unknown column drops nothing.
  // "City;Paris" becomes City, the default operator, "Paris", DONE.
  std::size_t semi = text.find(';');
  if (semi == std::string::npos) return;
  const COLFILTERQ_RECORD* col = column(text.substr(0, semi));
  if (!col) return;
  // The previous last row gives up its DONE so the new row ends the query.
  openLast(FILTERQ);
  FILTERQ_RECORD row;
  row.COLUMN = col->COLNAME;
  row.OPERATOR = rt::clip(DEFAULTOPEONDROP).empty() ? "Equal" : DEFAULTOPEONDROP;
  row.CONNECTION = "DONE";
  std::string value = text.substr(semi + 1);
  // Without USESQL a dropped date or time is the runtime's stored number; with USESQL it is read
  // through @d17 or @t4, an unreadable one becoming 0. Either way it is shown in the column's read
  // picture.
  if (col->COLDATATYPE == QB_DATE || col->COLDATATYPE == QB_TIME) {
    bool date = col->COLDATATYPE == QB_DATE;
    int64_t stored = 0;
    if (!USESQL) {
      stored = std::strtoll(rt::trimLeft(value).c_str(), nullptr, 10);
    } else if (date) {
      auto d = rt::readDate(value, "@d17");
      stored = d ? *d : 0;
    } else {
      auto t = rt::readTime(value, "@t4");
      stored = t ? *t : 0;
    }
    value = rt::format(stored, readPicture(*col));
  }
  row.VALUE = rt::cut(value, 128);
  FILTERQ.push_back(row);
  SAVED = false;
  showRows();
}

void CFilterList::INSERTROW() {
  // Rows are not added while a row is being edited.
  if (EDITING()) return;
  openLast(FILTERQ);
  COLEDITVAR.clear();
  COLOPEVAR.clear();
  COLVALUEVAR.clear();
  CONEDITVAR = "DONE";
  FILTERQ.push_back({"", "", "", "DONE"});
  SAVED = false;
  showRows();
  // Marked as an insertion so that Esc removes the row again.
  beginEdit(static_cast<int>(FILTERQ.size()), true);
}

void CFilterList::EDITROW(int row) {
  if (EDITING() || row < 1 || row > static_cast<int>(FILTERQ.size())) return;
  const FILTERQ_RECORD& r = FILTERQ[static_cast<std::size_t>(row - 1)];
  COLEDITVAR = r.COLUMN;
  COLOPEVAR = r.OPERATOR;
  COLVALUEVAR = r.VALUE;
  CONEDITVAR = r.CONNECTION;
  beginEdit(row, false);
}

void CFilterList::DELETEROW(int row) {
  if (EDITING() || row < 1 || row > static_cast<int>(FILTERQ.size())) return;
  std::string connector = FILTERQ[static_cast<std::size_t>(row - 1)].CONNECTION;
  FILTERQ.erase(FILTERQ.begin() + row - 1);
  // If the deleted row ended the query, its connector moves to the new last row: deleting B from
  // A(AND), B(DONE) leaves A(DONE).
  if (hasDone(connector) && !FILTERQ.empty()) FILTERQ.back().CONNECTION = connector;
  SAVED = false;
  showRows();
}

// Makes the last row end the query.
void CFilterList::terminateLast() {
  if (FILTERQ.empty()) return;
  std::string& c = FILTERQ.back().CONNECTION;
  if (hasDone(c)) return;
  // A connector with ')' keeps its parenthesis: "...) OR" becomes "...) DONE".
  c = c.find(')') != std::string::npos ? "...) DONE" : "DONE";
}

void CFilterList::beginEdit(int row, bool inserting) {
  editRow_ = row;
  inserting_ = inserting;
  // The edit state is recorded even while the window is closed; the controls are touched only
  // while it is open.
  if (!W || !W->isOpen()) return;
  W->selectRow(LISTCTRL, row);
  for (int i = 1; i <= 4; ++i) W->unhide(editBase_ + i);
  W->select(editBase_ + 1);
}

void CFilterList::endEdit(bool keep) {
  int row = editRow_;
  bool inserting = inserting_;
  // Edit state is cleared first so EDITING() is false when INSERTROW is called below, which would
  // return otherwise.
  editRow_ = 0;
  inserting_ = false;
  if (W && W->isOpen()) {
    for (int i = 1; i <= 4; ++i) W->hide(editBase_ + i);
    W->select(LISTCTRL);
  }
  // Taken before an inserted row is removed.
  auto last = static_cast<int>(FILTERQ.size());
  if (!keep) {
    if (inserting) {
      // Esc on a new row removes it and terminateLast restores the ending that INSERTROW's
      // openLast took from the row before: "DONE" → "AND" → "DONE".
      FILTERQ.erase(FILTERQ.begin() + row - 1);
      terminateLast();
    }
    showRows();
    return;
  }
  FILTERQ_RECORD& r = FILTERQ[static_cast<std::size_t>(row - 1)];
  r = {rt::cut(COLEDITVAR, 25), rt::cut(COLOPEVAR, 25), rt::cut(COLVALUEVAR, 128), rt::cut(CONEDITVAR, 25)};
  SAVED = false;
  bool done = hasDone(r.CONNECTION);
  if (row == last && !done) {
    showRows();
    INSERTROW();  // the insertion loop goes on until a row ends the query
    return;
  }
  // A DONE on an earlier row ends the query there: setting row 2 of 4 to DONE drops rows 3 and 4.
  if (row < last && done) FILTERQ.resize(static_cast<std::size_t>(row));
  showRows();
}

bool CFilterList::takeEvent(const rt::Event& e) {
  if (EDITING()) {
    // While editing, only alert keys of the four edit controls are taken; Shift+Tab moves focus
    // back one control except from the first.
    if (e.code == rt::EVENT_ALERTKEY && e.control > editBase_ && e.control <= editBase_ + 4) {
      if (e.param == QB_KEY_ENTER) endEdit(true);
      if (e.param == QB_KEY_ESC) endEdit(false);
      if (e.param == QB_KEY_SHIFTTAB && W && e.control > editBase_ + 1) W->select(e.control - 1);
      return true;
    }
    return false;
  }
  if (e.control != LISTCTRL) return false;
  if (e.code == rt::EVENT_ALERTKEY && e.param == QB_KEY_INSERT) INSERTROW();
  if (e.code == rt::EVENT_ALERTKEY && e.param == QB_KEY_DELETE && W) DELETEROW(W->selectedRow(LISTCTRL));
  // Accepting an empty list starts a new row; otherwise the row given by the event, or failing
  // that the selected row, is edited.
  if (e.code == rt::EVENT_ACCEPTED) {
    if (FILTERQ.empty())
      INSERTROW();
    else
      EDITROW(static_cast<int>(e.param > 0 ? e.param : (W ? W->selectedRow(LISTCTRL) : 0)));
  }
  return false;  // the window's own code sees the event too
}

// ---- named queries ----

std::string CFilterList::listSection() const {
  // With APPNAME "Shop" and PROCNAME "Orders" this is "Shop_Orders_QUERIES", and
  // querySection("Big") is "Shop_Orders_Big".
  return rt::clip(APPNAME) + "_" + rt::clip(PROCNAME) + "_QUERIES";
}

std::string CFilterList::querySection(const std::string& name) const {
  return rt::clip(APPNAME) + "_" + rt::clip(PROCNAME) + "_" + rt::clip(name);
}

std::vector<std::pair<int, std::string>> CFilterList::QUERYNAMES() const {
  std::vector<std::pair<int, std::string>> out;
  long long n = rt::getIniNumber(listSection(), "ENTRIES", 0, INIFILE);
  for (long long i = 1; i <= n; ++i) {
    std::string name = rt::getIni(listSection(), "ENTRY_" + std::to_string(i), "", INIFILE);
    // Only the text before a comma is the name; blank entries, left by deleteQuery, are skipped,
    // but the numbers of the others stay their INI entry numbers.
    name = rt::clip(name.substr(0, name.find(',')));
    if (!name.empty()) out.emplace_back(static_cast<int>(i), name);
  }
  return out;
}

void CFilterList::SAVE() {
  // Nothing is stored for an empty query.
  if (FILTERQ.empty()) {
    CURRENTQUERY.clear();
    return;
  }
  if (!hasDone(FILTERQ.back().CONNECTION)) {
    rt::message("Query is not terminated by 'DONE' or '...) DONE'", "Error!");
    return;
  }
  if (rt::clip(CURRENTQUERY).empty()) ASKQUERYNAME();
  // A cancelled name dialog leaves the rows unsaved.
  if (rt::clip(CURRENTQUERY).empty()) return;
  const std::string section = querySection(CURRENTQUERY);
  long long old = rt::getIniNumber(section, "ENTRIES", 0, INIFILE);
  // A section that already has rows is blanked and reused; otherwise the name is registered as a
  // new entry at the end of the list section.
  if (old > 0) {
    for (long long i = 1; i <= old; ++i) rt::putIni(section, "ENTRY_" + std::to_string(i), "", INIFILE);
    rt::putIni(section, "ENTRIES", 0, INIFILE);
  } else {
    long long n = rt::getIniNumber(listSection(), "ENTRIES", 0, INIFILE) + 1;
    rt::putIni(listSection(), "ENTRIES", n, INIFILE);
    rt::putIni(listSection(), "ENTRY_" + std::to_string(n), rt::clip(CURRENTQUERY), INIFILE);
  }
  rt::putIni(section, "Entries", static_cast<long long>(FILTERQ.size()), INIFILE);
  for (std::size_t i = 0; i < FILTERQ.size(); ++i)
    rt::putIni(section, "ENTRY_" + std::to_string(i + 1), queryRowText(FILTERQ[i]), INIFILE);
}

void CFilterList::SAVEAS() {
  if (FILTERQ.empty()) return;
  // On cancel the previous name is restored and nothing is saved; since ASKQUERYNAME refuses
  // existing names, SAVEAS never overwrites another query.
  std::string previous = CURRENTQUERY;
  ASKQUERYNAME();
  if (rt::clip(CURRENTQUERY).empty())
    CURRENTQUERY = previous;
  else
    SAVE();
}

void CFilterList::loadQuery(const std::string& name) {
  const std::string section = querySection(name);
  FILTERQ.clear();
  long long n = rt::getIniNumber(section, "ENTRIES", 0, INIFILE);
  for (long long i = 1; i <= n; ++i)
    FILTERQ.push_back(queryRowOf(rt::getIni(section, "ENTRY_" + std::to_string(i), "", INIFILE)));
  CURRENTQUERY = name;
  // A query just loaded counts as unsaved.
  SAVED = false;
  showRows();
}

void CFilterList::deleteQuery(int entry, const std::string& name) {
  const std::string section = querySection(name);
  // The list entry is blanked, not removed, so the other entries keep their numbers.
  rt::putIni(listSection(), "ENTRY_" + std::to_string(entry), "", INIFILE);
  long long n = rt::getIniNumber(section, "ENTRIES", 0, INIFILE);
  for (long long i = 1; i <= n; ++i) rt::putIni(section, "ENTRY_" + std::to_string(i), "", INIFILE);
  rt::putIni(section, "ENTRIES", "", INIFILE);
}

}  // namespace tq
