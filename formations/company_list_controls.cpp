/*
 * Declares the layout of the list-of-instructions window: a top strip with the hidden-records
 * check box, firm name, custom-articles text, helpline and Exit; a task panel down the left; and a
 * sheet holding two tabs. Each tab has a paged list, a read-only entry count and its own buttons.
 * declareWindow sets the window frame, runs declareTop, adds the sheet, and then declares both
 * tabs, which name the sheet as their parent. The check box and both counts are bound to fields of
 * the ListTexts passed in, and the two top strings show two more of its fields. The heading arrays
 * are also exposed through formationHeading and searchHeading, so the views can rebuild header
 * text from the opening captions.
 */
#include "formations/company_list_controls.h"

#include "dictionary/globals/glo.h"
#include "formations/agent_settings.h"
#include "formations/company_list_rules.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::ecorp::list {

namespace {

using rt::ui::Align;
using rt::ui::Column;
using rt::ui::Kind;
using rt::ui::Window;

// Indexed by column minus one. The three icon columns have empty captions, so "Proposed Name" is
// column 4 and the last caption is column 7.
constexpr const char* kFormationHeadings[] = {"", "", "", "Proposed Name", "Instructed", "E-F Ref.",
                                              "Our Ref./ Contact"};
// Captions of the three search-order columns, also indexed by column minus one.
constexpr const char* kSearchHeadings[] = {"Description / E-S Ref.", "Date", "Our Ref. / Contact"};

// Builds one list column from a caption, width and tooltip. Columns are fixed-width unless
// resizable is passed as true.
Column column(const char* heading, int width, std::string tip, bool resizable = false) {
  Column c;
  c.heading = heading;
  c.width = width;
  c.tip = std::move(tip);
  c.resizable = resizable;
  return c;
}

// Adds the controls that sit outside the sheet. The bottom anchors keep the check box, helpline
// and Exit on the window's lower edge when it is resized.
void declareTop(Window& w, ListTexts& t) {
  using rt::ui::bind;
  // The bound includeHidden field is what refresh compares with the value last applied. A change
  // made with this box therefore reloads the formations list on the next refresh.
  bind(w.add(Kind::Check, INCLHIDDEN, "Show Formations marked as Hidden", {130, 286, 150, 10})
           .tip("Tick box to include companies marked as \"Hidden\"")
           .anchor(rt::ui::ANCHOR_LEFT | rt::ui::ANCHOR_BOTTOM),
       t.includeHidden);
  w.add(Kind::String, FIRMNAME, "", {130, 4, 250, 10}).use(t.firmName);
  w.add(Kind::String, CUSTOMARTICLES, "", {390, 4, 160, 10}).use(t.customArticles).anchor(rt::ui::ANCHOR_RIGHT);
  w.add(Kind::Button, EXIT, "Exit", {510, 284, 45, 14}).anchor(rt::ui::ANCHOR_RIGHT | rt::ui::ANCHOR_BOTTOM);
  w.add(Kind::String, HELPLINE, "Helpline: " + agentHelpline(), {290, 286, 140, 10})
      .anchor(rt::ui::ANCHOR_LEFT | rt::ui::ANCHOR_BOTTOM);
  // Like SEARCH_CH below, this button has a zero-size rectangle. The task panel adds tasks for
  // both ids and takes their tooltips from these buttons.
  w.add(Kind::Button, TEST_EMAIL, "Test Communication with your Email", {0, 0, 0, 0})
      .tip("Click here to place a \"test\" email message in your \"Outbox\"\r\nin order to check that the software "
           "is communicating properly\r\nwith your email software.\r\n\r\nTHIS WILL NOT SEND ANY INSTRUCTIONS TO "
           "BRACKWATER");
  w.add(Kind::Button, SEARCH_CH, "Search Companies House", {0, 0, 0, 0})
      .tip("Live search of the Companies House Database on the Internet");
  // Pressed only through the task panel: declared with no size, since the
  // panel copies a hidden button's visibility onto its task.
  w.add(Kind::Button, SPARE_BUTTON, "", {0, 0, 0, 0});
  // The panel control that buildTaskPanel initialises by this id. Its left, top and bottom anchors
  // let it stretch vertically with the window.
  w.add(Kind::Panel, TASKPANEL, "", {2, 2, 120, 296}).anchor(rt::ui::ANCHOR_LEFT | rt::ui::ANCHOR_TOP | rt::ui::ANCHOR_BOTTOM);
}

// Fills the formations tab: the list with seven columns, the entry count, and five buttons along
// its foot.
void declareFormations(Window& w, ListTexts& t) {
  w.add(Kind::Tab, TAB_FORMATIONS, "eCorpations").parent(SHEET);
  // The six icons are supplied in kIcons order, which is the order the Icon values set by
  // formationRow refer to.
  auto& l = w.add(Kind::List, FORMATIONS, "", {132, 34, 420, 210})
                .parent(TAB_FORMATIONS)
                .pageLoaded()
                .icons({kIcons[0], kIcons[1], kIcons[2], kIcons[3], kIcons[4], kIcons[5]})
                .lineHeight(GLO::LISTBOXLINEHEIGHT)
                .anchor(rt::ui::ANCHOR_GROW)
                .tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start "
                     "typing.");
  // Three narrow icon columns come first, matching the empty first three captions. Only columns 4
  // to 7 map to sort orders.
  l.column(column("", 12, "Formed under Companies Act 2006"));
  l.column(column("", 12, "Instructed"));
  l.column(column("", 12, "Quick"));
  l.column(column(kFormationHeadings[3], 142, "Proposed name", true));
  // The date column centres its caption and right-aligns the formatted dates beneath it.
  Column instructed = column(kFormationHeadings[4], 43, "Date submitted");
  instructed.headingAlign = Align::Centre;
  instructed.align = Align::Right;
  l.column(instructed);
  l.column(column(kFormationHeadings[5], 50, "eCorpation Reference", true));
  l.column(column(kFormationHeadings[6], 100, "Our ref./contact", true));
  // Every character key, plus the editing and menu keys listed next, raises an alert event. The
  // window loop passes these alerts to listKey, which drives the locator and the list commands.
  // Ctrl+Enter is registered as a single combined code.
  for (int key : rt::ui::characterKeys()) l.alertKey(key);
  for (int key : std::initializer_list<int>{rt::ui::KEY_INSERT, rt::ui::KEY_DELETE, rt::ui::KEY_BACKSPACE, rt::ui::KEY_SPACE, rt::ui::KEY_ENTER | rt::ui::KEY_CTRL,
                  rt::ui::KEY_MOUSERIGHT, rt::ui::KEY_APPS})
    l.alertKey(key);
  w.add(Kind::Prompt, FORMATIONS_COUNT_PROMPT, "Entries:", {132, 250, 30, 10}).parent(TAB_FORMATIONS);
  // Read-only count entry. It shows formationsCount, which recount sets from the pager and clamps
  // at zero.
  rt::ui::bind(w.add(Kind::Entry, FORMATIONS_COUNT, "", {164, 250, 40, 10}).parent(TAB_FORMATIONS).flags(rt::ui::CF_READONLY),
               t.formationsCount);
  w.add(Kind::Button, COPY_ENTRY, "Copy Entry", {250, 248, 55, 14}).parent(TAB_FORMATIONS).tip("Copy Highlighted Entry");
  w.add(Kind::Button, NEW_FORMATION, "New Formation", {310, 248, 55, 14}).parent(TAB_FORMATIONS);
  // enableButtons turns Edit Details and Delete Entry on only while the formations list has loaded
  // rows.
  w.add(Kind::Button, EDIT_DETAILS, "Edit Details", {370, 248, 55, 14}).parent(TAB_FORMATIONS);
  w.add(Kind::Button, DELETE_FORMATION, "Delete Entry", {430, 248, 55, 14}).parent(TAB_FORMATIONS);
  w.add(Kind::Button, PRINT_DETAILS, "Print Details", {490, 248, 55, 14}).parent(TAB_FORMATIONS);
}

