/*
 * Numbers the controls of the forms browse window from BF_SHEET as 1 upward in declaration order,
 * and declares the function that binds them to a BrowseFormsState; the other files pass these
 * numbers to the window and compare them with the controls of incoming events.
 */
#pragma once
// The controls of the forms browse window "Forms".
namespace rt::ui {
class Window;
}

namespace tq::forms {

struct BrowseFormsState;

// Each value is one more than the one before it, so inserting a name in the middle renumbers every
// later control.
enum BrowseFormsControl : int {
  BF_SHEET = 1,
  BF_TAB_STANDARD,
  BF_TAB_USER,
  BF_TAB_EDIT,
  BF_STD_LIST,
  BF_FAVOURITE,
  BF_STD_DOWNLOAD,
  BF_STD_LOCAL,
  BF_PROGRAM_UPDATE,
  BF_DATA_UPDATE,
  BF_TYPE_PROMPT,
  BF_TYPE,
  BF_TYPE_ALL,
  BF_CATEGORY_PROMPT,
  BF_CATEGORY,
  BF_CATEGORY_ALL,
  BF_EMAIL,
  BF_OVERRIDE,
  BF_STD_DOWNLOAD_ALL,
  BF_USER_LIST,
  BF_USER_DOWNLOAD,
  BF_USER_NEW,
  BF_USER_EDIT,
  BF_USER_DELETE,
  BF_USER_LOCAL,
  BF_USER_DOWNLOAD_ALL,
  BF_USER_CATEGORY_PROMPT,
  BF_USER_CATEGORY,
  BF_USER_CATEGORY_ALL,
  BF_EDIT_CATEGORIES,
  BF_EXPORT,
  BF_BROWSE_FOLDER,
  BF_EDIT_TYPES,
  BF_EXIT,
  BF_ENTRIES,
  BF_SEARCH_TEXT,
  BF_CLEAR,
  BF_FORMS_GROUP,
  BF_STANDARD_PROMPT,
  BF_USER_PROMPT,
  BF_RECORDS_STD,
  BF_RECORDS_USER,
  BF_STD_INSERT,
  BF_STD_CHANGE,
  BF_STD_DELETE,
  BF_SEARCH,
  BF_SEARCH_PROMPT,
  BF_FAVOURITES_ONLY,
  BF_LOCAL_ONLY,
  BF_OFFLINE,
  BF_STD_PANEL,
  BF_USER_PANEL,
};

// Declares every control, bound to the state's values.
void declareBrowseForms(rt::ui::Window& w, BrowseFormsState& s);

}  // namespace tq::forms
