// The buttons, keys and pop-up menus of the list of instructions.
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "formations/company_list_state.h"
#include "formations/copy_company.h"
#include "formations/ecorp_globals.h"
#include "formations/firm_account_window.h"
#include "formations/firm_setup.h"
#include "formations/frame_window.h"
#include "formations/update_search_window.h"
#include "functions/net/desktop_services.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/storage/table.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::ecorp::list {

namespace {

// Reads the highlighted record of a list again, so that the form's write
// notices a change made meanwhile by another station.
bool rereadHighlighted(common::PagedList<>& pager, rt::Table& table) {
  // With no highlighted row, nothing is reread and no form opens.
  if (!pager.select()) return false;
  const int64_t position = table.recordNumber();
  // A record number of 0 means no record is positioned. Rereading by number loads the stored
  // record as it is now.
  return position != 0 && table.getRecordNumber(position) == rt::kNoError;
}

// Puts the list back after a form. If the form answered GLOBALRESPONSE 1 to request 3, the
// highlighted row is dropped. If it answered 1 to another request, the list moves to the record
// the form left. Otherwise the list reloads.
void afterForm(ListState& s, bool formations, int request) {
  common::PagedList<>& pager = formations ? s.formations : s.searches;
  rt::Table& table = formations ? static_cast<rt::Table&>(ECORPATION) : static_cast<rt::Table&>(ALIAS_ECORPATION);
  // The position is read before the folder is switched back to the list's start folder.
  const int64_t position = table.recordNumber();
  rt::setCurrentFolder(s.startFolder);
  if (GLOBALRESPONSE == 1 && request == 3) {
    pager.removeHighlighted();
    pager.reload();
  } else if (GLOBALRESPONSE == 1 && position != 0) {
    pager.locate(position);
  } else {
    pager.reload();
  }
  if (formations) showFormations(s);
  else showSearches(s);
  recount(s);
  // Only the formations list has its locators cleared.
  if (formations) s.formations.clearLocators();
  refresh(s);
}

void callForm(ListState& s, bool formations, int request) {
  rt::Table& table = formations ? static_cast<rt::Table&>(ECORPATION) : static_cast<rt::Table&>(ALIAS_ECORPATION);
  common::PagedList<>& pager = formations ? s.formations : s.searches;
  // Request 1 (new) starts from a cleared record. Requests 2 (edit or view) and 3 (delete) first
  // reread the highlighted record and give up if that fails.
  if (request == 1) table.clear();
  else if (!rereadHighlighted(pager, table)) return;
  // Both globals are reset so that afterForm sees only this form's answer.
  VCRREQUEST = 0;
  GLOBALRESPONSE = 0;
  if (formations) {
    // Editing a formation whose POSTOCT09 is 0 goes to updatecompany_old, which is not given
    // GLOBALREQUEST.
    if (request == 2 && EFO.POSTOCT09 == 0) {
      callProcedure(proc::updatecompany_old);
    } else {
      GLOBALREQUEST = request;
      callProcedure(proc::updatecompany);
    }
  } else {
    GLOBALREQUEST = request;
    UpdateSearch();
  }
  afterForm(s, formations, request);
}

// Gives an empty name when no formation row is highlighted.
std::string highlightedName(ListState& s) {
  return s.formations.select() ? EFO.COMPANYNAME.clip() : std::string();
}

void exitProgram(ListState& s) {
  const int frame = FRAME_THREAD.load();
  // Sends the close-down event to the frame thread when FRAME_THREAD is set and the post succeeds;
  // otherwise this window closes itself.
  if (frame == 0 || !rt::post(frame, rt::Event{kCloseDownEvent})) s.w->post(rt::EVENT_CLOSEWINDOW);
}

void popup(ListState& s, int list) {
  // On an empty list, the second menu text is used, which marks the row entries with "~". Choices
  // 1 to 3 post the matching command to the window; any other answer does nothing.
  const bool rows = list == FORMATIONS ? !s.formations.rows().empty() : !s.searches.rows().empty();
  if (list == FORMATIONS) {
    switch (rt::ui::popup(rows ? "New Formation|Edit Details|Delete Entry|-|~&Select"
                               : "New Formation|~Edit Details|~Delete Entry|-|~&Select")) {
      case 1: s.w->post(rt::EVENT_ACCEPTED, NEW_FORMATION); break;
      case 2: s.w->post(rt::EVENT_ACCEPTED, EDIT_DETAILS); break;
      case 3: s.w->post(rt::EVENT_ACCEPTED, DELETE_FORMATION); break;
      default: break;
    }
  } else {
    switch (rt::ui::popup(rows ? "New Search|View Entry|Delete Entry" : "New Search|~View Entry|~Delete Entry")) {
      case 1: s.w->post(rt::EVENT_ACCEPTED, NEW_SEARCH); break;
      case 2: s.w->post(rt::EVENT_ACCEPTED, VIEW_ENTRY); break;
      case 3: s.w->post(rt::EVENT_ACCEPTED, DELETE_SEARCH); break;
      default: break;
    }
  }
}

}  // namespace

