// The minute editor: allocation of the identifier, the window, Save, Cancel
// and delete. The task panel's commands are in minute_commands.cpp.
#include "main/minutes/minute_editor_window.h"

#include <mutex>
#include <optional>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minutes.h"
#include "functions/messages/REQUIREDFIELDSMESSAGE.h"
#include "main/common/record_compare.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_update.h"
#include "main/minutes/minute_commands.h"
#include "main/minutes/minute_editor_controls.h"
#include "main/minutes/rich_text_toolbar.h"
#include "runtime/core/message.h"
#include "runtime/richtext/rtf_control.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Compares the fields listed in TQ_MINUTES_FIELDS. changed() uses it to tell whether the form
// differs from the copy taken when it opened.
TQ_DEFINE_SAME_RECORD(sameMinute, MINUTES_RECORD, TQ_MINUTES_FIELDS)

// The last minute saved by any minute form since the program started (Ctrl+H).
std::mutex lastSavedMinuteLock;
// Shared by every thread that runs a minute form, hence the mutex. It is filled at each Save that
// passes the overflow check, before the store is tried.
MINUTES_RECORD lastSavedMinute;

void rememberSaved() {
  std::lock_guard<std::mutex> hold(lastSavedMinuteLock);
  lastSavedMinute = MIN;
}

// Reads the highest identifier by going to the end of the ID key and stepping back one record. For
// example, a last ID of 41 gives 42, and an empty file (kRecordNotAvailable) gives 1. MIN is
// restored so the caller's buffer is unchanged, and any other read error gives no value.
std::optional<int32_t> nextMinuteId() {
  MINUTES_RECORD keep = MIN;
  int rc = MINUTES.setEnd(MIN.IDKEY);
  if (rc == 0) rc = MINUTES.previous();
  int32_t next = rc == 0 ? MIN.ID + 1 : 1;
  MIN = keep;
  if (rc != 0 && rc != rt::kRecordNotAvailable) return std::nullopt;
  return next;
}

// Adds the new minute at once under the next identifier: three tries, then
// "Auto Increment Error" with Retry.
bool addNumbered() {
  // The new record is stored blank, so its text and subject start empty.
  MIN.DATE = 0;
  MIN.SUBJECT = "";
  MIN.NARRATIVE = "";
  for (;;) {
    // Each attempt rereads the highest identifier before adding, so a failed add is retried with a
    // freshly computed identifier.
    for (int attempt = 0; attempt < 3; ++attempt) {
      auto next = nextMinuteId();
      if (!next) {
        RISAVEERROR(MINUTES);
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Minutes");
        return false;
      }
      MIN.ID = *next;
      if (MINUTES.add() == 0) return true;
    }
    // Retry starts another three attempts. Any other answer returns false, and UpdateMinutes ends
    // without opening the window.
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + MINUTES.errorText() + " (" +
                        std::to_string(MINUTES.errorCode()) + ").",
                    "Auto Increment Error", rt::Icon::Exclamation, rt::BUTTON_RETRY | rt::BUTTON_CANCEL,
                    rt::BUTTON_CANCEL) != rt::BUTTON_RETRY)
      return false;
  }
}

void deleteMinuteRequest() {
  if (rt::message("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
                  "Confirm Delete", rt::Icon::Question, rt::BUTTON_OK | rt::BUTTON_CANCEL,
                  rt::BUTTON_CANCEL) != rt::BUTTON_OK)
    return;
  for (;;) {
    // Only a successful delete sets GLOBALRESPONSE to 1. Yes retries, while No or Cancel leaves
    // the response at 2.
    if (RIDelete_Minutes() == 0) {
      GLOBALRESPONSE = 1;
      return;
    }
    if (rt::message("An error was experienced deleting this record.  Do you want to try to save again?",
                    "Record Update Error", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL,
                    rt::BUTTON_CANCEL) != rt::BUTTON_YES)
      return;
  }
}

