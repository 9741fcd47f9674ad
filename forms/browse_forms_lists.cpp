// The two lists of the forms browse window: their views over FORMS_STANDARD
// (with each form's favourites row) and FORMS_USER, the filter lists and the
// totals.
#include <filesystem>

#include "dictionary/tables/settings/forms_favourites.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_user.h"
#include "forms/browse_forms_controls.h"
#include "forms/browse_forms_state.h"
#include "forms/form_actions.h"
#include "forms/forms_globals.h"
#include "functions/paths/file_dates.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::forms {

namespace {

using rt::ui::Cell;
using rt::ui::Colour;

// The favourites row of the form in the buffer; a blank one when it has none.
void joinFavourite() {
  // FOR.ID is read first and the favourites row is looked up by STANDARDFORMID; when the get
  // fails, the buffer is cleared again and only the ID is set, so a form without a row reads as
  // the cleared record carrying its ID.
  const int32_t id = FOR.ID;
  FORMS_FAVOURITES.clear();
  FAV.STANDARDFORMID = id;
  if (FORMS_FAVOURITES.get(FAV.STANDARDFORMSIDKEY) != rt::kNoError) {
    FORMS_FAVOURITES.clear();
    FAV.STANDARDFORMID = id;
  }
}

// What a list row shows of a form's local file: whether it exists, its date from fileDate, and its
// size text; the defaults stand when there is no file.
struct LocalCopy {
  bool exists = false;
  int32_t date = 0;
  std::string size;
};

// A missing file keeps exists false, date 0 and an empty size; if file_size fails, the error_code
// form throws nothing and only the size text stays empty.
LocalCopy localCopy(const std::string& path) {
  LocalCopy c;
  if (!hasLocalCopy(path)) return c;
  c.exists = true;
  c.date = fileDate(path);
  std::error_code ec;
  auto bytes = std::filesystem::file_size(path, ec);
  c.size = ec ? std::string() : localSizeText((long long)bytes);
  return c;
}

// The override colour, which wins over grey, goes to every cell's foreground and selected
// background; a grey row colours every cell except dateColumn and dateColumn + 1. Standard rows
// pass 7, so cells 7 and 8 keep their colour; a row that is neither is left untouched.
void colourRow(rt::ui::Row& r, bool override_, bool grey, size_t dateColumn) {
  for (size_t i = 0; i < r.cells.size(); ++i) {
    Cell& c = r.cells[i];
    if (override_) c.fg = c.selectedBg = kOverrideColour;
    else if (grey && i != dateColumn && i != dateColumn + 1) c.fg = c.selectedBg = kOfflineColour;
  }
}

// Builds a ten-cell row keyed by FOR.ID from the FOR and FAV buffers, so the form and its
// favourites row must already be loaded, as build does by calling joinFavourite; cell 9 is left
// empty.
rt::ui::Row standardRow() {
  const LocalCopy copy = localCopy(standardLocalPath(FOR.LOCALFILENAME.view()));
  const bool online = !GLO::OFFLINE;
  rt::ui::Row r;
  r.key = FOR.ID;
  r.cells.resize(10);
  r.cells[0].icon = copy.exists ? 2 : 0;
  // Off-line this icon is 0; on-line a blank local file name gives 1 and any other name gives 4.
  r.cells[1].icon = online ? (FOR.LOCALFILENAME.clip().empty() ? 1 : 4) : 0;
  r.cells[2].text = FOR.FORMNUMBER.clip();
  r.cells[3].icon = FAV.FAVOURITE == 1 ? 3 : 0;
  r.cells[4].text = FOR.DESCRIPTION.clip();
  r.cells[5].text = FOR.TYPE.clip();
  r.cells[6].text = FOR.CATEGORY.clip();
  r.cells[7].text = rt::format(int64_t(copy.date), "@d06b");
  r.cells[8].text = copy.size;
  // Any non-blank URL_OVERIDE marks the row as overridden; grey applies only off-line to a form
  // without a local copy.
  colourRow(r, !FAV.URL_OVERIDE.clip().empty(), !online && !copy.exists, 7);
  return r;
}

rt::ui::Row userRow() {
  const LocalCopy copy = localCopy(userLocalPath(USR.LOCALFILENAME.view()));
  const bool online = !GLO::OFFLINE;
  const std::string kind = USR.TYPEURL.clip();
  rt::ui::Row r;
  r.key = USR.ID;
  r.cells.resize(8);
  r.cells[0].icon = copy.exists ? 2 : 0;
  r.cells[1].icon = !online ? 0 : kind == "url" ? 1 : kind == "file" ? 3 : kind == "download" ? 4 : 0;
  r.cells[2].text = USR.FORMNUMBER.clip();
  r.cells[3].text = USR.DESCRIPTION.clip();
  r.cells[4].text = USR.CATEGORY.clip();
  r.cells[5].text = rt::format(int64_t(copy.date), "@d06b");
  r.cells[6].text = copy.size;
  colourRow(r, false, !online && !copy.exists, 5);
  return r;
}

// Maps heading columns to sort keys: 5 description, 6 type, 7 category, and 3 or anything else to
// form number; standardSortText and primeStandard use the same mapping, so all three must change
// together.
int standardKey(int column) {
  switch (column) {
    case 5: return FOR.DESCRIPTIONKEY;
    case 6: return FOR.TYPEKEY;
    case 7: return FOR.CATEGORYKEY;
    default: return FOR.FORMNUMBERKEY;
  }
}

std::string standardSortText(int column) {
  switch (column) {
    case 5: return FOR.DESCRIPTION.clip();
    case 6: return FOR.TYPE.clip();
    case 7: return FOR.CATEGORY.clip();
    default: return FOR.FORMNUMBER.clip();
  }
}

// Clears the buffer and puts the text into the sorted column's field for positioning. With high
// set, 150 characters 0x7F are appended, so the value sorts after entries that begin with the text
// and continue with lower characters.
void primeStandard(int column, const std::string& text, bool high) {
  FORMS_STANDARD.clear();
  std::string t = high ? text + std::string(150, '\x7F') : text;
  switch (column) {
    case 5: FOR.DESCRIPTION = t; break;
    case 6: FOR.TYPE = t; break;
    case 7: FOR.CATEGORY = t; break;
    default: FOR.FORMNUMBER = t; break;
  }
}

// Builds the paged view the standard list reads. The key follows the sort column, qualifies joins
// each record's favourites row before standardPasses, and build joins again before forming the
// row. The lambdas hold s by reference, so the view must not outlive the state.
common::PagedView standardView(BrowseFormsState& s) {
  common::PagedView v;
  v.table = &FORMS_STANDARD;
  const int column = s.stdSortColumn;
  v.key = standardKey(column);
  v.primeStart = [] { FORMS_STANDARD.clear(); };
  v.side = [] { return 0; };
  v.qualifies = [&s] {
    joinFavourite();
    // Because of the short-circuit, hasLocalCopy is called only when localOnly is set.
    return standardPasses(s.filter, FOR.TYPE.view(), FOR.CATEGORY.view(), FOR.DESCRIPTION.view(),
                          FOR.FORMNUMBER.view(), FAV.FAVOURITE,
                          !s.filter.localOnly || hasLocalCopy(standardLocalPath(FOR.LOCALFILENAME.view())));
  };
  v.build = [] {
    joinFavourite();
    return standardRow();
  };
  // The sort value is the uppercased text of the sorted column's field.
  v.sortField = [column] { return common::SortValue(rt::upper(standardSortText(column))); };
  v.primeLocator = [column](const std::string& text, bool high) { primeStandard(column, text, high); };
  v.thumbTable = true;
  return v;
}

int userKey(int column) {
  switch (column) {
    case 4: return USR.DESCRIPTIONKEY;
    case 5: return USR.CATEGORYKEY;
    default: return USR.IDKEY;  // "Form/Ref." shows the forms in the order they were made
  }
}

common::PagedView userView(BrowseFormsState& s) {
  common::PagedView v;
  v.table = &FORMS_USER;
  const int column = s.userSortColumn;
  v.key = userKey(column);
  v.primeStart = [] { FORMS_USER.clear(); };
  v.side = [] { return 0; };
  v.qualifies = [&s] {
    return userPasses(s.filter, USR.CATEGORY.view(), USR.DESCRIPTION.view(), USR.FORMNUMBER.view(),
                      !s.filter.localOnly || hasLocalCopy(userLocalPath(USR.LOCALFILENAME.view())));
  };
  v.build = [] { return userRow(); };
  // Only the description and category orders get a sort field, a locator primer and stepLocator;
  // the ID order sets none of the three.
  if (column == 4 || column == 5) {
    v.sortField = [column] {
      return common::SortValue(rt::upper(column == 4 ? USR.DESCRIPTION.clip() : USR.CATEGORY.clip()));
    };
    v.primeLocator = [column](const std::string& text, bool high) {
      FORMS_USER.clear();
      std::string t = high ? text + std::string(150, '\x7F') : text;
      if (column == 4) USR.DESCRIPTION = t;
      else USR.CATEGORY = t;
    };
    v.stepLocator = true;
  }
  return v;
}

// Each list's sorted heading gets « when reversed and » otherwise; unsorted standard headings get
// a trailing space, unsorted user headings nothing. For example, standard sorted on 6 and reversed
// shows "Type«" and "Form No. ".
void setHeadings(BrowseFormsState& s) {
  struct H {
    int list, column;
    const char* text;
    bool standard;
  };
  static const H headings[] = {{BF_STD_LIST, 3, "Form No.", true},  {BF_STD_LIST, 5, "Description", true},
                               {BF_STD_LIST, 6, "Type", true},      {BF_STD_LIST, 7, "Category", true},
                               {BF_USER_LIST, 3, "Form/Ref.", false}, {BF_USER_LIST, 4, "Description", false},
                               {BF_USER_LIST, 5, "Category", false}};
  for (const H& h : headings) {
    const int sorted = h.standard ? s.stdSortColumn : s.userSortColumn;
    const bool reversed = h.standard ? s.stdReversed : s.userReversed;
    std::string text = h.text;
    if (h.column == sorted) text += reversed ? "«" : "»";
    else if (h.standard) text += " ";
    s.window->setHeading(h.list, h.column, text);
  }
}

}  // namespace

