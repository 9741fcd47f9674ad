// UpdateShareTypes: opening (rights, the reserved row of an insert, the
// delete without a window), the event loop, Save, Cancel and the ending
// steps (the Form 42 fields of the class's movements after a change of its
// type of securities).
#include "main/share_capital/share_class_window.h"

#include <mutex>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/messages/REQUIREDFIELDSMESSAGE.h"
#include "main/common/form_rights.h"
#include "main/common/record_compare.h"
#include "main/common/record_toolbar.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/share_capital/share_class_controls.h"
#include "main/share_capital/share_class_rules.h"
#include "main/share_capital/share_class_state.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/toolbar.h"

namespace tq {

namespace share_capital {

namespace {

// sameClass is the test for unsaved changes everywhere in this file: save, cancel and the
// statement tab all compare SHA with f.copy.
TQ_DEFINE_SAME_RECORD(sameClass, SHARETYPES_RECORD, TQ_SHARETYPES_FIELDS)

constexpr const char* kShareClassAccessKey = "Update Share Types";
// Bit 1 of the granted rights is access, checked in UpdateShareTypes, and bit 2 is save; without
// bit 2 the form runs in view mode.
constexpr const char* kShareClassRights = "Access|Save";

// The values of the last save attempted by any share class form of the process.
std::mutex shareClassDittoLock;
// One record for the whole process, so every access goes through the lock.
SHARETYPES_RECORD shareClassDittoRecord{};

void keepDitto() {
  std::lock_guard lock(shareClassDittoLock);
  // completeSave calls this before it writes, so a save that then fails still becomes the ditto
  // source.
  shareClassDittoRecord = SHA;
}

SHARETYPES_RECORD shareClassDitto() {
  std::lock_guard lock(shareClassDittoLock);
  // Returns a copy, so the caller reads the fields without holding the lock.
  return shareClassDittoRecord;
}

// The delete request: two questions, then the class with its dividends,
// waivers and movements in one transaction.
void deleteClass(ShareClassForm& f) {
  // No window opens for a delete. The first message only warns, and the confirmation decides. A
  // failed delete is retried while the user answers Yes, and f.response becomes 1 only when
  // RIDelete_ShareTypes returns 0.
  rt::message(kDeleteWarning, "WARNING!", rt::Icon::Exclamation);
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  RISnap_ShareTypes();
  for (;;) {
    if (RIDelete_ShareTypes() == 0) {
      f.response = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

// Primes and adds the new class under the highest identifier plus 1: three
// tries, then "Auto Increment Error" whose Retry tries three more.
bool reserveNewClass() {
  // These primed values are set once. Each attempt copies them, because reading the last row
  // overwrites SHA.
  SHA.FORM42RESTRICTED = "Unrestricted";
  SHA.COMPANYID = COM.COMPANYID;
  SHA.ROUNDINGPLACES = 6;
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      SHARETYPES_RECORD primed = SHA;
      // setEnd then previous reads the row with the highest identifier. kRecordNotAvailable means
      // an empty file, so the new class gets 1, and any other error ends the insert. For example,
      // if the highest is 7, the add uses 8; if that add fails, the next attempt reads the end
      // again.
      int rc = SHARETYPES.setEnd(SHA.SHARETYOEIDKEY);
      if (rc == 0) rc = SHARETYPES.previous();
      int32_t next = 1;
      if (rc == 0) {
        next = SHA.SHARETYPEID + 1;
      } else if (rc != rt::kRecordNotAvailable) {
        SHA = primed;
        RISAVEERROR(SHARETYPES);
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "ShareTypes");
        return false;
      }
      SHA = primed;
      SHA.SHARETYPEID = next;
      if (SHARETYPES.add() == 0) return true;
    }
    // Retry starts a fresh run of three attempts; any other answer gives up.
    if (rt::message("Attempts to automatically number this record have failed.  Error: " +
                        SHARETYPES.errorText() + ".",
                    "Auto Increment Error", rt::Icon::Exclamation, rt::BUTTON_RETRY | rt::BUTTON_CANCEL,
                    rt::BUTTON_CANCEL) != rt::BUTTON_RETRY)
      return false;
  }
}

// The reserved row of an insert that ends without Save goes again.
void removeReserved(int32_t id) {
  // SHA is kept because the get overwrites the record buffer, and it is restored after the delete.
  SHARETYPES_RECORD keep = SHA;
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0) SHARETYPES.deleteRecord();
  SHA = keep;
}

// Every currency is read in code order. With none on file, any stored code is dropped.
void loadCurrencies(ShareClassForm& f) {
  f.currencies.clear();
  CURRENCY.set(CUR.CODEKEY);
  while (CURRENCY.next() == 0) f.currencies.emplace_back(CUR.CODE.clip(), CUR.DESCRIPTION.clip());
  if (f.currencies.empty()) SHA.S_2 = "";
  std::vector<std::string> codes;
  // Each choice is the code, two spaces and the description. acceptCurrency cuts at the first
  // blank, so "EUR  Euro" stores "EUR".
  for (const auto& [code, description] : f.currencies) codes.push_back(code + "  " + description);
  f.w.setChoices(SC_CURRENCY, codes);
}

void describeCurrency(ShareClassForm& f) {
  f.currencyDescription.clear();
  // The code in S_2 is clipped before it is compared, and a code not in the list leaves the
  // description blank.
  for (const auto& [code, description] : f.currencies)
    if (code == SHA.S_2.clip()) f.currencyDescription = description;
}

// The currency box accepted: a code of the list (or the code in front of a
// chosen entry) is stored; a blank box stands for pounds sterling; anything
// else keeps the focus there.
bool acceptCurrency(ShareClassForm& f) {
  // Leading blanks are trimmed and the text is cut at its first blank, so " EUR  Euro" becomes
  // "EUR". An unknown code puts the focus back on the box and returns false, which stops save.
  std::string typed = rt::clip(rt::trimLeft(SHA.S_2.view()));
  if (std::size_t blank = typed.find(' '); blank != std::string::npos) typed.resize(blank);
  if (typed.empty()) {
    SHA.S_2 = "";
    return true;
  }
  for (const auto& [code, description] : f.currencies)
    if (!typed.empty() && code == typed) {
      SHA.S_2 = code;
      return true;
    }
  f.w.select(SC_CURRENCY);
  return false;
}

// In view mode the text entries become read-only, and the choice controls and Save are disabled.
// The title follows inForce: 1 gives "New Share Type", 2 gives "Amending Share Type Details", and
// anything else gives "View Record".
void applyMode(ShareClassForm& f) {
  const bool view = f.view();
  for (int id : {SC_DESCRIPTION, SC_COMMENT, SC_AUTHORISED, SC_NOMINAL, SC_DENOMINATION, SC_ASAT})
    f.w.readOnly(id, view);
  for (int id : {SC_CURRENCY, SC_TYPE, SC_FORM42, SC_SAVE}) f.w.enable(id, !view);
  f.w.enable(SC_IMPORT, !view && (f.rights & 2));
  f.w.setTitle(shareClassTitle(f.inForce));
  enableCapitalControls(f);
}

// The write of Save; true when the form may close.
bool completeSave(ShareClassForm& f) {
  keepDitto();
  if (f.request == 1) {
    // An insert's row was already added by reserveNewClass, so put rewrites it. A duplicate key
    // gets its own message.
    if (SHARETYPES.put() == 0) return true;
    RISAVEERROR(SHARETYPES);
    if (SHARETYPES.errorCode() == rt::kDuplicateKey)
      rt::message("This record cannot be added, as it would create a duplicate entry in the file", "Creates Duplicate",
                  rt::Icon::Exclamation);
    else
      rt::message("An error was experienced during the update of record.  Error: " + SHARETYPES.errorText() + ".",
                  "Record Insert Error", rt::Icon::Exclamation);
    f.w.select(SC_DESCRIPTION);
    return false;
  }
  // An unchanged record closes without any write.
  if (sameClass(SHA, f.copy)) return true;
  for (;;) {
    // A result of 0 closes the form, and 2 redisplays it and keeps it open. Any other result asks
    // whether to retry: Yes loops, No posts a close with param 1 that skips the cancel question
    // while f.response stays 2, and any other answer stays in the form.
    unsigned char r = RIUpdate_ShareTypes(1);
    if (r == 0) return true;
    if (r == 2) {
      f.w.display();
      f.w.select(SC_DESCRIPTION);
      return false;
    }
    unsigned b = STANDARDWARNING(WARN_RETRY_CHANGE);
    if (b == rt::BUTTON_YES) continue;
    if (b == rt::BUTTON_NO) f.w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    f.w.select(SC_DESCRIPTION);
    return false;
  }
}

// The checks run in order: Form 42 type, nominal warning, currency, description. The nominal
// warning only informs. On success f.response becomes 1, and the close is posted with param 1 so
// closeAsked lets it through.
void save(ShareClassForm& f) {
  if (f.view()) return;
  if (SHA.FORM42TYPEOFSECURITIES.blank()) {
    rt::message(kForm42Missing);
    f.w.select(SC_FORM42);
    return;
  }
  if (nominalValueMissing(SHA.S_1.view(), SHA.DESCRIPTION.view()))
    rt::message(kNominalZero, "Nominal Value per share", rt::Icon::Exclamation);
  if (!acceptCurrency(f)) return;
  if (SHA.DESCRIPTION.blank()) {
    REQUIREDFIELDSMESSAGE();
    f.w.select(SC_DESCRIPTION);
    return;
  }
  if (completeSave(f)) {
    f.response = 1;
    f.w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
  }
}

// Closing without a completed save asks when something was changed.
void closeAsked(ShareClassForm& f, const rt::Event& e) {
  // A close posted with param 1 is the form's own and passes. Any other close is held with
  // keepOpen and posted again with param 1 once it is allowed.
  if (e.code == rt::EVENT_CLOSEWINDOW && e.param == 1) return;
  f.w.keepOpen();
  // The question is asked only for an insert or change outside view mode when SHA differs from
  // f.copy; any answer but Yes keeps the form open.
  if ((f.request == 1 || f.request == 2) && !f.view() && !sameClass(SHA, f.copy) &&
      rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                  rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
    f.w.select(SC_DESCRIPTION);
    return;
  }
  f.w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
}

// Choosing the statement tab with unsaved changes offers to save them at once.
void statementTabChosen(ShareClassForm& f) {
  if (f.view() || sameClass(SHA, f.copy)) return;
  if (rt::message("Do you want to save changes now?", "Record not Saved", rt::Icon::Information,
                  rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) != rt::BUTTON_YES)
    return;
  // This writes with put, not RIUpdate_ShareTypes. On success f.copy is refreshed, so later change
  // tests count from here, and the statement is worked out again.
  if (SHARETYPES.put() != 0) {
    RISAVEERROR(SHARETYPES);
    STANDARDWARNING(WARN_UPDATE_ERROR, "ShareTypes");
    return;
  }
  f.copy = SHA;
  workOutCapital(f);
}

void useDitto(ShareClassForm& f, int control) {
  if (f.view()) return;
  // Only the field behind the control that raised the key is copied from the last save attempted.
  // The class boxes on the capital and transactions tabs also recall the description, and any
  // other control returns without a redisplay.
  const SHARETYPES_RECORD d = shareClassDitto();
  switch (control) {
    case SC_DESCRIPTION: case SC_CAPITAL_CLASS: case SC_TX_CLASS: SHA.DESCRIPTION = d.DESCRIPTION; break;
    case SC_COMMENT: SHA.COMMENT = d.COMMENT; break;
    case SC_AUTHORISED: SHA.AUTHORISED_CAPITAL = d.AUTHORISED_CAPITAL; break;
    case SC_NOMINAL: SHA.S_1 = d.S_1; break;
    case SC_DENOMINATION: SHA.DENOMINATION = d.DENOMINATION; break;
    case SC_CURRENCY: SHA.S_2 = d.S_2; break;
    case SC_TYPE: case SC_TYPE_ORDINARY: case SC_TYPE_PREFERENCE: case SC_TYPE_OTHER: SHA.TYPE = d.TYPE; break;
    case SC_FORM42: SHA.FORM42TYPEOFSECURITIES = d.FORM42TYPEOFSECURITIES; break;
    case SC_ROUNDING: SHA.ROUNDINGPLACES = d.ROUNDINGPLACES; break;
    case SC_RIGHTS: SHA.RIGHTS = d.RIGHTS; break;
    case SC_VOTING: SHA.VOTINGRIGHTS = d.VOTINGRIGHTS; break;
    default: return;
  }
  f.w.display();
}

// The frame's record toolbar: its moving buttons move the statement list's
// selection while it has the focus, elsewhere they save as Save would and go
// to another class of the list that opened the form (a form that stays open
// drops the move); the ditto button recalls a field.
void setToolbar(ShareClassForm& f) {
  using namespace rt::ui;
  // The move buttons act on the statement list. The ditto button is enabled only outside view
  // mode.
  setToolbarTarget(f.w, SC_STATEMENT);
  enableToolbar(f.w, {TOOLBAR_TOP, TOOLBAR_PAGEUP, TOOLBAR_UP, TOOLBAR_DOWN, TOOLBAR_PAGEDOWN, TOOLBAR_BOTTOM});
  enableToolbar(f.w, {TOOLBAR_HISTORY}, !f.view());
}

bool toolbarPressed(ShareClassForm& f, const rt::Event& e) {
  // The toolbar, the ditto button and the statement's scrolling come first. A record move is taken
  // only when the opening list offered moves; otherwise the press goes to the common toolbar
  // handling.
  if (rt::ui::forwardToolbarButton(f.w, e) || common::takeDittoButton(f.w, e, rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3) ||
      common::scrollShownRows(f.w, e, SC_STATEMENT, int(f.statement.size())))
    return true;
  if (!f.movesOffered || !common::takeRecordMove(f.w, e)) return common::toolbarPress(f.w, e);
  if (f.view()) f.w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
  else save(f);
  // When the save did not finish, VCRREQUEST is cleared, so the form stays open and the move is
  // dropped.
  if (f.response != 1 && !f.view()) VCRREQUEST = 0;
  return true;
}

void handle(ShareClassForm& f, const rt::Event& e) {
  if (toolbarPressed(f, e)) return;
  if (e.code == rt::EVENT_GAINFOCUS) {
    // Rights are asked again each time the form regains focus. Losing the save right switches to
    // view mode, and nothing sets inForce back while the form is open.
    f.rights = askRights(kShareClassAccessKey, kShareClassRights);
    if (!(f.rights & 2)) f.inForce = 6;
    applyMode(f);
    loadTransactions(f);
  } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
    rt::ds_SetAccess(kShareClassAccessKey, kShareClassRights);
  } else if (e.code == rt::EVENT_ALERTKEY && e.param == (rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3)) {
    useDitto(f, e.control);
  } else if (e.code == rt::EVENT_ALERTKEY && e.control == SC_TRANSACTIONS) {
    transactionKey(f, int(e.param), e.text);
  } else if (transactionListEvent(f, e)) {
  } else if (e.code == rt::EVENT_NEWSELECTION && e.control == SC_SHEET) {
    if (f.w.selectedTab(SC_SHEET) == SC_TAB_CAPITAL) statementTabChosen(f);
  } else if (e.code == rt::EVENT_ACCEPTED && e.control == SC_CURRENCY) {
    acceptCurrency(f);
  } else if (e.code == rt::EVENT_ACCEPTED && e.control == SC_SAVE) {
    save(f);
  } else if (e.code == rt::EVENT_ACCEPTED && e.control == SC_CANCEL) {
    closeAsked(f, rt::Event{rt::EVENT_CLOSEWINDOW});
  } else if (e.code == rt::EVENT_CLOSEWINDOW || e.code == rt::EVENT_CLOSEDOWN) {
    // After a completed save f.response is 1, so the close proceeds without any question.
    if (f.response != 1) closeAsked(f, e);
  } else if (e.code == rt::EVENT_ACCEPTED || e.code == rt::EVENT_NEWSELECTION) {
    capitalEvent(f, e.control);
  }
  // After every event the currency description is refreshed and the window is redrawn.
  describeCurrency(f);
  f.w.display();
}

// After a stored change of the type of securities: the Form 42 information
// of the class's movements is revisited and brought into line.
void afterTypeChange(const std::string& newType, int32_t classId) {
  // The procedure runs first. The scan then follows the share type key from classId while the
  // identifier still matches. Changed copies are gathered, and only after the scan is each one
  // read again by its id and written. The message is shown whether or not any movement changed.
  callProcedure(proc::Create_MovForm42Info, std::to_string(classId), "0", "0");
  std::vector<MOVEMENTS_RECORD> changed;
  MOVEMENTS.clear();
  MOV.SHARETYPEID = classId;
  if (MOVEMENTS.setAt(MOV.SHARETYPEKEY) == 0)
    while (MOVEMENTS.next() == 0 && MOV.SHARETYPEID == classId) {
      MOVEMENTS_RECORD m = MOV;
      if (alignForm42(m, newType)) changed.push_back(m);
    }
  for (const MOVEMENTS_RECORD& m : changed) {
    MOVEMENTS.clear();
    MOV.MOVEMENTID = m.MOVEMENTID;
    if (MOVEMENTS.get(MOV.BYMOVEMENTID) != 0) continue;
    MOV = m;
    MOVEMENTS.put();
  }
  rt::message(kTypeChanged, "Type of Security Changed", rt::Icon::Information);
}

void ending(ShareClassForm& f) {
  // An insert that never saved removes its reserved row, whose id f.copy took after
  // reserveNewClass.
  if (f.request == 1 && f.response != 1) removeReserved(f.copy.SHARETYPEID);
  // After a saved change, the stored Form 42 type is read back and compared with the type at open;
  // SHA is restored before afterTypeChange runs.
  if (f.request == 2 && f.response == 1) {
    SHARETYPES_RECORD keep = SHA;
    SHARETYPES.clear();
    SHA.SHARETYPEID = keep.SHARETYPEID;
    const bool read = SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0;
    const std::string stored = read ? SHA.FORM42TYPEOFSECURITIES.clip() : std::string();
    SHA = keep;
    if (read && stored != f.typeAtOpen) afterTypeChange(stored, keep.SHARETYPEID);
  }
}

}  // namespace