// The searches tab is created hidden. The task panel's hidden header carries a task that selects
// it.
void declareSearches(Window& w, ListTexts& t) {
  w.add(Kind::Tab, TAB_SEARCHES, "Quarlowes").parent(SHEET).flags(rt::ui::CF_HIDDEN);
  auto& l = w.add(Kind::List, SEARCHES, "", {132, 34, 420, 210}).parent(TAB_SEARCHES).pageLoaded().anchor(
      rt::ui::ANCHOR_GROW);
  l.column(column(kSearchHeadings[0], 168, "", true));
  Column date = column(kSearchHeadings[1], 43, "");
  date.align = Align::Right;
  l.column(date);
  l.column(column(kSearchHeadings[2], 800, "", true));
  // The same alert keys as the formations list, so typing and commands work alike on both tabs.
  for (int key : rt::ui::characterKeys()) l.alertKey(key);
  for (int key : std::initializer_list<int>{rt::ui::KEY_INSERT, rt::ui::KEY_DELETE, rt::ui::KEY_BACKSPACE, rt::ui::KEY_SPACE, rt::ui::KEY_ENTER | rt::ui::KEY_CTRL,
                  rt::ui::KEY_MOUSERIGHT, rt::ui::KEY_APPS})
    l.alertKey(key);
  w.add(Kind::Prompt, SEARCHES_COUNT_PROMPT, "Entries:", {132, 250, 30, 10}).parent(TAB_SEARCHES);
  rt::ui::bind(w.add(Kind::Entry, SEARCHES_COUNT, "", {164, 250, 40, 10}).parent(TAB_SEARCHES).flags(rt::ui::CF_READONLY),
               t.searchesCount);
  // enableButtons enables View Entry and Delete Entry only while the search list has rows.
  w.add(Kind::Button, NEW_SEARCH, "New Search", {370, 248, 55, 14}).parent(TAB_SEARCHES);
  w.add(Kind::Button, VIEW_ENTRY, "View Entry", {430, 248, 55, 14}).parent(TAB_SEARCHES);
  w.add(Kind::Button, DELETE_SEARCH, "Delete Entry", {490, 248, 55, 14}).parent(TAB_SEARCHES);
}

}  // namespace

// Returns "" for any column outside 1 to 7 rather than indexing past the array. For example,
// column 4 gives "Proposed Name", while columns 0 and 8 give "".
const char* formationHeading(int column) { return column >= 1 && column <= 7 ? kFormationHeadings[column - 1] : ""; }
// Same guard for the three search columns: 1 gives "Description / E-S Ref.", and 4 gives "".
const char* searchHeading(int column) { return column >= 1 && column <= 3 ? kSearchHeadings[column - 1] : ""; }

void declareWindow(Window& w, ListTexts& t) {
  // A resizable MDI child window 560 by 302. The anchors above decide how controls move when it is
  // sized, and each resize reloads both lists.
  w.at({0, 0, 560, 302}).flags(rt::ui::WF_MDI_CHILD | rt::ui::WF_SYSTEM_MENU | rt::ui::WF_RESIZABLE);
  declareTop(w, t);
  // The sheet is added before the two tab declarations, which name SHEET as their parent.
  w.add(Kind::Sheet, SHEET, "", {128, 18, 428, 262}).anchor(rt::ui::ANCHOR_GROW);
  declareFormations(w, t);
  declareSearches(w, t);
}

}  // namespace tq::ecorp::list
