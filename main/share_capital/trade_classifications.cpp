// The trade classification lookup and the company's trade classifications.
#include "main/share_capital/trade_classifications.h"

#include <atomic>

#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/si_code.h"
#include "main/common/form_rights.h"
#include "main/share_capital/sic_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// The thread on which the lookup is open (0: none).
std::atomic<int> lookupThread{0};

// Control ids of the lookup window, numbered from 1 in this order; the event loop tells the
// controls apart only by these ids.
enum LookupControl { SL_LIST = 1, SL_SEARCH_PROMPT, SL_SEARCH, SL_SEARCH_BUTTON, SL_SHOW_ALL, SL_RECORDS_PROMPT,
                     SL_RECORDS, SL_OK, SL_CLOSE };

// State of one open lookup. `shown` holds the listed SI_CODE records in the same order as the list
// rows, so a 1-based selected row number maps straight back to a record.
struct Lookup {
  Window w{"Trade Classifications", "SelectTradeClassification"};
  uint8_t series = 0;
  int order = 1;  // 1 code, 2 description, 3 group
  bool descending = false;
  std::string search, records;
  ListRows rows;
  std::vector<SI_CODE_RECORD> shown;

  // Reads SI_CODE along the key of the sort column and keeps the records that sicSearchMatches
  // accepts for the search text. For descending order it reverses them. It then replaces `shown`
  // and the list rows together so the two stay in step, marks the sort column's heading and
  // redisplays.
  void load() {
    using namespace share_capital;
    // Orders 1 and 2 pick the code and name keys; 3, and any other value, falls to the group key.
    const int key = order == 1 ? SIC.CODEKEY : order == 2 ? SIC.NAMEKEY : SIC.GROUPKEY;
    std::vector<SI_CODE_RECORD> found;
    SI_CODE.clear();
    SI_CODE.set(key);
    while (SI_CODE.next() == 0) {
      if (order == 1 && SIC.SIC2007 != series) continue;
      if (sicSearchMatches(search, SIC.DESCRIPTION.view(), SIC.GROUP.view(), SIC.CODE.view())) found.push_back(SIC);
    }
    // Descending order is the ascending read reversed, so nothing is read a second time; with
    // order 2 the last description comes first.
    if (descending) std::reverse(found.begin(), found.end());
    std::vector<Row> out;
    for (const SI_CODE_RECORD& r : found)
      out.push_back(Row{{Cell{r.CODE.clip()}, Cell{r.DESCRIPTION.clip()}, Cell{r.GROUP.clip()}}});
    shown = std::move(found);
    rows.replace(std::move(out));
    // The count is the number of rows that passed the search, not the size of the table.
    records = std::to_string(shown.size());
    const char* headings[] = {"Code", "Description", "Group"};
    // All three headings are rewritten on every load, so a marker is dropped from the old sort
    // column. For example, with order 2 descending, column 2 gets the descending marker and
    // columns 1 and 3 get their plain text.
    for (int c = 1; c <= 3; ++c)
      w.setHeading(SL_LIST, c, (c == order ? (descending ? "\xC2\xAB" : "\xC2\xBB") : "") + std::string(headings[c - 1]));
    w.display();
  }

  // Selects the first listed row whose upper-cased code compares at or after the given code, so a
  // code that is not listed lands on the next one. For example, with "01110" and "01120" listed,
  // "0112" selects row 2, because "01110" < "0112" <= "01120". If no row qualifies, nothing is
  // selected.
  void positionAt(std::string_view code) {
    std::string c = rt::clip(code);
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (rt::upper(shown[i].CODE.clip()) >= rt::upper(c)) {
        w.selectRow(SL_LIST, int(i) + 1);
        return;
      }
  }
};

