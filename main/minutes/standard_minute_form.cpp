// UpdateStdmin: one standard minute, its name and its rich text.
#include <mutex>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/stdmin.h"
#include "functions/messages/REQUIREDFIELDSMESSAGE.h"
#include "main/common/record_compare.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/minutes/minute_editor_controls.h"
#include "main/minutes/minute_editor_window.h"
#include "main/minutes/rich_text_toolbar.h"
#include "main/minutes/standard_minutes_window.h"
#include "runtime/core/message.h"
#include "runtime/richtext/rtf_control.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Defines sameStandard, which changed() uses to compare the record buffer with the copy taken when
// the form opened.
TQ_DEFINE_SAME_RECORD(sameStandard, STDMIN_RECORD, TQ_STDMIN_FIELDS)

std::mutex lastSavedStandardMinuteLock;
// Holds the record last sent to be saved by any form in the process, guarded by the mutex above.
// The NAME alert key copies its name back into a new or amended record.
STDMIN_RECORD lastSavedStandardMinute;

// Asks first, with Cancel as the default. It retries RIDelete_Stdmin until it returns 0 or the
// user stops answering Yes. Only success sets GLOBALRESPONSE to 1; otherwise it keeps the 2 that
// UpdateStdmin set.
void deleteStandardMinuteRequest() {
  if (rt::message("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
                  "Confirm Delete", rt::Icon::Question, rt::BUTTON_OK | rt::BUTTON_CANCEL,
                  rt::BUTTON_CANCEL) != rt::BUTTON_OK)
    return;
  for (;;) {
    if (RIDelete_Stdmin() == 0) {
      GLOBALRESPONSE = 1;
      return;
    }
    if (rt::message("An error was experienced deleting this record.  Do you want to try to save again?",
                    "Record Update Error", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL,
                    rt::BUTTON_CANCEL) != rt::BUTTON_YES)
      return;
  }
}

// request is the GLOBALREQUEST code: 1 adds, 2 amends, 3 deletes, and 6 only views, since save()
// refuses it. copy is the record as it stood when the form opened, the baseline for changed().
struct StandardForm {
  int request = 0;
  STDMIN_RECORD copy;
  Window w{"", "UpdateStdmin"};
  rt::richtext::RTFControlClass rtf;
  std::string overflow;  // rich text longer than the memo, kept until shortened

  // While text is held in overflow, the editor shows that text rather than the shorter stored
  // memo.
  std::string shown() const { return overflow.empty() ? STDMIN.NARRATIVE.str() : overflow; }
  // Text longer than kNarrativeLimit goes only to overflow and leaves STDMIN.NARRATIVE as it was.
  // For example, limit + 1 characters are held aside, and a later edit back to the limit clears
  // overflow and writes the memo.
  void set(const std::string& v) {
    using namespace minutes;
    if (v.size() > kNarrativeLimit) {
      overflow = v;
      return;
    }
    overflow.clear();
    STDMIN.NARRATIVE = v;
  }

  void declare() {
    using namespace minutes;
    w.at({0, 0, 400, 280}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED | WF_MODAL);
    w.add(Kind::Prompt, NAME_PROMPT, "Name by which to refer to this standard minute:", {4, 6, 160, 10});
    bind(w.add(Kind::Entry, NAME, "", {166, 5, 200, 11}).colours(COLOUR_NONE, rgb(221, 230, 249)), STDMIN.NAME);
    declareToolbar(w, 20, true);
    // Both this binding and the rich-text control set up at the INIT call go through shown() and
    // set(), so the length rule applies whichever way the text arrives.
    w.add(Kind::RichText, NARRATIVE, "", {4, 38, 392, 218})
        .anchor(ANCHOR_GROW)
        .use([this] { return shown(); }, [this](const std::string& v) { set(v); });
    w.add(Kind::Button, SAVE, "Save", {284, 262, 54, 14}).flags(CF_DEFAULT).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
    w.add(Kind::Button, CANCEL, "Cancel", {342, 262, 54, 14}).flags(CF_CANCEL).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
    w.control(NAME).alertKey(KEY_CTRL | KEY_OEM_3);
    w.control(NARRATIVE).alertKey(KEY_CTRL | KEY_OEM_3);
  }

  // Held overflow counts as a change even when the memo itself still equals the copy.
  bool changed() const { return !overflow.empty() || !sameStandard(STDMIN.record, copy); }