// Requests 1, 2 and 3 are new, edit or view, and delete. Edit, view and delete are ignored while
// their list is empty.
void command(ListState& s, int control) {
  switch (control) {
    case NEW_FORMATION: callForm(s, true, 1); break;
    case EDIT_DETAILS: if (!s.formations.rows().empty()) callForm(s, true, 2); break;
    case DELETE_FORMATION: if (!s.formations.rows().empty()) callForm(s, true, 3); break;
    case COPY_ENTRY:
      CopyCompany(highlightedName(s));
      refresh(s);
      break;
    case PRINT_DETAILS:
      coname = highlightedName(s);
      startProcedure(proc::InstructionReport, {}, {}, {}, 25000);
      refresh(s);
      break;
    case NEW_SEARCH: callForm(s, false, 1); break;
    case VIEW_ENTRY: if (!s.searches.rows().empty()) callForm(s, false, 2); break;
    case DELETE_SEARCH: if (!s.searches.rows().empty()) callForm(s, false, 3); break;
    case TEST_EMAIL: sendTestEmail(rt::today()); break;
    case SEARCH_CH:
      // The registrar address is opened only when safeWebLink accepts it.
      if (safeWebLink(COHOUSEURL.clip())) desktop::shellOpen(COHOUSEURL.clip());
      break;
    case EXIT: exitProgram(s); break;
    case INCLHIDDEN: refresh(s); break;
    default: break;
  }
}

void listKey(ListState& s, int list, int key, const std::string& text) {
  const bool formations = list == FORMATIONS;
  const bool rows = formations ? !s.formations.rows().empty() : !s.searches.rows().empty();
  switch (key) {
    case rt::ui::KEY_MOUSERIGHT:
    case rt::ui::KEY_APPS: popup(s, list); return;
    case rt::ui::KEY_INSERT: s.w->post(rt::EVENT_ACCEPTED, formations ? NEW_FORMATION : NEW_SEARCH); return;
    default: break;
  }
  // Right-click, Apps and Insert work on an empty list. Delete, Ctrl+Enter and typed keys need at
  // least one row.
  if (!rows) return;
  switch (key) {
    case rt::ui::KEY_DELETE: s.w->post(rt::EVENT_ACCEPTED, formations ? DELETE_FORMATION : DELETE_SEARCH); return;
    case rt::ui::KEY_ENTER | rt::ui::KEY_CTRL:
      s.w->post(rt::EVENT_ACCEPTED, formations ? EDIT_DETAILS : VIEW_ENTRY);
      return;
    // Any other key goes to typed along with its text.
    default: typed(s, list, key, text);
  }
}

}  // namespace tq::ecorp::list