// Reads every standard form, calling set and then next until an error, to collect types and
// categories; filterList makes each list distinct and sorted with its show-all entry. If set
// fails, both lists hold only show-all. The window is updated only when attached, since openWindow
// calls this before setting s.window.
void buildFilterLists(BrowseFormsState& s) {
  std::vector<std::string> types, categories;
  if (FORMS_STANDARD.set() == rt::kNoError)
    while (FORMS_STANDARD.next() == rt::kNoError) {
      types.push_back(FOR.TYPE.clip());
      categories.push_back(FOR.CATEGORY.clip());
    }
  s.typeQ = filterList(types, kAllTypes);
  s.categoryQ = filterList(categories, kAllCategories);
  if (s.window) {
    s.window->setChoices(BF_TYPE, s.typeQ);
    s.window->setChoices(BF_CATEGORY, s.categoryQ);
    s.window->display();
  }
}

// Rebuilds the category choices from the forms of the chosen type, or from all forms under
// show-all types, and resets the category filter to show-all so it never names a category missing
// from the new choices.
void limitCategories(BrowseFormsState& s) {
  std::vector<std::string> categories;
  if (FORMS_STANDARD.set() == rt::kNoError)
    while (FORMS_STANDARD.next() == rt::kNoError)
      if (s.filter.type == kAllTypes || FOR.TYPE.clip() == rt::clip(s.filter.type))
        categories.push_back(FOR.CATEGORY.clip());
  s.categoryQ = filterList(categories, kAllCategories);
  s.filter.category = kAllCategories;
  if (s.window) {
    s.window->setChoices(BF_CATEGORY, s.categoryQ);
    s.window->display();
  }
}