void runShareClassForm(ShareClassForm& f) {
  // These table uses span the whole form, including the ending steps.
  rt::TableUse currencies(CURRENCY), members(MEMBERS), movements(MOVEMENTS), persons(PERSON),
      capital(SHARETYPECAPITAL), classes(SHARETYPES);
  // The type is taken before the change path reads the record again, so ending compares the stored
  // result with what the form opened with.
  f.typeAtOpen = SHA.FORM42TYPEOFSECURITIES.clip();
  if (f.request == 2) {
    // Read again, so that the save can tell a change by another station.
    SHARETYPES_RECORD held = SHA;
    // If the read fails, the values received are kept.
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHA = held;
    if (SHA.TYPE.blank()) SHA.TYPE = "Ordinary";
    RISnap_ShareTypes();
  }
  f.copy = SHA;
  // A delete ends here without declaring or opening the window.
  if (f.request == 3) {
    deleteClass(f);
    return;
  }
  if (f.request == 1) {
    if (!reserveNewClass()) return;
    // The copy is taken again, so the reserved row with its new identifier counts as unchanged.
    f.copy = SHA;
  }
  f.asAt = rt::today();
  declareShareClassWindow(f);
  f.w.open();
  loadCurrencies(f);
  describeCurrency(f);
  if (!(f.rights & 2)) f.inForce = 6;
  applyMode(f);
  workOutCapital(f);
  setToolbar(f);
  f.w.display();
  // Events are handled until accept returns EVENT_NONE; ending then runs for every path that
  // opened the window.
  for (;;) {
    rt::Event e = f.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handle(f, e);
  }
  ending(f);
}

}  // namespace share_capital

void UpdateShareTypes() {
  share_capital::ShareClassForm f;
  // The request and response globals are read and cleared at once. inForce starts equal to the
  // request, and view mode later sets it to 6.
  f.request = GLOBALREQUEST;
  f.movesOffered = common::takeRecordMovesOffer();
  f.inForce = f.request;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  if (SHA.TYPE.blank()) SHA.TYPE = "Ordinary";
  f.rights = askRights(share_capital::kShareClassAccessKey, share_capital::kShareClassRights);
  // Without the access bit the form never opens and the response is 2.
  if (!(f.rights & 1)) {
    showAccessRestricted(share_capital::kShareClassAccessKey);
    GLOBALRESPONSE = 2;
    return;
  }
  share_capital::runShareClassForm(f);
  // The response is 1 after a completed save or delete, and otherwise keeps its starting value of
  // 2.
  GLOBALRESPONSE = f.response;
}

namespace {
// The thread parameters are not used; the form works from the globals.
ProcedureRegistration shareClassRegistration(proc::UpdateShareTypes, [](const rt::ThreadParameters&) { UpdateShareTypes(); });
}  // namespace

}  // namespace tq
