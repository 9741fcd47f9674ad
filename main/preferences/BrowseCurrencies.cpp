// BrowseCurrencies: the list of currency codes, sorted by code or by
// description in either direction, with New, Open and Delete through
// UpdateCurrency. The table is small: the list holds all of it.
#include "main/preferences/BrowseCurrencies.h"

#include <string>

#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/currency.h"
#include "main/common/form_rights.h"
#include "runtime/rights/rights.h"
#include "runtime/ui/window.h"

namespace tq {

namespace currencylist {
// LIST is also the control id for headings and row selection. Accepting on LIST, as well as on
// OPEN, opens the selected currency for change.
enum : int { LIST = 1, NEW, OPEN, REMOVE, CLOSE };
}

namespace {

constexpr const char* kCurrencyListAccessKey = "BrowseCurrencies";
constexpr const char* kCurrencyListRights = "Access|Insert|Delete";
// Masks tested against the value that askRights returns for kCurrencyListAccessKey and the names
// in kCurrencyListRights.
enum : uint32_t { CURRENCY_RIGHT_ACCESS = 1, CURRENCY_RIGHT_INSERT = 2, CURRENCY_RIGHT_DELETE = 4 };
// Both keys are registered as alert keys on the list. They arrive as EVENT_ALERTKEY with the key
// in e.param.
constexpr int kCurrencyInsertKey = 0x2D, kCurrencyDeleteKey = 0x2E;
// Index 0 is empty, so the index matches the column numbers 1 and 2 used by setHeading.
const char* kHeadings[] = {"", "Code", "Description"};

// Holds the sort column, the sort direction and the rows of the whole table. load rebuilds all the
// rows after every change.
struct Browse {
  int column = 1;  // 1 code, 2 description
  bool descending = false;
  rt::ui::ListRows rows;

  void load() {
    std::vector<rt::ui::Row> all;
    // Walking the key overwrites the CUR buffer, so the record held before the reload is restored
    // at the end.
    CURRENCY_RECORD keep = CUR;
    const int key = column == 1 ? CUR.CODEKEY : CUR.DESCRKEY;
    // If positioning fails, the walk is skipped and the list becomes empty.
    if (descending ? CURRENCY.setEnd(key) == 0 : CURRENCY.set(key) == 0)
      while ((descending ? CURRENCY.previous() : CURRENCY.next()) == 0) {
        rt::ui::Row r;
        r.cells = {{CUR.CODE.clip()}, {CUR.DESCRIPTION.clip()}};
        // all.size() is the index of the row about to be added, so rows 2, 4, 6 and so on are
        // shaded when BROWSEBARS is off.
        if (!BROWSEBARS && all.size() % 2 == 1)
          for (auto& c : r.cells) c.bg = 0xFFF1EE;
        // The record number lets callForm fetch the row's record again and lets rowOf find it
        // after a reload.
        r.key = CURRENCY.recordNumber();
        all.push_back(std::move(r));
      }
    rows.replace(std::move(all));
    CUR = keep;
  }

  void headings(rt::ui::Window& w) {
    using namespace currencylist;
    for (int c = 1; c <= 2; ++c)
      w.setHeading(LIST, c, std::string(kHeadings[c]) + (c == column ? (descending ? "\xC2\xAB" : "\xC2\xBB") : ""));
  }

  // Linear search that returns a 1-based row, or 0 when the record is not in the list.
  int rowOf(int64_t recordNumber) const {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].key == recordNumber) return int(i) + 1;
    return 0;
  }
};

void applyCurrencyListRights(rt::ui::Window& w, uint32_t rights, const Browse& b) {
  using namespace currencylist;
  w.enable(NEW, rights & CURRENCY_RIGHT_INSERT);
  // Open and Delete need at least one row. Delete also needs the delete right, and New needs only
  // the insert right.
  w.enable(REMOVE, (rights & CURRENCY_RIGHT_DELETE) && !b.rows.empty());
  w.enable(OPEN, !b.rows.empty());
}

}  // namespace