void buildUserCategories(BrowseFormsState& s) {
  std::vector<std::string> categories;
  if (FORMS_USER.set() == rt::kNoError)
    while (FORMS_USER.next() == rt::kNoError) categories.push_back(USR.CATEGORY.clip());
  // Unlike the standard lists, the user categories keep a blank entry as a choice.
  s.userCategoryQ = filterList(categories, kAllUserCategories, true);
  if (s.window) {
    s.window->setChoices(BF_USER_CATEGORY, s.userCategoryQ);
    s.window->display();
  }
}

// A negative records() result counts as 0.
void countTotals(BrowseFormsState& s) {
  s.recordsStd = std::max(0, FORMS_STANDARD.records());
  s.recordsUser = std::max(0, FORMS_USER.records());
}

// Copies the two check-box ints into the filter and installs fresh views, since their keys depend
// on the sort columns. Both lists then restart at the top or are reread in place, and the headings
// and buttons are updated. followSelection dereferences s.window, so the window must be set before
// this runs.
void reloadLists(BrowseFormsState& s, bool fromTop) {
  s.filter.favouritesOnly = s.favouritesOnly != 0;
  s.filter.localOnly = s.localOnly != 0;
  s.standard.setView(standardView(s));
  s.standard.pager.setDescending(s.stdReversed);
  s.user.setView(userView(s));
  s.user.pager.setDescending(s.userReversed);
  if (fromTop) {
    s.standard.top();
    s.user.top();
  } else {
    s.standard.reload();
    s.user.reload();
  }
  setHeadings(s);
  followSelection(s);
}