// Lays out the lookup. `select` makes OK the default button; without it, OK is hidden and
// disabled, since only the select request hands back a choice.
void declareLookup(Lookup& l, bool select) {
  Window& w = l.w;
  w.at({0, 0, 400, 260}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  auto& list = w.add(Kind::List, SL_LIST, "", {6, 6, 388, 200})
                   .rows(l.rows)
                   .tip("To re-sort the list, click on the column headings.|To find records in the list, simply "
                        "start typing.");
  for (auto [h, width] : std::initializer_list<std::pair<const char*, int>>{{"Code", 40}, {"Description", 200}, {"Group", 140}}) {
    Column c;
    c.heading = h;
    c.width = width;
    c.resizable = true;
    list.column(c);
  }
  // Right-click and the Apps key arrive as alert-key events on the list and open the popup handled
  // in the event loop.
  list.alertKey(KEY_MOUSERIGHT).alertKey(KEY_APPS);
  w.add(Kind::Prompt, SL_SEARCH_PROMPT, "Search for:", {6, 214, 44, 10});
  w.add(Kind::Entry, SL_SEARCH, "", {52, 213, 120, 11})
      .tip("Enter characters to search for.  List will only display entries containing these characters. Press TAB "
           "key to change list.")
      .use(l.search);
  w.add(Kind::Button, SL_SEARCH_BUTTON, "Search", {176, 212, 40, 13});
  w.add(Kind::Button, SL_SHOW_ALL, "Show All", {220, 212, 40, 13});
  w.add(Kind::Prompt, SL_RECORDS_PROMPT, "Records:", {6, 232, 34, 10});
  w.add(Kind::String, SL_RECORDS, "", {42, 232, 50, 10}).use(l.records);
  auto& ok = w.add(Kind::Button, SL_OK, "OK", {290, 240, 50, 14});
  if (select) ok.flags(CF_DEFAULT);
  else ok.flags(CF_HIDDEN | CF_DISABLED);
  w.add(Kind::Button, SL_CLOSE, "Close", {344, 240, 50, 14}).flags(CF_CANCEL);
}

}  // namespace

// Reads and clears the select request (4) first, so it is honoured only for this call. Only one
// thread may hold the lookup: a second call posts a gain-focus event to the holder and returns
// with GLOBALRESPONSE left at 0.
void SelectTradeClassification(uint8_t series) {
  const bool select = GLOBALREQUEST == 4;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  SRCHSTRING = "";
  int expected = 0;
  // On failure, compare_exchange_strong writes the holding thread into `expected`, which is where
  // the focus event is sent.
  if (!lookupThread.compare_exchange_strong(expected, rt::thisThread())) {
    rt::Event focus;
    focus.code = rt::EVENT_GAINFOCUS;
    rt::post(expected, focus);
    return;
  }
  rt::TableUse use(SI_CODE);
  // Taken before the lookup is built: the code already in the buffer, as lookUp sets it, is where
  // the list is positioned.
  const std::string startAt = SIC.CODE.clip();
  Lookup l;
  l.series = series;
  declareLookup(l, select);
  l.w.open();
  l.load();
  if (select) l.positionAt(startAt);
  // 2 is the answer when the window closes without a choice; choose replaces it with 1.
  GLOBALRESPONSE = 2;
  // Only in select mode: copies the selected record into SIC, or clears the SI_CODE buffer when no
  // valid row is selected. It then answers 1 and closes. Otherwise it does nothing.
  auto choose = [&] {
    if (!select) return;
    const int row = l.w.selectedRow(SL_LIST);
    // Row numbers are 1-based; 0, or a row past the end of `shown`, takes the clearing branch.
    if (row >= 1 && row <= int(l.shown.size())) SIC = l.shown[row - 1];
    else SI_CODE.clear();
    GLOBALRESPONSE = 1;
    l.w.post(rt::EVENT_CLOSEWINDOW);
  };
  for (;;) {
    rt::Event e = l.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_HEADERPRESSED && e.control == SL_LIST) {
      // Clicking the current sort column flips its direction; clicking another column sorts by it
      // ascending.
      if (int(e.param) == l.order) l.descending = !l.descending;
      else l.order = int(e.param), l.descending = false;
      l.load();
    } else if (e.code == rt::EVENT_ACCEPTED && (e.control == SL_SEARCH || e.control == SL_SEARCH_BUTTON)) {
      SRCHSTRING = l.search;
      l.load();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == SL_SHOW_ALL) {
      l.search.clear();
      SRCHSTRING = "";
      l.load();
      // After Show All, focus returns to the search entry, ready for new text.
      l.w.select(SL_SEARCH);
    } else if (e.code == rt::EVENT_ACCEPTED && (e.control == SL_OK || e.control == SL_LIST)) {
      choose();
    } else if (e.code == rt::EVENT_ALERTKEY && e.control == SL_LIST) {
      // The popup is built with "OK" only when a choice is possible and "~OK" otherwise; choose
      // runs when item 1 is picked.
      if (popup(select && !l.shown.empty() ? "OK" : "~OK") == 1) choose();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == SL_CLOSE) {
      l.w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.code == rt::EVENT_GAINFOCUS) {
      // A focus event, such as the one a second call posts, records this thread as holder again
      // and reloads the list.
      lookupThread = rt::thisThread();
      l.load();
    }
  }
  // Frees the slot so that the next call opens a fresh lookup.
  lookupThread = 0;
}

