/*
 * Declares the layout of the forms browser window: a sheet with tabs for standard forms, user
 * forms and edit mode, plus search, counters and filter checks below the sheet. Controls are bound
 * to fields of BrowseFormsState through rows, choices and use, so the window reads and writes that
 * state directly. declareBrowseForms places the sheet first and then fills each tab. The edit tab
 * is always declared but hidden unless editMode is set.
 */
#include "forms/browse_forms_controls.h"

#include "forms/browse_forms_state.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::forms {

namespace {

using namespace rt::ui;

constexpr const char* kListTip =
    "To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.";

// Builds one list column. iconOnly columns show an icon rather than heading text, and the tip is
// the hover text for that column.
Column col(std::string heading, int width, std::string tip, bool iconOnly = false) {
  Column c;
  c.heading = std::move(heading);
  c.width = width;
  c.tip = std::move(tip);
  c.iconOnly = iconOnly;
  return c;
}

void declareStandardTab(Window& w, BrowseFormsState& s) {
  w.add(Kind::Tab, BF_TAB_STANDARD, "Standard Forms").parent(BF_SHEET);
  auto& list = w.add(Kind::List, BF_STD_LIST, "", {8, 24, 560, 200}).parent(BF_TAB_STANDARD);
  // The list has ten columns, each with a fixed width. The icon files are listed once for the
  // whole list, not per column.
  list.column(col("", 13, "Local copy of form", true))
      .column(col("", 13, "Download or URL", true))
      .column(col("Form No.", 71, "Form number"))
      .column(col("", 13, "Favourite indicator", true))
      .column(col("Description", 235, "Description of the form"))
      .column(col("Type", 80, "Type of form"))
      .column(col("Category", 80, "Category of form"))
      .column(col("Downloaded on", 57, "Date the form was last downloaded"))
      .column(col("File Size", 36, "File size of last downloaded copy of form"))
      .column(col("", 1, ""))
      .icons({"~F_Globe.ico", "~F_disk.ico", "~F_star.ico", "~f_dl.ico"})
      .pageLoaded()
      .rows(s.standard.rows)
      .tip(kListTip)
      .alertKey(KEY_MOUSERIGHT)
      .alertKey(KEY_APPS)
      .anchor(ANCHOR_GROW);
  // Every character key alerts the standard list, so typing can find records as the list tip says.
  // The user list registers no character keys here.
  for (int key : characterKeys()) list.alertKey(key);
  w.add(Kind::Button, BF_FAVOURITE, "Add favourite", {8, 230, 70, 14}).parent(BF_TAB_STANDARD);
  // CF_DEFAULT makes Download / Open the default button on this tab.
  w.add(Kind::Button, BF_STD_DOWNLOAD, "&Download / Open", {82, 230, 70, 14}).parent(BF_TAB_STANDARD).flags(CF_DEFAULT);
  w.add(Kind::Button, BF_STD_LOCAL, "Open &Local Copy", {156, 230, 70, 14}).parent(BF_TAB_STANDARD);
  w.add(Kind::Button, BF_PROGRAM_UPDATE, "Check for program update", {230, 230, 90, 14}).parent(BF_TAB_STANDARD);
  w.add(Kind::Button, BF_DATA_UPDATE, "Check for updates", {324, 230, 70, 14}).parent(BF_TAB_STANDARD);
  w.add(Kind::Prompt, BF_TYPE_PROMPT, "Select Type", {8, 250, 60, 10}).parent(BF_TAB_STANDARD);
  // The type filter draws its choices from s.typeQ and writes the chosen value into s.filter.type.
  // The All button beside it is a separate control.
  w.add(Kind::DropList, BF_TYPE, "", {70, 250, 120, 12})
      .parent(BF_TAB_STANDARD)
      .tip("Limit list of standard forms to selected Type")
      .choices(s.typeQ)
      .use(s.filter.type);
  w.add(Kind::Button, BF_TYPE_ALL, "All", {194, 250, 24, 12}).parent(BF_TAB_STANDARD).tip("Show ALL Types");
  w.add(Kind::Prompt, BF_CATEGORY_PROMPT, "Select Category", {224, 250, 60, 10}).parent(BF_TAB_STANDARD);
  w.add(Kind::DropList, BF_CATEGORY, "", {286, 250, 120, 12})
      .parent(BF_TAB_STANDARD)
      .tip("Limit list of standard forms to selected Category")
      .choices(s.categoryQ)
      .use(s.filter.category);
  w.add(Kind::Button, BF_CATEGORY_ALL, "All", {410, 250, 24, 12}).parent(BF_TAB_STANDARD).tip("Show ALL Categories");
  w.add(Kind::Button, BF_EMAIL, "Email", {398, 230, 40, 14}).parent(BF_TAB_STANDARD);
  w.add(Kind::Button, BF_OVERRIDE, "Overide URL", {442, 230, 56, 14}).parent(BF_TAB_STANDARD);
  w.add(Kind::Button, BF_STD_DOWNLOAD_ALL, "Download all", {502, 230, 60, 14}).parent(BF_TAB_STANDARD);
  // The side panel is anchored top and right, so it keeps its place beside the list as the list
  // grows with the window.
  w.add(Kind::Image, BF_STD_PANEL, "", {574, 24, 116, 240}).parent(BF_TAB_STANDARD).anchor(ANCHOR_TOP | ANCHOR_RIGHT);
}

void declareUserTab(Window& w, BrowseFormsState& s) {
  w.add(Kind::Tab, BF_TAB_USER, "User Forms").parent(BF_SHEET);
  auto& list = w.add(Kind::List, BF_USER_LIST, "", {8, 24, 560, 200}).parent(BF_TAB_USER);
  // The user list has eight columns, with different headings and widths from the standard list.
  // Its four icons differ from the standard list's in the third file.
  list.column(col("", 13, "Local copy", true))
      .column(col("", 13, "Download, file on hard disk or URL", true))
      .column(col("Form/Ref.", 57, "Form number or reference"))
      .column(col("Description", 205, "Description"))
      .column(col("Category", 93, "Category"))
      .column(col("Local File Date", 57, "Date downloaded to local copy"))
      .column(col("File Size", 36, "Local copy file size"))
      .column(col("", 1, ""))
      .icons({"~F_Globe.ico", "~F_disk.ico", "~F_dsk.ico", "~f_dl.ico"})
      .pageLoaded()
      .rows(s.user.rows)
      .tip(kListTip)
      .alertKey(KEY_INSERT)
      .alertKey(KEY_DELETE)
      .alertKey(KEY_CTRL | KEY_ENTER)
      .alertKey(KEY_MOUSERIGHT)
      .alertKey(KEY_APPS)
      .anchor(ANCHOR_GROW);
  // The user tab adds New, Edit and Delete buttons, matching the Insert, Delete and Ctrl+Enter
  // alert keys on its list.
  w.add(Kind::Button, BF_USER_DOWNLOAD, "&Download / Open", {8, 230, 70, 14}).parent(BF_TAB_USER);
  w.add(Kind::Button, BF_USER_NEW, "New", {82, 230, 40, 14}).parent(BF_TAB_USER);
  w.add(Kind::Button, BF_USER_EDIT, "Edit", {126, 230, 40, 14}).parent(BF_TAB_USER);
  w.add(Kind::Button, BF_USER_DELETE, "Delete", {170, 230, 40, 14}).parent(BF_TAB_USER);
  w.add(Kind::Button, BF_USER_LOCAL, "Open Local Copy", {214, 230, 70, 14}).parent(BF_TAB_USER);
  w.add(Kind::Button, BF_USER_DOWNLOAD_ALL, "Download all", {288, 230, 60, 14}).parent(BF_TAB_USER);
  w.add(Kind::Prompt, BF_USER_CATEGORY_PROMPT, "Select User Category", {8, 250, 80, 10}).parent(BF_TAB_USER);
  // The user category filter uses s.userCategoryQ for choices and s.filter.userCategory for the
  // value, separate from the standard tab's filters.
  w.add(Kind::DropList, BF_USER_CATEGORY, "", {90, 250, 120, 12})
      .parent(BF_TAB_USER)
      .tip("Limit list of user forms to selected Category")
      .choices(s.userCategoryQ)
      .use(s.filter.userCategory);
  w.add(Kind::Button, BF_USER_CATEGORY_ALL, "All", {214, 250, 24, 12}).parent(BF_TAB_USER).tip("Show ALL Categories");
  w.add(Kind::Image, BF_USER_PANEL, "", {574, 24, 116, 240}).parent(BF_TAB_USER).anchor(ANCHOR_TOP | ANCHOR_RIGHT);
}

// The edit tab holds only four buttons stacked down the left edge, 18 units apart.
void declareEditTab(Window& w) {
  w.add(Kind::Tab, BF_TAB_EDIT, "Edit Mode").parent(BF_SHEET);
  w.add(Kind::Button, BF_EDIT_CATEGORIES, "Edit Categories", {8, 24, 70, 14}).parent(BF_TAB_EDIT);
  w.add(Kind::Button, BF_EXPORT, "Export Data", {8, 42, 70, 14}).parent(BF_TAB_EDIT);
  w.add(Kind::Button, BF_BROWSE_FOLDER, "Browse Folder", {8, 60, 70, 14}).parent(BF_TAB_EDIT);
  w.add(Kind::Button, BF_EDIT_TYPES, "Edit Types", {8, 78, 70, 14}).parent(BF_TAB_EDIT);
}

// None of these controls is parented to the sheet, so they stay visible whichever tab is selected.
void declareBelowSheet(Window& w, BrowseFormsState& s) {
  w.add(Kind::Button, BF_EXIT, "Exit", {640, 300, 50, 14}).tip("Exit the software");
  w.add(Kind::String, BF_ENTRIES, "Entries:", {8, 280, 40, 10});
  w.add(Kind::Prompt, BF_SEARCH_PROMPT, "Search for:", {8, 300, 40, 10});
  // The search entry is bound to s.search and limited by its picture.
  w.add(Kind::Entry, BF_SEARCH_TEXT, "", {50, 300, 120, 11})
      .picture("@s50")
      .tip("Enter text to search for and then click the \"Search\" button")
      .use(s.search);
  w.add(Kind::Button, BF_SEARCH, "Search", {174, 300, 40, 12}).tip("Search");
  w.add(Kind::Button, BF_CLEAR, "Clear", {218, 300, 40, 12})
      .tip("Clear the search text and update displayed list of forms");
  w.add(Kind::Group, BF_FORMS_GROUP, "Forms", {270, 276, 120, 36});
  w.add(Kind::Prompt, BF_STANDARD_PROMPT, "Standard", {274, 286, 40, 10});
  // The standard and user counts are display-only strings bound to s.recordsStd and s.recordsUser.
  w.add(Kind::String, BF_RECORDS_STD, "", {320, 286, 60, 10})
      .picture("@n14")
      .tip("Number of Standard forms in the database")
      .use(s.recordsStd);
  w.add(Kind::Prompt, BF_USER_PROMPT, "User", {274, 298, 40, 10});
  w.add(Kind::String, BF_RECORDS_USER, "", {320, 298, 60, 10})
      .picture("@n-14")
      .tip("Number of User forms in the database")
      .use(s.recordsUser);
  // The three standard insert, change and delete buttons are declared hidden. They still exist as
  // ids but are not shown.
  w.add(Kind::Button, BF_STD_INSERT, "Insert", {400, 280, 36, 14}).flags(CF_HIDDEN);
  w.add(Kind::Button, BF_STD_CHANGE, "Change", {440, 280, 36, 14}).flags(CF_HIDDEN);
  w.add(Kind::Button, BF_STD_DELETE, "Delete", {480, 280, 36, 14}).flags(CF_HIDDEN);
  // The three checks bind straight to their booleans in the state, one each for favourites only,
  // local copies only and working off-line.
  w.add(Kind::Check, BF_FAVOURITES_ONLY, "Show favourites only", {400, 300, 90, 10})
      .tip("Tick to limit list of standard forms to \"Favourites\" only")
      .use(s.favouritesOnly);
  w.add(Kind::Check, BF_LOCAL_ONLY, "Show local copies only", {400, 312, 90, 10})
      .tip("Show only entries with local copies")
      .use(s.localOnly);
  w.add(Kind::Check, BF_OFFLINE, "Work Off-line", {400, 324, 90, 10}).use(s.offline);
}

}  // namespace

void declareBrowseForms(Window& w, BrowseFormsState& s) {
  // Fixes a resizable, centred 700 by 340 window with a system menu, an icon and a 100 timer
  // interval.
  w.at({0, 0, 700, 340}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED).timer(100).icon("F_doc2.ico");
  w.add(Kind::Sheet, BF_SHEET, "", {4, 4, 692, 270}).anchor(ANCHOR_GROW);
  declareStandardTab(w, s);
  declareUserTab(w, s);
  declareEditTab(w);
  declareBelowSheet(w, s);
  // The edit tab is declared in every case and only hidden, so its controls exist even when edit
  // mode is off.
  if (!s.editMode) w.control(BF_TAB_EDIT).flags(CF_HIDDEN);
}

}  // namespace tq::forms