// After the list loads the highlighted form, its favourites row is joined so FAV matches it.
bool selectStandard(BrowseFormsState& s) {
  if (!s.standard.selectHighlighted()) return false;
  joinFavourite();
  return true;
}

bool selectUser(BrowseFormsState& s) { return s.user.selectHighlighted(); }

// Loads both highlighted records in turn, leaving FOR, FAV and USR holding them. Local-copy
// buttons need a selection and an existing file, edit and delete need a user selection, and the
// download and data-update buttons need on-line. The favourite text takes 0 with no standard
// selection, and panels refresh only once INITED.
void followSelection(BrowseFormsState& s) {
  rt::ui::Window& w = *s.window;
  const bool online = !GLO::OFFLINE;
  const bool std = selectStandard(s);
  w.setText(BF_FAVOURITE, favouriteButtonText(std ? FAV.FAVOURITE : 0));
  w.enable(BF_STD_LOCAL, std && hasLocalCopy(standardLocalPath(FOR.LOCALFILENAME.view())));
  const bool user = selectUser(s);
  w.enable(BF_USER_LOCAL, user && hasLocalCopy(userLocalPath(USR.LOCALFILENAME.view())));
  w.enable(BF_USER_EDIT, user);
  w.enable(BF_USER_DELETE, user);
  for (int id : {BF_STD_DOWNLOAD, BF_USER_DOWNLOAD, BF_STD_DOWNLOAD_ALL, BF_USER_DOWNLOAD_ALL, BF_DATA_UPDATE})
    w.enable(id, online);
  if (s.standardPanel.INITED) s.standardPanel.REFRESH();
  if (s.userPanel.INITED) s.userPanel.REFRESH();
}

// Only standard columns 3, 5, 6 and 7 and user columns 3, 4 and 5 sort; any list other than
// BF_STD_LIST counts as the user list. Clicking the sorted heading flips the direction, while a
// new column starts ascending: sorted on 5 ascending, clicking 5 gives descending, then 6 gives
// type ascending.
void sortByHeading(BrowseFormsState& s, int list, int column) {
  const bool standard = list == BF_STD_LIST;
  static const int stdColumns[] = {3, 5, 6, 7};
  static const int userColumns[] = {3, 4, 5};
  bool sortable = false;
  if (standard) {
    for (int c : stdColumns) sortable |= c == column;
  } else {
    for (int c : userColumns) sortable |= c == column;
  }
  if (!sortable) return;
  int& sorted = standard ? s.stdSortColumn : s.userSortColumn;
  bool& reversed = standard ? s.stdReversed : s.userReversed;
  if (sorted == column) reversed = !reversed;
  else {
    sorted = column;
    reversed = false;
  }
  reloadLists(s, true);
}

}  // namespace tq::forms
