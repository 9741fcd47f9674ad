/*
 * Runs the editor for one allotment line's non-cash consideration text. UpdateShareTypeAllotment
 * takes the request from GLOBALREQUEST, refuses inserts and deletes, snapshots the line, keeps a
 * copy for comparison and runs LineForm, whose response becomes GLOBALRESPONSE. LineForm writes
 * through RIUpdate_ShareTypeAllotments only when the buffer differs from the copy. A process-wide
 * ditto record under a mutex keeps the last line sent to saving, for recall with Ctrl+H.
 */
#include "main/share_capital/allotment_line_window.h"

#include <mutex>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "main/common/record_toolbar.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/share_capital/allotment_line_controls.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// Recall works only when the request is 2 (change); in view mode the key is ignored.
constexpr int kDittoKey = rt::ui::KEY_CTRL | 'H';

// The last line saved in this window since the program started.
std::mutex allotmentDittoLock;
SHARETYPEALLOTMENTS_RECORD allotmentDitto{};

// The field-list macro expands to one equality test per field joined by &&, so the result is true
// only when every field matches.
bool sameRow(const SHARETYPEALLOTMENTS_RECORD& a, const SHARETYPEALLOTMENTS_RECORD& b) {
#define TQ_SAME(NAME, ...) &&(a.NAME == b.NAME)
  return true TQ_SHARETYPEALLOTMENTS_FIELDS(TQ_SAME);
#undef TQ_SAME
}

struct LineForm {
  rt::ui::Window w{"Update Records...", "UpdateShareTypeAllotment"};
  // `request` is 2 for change or 6 for view; `response` starts at 2 (cancelled), so leaving
  // without a save reports a cancel.
  int request = 0, response = 2;
  SHARETYPEALLOTMENTS_RECORD copy{};
  bool closing = false;  // saved or let go: no question on the way out
  bool movesOffered = false;  // the window that opened the form carries out the toolbar's moves

  // Setting `closing` before posting lets closeAsked, on the close event that follows, skip its
  // question.
  void close(int answer) {
    response = answer;
    closing = true;
    w.post(rt::EVENT_CLOSEWINDOW);
  }

  void save() {
    using namespace share_capital;
    // View mode never writes and reports success.
    if (request == 6) return close(1);
    {
      // The ditto is stored before the unchanged check, so even an unchanged line becomes the text
      // that Ctrl+H recalls.
      std::lock_guard<std::mutex> lock(allotmentDittoLock);
      allotmentDitto = STA;
    }
    // During a toolbar move (VCRREQUEST set), an unchanged line answers 2; an OK with no change
    // answers 1.
    if (sameRow(STA, copy)) return close(VCRREQUEST ? 2 : 1);  // unchanged, moving on: nothing completed
    for (;;) {
      const int rc = RIUpdate_ShareTypeAllotments(1);
      if (rc == 0) return close(1);
      if (rc == 2) {  // changed meanwhile: the stored line is shown
        // The copy becomes the stored line, so a further OK compares against it rather than
        // against the line first opened.
        copy = STA;
        w.display();
        w.select(AL_TEXT);
        return;
      }
      // Any other result asks whether to retry: Yes tries again, No restores the copy and closes
      // as cancelled, and any other answer keeps the window open on the text.
      const int again = STANDARDWARNING(WARN_RETRY_CHANGE);
      if (again == rt::BUTTON_YES) continue;
      if (again == rt::BUTTON_NO) {
        STA = copy;
        return close(2);
      }
      w.select(AL_TEXT);
      return;
    }
  }

  // Closing without a save asks first when the line was changed.
  void closeAsked() {
    using namespace share_capital;
    // Lines that are unchanged, already saved or only viewed close without a question.
    if (closing || request == 6 || sameRow(STA, copy)) return;
    if (rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                    rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
      // keepOpen holds back the pending close, so answering No leaves the edits in place.
      w.keepOpen();
      w.select(AL_TEXT);
      return;
    }
    // Yes discards the edits by restoring the buffer from the copy; the response stays at its
    // cancel default.
    STA = copy;
  }

  void recall() {
    using namespace share_capital;
    // The lock is needed because the ditto record is shared by every thread that opens this
    // window.
    std::lock_guard<std::mutex> lock(allotmentDittoLock);
    STA.NONCASHCONSIDERATIONTEXT = allotmentDitto.NONCASHCONSIDERATIONTEXT;
    w.display(AL_TEXT);
  }

  // The frame's record toolbar: its ditto button recalls the text; its moving
  // buttons save the text and hand the move to the list of allotment lines
  // (a window that stays open drops it).
  bool toolbarPressed(const rt::Event& e) {
    // The ditto button is handled first; record moves are taken only when the caller offered them,
    // and anything else goes to the common toolbar handling.
    if (common::takeDittoButton(w, e, kDittoKey)) return true;
    if (!movesOffered || !common::takeRecordMove(w, e)) return common::toolbarPress(w, e);
    save();
    // When the save left the window open, VCRREQUEST is cleared so the caller does not carry out
    // the move.
    if (!closing) VCRREQUEST = 0;
    return true;
  }

  void run() {
    using namespace share_capital;
    declareAllotmentLine(w);
    w.alertKey(kDittoKey);
    w.open();
    if (request == 6) w.readOnly(AL_TEXT);
    // The history button is enabled only in change mode.
    rt::ui::enableToolbar(w, {rt::ui::TOOLBAR_HISTORY}, request == 2);
    if (movesOffered) common::enableRecordMoves(w);
    w.select(AL_TEXT);
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (toolbarPressed(e)) continue;
      if (e.code == rt::EVENT_CLOSEWINDOW) closeAsked();
      else if (e.code == rt::EVENT_ALERTKEY && e.param == kDittoKey && request == 2) recall();
      else if (e.code == rt::EVENT_ACCEPTED && e.control == AL_OK) save();
      else if (e.code == rt::EVENT_ACCEPTED && e.control == AL_CANCEL) {
        // Cancel does not set `closing`, so closeAsked still asks on the close event if the line
        // was edited.
        response = 2;
        VCRREQUEST = 0;
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
  }
};

}  // namespace

void UpdateShareTypeAllotment() {
  LineForm f;
  f.request = GLOBALREQUEST;
  // The move offer is taken before the globals are cleared.
  f.movesOffered = common::takeRecordMovesOffer();
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  VCRREQUEST = 0;
  // Request 1 (insert) and request 3 (delete) are refused with a message and reported as cancelled
  // without opening the window.
  if (f.request == 1 || f.request == 3) {
    rt::message(f.request == 1 ? "This procedure was called to insert a record, however inserts are not allowed for "
                                 "this procedure.  Press OK to return to the calling procedure"
                               : "This procedure was called to delete a record, however deletions are not allowed "
                                 "for this procedure.  Press OK to return to the calling procedure",
                "Invalid Request", rt::Icon::Exclamation);
    GLOBALRESPONSE = 2;
    return;
  }
  // The table stays open until this function returns.
  rt::TableUse lines(SHARETYPEALLOTMENTS);
  // The snapshot is taken before the copy is made and before any edit.
  RISnap_ShareTypeAllotments();
  f.copy = STA;
  f.run();
  GLOBALRESPONSE = f.response;
}

namespace {
// Registers UpdateShareTypeAllotment as its procedure; the thread parameters are ignored.
const ProcedureRegistration allotmentLineRegistration(proc::UpdateShareTypeAllotment,
                                          [](const rt::ThreadParameters&) { UpdateShareTypeAllotment(); });
}  // namespace

}  // namespace tq