void declareEditor(Window& w, minutes::EditorState& s) {
  using namespace minutes;
  w.at({0, 0, 470, 300}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED | WF_MODAL);
  const Colour blue = rgb(221, 230, 249);
  w.add(Kind::Prompt, DATE_PROMPT, "Date:", {4, 6, 24, 10});
  bindPicture(w.add(Kind::Entry, DATE, "", {30, 5, 50, 11}).colours(COLOUR_NONE, blue), MIN.DATE, "@d06b");
  w.add(Kind::Prompt, SUBJECT_PROMPT, "Subject:", {90, 6, 30, 10});
  bind(w.add(Kind::Entry, SUBJECT, "", {122, 5, 200, 11}).colours(COLOUR_NONE, blue), MIN.SUBJECT);
  declareToolbar(w, 20, false);
  w.add(Kind::RichText, NARRATIVE, "", {4, 38, 330, 238})
      .anchor(ANCHOR_GROW)
      .use([&s] { return narrativeShown(s); }, [&s](const std::string& v) { setNarrative(s, v); });
  w.add(Kind::Panel, TASK_PANEL, "", {338, 38, 128, 238}).anchor(ANCHOR_TOP | ANCHOR_RIGHT | ANCHOR_BOTTOM);
  declareCommandButtons(w);
  w.add(Kind::Button, SAVE, "Save", {354, 282, 54, 14}).flags(CF_DEFAULT).tip("Accept data and close the window")
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.add(Kind::Button, CANCEL, "Cancel", {412, 282, 54, 14}).flags(CF_CANCEL).tip("Cancel operation")
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  // Ctrl+H on these controls raises an alert-key event, which fieldHistory handles. Only the date
  // and subject have a remembered value to restore.
  for (int id : {DATE, SUBJECT, NARRATIVE}) w.control(id).alertKey(KEY_CTRL | 'H');
}

// A parked overflow counts as a change even when MIN still equals the copy.
bool changed(const minutes::EditorState& s) { return !s.overflow.empty() || !sameMinute(MIN, s.copy); }

// Save: false when the form stays open.
bool save(Window& w, minutes::EditorState& s) {
  using namespace minutes;
  // A view request (6) never saves, and the form stays open.
  if (s.request == 6) return false;
  if (!s.overflow.empty()) {
    rt::message("The text of this minute is longer than a minute can hold (" + std::to_string(kNarrativeLimit) +
                    " characters of rich text).  Shorten it and save again.",
                "Cannot Save Record", rt::Icon::Exclamation);
    w.select(NARRATIVE);
    return false;
  }
  // The remembered minute is the one being saved, even if the store below fails.
  rememberSaved();
  // For an add, the record already exists under the identifier addNumbered reserved, so it is
  // written back without checking for changes.
  if (s.opening == 1) {
    if (MINUTES.put() != 0) {
      if (MINUTES.errorCode() == rt::kDuplicateKey)
        rt::message("This record cannot be added, as it would create a duplicate entry in the file",
                    "Creates Duplicate", rt::Icon::Exclamation);
      else
        rt::message("An error was experienced during the update of record.  Error: " + MINUTES.errorText() + " (" +
                        std::to_string(MINUTES.errorCode()) + ").",
                    "Record Insert Error", rt::Icon::Exclamation);
      w.select(DATE);
      return false;
    }
    return true;
  }
  // An unchanged record closes as saved without writing.
  if (!changed(s)) return true;
  for (;;) {
    unsigned char r;
    {
      WaitCursor wait(&w);
      // From the handling below, 0 means stored. On 2 the copy is refreshed from MIN and the form
      // stays open.
      r = RIUpdate_Minutes(1);
    }
    if (r == 0) return true;
    if (r == 2) {
      s.copy = MIN;
      w.display();
      return false;
    }
    unsigned answer = rt::message("An error was experienced changing this record.  Do you want to try to save again?",
                                  "Record Update Error", rt::Icon::Exclamation,
                                  rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_CANCEL);
    if (answer == rt::BUTTON_YES) continue;
    // No closes with parameter 1, so closeAsked does not ask again, and GLOBALRESPONSE stays 2.
    if (answer == rt::BUTTON_NO) w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    return false;
  }
}