void BrowseCurrencies() {
  using namespace currencylist;
  using namespace rt::ui;
  // Re-read on each EVENT_GAINFOCUS, so rights changed elsewhere take effect when the list is
  // focused again.
  uint32_t rights = askRights(kCurrencyListAccessKey, kCurrencyListRights);
  if (!(rights & CURRENCY_RIGHT_ACCESS)) {
    showAccessRestricted(kCurrencyListAccessKey);
    return;
  }
  rt::TableUse use(CURRENCY);
  Browse b;
  b.load();
  Window w("Browse the Currency File", "BrowseCurrencies");
  w.at({0, 0, 200, 180}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE).alertKey(rt::kSetAccessKey);
  w.add(Kind::List, LIST, "", {4, 4, 192, 148})
      .column({"Code", 25})
      .column(Column{.heading = "Description", .width = 80, .resizable = true})
      .rows(b.rows)
      .tip("To re-sort the list, click on the column headings.|To find records in the list, simply start typing.")
      .alertKey(kCurrencyInsertKey)
      .alertKey(kCurrencyDeleteKey);
  w.add(Kind::Button, NEW, "New", {4, 158, 44, 14});
  w.add(Kind::Button, OPEN, "Open", {52, 158, 44, 14});
  w.add(Kind::Button, REMOVE, "Delete", {100, 158, 44, 14});
  w.add(Kind::Button, CLOSE, "Close", {150, 158, 44, 14}).flags(CF_CANCEL);
  w.open();
  b.headings(w);
  applyCurrencyListRights(w, rights, b);
  if (!b.rows.empty()) w.selectRow(LIST, 1);

  // Request 1 clears the buffer for a new record. Requests 2 and 3 load the selected row's record
  // by number and return without calling the form if there is no valid selection or the fetch
  // fails.
  auto callForm = [&](int request) {
    if (request == 1) {
      CURRENCY.clear();
    } else {
      int row = w.selectedRow(LIST);
      if (row < 1 || size_t(row) > b.rows.size()) return;
      if (CURRENCY.getRecordNumber(b.rows[size_t(row) - 1].key) != 0) return;
    }
    GLOBALREQUEST = request;
    UpdateCurrency();
    if (GLOBALRESPONSE == 1) {
      // The record number is taken before load, whose walk moves the table's position.
      int64_t at = request == 3 ? 0 : CURRENCY.recordNumber();
      b.load();
      // After a delete the same row index is kept, clamped to the new count. Deleting row 5 of 5
      // leaves 4 rows and selects row 4, and an emptied list gives 0, so nothing is selected.
      int row = request == 3 ? std::min<int>(w.selectedRow(LIST), int(b.rows.size())) : b.rowOf(at);
      if (row > 0) w.selectRow(LIST, row);
    }
    // The buttons are refreshed whether or not the form completed, since the row count may have
    // changed.
    applyCurrencyListRights(w, rights, b);
    w.display();
  };

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_GAINFOCUS:
        rights = askRights(kCurrencyListAccessKey, kCurrencyListRights);
        applyCurrencyListRights(w, rights, b);
        break;
      case rt::EVENT_HEADERPRESSED:
        // Clicking the sorted column flips its direction. Clicking the other column sorts it
        // ascending.
        if (e.param == b.column)
          b.descending = !b.descending;
        else
          b.column = int(e.param), b.descending = false;
        b.load();
        b.headings(w);
        w.display();
        break;
      case rt::EVENT_ALERTKEY:
        if (e.param == rt::kSetAccessKey) rt::ds_SetAccess(kCurrencyListAccessKey, kCurrencyListRights);
        if (e.param == kCurrencyInsertKey && (rights & CURRENCY_RIGHT_INSERT)) callForm(1);
        // The delete key needs at least one row, because callForm(3) works on the selected row.
        if (e.param == kCurrencyDeleteKey && (rights & CURRENCY_RIGHT_DELETE) && !b.rows.empty()) callForm(3);
        break;
      case rt::EVENT_ACCEPTED:
        if (e.control == NEW) callForm(1);
        if (e.control == OPEN || e.control == LIST) callForm(2);
        if (e.control == REMOVE) callForm(3);
        if (e.control == CLOSE) {
          GLOBALRESPONSE = 1;
          w.post(rt::EVENT_CLOSEWINDOW);
        }
        break;
      default:
        break;
    }
  }
  // Clears the sort markers so the headings return to their plain text when the list closes.
  for (int c = 1; c <= 2; ++c) w.setHeading(LIST, c, kHeadings[c]);
}

static ProcedureRegistration registerBrowseCurrencies(proc::BrowseCurrencies,
                                                      [](const rt::ThreadParameters&) { BrowseCurrencies(); });

}  // namespace tq
