// The two lists of the list of instructions: their views over ECORPATION
// (formations) and ALIAS_ECORPATION (search orders), pages, headers,
// counts and locators.
#include <climits>

#include "dictionary/tables/formation/ecorpation.h"
#include "formations/company_list_state.h"
#include "formations/ecorp_globals.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/table.h"
#include "runtime/ui/window.h"

namespace tq::ecorp::list {

namespace {

using common::PagedView;
using common::SortValue;
using rt::ui::Cell;
using rt::ui::Row;

constexpr rt::ui::Colour kBand = 16644084;  // hex 00FDF7F4
constexpr rt::ui::Colour kHiddenName = 255;  // red

// Parses typed text as a decimal and narrows it to int32. The BY_INSTRUCTED locator uses it for
// the date key, and the reference locators use it for ID.
int32_t number(const std::string& text) { return int32_t(rt::Decimal::fromText(text).toInt64()); }

// Puts a locator's later text fields at their lowest or highest.
std::string edge(bool high) { return high ? std::string(200, '\x7f') : std::string(); }

// Builds a row from the ECORPATION record currently in the EFO buffer. The seven cells follow the
// seven declared columns in order.
Row formationRow() {
  Row r;
  Cell ca06, status, quick, name, date, ref, ours;
  ca06.icon = EFO.POSTOCT09 == 1 ? ICON_CA06 : ICON_NONE;
  status.icon = statusIcon(EFO.HOLDFLAG, EFO.SUBMITTED);
  quick.icon = EFO.QUICKFLAG == 1 ? ICON_QUICK : ICON_NONE;
  name.text = proposedName(EFO.COMPANYNAME.view(), EFO.LIMITED.view());
  // Hidden records only reach the list when the check box admits them, and their names are drawn
  // in kHiddenName.
  if (EFO.HIDEFLAG == 1) name.fg = kHiddenName;
  // A zero date leaves the cell blank instead of formatting it.
  date.text = EFO.SUBMITTED ? rt::format(EFO.SUBMITTED, "@d06") : "";
  // The reference takes the firm's account number, not a record field, joined to the record's ID.
  // It is blank when ID is 0 or less.
  ref.text = formationReference(FIRMVALUES.account.view(), EFO.ID);
  ours.text = EFO.T1.clip();
  r.cells = {ca06, status, quick, name, date, ref, ours};
  return r;
}

// Builds a search row from the A_EFO alias buffer, in the order of the three search columns.
Row searchRow() {
  Row r;
  Cell description, date, ours;
  description.text = A_EFO.COMPANYNAME.clip();
  date.text = A_EFO.SUBMITTED ? rt::format(A_EFO.SUBMITTED, "@d06") : "";
  ours.text = A_EFO.T1.clip();
  r.cells = {description, date, ours};
  return r;
}

// Pushes the pager's visible rows into the list. Rows at indices 1, 3, 5 and so on get the kBand
// background. The scroll bar shows once the loaded rows fill the visible lines. The highlight is
// zero-based, hence the +1 for the list. With a thumb table, progress is the entry plus one,
// capped at 100: entry 0 gives 0, 42 gives 43, and 150 gives 100. pager.select() runs even when
// there is no window.
void show(rt::ui::Window* w, int control, common::PagedList<>& pager, rt::ui::ListRows& rows) {
  auto shown = pager.shownRows();
  for (size_t i = 1; i < shown.size(); i += 2)
    for (auto& c : shown[i].cells) c.bg = kBand;
  rows.replace(std::move(shown));
  if (w) {
    w->showScrollBar(control, int(pager.rows().size()) >= pager.lines());
    w->selectRow(control, pager.highlight() + 1);
    if (pager.hasThumbTable()) {
      int entry = pager.thumbEntry();
      w->setProgress(control, entry <= 0 ? 0 : std::min(entry + 1, 100));
    }
  }
  pager.select();
}

// Falls back to 12 lines when there is no window or it reports no visible lines.
int lines(ListState& s, int control) {
  int n = s.w ? s.w->visibleLines(control) : 0;
  return n > 0 ? n : 12;
}

}  // namespace

// Rebuilds the formations view for the current order. The qualifies lambda captures the state by
// reference and reads includeHidden on every check, so a new tick takes effect at the next load.
void setFormationsView(ListState& s) {
  PagedView v;
  v.table = &ECORPATION;
  v.qualifies = [&s] { return inFormationsList(EFO.HIDEFLAG, EFO.TYPEINSTRUCTION, s.texts.includeHidden != 0); };
  v.build = formationRow;
  switch (s.formationOrder) {
    case BY_NAME:
      v.key = ECORPATION_RECORD::NAMEKEY;
      v.sortField = [] { return SortValue(rt::upper(EFO.COMPANYNAME.clip())); };
      // Each locator clears the record buffer and then seeds the key fields from the typed text.
      // The fields it does not set stay at their cleared values.
      v.primeLocator = [](const std::string& text, bool) {
        ECORPATION.clear();
        EFO.COMPANYNAME = text;
      };
      // Only the name order uses a thumb table; loadFormations builds or drops it to match.
      v.thumbTable = true;
      break;
    case BY_INSTRUCTED:
      v.key = ECORPATION_RECORD::SUBMITTEDKEY;
      v.sortField = [] { return SortValue(int64_t(EFO.SUBMITTED)); };
      // The typed number goes into SUBMITTED, and COMPANYNAME is set to edge(high). This places
      // the start of the search before or after every name on that date, depending on which end is
      // wanted.
      v.primeLocator = [](const std::string& text, bool high) {
        ECORPATION.clear();
        EFO.SUBMITTED = number(text);
        EFO.COMPANYNAME = edge(high);
      };
      break;
    case BY_REF:
      v.key = ECORPATION_RECORD::IDKEY;
      v.sortField = [] { return SortValue(int64_t(EFO.ID)); };
      v.primeLocator = [](const std::string& text, bool) {
        ECORPATION.clear();
        EFO.ID = number(text);
      };
      break;
    // Covers BY_OURREF and any other order value.
    default:
      v.key = ECORPATION_RECORD::OURREFKEY;
      v.sortField = [] { return SortValue(rt::upper(EFO.T1.clip())); };
      v.primeLocator = [](const std::string& text, bool high) {
        ECORPATION.clear();
        EFO.T1 = text;
        EFO.COMPANYNAME = edge(high);
      };
      break;
  }
  // The line count is set after the view, from the list's current visible height, so a resize
  // followed by this call picks up the new size.
  s.formations.setView(std::move(v));
  s.formations.setLines(lines(s, FORMATIONS));
}

void setSearchesView(ListState& s) {
  PagedView v;
  v.table = &ALIAS_ECORPATION;
  // The search list reads through the alias table and its own buffer, so its paging does not
  // disturb the EFO record that the formations list uses.
  v.qualifies = [] { return inSearchList(A_EFO.TYPEINSTRUCTION); };
  v.build = searchRow;
  switch (s.searchOrder) {
    case BY_DESCRIPTION:
      v.key = ECORPATION_RECORD::NAMEKEY;
      v.sortField = [] { return SortValue(rt::upper(A_EFO.COMPANYNAME.clip())); };
      v.primeLocator = [](const std::string& text, bool) {
        ALIAS_ECORPATION.clear();
        A_EFO.COMPANYNAME = text;
      };
      break;
    case BY_DATE:
      v.key = ECORPATION_RECORD::IDKEY;
      v.sortField = [] { return SortValue(int64_t(A_EFO.ID)); };
      v.primeLocator = [](const std::string& text, bool) {
        ALIAS_ECORPATION.clear();
        A_EFO.ID = number(text);
      };
      break;
    default:
      v.key = ECORPATION_RECORD::OURREFKEY;
      v.sortField = [] { return SortValue(rt::upper(A_EFO.T1.clip())); };
      v.primeLocator = [](const std::string& text, bool high) {
        ALIAS_ECORPATION.clear();
        A_EFO.T1 = text;
        A_EFO.COMPANYNAME = edge(high);
      };
      break;
  }
  s.searches.setView(std::move(v));
  s.searches.setLines(lines(s, SEARCHES));
}

void showFormations(ListState& s) { show(s.w, FORMATIONS, s.formations, s.formationRows); }
void showSearches(ListState& s) { show(s.w, SEARCHES, s.searches, s.searchRows); }

void recount(ListState& s) {
  // Negative counts from the pager are shown as 0.
  s.texts.formationsCount = std::max(0L, s.formations.count());
  s.texts.searchesCount = std::max(0L, s.searches.count());
}

void loadFormations(ListState& s) {
  // Records the check-box state and copy counter being applied. refresh then reloads only when
  // either has changed since.
  s.appliedHidden = s.texts.includeHidden;
  s.appliedCopies = COPYCOUNTER.load();
  // The thumb table exists only for the name order, matching setFormationsView.
  if (s.formationOrder == BY_NAME) s.formations.buildThumbTable();
  else s.formations.dropThumbTable();
  s.formations.top();
  showFormations(s);
}

void loadSearches(ListState& s) {
  s.searches.top();
  showSearches(s);
}

// Rewrites only the sortable captions, columns 4 to 7 and 1 to 3. The current order's caption gets
// « when descending or » when ascending.
void showHeadings(ListState& s) {
  if (!s.w) return;
  for (int c = 4; c <= 7; ++c)
    s.w->setHeading(FORMATIONS, c,
                    headerText(formationHeading(c), formationOrderOfColumn(c) == s.formationOrder,
                               s.formations.descending()));
  for (int c = 1; c <= 3; ++c)
    s.w->setHeading(SEARCHES, c,
                    headerText(searchHeading(c), searchOrderOfColumn(c) == s.searchOrder, s.searches.descending()));
}

// Clicking the current column reverses its direction. Clicking another column switches the view
// and applies that order's starting direction: Instructed starts descending, the other formation
// orders and every search order ascending. For example, clicking column 5 while sorted by name
// gives BY_INSTRUCTED, descending, with the caption «Instructed. Any list id other than FORMATIONS
// is treated as the search list.
bool headerClicked(ListState& s, int list, int column) {
  if (list == FORMATIONS) {
    int order = formationOrderOfColumn(column);
    if (order < 0) return false;
    if (order == s.formationOrder) {
      s.formations.setDescending(!s.formations.descending());
    } else {
      s.formationOrder = order;
      setFormationsView(s);
      s.formations.setDescending(descendingWhenChosen(order));
    }
    // A locator built under the old order or direction would point at the wrong place, so it is
    // cleared before reloading from the top.
    s.formations.clearLocator();
    loadFormations(s);
  } else {
    int order = searchOrderOfColumn(column);
    if (order < 0) return false;
    if (order == s.searchOrder) {
      s.searches.setDescending(!s.searches.descending());
    } else {
      s.searchOrder = order;
      setSearchesView(s);
      s.searches.setDescending(false);
    }
    s.searches.clearLocator();
    loadSearches(s);
  }
  showHeadings(s);
  return true;
}

// Passes the key with the current clock time to the pager's locator. The list is redrawn only when
// typeKey reports that something moved.
void typed(ListState& s, int list, int key, const std::string& text) {
  common::PagedList<>& pager = list == FORMATIONS ? s.formations : s.searches;
  if (pager.typeKey(key, text, rt::clockNow())) {
    if (list == FORMATIONS) showFormations(s);
    else showSearches(s);
  }
}

void refresh(ListState& s) {
  // Only the formations list depends on the check box and copy counter, so the search list is left
  // as it is.
  if (s.texts.includeHidden != s.appliedHidden || COPYCOUNTER.load() != s.appliedCopies) {
    loadFormations(s);
    recount(s);
  }
  enableButtons(s);
  if (s.w) s.w->display();
}

void enableButtons(ListState& s) {
  if (!s.w) return;
  // Buttons follow the rows currently loaded in each pager, not the total counts.
  const bool formations = !s.formations.rows().empty(), searches = !s.searches.rows().empty();
  s.w->enable(EDIT_DETAILS, formations);
  s.w->enable(DELETE_FORMATION, formations);
  s.w->enable(VIEW_ENTRY, searches);
  s.w->enable(DELETE_SEARCH, searches);
}

}  // namespace tq::ecorp::list