void closeAsked(Window& w, minutes::EditorState& s, const rt::Event& e) {
  using namespace minutes;
  // Parameter 1 is posted only by this code after a decision, so the close goes ahead without
  // questions.
  if (e.param == 1) return;  // closing after Save or a decision already taken
  // The close is held back; the window closes only when a later close event with parameter 1
  // arrives.
  w.keepOpen();
  // Only add and change requests ask about unsaved changes; other requests close at once.
  if ((s.opening == 1 || s.opening == 2) && changed(s)) {
    unsigned answer = rt::message("Do you want to save the changes to this record?", "Update Cancelled",
                                  rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_NO);
    if (answer == rt::BUTTON_CANCEL) {
      w.select(DATE);
      return;
    }
    if (answer == rt::BUTTON_YES) {
      if (save(w, s)) {
        GLOBALRESPONSE = 1;
        w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
      }
      return;
    }
  }
  w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
}

void fieldHistory(const rt::Event& e) {
  using namespace minutes;
  std::lock_guard<std::mutex> hold(lastSavedMinuteLock);
  if (e.control == DATE) MIN.DATE = lastSavedMinute.DATE;
  if (e.control == SUBJECT) MIN.SUBJECT = lastSavedMinute.SUBJECT;
}

}  // namespace

void UpdateMinutes() {
  using namespace minutes;
  // The response stays 2 unless a save or delete succeeds.
  GLOBALRESPONSE = 2;
  EditorState s;
  s.opening = s.request = GLOBALREQUEST;
  rt::TableUse company(COMPANY), aliasCompany(ALIAS_COMPANY), minutesTable(MINUTES);
  // A delete needs no window: it confirms, deletes and returns.
  if (s.opening == 3) return deleteMinuteRequest();
  if (s.opening == 1 && !addNumbered()) return;
  // The copy is taken after the blank record is added, so a new minute counts as unchanged until
  // the user edits it.
  s.copy = MIN;
  // The reserved identifier is kept apart because MIN may change before a cancelled add is
  // removed.
  const int32_t reservedId = MIN.ID;

  Window w("", "UpdateMinutes");
  declareEditor(w, s);
  rt::richtext::RTFControlClass rtf;
  s.rtf = &rtf;
  tieToolbar(rtf, false);
  w.open();
  w.setTitle(s.opening == 1 ? "Record Will Be Added" : s.opening == 2 ? "Record Will Be Changed" : "View Record");
  // The control is initialised after the window opens, with the same getter and setter as the
  // declared control and the same limit.
  rtf.INIT(&w, NARRATIVE, [&s] { return narrativeShown(s); }, [&s](const std::string& v) { setNarrative(s, v); },
           kNarrativeLimit);
  bool saved = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Events the rich text control consumes, such as those from the toolbar, go no further.
    if (rtf.TAKEEVENT(e)) continue;
    if (e.code == rt::EVENT_OPENWINDOW) {
      buildTaskPanel(w, s);
      w.select(DATE);
    } else if (e.code == rt::EVENT_ALERTKEY && s.opening != 6) {
      fieldHistory(e);
      w.display();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == SAVE) {
      if (save(w, s)) {
        saved = true;
        GLOBALRESPONSE = 1;
        w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
      }
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == CANCEL) {
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.code == rt::EVENT_ACCEPTED && runCommand(w, s, e.control)) {
      // The request is reset after each command, so later commands, such as printing, see the
      // request the form opened with.
      s.request = s.opening;
      w.display();
    } else if (e.code == rt::EVENT_CLOSEWINDOW) {
      closeAsked(w, s, e);
      saved = saved || GLOBALRESPONSE == 1;
    }
  }
  rtf.KILL();
  s.panel.reset();
  // A new minute that was not saved is deleted by its reserved identifier, since MIN may no longer
  // hold that record.
  if (s.opening == 1 && GLOBALRESPONSE != 1 && !saved) {
    // a cancelled new minute leaves nothing behind
    MINUTES.clear();
    MIN.ID = reservedId;
    if (MINUTES.get(MIN.IDKEY) == 0) MINUTES.deleteRecord();
  }
}

namespace {
// Lets the editor be started by name as "UpdateMinutes".
ProcedureRegistration minuteEditorRegistration("UpdateMinutes", [](const rt::ThreadParameters&) { UpdateMinutes(); });
}  // namespace

}  // namespace tq
