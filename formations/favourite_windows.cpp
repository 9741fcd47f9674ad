/*
 * Provides two small windows over the favourites table that share one layout and one event loop.
 * declare lays out a description entry with either Add/Exit or OK/Exit buttons. run opens the
 * window and passes each event first to a handler and then to the focus highlighter, until accept
 * returns no event. AddFavourite fills the buffer from the hand-over globals and adds a row on
 * Add. UpdateFavourite branches on GLOBALREQUEST and, on OK, writes through RIUpdate_ES_Favourites
 * only when the description has changed. The last description saved there is kept process-wide
 * under a mutex for the ditto key.
 */
#include "formations/favourite_windows.h"

#include <mutex>
#include <string>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company_search/es_favourites.h"
#include "formations/ecorp_globals.h"
#include "formations/focus_highlight.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ecorp_relations.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"

#include "runtime/ui/window.h"

namespace tq::ecorp {

namespace {

using rt::ui::Kind;
using rt::ui::Window;

// `adding` selects the button set. Only the Add window marks Exit as the cancel button, and both
// give the first button the default.
void declare(Window& w, bool adding) {
  using namespace favourite;
  w.at({0, 0, 260, 50}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED);
  w.add(Kind::Prompt, DESCRIPTION_PROMPT, "Description:", {6, 8, 50, 10});
  rt::ui::bind(w.add(Kind::Entry, DESCRIPTION, "", {60, 8, 194, 10}), ESF.DESCRIPTION);
  if (adding) {
    w.add(Kind::Button, ADD, "Add", {150, 28, 50, 14}).tip("Add favourite").flags(rt::ui::CF_DEFAULT);
    w.add(Kind::Button, EXIT, "Exit", {204, 28, 50, 14}).tip("Exit without adding favourite").flags(rt::ui::CF_CANCEL);
  } else {
    w.add(Kind::Button, OK, "OK", {150, 28, 50, 14}).flags(rt::ui::CF_DEFAULT);
    w.add(Kind::Button, EXIT, "Exit", {204, 28, 50, 14});
  }
}

// The handler runs before the highlighter sees the event, so the highlighter follows any focus
// change the handler makes.
template <class Handle>
void run(Window& w, Handle handle) {
  w.open();
  FocusHighlightClass highlight;
  highlight.initStandard(w);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handle(e);
    highlight.TAKEEVENT(e);
  }
}

// Starts as cancelled, so declining the warning or giving up on a retry leaves response 2. Only a
// zero result from the delete sets 1.
void deleteFavourite() {
  GLOBALRESPONSE = 2;
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  for (;;) {
    if (RIDelete_ES_Favourites() == 0) {
      GLOBALRESPONSE = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

// The description as this form last saved it (the ditto key, Ctrl+').
std::mutex favouriteDittoMutex;
// dittoSaved tells apart "nothing saved yet" from "saved an empty description", so the ditto key
// leaves the field alone in the first case.
std::string dittoDescription;
bool dittoSaved = false;
constexpr int kFavouriteDittoKey = rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3;

// "OK": true when the window may close.
bool saveDescription(const ES_FAVOURITES_RECORD& before, Window& w) {
  {
    std::lock_guard<std::mutex> lock(favouriteDittoMutex);
    // The ditto value is recorded on every OK, even when nothing changed or the write then fails.
    dittoDescription = ESF.DESCRIPTION.clip();
    dittoSaved = true;
  }
  // Unchanged text counts as completed without touching the table.
  if (ESF.DESCRIPTION.clip() == before.DESCRIPTION.clip()) return GLOBALRESPONSE = 1, true;
  rt::ui::WaitCursor wait(&w);
  for (;;) {
    // A result of 0 means stored. A result of 2 redisplays and keeps the window open. Any other
    // result asks whether to retry: Yes loops, No closes as cancelled, and anything else stays
    // open.
    switch (RIUpdate_ES_Favourites(1)) {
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

}  // namespace

void AddFavourite() {
  using namespace favourite;
  rt::TableUse use(ES_FAVOURITES);
  ES_FAVOURITES.clear();
  ESF.DESCRIPTION = FAVOURITE_DESCRIPTION;
  // Read once when the window opens, so a later change to the hand-over value does not affect this
  // window.
  const int32_t option = FAVOURITE_OPTIONID.load();
  Window w("Add Search to Favourites", "AddFavourite");
  declare(w, true);
  run(w, [&](const rt::Event& e) {
    if (e.code != rt::EVENT_ACCEPTED) return;
    if (e.control == ADD) {
      // The option and category are set only when Add is pressed, over whatever the buffer holds
      // then.
      ESF.OPTIONID = option;
      ESF.CATEGORY = "Favourites";
      ES_FAVOURITES.add();
      w.post(rt::EVENT_CLOSEWINDOW);
    }
    if (e.control == EXIT) w.post(rt::EVENT_CLOSEWINDOW);
  });
}

void UpdateFavourite() {
  using namespace favourite;
  rt::TableUse use(ES_FAVOURITES);
  // A snapshot of the favourite as it arrived, used both to detect an edit and as the base that
  // saveDescription compares against.
  const ES_FAVOURITES_RECORD before = ESF;
  if (GLOBALREQUEST == 1) {
    rt::message("This procedure was called to insert a record, however inserts are not allowed for this procedure.  "
                "Press OK to return to the calling procedure",
                "Invalid Request", rt::Icon::Exclamation, rt::BUTTON_OK);
    GLOBALRESPONSE = 2;
    return;
  }
  if (GLOBALREQUEST == 3) return deleteFavourite();
  // Starts as cancelled until OK or Exit completes the window.
  GLOBALRESPONSE = 2;
  Window w("Amend Description", "UpdateFavourite");
  declare(w, false);
  w.alertKey(kFavouriteDittoKey);
  bool saved = false;
  run(w, [&](const rt::Event& e) {
    // Fills the description from the last saved value and redisplays, so the entry shows it at
    // once.
    if (e.code == rt::EVENT_ALERTKEY && e.param == kFavouriteDittoKey) {
      std::lock_guard<std::mutex> lock(favouriteDittoMutex);
      if (dittoSaved) ESF.DESCRIPTION = dittoDescription;
      w.display();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == OK && saveDescription(before, w)) {
      saved = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == EXIT) {
      saved = true;  // "Exit" closes without storing, the response completed
      GLOBALRESPONSE = 1;
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.code == rt::EVENT_CLOSEWINDOW && !saved && ESF.DESCRIPTION.clip() != before.DESCRIPTION.clip()) {
      switch (rt::message("Do you want to save the changes to this record?", "Update Cancelled", rt::Icon::Question,
                          rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_NO)) {
        case rt::BUTTON_YES:
          // A failed or aborted save vetoes the close, so the user's edit is not lost.
          if (!saveDescription(before, w)) w.keepOpen();
          break;
        case rt::BUTTON_NO: GLOBALRESPONSE = 2; break;
        default: w.keepOpen(); break;
      }
    }
  });
}

}  // namespace tq::ecorp
