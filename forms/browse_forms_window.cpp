/*
 * Runs the forms browse window on its own thread. BrowseForms_Standard admits one instance, opens
 * the tables and the window, and loops on events until none remain. handle routes each event to
 * the lists, the three button groups, key presses, heading sorts, or focus and timer updates; most
 * paths end in reloadLists so lists and buttons follow the change. Record forms and other windows
 * are reached through the BrowseFormsCalls pointers, with GLOBALREQUEST and GLOBALRESPONSE
 * carrying the request and its answer.
 */
#include "forms/browse_forms_window.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/settings/forms_favourites.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_user.h"
#include "forms/browse_forms_controls.h"
#include "forms/browse_forms_state.h"
#include "forms/bulk_download.h"
#include "forms/data_update.h"
#include "forms/form_actions.h"
#include "forms/forms_globals.h"
#include "forms/forms_merge.h"
#include "forms/program_update.h"
#include "functions/net/desktop_services.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::forms {

namespace {

using rt::ui::Window;

// Skips pointers left null in BrowseFormsCalls.
void call(void (*fn)()) {
  if (fn) fn();
}

// The filter lists are built before the controls are bound, while s.window is still null so
// nothing is displayed. The window opens before controls are hidden and panels built, and the
// off-line flag is read before the automatic data check and the first reload.
void openWindow(BrowseFormsState& s, Window& w) {
  s.editMode = rt::commandSwitch("/editmode");
  s.standard.window = s.user.window = &w;
  s.standard.control = BF_STD_LIST;
  s.user.control = BF_USER_LIST;
  // The filter lists are the drop lists' choices from the start.
  buildFilterLists(s);
  buildUserCategories(s);
  s.window = &w;
  declareBrowseForms(w, s);
  w.open();
  // The edit tab and standard record buttons are hidden unless /editmode is on the command line.
  for (int id : {BF_TAB_EDIT, BF_STD_INSERT, BF_STD_CHANGE, BF_STD_DELETE}) w.hide(id, !s.editMode);
  buildPanels(s);
  // Any non-zero ini value means off-line, and a missing value reads as 0.
  GLO::OFFLINE = uint8_t(rt::getIniNumber("Status", "Offline", 0, "Forms.ini") != 0);
  s.offline = GLO::OFFLINE;
  if (!GLO::OFFLINE) AUTOCHECKFORDATAUPDATES();
  countTotals(s);
  reloadLists(s, true);
  w.select(BF_STD_LIST);
}

// The user list's record form for a request, then the list again around the record.
void userForm(BrowseFormsState& s, int request) {
  // Request 1 (new) needs no selection and starts from a cleared buffer; 2 and 3 return at once
  // without a highlighted user form.
  if (request != 1 && !selectUser(s)) return;
  if (request == 1) FORMS_USER.clear();
  GLOBALREQUEST = request;
  // The response starts at 2, so a form that never sets it counts as not accepted and skips the
  // locate.
  GLOBALRESPONSE = 2;
  call(browseFormsCalls().updateUserForm);
  countTotals(s);
  // After a non-delete request answered 1, the record is fetched by the ID in the buffer and the
  // list is positioned on it.
  if (GLOBALRESPONSE == 1 && request != 3 && FORMS_USER.get(USR.IDKEY) == rt::kNoError)
    s.user.locate(FORMS_USER.recordNumber());
  reloadLists(s);
}

// Uses the same request numbers as userForm, but the list is only reread, not positioned.
void standardForm(BrowseFormsState& s, int request) {
  if (request != 1 && !selectStandard(s)) return;
  if (request == 1) FORMS_STANDARD.clear();
  GLOBALREQUEST = request;
  GLOBALRESPONSE = 2;
  call(browseFormsCalls().updateStandardForm);
  countTotals(s);
  reloadLists(s);
}

void doubleClick(BrowseFormsState& s, bool standard) {
  if (standard ? !selectStandard(s) : !selectUser(s)) return;
  // Off-line, the highlighted entry goes to offlineOpen instead of being downloaded.
  if (GLO::OFFLINE) return offlineOpen(standard);
  if (standard) downloadOpenStandard();
  else downloadOpenUser();
}

void userPopup(BrowseFormsState& s) {
  const bool empty = s.user.empty();
  // With an empty list, Edit and Delete are prefixed with ~, and the checks below ignore those
  // items as well.
  const int item = rt::ui::popup(empty ? "New|~Edit|~Delete" : "New|Edit|Delete");
  if (item == 1) userForm(s, 1);
  else if (item == 2 && !empty) userForm(s, 2);
  else if (item == 3 && !empty) userForm(s, 3);
}

// On the user list, Insert, Delete, Ctrl+Enter and the right mouse or menu key act on records;
// other keys with text go to the pager's typeKey with the current time, and the list is redrawn
// only when that returns true.
void listKey(BrowseFormsState& s, const rt::Event& e) {
  const int key = int(e.param);
  if (e.control == BF_USER_LIST) {
    if (key == rt::ui::KEY_INSERT) return userForm(s, 1);
    if (key == rt::ui::KEY_DELETE && !s.user.empty()) return userForm(s, 3);
    if (key == (rt::ui::KEY_CTRL | rt::ui::KEY_ENTER) && !s.user.empty()) return userForm(s, 2);
    if (key == rt::ui::KEY_MOUSERIGHT || key == rt::ui::KEY_APPS) return userPopup(s);
  }
  common::WindowList& list = e.control == BF_STD_LIST ? s.standard : s.user;
  // A key without text stops here, and the buttons are not followed again.
  if (e.text.empty()) return;
  list.selectHighlighted();
  if (list.pager.typeKey(key, e.text, rt::clockNow())) list.show();
  followSelection(s);
}

// Both the typed text and the filter take the text, and both lists restart at the top.
void search(BrowseFormsState& s, std::string text) {
  s.search = text;
  s.filter.search = text;
  reloadLists(s, true);
}

// Buttons of the standard tab and below the sheet; true when taken.
bool standardButton(BrowseFormsState& s, int control) {
  switch (control) {
    case BF_FAVOURITE: if (selectStandard(s)) toggleFavourite(); break;
    case BF_STD_DOWNLOAD: if (selectStandard(s)) downloadOpenStandard(); break;
    case BF_STD_LOCAL: if (selectStandard(s)) openLocalStandard(); break;
    case BF_PROGRAM_UPDATE: CHECKFORPROGRAMUPDATES(); break;
    case BF_DATA_UPDATE:
      CHECKFORDATAUPDATES();
      buildFilterLists(s);
      countTotals(s);
      break;
    // Show-all types falls through, so the categories are rebuilt for all types and the category
    // filter is reset.
    case BF_TYPE_ALL: s.filter.type = kAllTypes; [[fallthrough]];
    case BF_TYPE: limitCategories(s); break;
    case BF_CATEGORY_ALL: s.filter.category = kAllCategories; break;
    case BF_CATEGORY: break;
    case BF_EMAIL: call(browseFormsCalls().emailWindow); break;
    case BF_OVERRIDE: if (selectStandard(s)) overrideAddress(browseFormsCalls().overrideWindow); break;
    case BF_STD_DOWNLOAD_ALL:
      GLO::SELECTEDTYPE = s.filter.type;
      GLO::SELECTEDCATEGORY = s.filter.category;
      DOWNLOADALLWINDOW();
      break;
    case BF_STD_INSERT: standardForm(s, 1); return true;
    case BF_STD_CHANGE: standardForm(s, 2); return true;
    case BF_STD_DELETE: standardForm(s, 3); return true;
    default: return false;
  }
  // Every taken button reloads here, except the record forms, which reload inside standardForm.
  reloadLists(s);
  return true;
}

bool userButton(BrowseFormsState& s, int control) {
  switch (control) {
    case BF_USER_DOWNLOAD: if (selectUser(s)) downloadOpenUser(); break;
    case BF_USER_LOCAL: if (selectUser(s)) openLocalUser(); break;
    case BF_USER_NEW: userForm(s, 1); return true;
    // Edit and delete on an empty list are taken but do nothing.
    case BF_USER_EDIT: if (!s.user.empty()) userForm(s, 2); return true;
    case BF_USER_DELETE: if (!s.user.empty()) userForm(s, 3); return true;
    case BF_USER_DOWNLOAD_ALL: DOWNLOADALLUSERWINDOW(); break;
    // Resetting the user category also rebuilds its choices from the current user forms.
    case BF_USER_CATEGORY_ALL:
      s.filter.userCategory = kAllUserCategories;
      buildUserCategories(s);
      break;
    case BF_USER_CATEGORY: break;
    default: return false;
  }
  reloadLists(s);
  return true;
}

bool otherButton(BrowseFormsState& s, int control) {
  switch (control) {
    case BF_EDIT_CATEGORIES: call(browseFormsCalls().browseCategories); break;
    case BF_EDIT_TYPES: call(browseFormsCalls().browseTypes); break;
    case BF_EXPORT: EXPORTDATA(); break;
    case BF_BROWSE_FOLDER: desktop::shellOpen(GLO::TEMPFOLDER.clip()); break;
    case BF_EXIT:
      // With a frame thread set, the close-down event goes to it; otherwise this window posts
      // itself a close.
      if (int frame = FRAME_THREAD.load()) rt::post(frame, rt::Event{rt::EVENT_CLOSEDOWN});
      else s.window->post(rt::EVENT_CLOSEWINDOW);
      break;
    case BF_CLEAR: search(s, ""); return true;
    case BF_SEARCH:
      search(s, s.search);
      // Focus returns to the list of the tab that is shown.
      s.window->select(s.window->selectedTab(BF_SHEET) == BF_TAB_USER ? BF_USER_LIST : BF_STD_LIST);
      return true;
    case BF_SEARCH_TEXT: return true;
    case BF_FAVOURITES_ONLY:
    case BF_LOCAL_ONLY: break;
    case BF_OFFLINE:
      // The switch is saved to Forms.ini, where openWindow reads it on the next open.
      GLO::OFFLINE = uint8_t(s.offline != 0);
      rt::putIni("Status", "Offline", s.offline ? "1" : "0", "Forms.ini");
      break;
    default: return false;
  }
  reloadLists(s);
  return true;
}

void handle(BrowseFormsState& s, const rt::Event& e) {
  Window& w = *s.window;
  // Events either list takes are not handled further; the buttons are then brought in line with
  // the selection.
  if (s.standard.take(e) || s.user.take(e)) return followSelection(s);
  switch (e.code) {
    case rt::EVENT_ACCEPTED:
      if (e.control == BF_STD_LIST || e.control == BF_USER_LIST) {
        // A positive param selects that row before the double click acts on it.
        if (e.param > 0) w.selectRow(e.control, int(e.param));
        return doubleClick(s, e.control == BF_STD_LIST);
      }
      if (!standardButton(s, e.control) && !userButton(s, e.control)) otherButton(s, e.control);
      return;
    case rt::EVENT_NEWSELECTION:
      if (e.control == BF_TYPE || e.control == BF_CATEGORY || e.control == BF_USER_CATEGORY)
        standardButton(s, e.control) || userButton(s, e.control);
      return;
    case rt::EVENT_ALERTKEY: return listKey(s, e);
    case rt::EVENT_HEADERPRESSED: return sortByHeading(s, e.control, int(e.param));
    case rt::EVENT_GAINFOCUS:
      // On focus, whether from a second launch or otherwise, the thread claim is set again, totals
      // are recounted and the lists reread.
      BROWSEFORMS_STANDARD_THREAD = rt::thisThread();
      w.showWindow(true);
      countTotals(s);
      return reloadLists(s);
    case rt::EVENT_SIZED: return reloadLists(s);
    case rt::EVENT_TIMER:
      // exchange(0) reads and clears the flag together, so each setting causes one recount.
      if (REFRESHTOTALFLAG.exchange(0)) countTotals(s);
      return;
    default: return;
  }
}

}  // namespace

