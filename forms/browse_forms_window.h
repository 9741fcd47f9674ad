#pragma once
// BrowseForms_Standard: the forms catalogue's working window "Forms", its
// standard forms and user-defined forms on two tabs, one open at a time.
namespace tq::forms {

void BrowseForms_Standard();

// What the window opens that lives elsewhere; set by the program (null: nothing opens).
struct BrowseFormsCalls {
  void (*updateUserForm)() = nullptr;      // UpdateForms_User, request in GLOBALREQUEST
  void (*updateStandardForm)() = nullptr;  // UpdateForms_Standard
  void (*overrideWindow)() = nullptr;      // URL_OVERIDE on the favourites buffer
  void (*emailWindow)() = nullptr;         // Email_window
  void (*browseTypes)() = nullptr;
  void (*browseCategories)() = nullptr;
};
BrowseFormsCalls& browseFormsCalls();

}  // namespace tq::forms
