// "Select Person": every person of the main program, read a page at a time in
// the order of the heading clicked last, with a typed locator; "Select" (or a
// double click) imports the highlighted person into the proposed officer.
#include <string>

#include "dictionary/tables/person/person.h"
#include "formations/instructions/person_import.h"
#include "formations/instructions/person_select_rules.h"
#include "main/common/paged_list.h"
#include "runtime/core/date.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::ef {

namespace {

using namespace rt::ui;

constexpr Colour kBand = 0xFDF7F4;  // RGB 244, 247, 253 behind every second row

// The list's column order: column n shows kHeadings[n-1]. The sorting columns 1, 4, 7, 8, 9 and 11
// index this array.
const char* const kHeadings[] = {"Surname",  "Forenames", "Date of Birth", "Address 1", "Address 2",
                                 "Address 3", "Town",      "County",        "Postcode",  "Country",
                                 "Reference", "Title",     "Honours",       "Email address", "File As"};

// Builds one list row from the PER buffer, keyed by PERSONID, with fifteen cells in heading order.
// The birth date is blank when DATE_BIRTH is 0; otherwise it uses picture @d06.
Row personListRow() {
  Row r;
  r.key = PER.PERSONID;
  for (const std::string& t :
       {PER.SURNAME.clip(), PER.FORENAMES.clip(), PER.DATE_BIRTH ? rt::format(PER.DATE_BIRTH, "@d06") : "",
        PER.ADDRESS1.clip(), PER.ADDRESS2.clip(), PER.ADDRESS3.clip(), PER.ADDRESSTOWN.clip(),
        PER.ADDRESSCOUNTY.clip(), PER.ADDRESSPOSTCODE.clip(), PER.ADDRESSCOUNTRY.clip(), PER.REFERENCE.clip(),
        PER.TITLE.clip(), PER.HONOURS.clip(), PER.EMAIL.clip(), PER.FILEDAS.clip()})
    r.cells.push_back({.text = t});
  return r;
}

// The text of the person in the buffer that an order sorts by, and the
// locator's way of setting it.
std::string sortText(int column) {
  // Column 1 (Surname) and every other column fall to FILEDAS, so the Surname heading orders by
  // the filed-as name.
  switch (column) {
    case 4: return PER.ADDRESS1.clip();
    case 7: return PER.ADDRESSTOWN.clip();
    case 8: return PER.ADDRESSCOUNTY.clip();
    case 9: return PER.ADDRESSPOSTCODE.clip();
    case 11: return PER.REFERENCE.clip();
    default: return PER.FILEDAS.clip();
  }
}

void setSortText(int column, const std::string& text) {
  switch (column) {
    case 4: PER.ADDRESS1 = text; break;
    case 7: PER.ADDRESSTOWN = text; break;
    case 8: PER.ADDRESSCOUNTY = text; break;
    case 9: PER.ADDRESSPOSTCODE = text; break;
    case 11: PER.REFERENCE = text; break;
    default: PER.FILEDAS = text; break;
  }
}

// This mapping must match sortText and setSortText. That way the locator compares and primes the
// same field the chosen key orders by.
int keyOf(int column) {
  switch (column) {
    case 4: return PERSON_RECORD::BYADDRESS1;
    case 7: return PERSON_RECORD::BYTOWN;
    case 8: return PERSON_RECORD::BYCOUNTY;
    case 9: return PERSON_RECORD::BYPOSTCODE;
    case 11: return PERSON_RECORD::BYREFERENCE;
    default: return PERSON_RECORD::BYFILEDAS;
  }
}

common::PagedView personView(int column) {
  common::PagedView v;
  v.table = &PERSON;
  v.key = keyOf(column);
  v.build = personListRow;
  // Sort values are compared in upper case.
  v.sortField = [column] { return common::SortValue(rt::upper(sortText(column))); };
  // Primes the buffer for a locator search. The low bound is the typed text itself. The high bound
  // appends 250 DEL characters (0x7f), so it sorts after every stored value that begins with the
  // text.
  v.primeLocator = [column](const std::string& text, bool high) {
    PERSON.clear();
    setSortText(column, high ? text + std::string(250, '\x7f') : text);
  };
  return v;
}

// The window's state. The order starts at column 1 ascending.
struct PersonList {
  Window w{"Select Person", "SelectPersonToImport"};
  // The pager starts with an empty view; readOrder gives it the real one before any read.
  common::PagedList<> pager{common::PagedView{}};
  ListRows rows;
  PersonOrder order;
};

void declare(PersonList& s) {
  Window& w = s.w;
  w.at({0, 0, 420, 260});
  w.add(Kind::Sheet, SP_SHEET, "", {4, 4, 412, 226});
  w.add(Kind::Tab, SP_TAB, "Person").parent(SP_SHEET);
  Control& list = w.add(Kind::List, SP_LIST, "", {10, 24, 400, 200}).parent(SP_TAB).rows(s.rows);
  list.tip("To re-sort the list, click on the column headings.\nTo find records in the list, simply start typing.");
  for (const char* h : kHeadings) list.column({.heading = h, .width = 60});
  // Character keys raise EVENT_ALERTKEY on the list, which feeds the typed locator.
  for (int k : characterKeys()) list.alertKey(k);
  w.add(Kind::Button, SP_SELECT, "Select", {276, 236, 50, 14});
  w.add(Kind::Button, SP_EXIT, "Exit without Selecting", {330, 236, 84, 14});
}

// Each sorting column's heading is rewritten. The sort column gets one prefix mark when descending
// and another when ascending.
void showHeadings(PersonList& s) {
  for (int c = 1; c <= 15; ++c)
    if (sortsPersons(c))
      s.w.setHeading(SP_LIST, c,
                     c == s.order.column ? (s.order.descending ? "\xC2\xAB" : "\xC2\xBB") + std::string(kHeadings[c - 1])
                                         : kHeadings[c - 1]);
}

// Shows the page read last with its bands, and puts the highlighted person
// into the buffer; a read error is shown.
void show(PersonList& s) {
  // After a read error the warning is shown and the rows from the previous read stay on screen.
  if (s.pager.readError()) {
    rt::fileWarning(s.pager.readError(), PERSON.errorText(), "Person");
    return;
  }
  auto shown = s.pager.shownRows();
  // Starting at index 1 and stepping by 2 bands the second, fourth, sixth rows, and so on.
  for (size_t i = 1; i < shown.size(); i += 2)
    for (auto& c : shown[i].cells) c.bg = kBand;
  s.rows.replace(std::move(shown));
  // The scroll bar appears only when a full page was read, since a shorter read means the whole
  // list fits.
  s.w.showScrollBar(SP_LIST, int(s.pager.rows().size()) >= s.pager.lines());
  // The list's rows count from 1, the pager's highlight from 0.
  s.w.selectRow(SP_LIST, s.pager.highlight() + 1);
  s.pager.select();
}

void takeHighlight(PersonList& s) {
  // With no row selected (0), the pager keeps its own highlight.
  if (s.w.selectedRow(SP_LIST) > 0) s.pager.setHighlight(s.w.selectedRow(SP_LIST) - 1);
}

// The list in its order, around the highlighted person where it can be.
void readOrder(PersonList& s) {
  takeHighlight(s);
  const common::PagedRow* kept = s.pager.highlighted();
  // The highlighted person's position is taken before the view changes, so the new order can
  // reopen around the same person. A position of 0 means there was none, and the list starts at
  // the top.
  const int64_t position = kept ? kept->position : 0;
  s.pager.setView(personView(s.order.column));
  s.pager.setDescending(s.order.descending);
  const int lines = s.w.visibleLines(SP_LIST);
  // Falls back to 12 lines when the window reports no visible lines.
  s.pager.setLines(lines > 0 ? lines : 12);
  // Typed locator text from the old order is dropped.
  s.pager.clearLocator();
  if (position)
    s.pager.locate(position);
  else
    s.pager.top();
  show(s);
}

void scrolled(PersonList& s, int code, long long param) {
  takeHighlight(s);
  s.pager.clearLocator();
  const bool none = s.pager.rows().empty();
  switch (code) {
    // Line and page moves are skipped on an empty list, but top and bottom always reread. Other
    // event codes return without redrawing.
    case rt::EVENT_SCROLLUP: if (!none) s.pager.lineUp(); break;
    case rt::EVENT_SCROLLDOWN: if (!none) s.pager.lineDown(); break;
    case rt::EVENT_PAGEUP: if (!none) s.pager.pageUp(); break;
    case rt::EVENT_PAGEDOWN: if (!none) s.pager.pageDown(); break;
    case rt::EVENT_SCROLLTOP: s.pager.top(); break;
    case rt::EVENT_SCROLLBOTTOM: s.pager.bottom(); break;
    default: return;
  }
  show(s);
}

// Imports the highlighted person; false when there is none or it failed.
bool importHighlighted(PersonList& s, int32_t directorId) {
  takeHighlight(s);
  if (!s.pager.select()) return false;  // nothing highlighted: nothing to import
  std::string error;
  // A failed import is shown and the window stays open.
  if (!importPerson(directorId, rt::today(), error)) {
    rt::message(error, "Record Insert Error", rt::Icon::Exclamation, rt::BUTTON_OK);
    return false;
  }
  return true;
}

void handlePersonSelectEvent(PersonList& s, const rt::Event& e, int32_t directorId) {
  switch (e.code) {
    case rt::EVENT_HEADERPRESSED:
      if (e.control != SP_LIST) return;
      // A non-sorting column returns the order unchanged, so nothing is reread.
      if (const PersonOrder after = afterPersonHeadingClick(s.order, int(e.param));
          after.column != s.order.column || after.descending != s.order.descending) {
        s.order = after;
        showHeadings(s);
        readOrder(s);
      }
      return;
    case rt::EVENT_NEWSELECTION:
      if (e.control != SP_LIST) return;
      takeHighlight(s);
      s.pager.select();
      s.pager.selectionChanged(rt::clockNow());
      return;
    case rt::EVENT_ALERTKEY:
      if (e.control != SP_LIST) return;
      takeHighlight(s);
      // The list is redrawn only when typeKey reports that the locator moved it.
      if (s.pager.typeKey(int(e.param), e.text, rt::clockNow())) show(s);
      return;
    case rt::EVENT_ACCEPTED:
      // Select, or accepting a list row, closes the window only when the import succeeded.
      if ((e.control == SP_SELECT || e.control == SP_LIST) && importHighlighted(s, directorId))
        s.w.post(rt::EVENT_CLOSEWINDOW);
      if (e.control == SP_EXIT) s.w.post(rt::EVENT_CLOSEWINDOW);
      return;
    default:
      // Any other list event is treated as a possible scroll.
      if (e.control == SP_LIST) scrolled(s, e.code, e.param);
      return;
  }
}

}  // namespace

// PERSON stays open for the whole window. The headings are marked before the first read, and the
// loop runs until accept returns EVENT_NONE after the window closes.
void SelectPersonToImport(int32_t directorId) {
  rt::TableUse use(PERSON);
  PersonList s;
  declare(s);
  s.w.open();
  showHeadings(s);
  readOrder(s);
  for (;;) {
    rt::Event e = s.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handlePersonSelectEvent(s, e, directorId);
  }
}

}  // namespace tq::ef