// Created on first use and shared by every caller; entries left null are skipped by call.
BrowseFormsCalls& browseFormsCalls() {
  static BrowseFormsCalls calls;
  return calls;
}

void BrowseForms_Standard() {
  int running = 0;
  // The window is claimed for this thread only when no thread holds it. A call from another thread
  // sends the running one a gain-focus event, and a call from the same thread simply returns.
  if (!BROWSEFORMS_STANDARD_THREAD.compare_exchange_strong(running, rt::thisThread())) {
    if (running != rt::thisThread()) rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  // Clears the claim on every way out of the function, including a thrown exception.
  struct Release {
    ~Release() { BROWSEFORMS_STANDARD_THREAD = 0; }
  } release;
  // The three tables stay in use for the whole event loop.
  rt::TableUse favourites(FORMS_FAVOURITES), standard(FORMS_STANDARD), user(FORMS_USER);
  BrowseFormsState s;
  Window w("Forms", "BrowseForms_Standard");
  openWindow(s, w);
  for (;;) {
    rt::Event e = w.accept();
    // An EVENT_NONE from accept ends the loop.
    if (e.code == rt::EVENT_NONE) break;
    handle(s, e);
  }
  // GLOBALRESPONSE is left at 2 when the window closes.
  GLOBALRESPONSE = 2;
}

}  // namespace tq::forms