namespace {

// TC_BOX, TC_LOOKUP and TC_DESCRIPTION are bases for eight controls each. Box i uses ids 20+i,
// 40+i and 60+i; box 5, for example, uses 25, 45 and 65. The gaps keep the ranges tested in the
// event loop apart.
enum TradeControl { TC_SHEET = 1, TC_TAB92, TC_TAB2007, TC_TABNA, TC_NA_TEXT, TC_NOTE92, TC_NOTE2007, TC_OK,
                    TC_BOX = 20, TC_LOOKUP = 40, TC_DESCRIPTION = 60 };

constexpr const char* kTradeAccessKey = "Trade Classifications";
// askRights returns a mask read here as 1 for Access and 2 for Edit, in the order of this list.
constexpr const char* kTradeRights = "Access|Edit";

// Boxes 0–3 go on the SIC 92 tab and boxes 4–7 on the SIC 2007 tab, at the same rows 18 apart: box
// 6 sits at y = 26 + 18*2 = 62. `descriptions` must hold eight strings, since each one is bound to
// a description line.
void declareTrade(Window& w, std::string* descriptions) {
  using namespace share_capital;
  w.at({0, 0, 400, 170}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  w.alertKey(rt::kSetAccessKey);
  w.add(Kind::Sheet, TC_SHEET, "", {4, 4, 392, 142});
  w.add(Kind::Tab, TC_TAB92, "SIC 92 Codes (Pre October 2011)").parent(TC_SHEET);
  w.add(Kind::Tab, TC_TAB2007, "SIC 2007 Codes (Post October 2011)").parent(TC_SHEET);
  w.add(Kind::Tab, TC_TABNA, "Not Applicable").parent(TC_SHEET);
  w.add(Kind::String, TC_NA_TEXT, "Trade Classifications are not applicable to this type of company.",
        {12, 30, 360, 10}).parent(TC_TABNA);
  for (int i = 0; i < 8; ++i) {
    const int tab = i < 4 ? TC_TAB92 : TC_TAB2007;
    const int y = 26 + 18 * (i % 4);
    // Only the four SIC 92 boxes get tips; the 2007 boxes get an empty one.
    std::string tip = i < 4 ? (i == 0 ? "Enter first SIC92 code.  Enter any character then TAB key to show list."
                                      : "Enter optional additional SIC92 code.  Enter any character then TAB key to "
                                        "show list.")
                            : std::string();
    bind(w.add(Kind::Entry, TC_BOX + i, "", {12, y, 44, 11}).parent(tab).tip(tip), *sicBox(i).code);
    w.add(Kind::Button, TC_LOOKUP + i, "", {58, y - 1, 13, 13}).parent(tab).icons({"~QBDrop.ico"})
        .tip("Lookup Classification");
    w.add(Kind::String, TC_DESCRIPTION + i, "", {76, y, 310, 10}).parent(tab).use(descriptions[i]);
  }
  const char* note =
      "Enter SIC codes in above boxes then hit Tab key.  If entered code not found then a list of all codes will be "
      "displayed in order that you may search for the code required.";
  w.add(Kind::String, TC_NOTE92, note, {12, 104, 376, 20}).parent(TC_TAB92);
  w.add(Kind::String, TC_NOTE2007, note, {12, 104, 376, 20}).parent(TC_TAB2007);
  w.add(Kind::Button, TC_OK, "OK", {342, 152, 54, 14}).flags(CF_DEFAULT);
}

// Opens the lookup for box `i` at its code; true when a row was chosen.
bool lookUp(int i) {
  using namespace share_capital;
  SicBox box = sicBox(i);
  // The box's code goes into a cleared buffer so the lookup opens positioned at it; request 4 asks
  // for a chosen row back.
  SI_CODE.clear();
  SIC.CODE = *box.code;
  GLOBALREQUEST = 4;
  SelectTradeClassification(box.series);
  // Any answer but 1 leaves the box unchanged. That covers closing without a choice, and also the
  // case where the lookup is held by another thread.
  if (GLOBALRESPONSE != 1) return false;
  *box.code = SIC.CODE;
  return true;
}

// A code findSicCode does not find in the box's series is blanked together with its description,
// so a box never keeps an unknown code beside an old text.
void refreshDescription(int i, std::string* descriptions) {
  using namespace share_capital;
  SicBox box = sicBox(i);
  std::string d;
  if (!findSicCode(box.series, box.code->view(), &d)) {
    *box.code = "";
    d.clear();
  }
  descriptions[i] = d;
}

}  // namespace

// Without Access it shows the restriction and answers 2. Otherwise it shows the eight boxes,
// chooses the first tab from the company type and today's date, and answers 1 only through OK.
void TradeClassifications(uint8_t viewOnly) {
  using namespace share_capital;
  uint32_t rights = askRights(kTradeAccessKey, kTradeRights);
  if (!(rights & 1)) {
    showAccessRestricted(kTradeAccessKey);
    GLOBALRESPONSE = 2;
    return;
  }
  rt::TableUse company(COMPANY), codes(SI_CODE);
  std::string descriptions[8];
  Window w("Trade Classifications", "TradeClassifications");
  declareTrade(w, descriptions);
  w.open();
  // Sets every box read-only and every lookup button disabled together. It returns the state so
  // the loop ignores box and button events while locked.
  auto lock = [&] {
    const bool locked = viewOnly == 1 || !(rights & 2);
    for (int i = 0; i < 8; ++i) {
      w.readOnly(TC_BOX + i, locked);
      w.enable(TC_LOOKUP + i, !locked);
    }
    return locked;
  };
  bool locked = lock();
  // NotApplicable hides both SIC tabs and shows the explanatory one; either SIC case hides that
  // tab instead.
  switch (share_capital::firstSicTab(COM.TYPECOMPANY.clip(), rt::today())) {
    case share_capital::SicTab::NotApplicable:
      w.hide(TC_TAB92);
      w.hide(TC_TAB2007);
      w.selectTab(TC_SHEET, TC_TABNA);
      break;
    case share_capital::SicTab::Sic92: w.hide(TC_TABNA); w.selectTab(TC_SHEET, TC_TAB92); break;
    case share_capital::SicTab::Sic2007: w.hide(TC_TABNA); w.selectTab(TC_SHEET, TC_TAB2007); break;
  }
  // Fills the descriptions before the first display.
  share_capital::validateSicCodes(descriptions);
  w.display();
  GLOBALRESPONSE = 2;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Rights are read again when the window regains focus, so a change made through the set-access
    // key applies without reopening.
    if (e.code == rt::EVENT_GAINFOCUS) {
      rights = askRights(kTradeAccessKey, kTradeRights);
      locked = lock();
    } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
      rt::ds_SetAccess(kTradeAccessKey, kTradeRights);
    } else if (e.code == rt::EVENT_ACCEPTED && e.control >= TC_BOX && e.control < TC_BOX + 8 && !locked) {
      const int i = e.control - TC_BOX;
      SicBox box = sicBox(i);
      // A blank box is accepted as it is. A code not found in its series opens the lookup; if
      // nothing is chosen, focus goes back to the box and its description is left untouched.
      if (!box.code->blank() && !share_capital::findSicCode(box.series, box.code->view())) {
        if (!lookUp(i)) {
          w.select(e.control);
          continue;
        }
      }
      refreshDescription(i, descriptions);
    } else if (e.code == rt::EVENT_ACCEPTED && e.control >= TC_LOOKUP && e.control < TC_LOOKUP + 8 && !locked) {
      const int i = e.control - TC_LOOKUP;
      // The description is refreshed whether or not a row was chosen, which also blanks a box
      // whose code is unknown.
      lookUp(i);
      refreshDescription(i, descriptions);
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == TC_OK) {
      GLOBALRESPONSE = 1;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
    // Redisplays after every event, including ones no branch handled.
    w.display();
  }
  share_capital::validateSicCodes();
}

namespace {
// The first thread parameter is a decimal string giving the series or viewOnly value; atoi gives 0
// for text that is not a number.
ProcedureRegistration lookupRegistration(proc::SelectTradeClassification, [](const rt::ThreadParameters& p) {
  SelectTradeClassification(uint8_t(std::atoi(p.p1.c_str())));
});
ProcedureRegistration tradeRegistration(proc::TradeClassifications, [](const rt::ThreadParameters& p) {
  TradeClassifications(uint8_t(std::atoi(p.p1.c_str())));
});
}  // namespace

}  // namespace tq
