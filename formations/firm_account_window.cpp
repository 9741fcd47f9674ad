// The firm account window: opening in insert or change mode, saving through
// RIUpdate_BWA, and the question on a cancelled change.
#include "formations/firm_account_window.h"

#include <mutex>
#include <optional>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/objects_tps.h"
#include "formations/ecorp_globals.h"
#include "formations/firm_account_controls.h"
#include "formations/firm_setup.h"
#include "formations/focus_highlight.h"
#include "main/common/record_compare.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ecorp_relations.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::ecorp {

// Defines sameFirm over the BWA field list. save and cancel use it to decide whether the buffer
// differs from the record as loaded.
TQ_DEFINE_SAME_RECORD(sameFirm, BWA_RECORD, TQ_BWA_FIELDS)

namespace {

using rt::ui::Window;

// The record as this window last saved it since the program started: the
// ditto key (Ctrl+') gives a field its value from here.
std::mutex firmDittoMutex;
// Empty until this window first saves, and shared by every opening of the window within the
// process.
std::optional<BWA_RECORD> dittoCopy;
constexpr int kFirmDittoKey = rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3;

void keepDitto() {
  std::lock_guard<std::mutex> lock(firmDittoMutex);
  // The whole record is copied, so the ditto key can later fetch any single field from it.
  dittoCopy = BWA.record;
}

// The field of `control` from the ditto copy.
void ditto(int control) {
  using namespace firm;
  std::lock_guard<std::mutex> lock(firmDittoMutex);
  // With nothing saved yet, the ditto key does nothing.
  if (!dittoCopy) return;
  const BWA_RECORD& d = *dittoCopy;
  // Controls with no bound field, such as prompts and buttons, fall through and change nothing.
  switch (control) {
    case NAME: BWA.NAME = d.NAME; break;
    case ACCOUNT: BWA.BWAACCOUNT = d.BWAACCOUNT; break;
    case ADD1: BWA.ADD1 = d.ADD1; break;
    case ADD2: BWA.ADD2 = d.ADD2; break;
    case ADD3: BWA.ADD3 = d.ADD3; break;
    case ADD4: BWA.ADD4 = d.ADD4; break;
    case ADD5: BWA.ADD5 = d.ADD5; break;
    case LASTID: BWA.LASTINSTRUCTIONID = d.LASTINSTRUCTIONID; break;
    case PARAMETERS: BWA.PARAMETERS = d.PARAMETERS; break;
    case MATRIX: BWA.PRICE_MATRIX = d.PRICE_MATRIX; break;
    case CURRENCY: BWA.QUARLOW_CURRENCYID = d.QUARLOW_CURRENCYID; break;
    case URL: BWA.COHOUSEURL = d.COHOUSEURL; break;
    case ARTICLES_LIST: BWA.DEFAULT_ARTICLES = d.DEFAULT_ARTICLES; break;
    case OBJECTS_LIST: BWA.DEFAULT_OBJECTS = d.DEFAULT_OBJECTS; break;
    case HIDEPRICES: BWA.HIDEPRICES = d.HIDEPRICES; break;
    case DONTEMAIL: BWA.DONTEMAIL = d.DONTEMAIL; break;
    default: break;
  }
}

// `saved` is the record as loaded, for change detection. `savedAccount` holds the clipped account
// number at load, for the reset question.
struct FirmForm {
  bool insert = false;
  BWA_RECORD saved;
  std::string savedAccount;
  bool done = false;
};

// Clears the window-thread mark however the window ends.
struct FirmThreadMark {
  // Declared only after the thread claim succeeds, so a second start that merely forwards never
  // clears the first window's mark.
  ~FirmThreadMark() { UPDATEFIRM_THREAD = 0; }
};

bool readFirst() {
  BWA.clear();
  // Positions at the start of the table and reads the first row. Either step failing sends prepare
  // into insert mode.
  return BWA.set() == rt::kNoError && BWA.next() == rt::kNoError;
}

void prepare(FirmForm& f) {
  f.insert = !readFirst();
  if (f.insert) {
    BWA.clear();
    // A new record starts from the Companies House URL in force.
    BWA.COHOUSEURL = COHOUSEURL;
  } else if (BWA.COHOUSEURL.blank()) {
    BWA.COHOUSEURL = COHOUSEURL;
    RIUpdate_BWA(0);
  }
  f.saved = BWA;
  f.savedAccount = BWA.BWAACCOUNT.clip();
}

// The names of the rows of a list that pass its filter, in name order.
std::vector<std::string> articleNames() {
  std::vector<std::string> names;
  ARTICLES.clear();
  if (ARTICLES.set(ARTICLES_RECORD::NAMEKEY) != rt::kNoError) return names;
  while (ARTICLES.next() == rt::kNoError) {
    std::string ref = ARTICLES.NEWREF.clip();
    // Articles marked defunct, those with a blank NEWREF and the "BESPOKE" one are left out of the
    // choices.
    if (ARTICLES.DEFUNCT != 1 && !ref.empty() && ref != "BESPOKE") names.push_back(ARTICLES.NAME.clip());
  }
  return names;
}

std::vector<std::string> objectNames() {
  std::vector<std::string> names;
  OBJECTS_TPS.clear();
  if (OBJECTS_TPS.set(OBJECTS_TPS_RECORD::NAMEKEY) != rt::kNoError) return names;
  while (OBJECTS_TPS.next() == rt::kNoError)
    if (OBJECTSTPS.REF.clip() != "910") names.push_back(OBJECTSTPS.NAME.clip());
  return names;
}

void fillLists(Window& w) {
  using namespace firm;
  // The form's buffer is kept around the list reads and put back, so the values shown are the ones
  // prepare loaded.
  BWA_RECORD keep = BWA;
  std::vector<std::string> articles = articleNames(), objects = objectNames();
  BWA.record = keep;
  // With no choices available, the default is blanked rather than left pointing at an entry the
  // list cannot show.
  if (articles.empty()) BWA.DEFAULT_ARTICLES = "";
  if (objects.empty()) BWA.DEFAULT_OBJECTS = "";
  w.setChoices(ARTICLES_LIST, articles);
  w.setChoices(OBJECTS_LIST, objects);
  w.display();
}

// The run-time copy of the firm's details after a save.
void refreshFirmValues() {
  // loadFirmValues rereads the firm values, then the defaults are overridden with the buffer's
  // choices before they are resolved. BWA is restored afterwards so the values being saved stay in
  // the buffer.
  BWA_RECORD keep = BWA;
  loadFirmValues(false);
  FIRMVALUES.defaultObjects = BWA.DEFAULT_OBJECTS;
  FIRMVALUES.defaultArticles = BWA.DEFAULT_ARTICLES;
  resolveDefaults();
  BWA.record = keep;
}

// "OK": true when the window may close.
bool save(FirmForm& f, Window& w) {
  using namespace firm;
  // Asks only when an account number existed before and has changed. A Yes zeroes the last
  // instruction ID before the write.
  if (askToResetNumber(f.savedAccount, BWA.BWAACCOUNT.clip()) &&
      rt::message("The Account number has been changed.\r\n\r\nIt is recommended that you reset the last instruction "
                  "ID number to zero.  Is it OK to reset the number?",
                  "Account Number Changed", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES)
    BWA.LASTINSTRUCTIONID = 0;
  refreshFirmValues();
  keepDitto();
  // An insert that fails reports the error and puts focus on the name entry, keeping the window
  // open.
  if (f.insert) {
    if (BWA.add() != rt::kNoError) {
      tellInsertFailed(BWA.errorCode(), BWA.errorText());
      w.select(NAME);
      return false;
    }
    GLOBALRESPONSE = 1;
    return true;
  }
  // An unchanged record closes as completed with no write.
  if (sameFirm(BWA, f.saved)) {
    GLOBALRESPONSE = 1;
    return true;
  }
  for (;;) {
    // Same result handling as a favourite: 0 stored, 2 redisplay and stay open, anything else
    // offers a retry. A No there closes with response 2.
    switch (RIUpdate_BWA(1)) {
      case 0: GLOBALRESPONSE = 1; return true;
      case 2: w.display(); return false;
      default:
        switch (STANDARDWARNING(WARN_RETRY_CHANGE)) {
          case rt::BUTTON_YES: continue;
          case rt::BUTTON_NO: GLOBALRESPONSE = 2; return true;
          default: return false;
        }
    }
  }
}

// Cancel, the close box or Escape: true when the window may close.
bool cancel(FirmForm& f, Window& w) {
  using namespace firm;
  // With nothing changed, Cancel closes quietly as cancelled.
  if (sameFirm(BWA, f.saved)) return GLOBALRESPONSE = 2, true;
  switch (rt::message("Do you want to save the changes to this record?", "Update Cancelled", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_NO)) {
    // Yes goes through the full save, so a failed save keeps the window open.
    case rt::BUTTON_YES: return save(f, w);
    case rt::BUTTON_NO: GLOBALRESPONSE = 2; return true;
    default: return false;
  }
}

void handleFirmEvent(FirmForm& f, Window& w, const rt::Event& e) {
  using namespace firm;
  switch (e.code) {
    case rt::EVENT_OPENWINDOW: fillLists(w); break;
    case rt::EVENT_ACCEPTED:
      // The close is posted with param 1 so the close handler skips the unsaved-changes question.
      if (e.control == OK && save(f, w)) w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
      if (e.control == CANCEL) w.post(rt::EVENT_CLOSEWINDOW);
      // Only the bound field is blanked here. The display call below shows the cleared list.
      if (e.control == CLEAR_ARTICLES) BWA.DEFAULT_ARTICLES = "";
      if (e.control == CLEAR_OBJECTS) BWA.DEFAULT_OBJECTS = "";
      w.display();
      break;
    case rt::EVENT_CLOSEWINDOW:
      // A close that "OK" asked for has saved already.
      if (e.param != 1 && !cancel(f, w)) w.keepOpen();
      break;
    case rt::EVENT_ALERTKEY:
      if (e.param == kFirmDittoKey) {
        ditto(e.control);
        w.display();
      }
      break;
    default:
      // Posted by a second call to UpdateFirm, which then returns, so the open window comes to the
      // front.
      if (e.code == kBringForwardEvent) w.showWindow(true);
      break;
  }
}

}  // namespace

// For example, "AB1" to "AB2" asks. A first entry, "" to "AB1", and a change of trailing blanks
// only, "AB1 " to "AB1", do not.
bool askToResetNumber(std::string_view before, std::string_view now) {
  return !rt::clip(before).empty() && rt::clip(before) != rt::clip(now);
}

void UpdateFirm() {
  using namespace firm;
  int expected = 0;
  // Only the caller that swaps 0 for its own thread number owns the window. A later caller finds
  // the owner's thread in `expected` and posts to it.
  if (!UPDATEFIRM_THREAD.compare_exchange_strong(expected, rt::thisThread())) {
    rt::post(expected, rt::Event{kBringForwardEvent});
    return;
  }
  FirmThreadMark mark;
  rt::TableUse articles(ARTICLES);
  rt::TableUse bwa(BWA);
  rt::TableUse objects(OBJECTS_TPS);
  FirmForm f;
  // Runs before the window is built because the title depends on whether a record exists.
  prepare(f);
  // Starts as cancelled; only a completed save or an unchanged OK sets 1.
  GLOBALRESPONSE = 2;
  Window w(f.insert ? "Enter firm name and Brackwater A/c No." : "Edit Details of your Firm", "UpdateFirm");
  declareWindow(w);
  w.alertKey(kFirmDittoKey);
  w.open();
  FocusHighlightClass highlight;
  highlight.initStandard(w);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handleFirmEvent(f, w, e);
    // The highlighter sees each event after the handler, as in the favourite windows.
    highlight.TAKEEVENT(e);
  }
}

}  // namespace tq::ecorp