  // The checks run in order: view-only, blank name, then over-long text. Only then is the record
  // remembered and added (request 1) or updated. It returns true only when nothing more needs
  // writing.
  bool save() {
    using namespace minutes;
    if (request == 6) return false;
    if (STDMIN.NAME.blank()) {
      REQUIREDFIELDSMESSAGE();
      w.select(NAME);
      return false;
    }
    if (!overflow.empty()) {
      rt::message("The text of this standard minute is longer than it can hold.  Shorten it and save again.",
                  "Cannot Save Record", rt::Icon::Exclamation);
      return false;
    }
    {
      std::lock_guard<std::mutex> hold(lastSavedStandardMinuteLock);
      // This is stored before the write is tried, so the recall key offers this name whether or
      // not the write then succeeds.
      lastSavedStandardMinute = STDMIN.record;
    }
    if (request == 1) {
      // On an add, a duplicate-key failure gets its own message; any other error shows its text
      // and code. Both return the caret to NAME.
      if (STDMIN.add() == 0) return true;
      if (STDMIN.errorCode() == rt::kDuplicateKey)
        rt::message("This record cannot be added, as it would create a duplicate entry in the file",
                    "Creates Duplicate", rt::Icon::Exclamation);
      else
        rt::message("An error was experienced during the update of record.  Error: " + STDMIN.errorText() + " (" +
                        std::to_string(STDMIN.errorCode()) + ").",
                    "Record Insert Error", rt::Icon::Exclamation);
      w.select(NAME);
      return false;
    }
    // An amend with no change returns true without writing anything.
    if (!changed()) return true;
    for (;;) {
      unsigned char r = RIUpdate_Stdmin(1);
      if (r == 0) return true;
      // A result of 2 takes the buffer as the new baseline and redisplays it. The form stays open,
      // so the user sees what is now in the record.
      if (r == 2) {
        copy = STDMIN.record;
        w.display();
        return false;
      }
      unsigned answer = rt::message("An error was experienced changing this record.  Do you want to try to save again?",
                                    "Record Update Error", rt::Icon::Exclamation,
                                    rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_CANCEL);
      if (answer == rt::BUTTON_YES) continue;
      // Answering No closes the form with param 1, which closeAsked lets through without asking
      // again. Cancel leaves the form open.
      if (answer == rt::BUTTON_NO) w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
      return false;
    }
  }

  // A close with param 1 was posted by the form itself and goes ahead. Any other close is held
  // open; for an add or amend with changes it asks whether to save (default No). Yes closes only
  // if save() succeeds.
  void closeAsked(const rt::Event& e) {
    using namespace minutes;
    if (e.param == 1) return;
    w.keepOpen();
    if ((request == 1 || request == 2) && changed()) {
      unsigned answer = rt::message("Do you want to save the changes to this record?", "Update Cancelled",
                                    rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL,
                                    rt::BUTTON_NO);
      if (answer == rt::BUTTON_CANCEL) return w.select(NAME);
      if (answer == rt::BUTTON_YES) {
        if (save()) {
          GLOBALRESPONSE = 1;
          w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
        }
        return;
      }
    }
    w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
  }

  void handle(const rt::Event& e) {
    using namespace minutes;
    if (e.code == rt::EVENT_OPENWINDOW) {
      w.select(NAME);
    } else if (e.code == rt::EVENT_ALERTKEY && request != 6 && e.control == NAME) {
      std::lock_guard<std::mutex> hold(lastSavedStandardMinuteLock);
      STDMIN.NAME = lastSavedStandardMinute.NAME;
      w.display();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == SAVE) {
      if (save()) {
        GLOBALRESPONSE = 1;
        w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
      }
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == CANCEL) {
      // Cancel posts a close without param 1, so it passes through the unsaved-changes question in
      // closeAsked.
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.code == rt::EVENT_CLOSEWINDOW) {
      closeAsked(e);
    }
  }
};

}  // namespace

// GLOBALRESPONSE starts at 2 and becomes 1 only after a successful save or delete. A delete
// request never opens the window. An amend takes the integrity snapshot before copy is taken.
void UpdateStdmin() {
  using namespace minutes;
  GLOBALRESPONSE = 2;
  rt::TableUse table(STDMIN);
  StandardForm f;
  f.request = GLOBALREQUEST;
  if (f.request == 3) return deleteStandardMinuteRequest();
  if (f.request == 2) RISnap_Stdmin();
  f.copy = STDMIN.record;
  f.declare();
  tieToolbar(f.rtf, true);
  f.w.open();
  f.w.setTitle(f.request == 1 ? "New Standard Minute" : f.request == 2 ? "Amend the Standard Minute" : "View Record");
  // The rich-text control is initialised only once the window is open. It reads and writes through
  // the same shown()/set() pair as the declared control.
  f.rtf.INIT(&f.w, NARRATIVE, [&f] { return f.shown(); }, [&f](const std::string& v) { f.set(v); }, kNarrativeLimit);
  for (;;) {
    rt::Event e = f.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The rich-text control sees every event first; events it takes never reach handle().
    if (f.rtf.TAKEEVENT(e)) continue;
    f.handle(e);
  }
  f.rtf.KILL();
}

namespace {
// Registers the form under the name "UpdateStdmin" so it can be started by name; the thread
// parameters are ignored.
ProcedureRegistration standardMinuteFormRegistration("UpdateStdmin", [](const rt::ThreadParameters&) { UpdateStdmin(); });
}  // namespace

}  // namespace tq
