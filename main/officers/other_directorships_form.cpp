/*
 * Runs the window that adds, amends, views or deletes one directorship row in a company the system
 * does not keep. UpdateOtherDirectorships reads the request from GLOBALREQUEST and checks rights.
 * It then either deletes at once or snapshots the row, keeps a copy and runs OtherForm's event
 * loop. It hands back GLOBALRESPONSE. The copy decides both the cancel question and whether an
 * amend writes anything. The ditto row is shared by all threads under its own mutex.
 */
#include "main/officers/other_directorships_form.h"

#include <mutex>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/form_rights.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// Pressed in a field, this key copies that field from the ditto row.
constexpr int kDirectorshipDittoKey = rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3;
// Access is tested before anything opens; without Save, the button is disabled and saveRow returns
// at once.
enum : uint32_t { kDirectorshipAccess = 1, kDirectorshipSave = 2 };

// It is set just before each write attempt, so a failed write still replaces it.
std::mutex directorshipDittoLock;
OTHERDIRECTORSHIPS_RECORD directorshipDitto{};

// The field list macro expands to one equality test per field, chained with && after true.
bool sameDirectorshipRow(const OTHERDIRECTORSHIPS_RECORD& a, const OTHERDIRECTORSHIPS_RECORD& b) {
#define TQ_SAME(NAME, ...) &&(a.NAME == b.NAME)
  return true TQ_OTHERDIRECTORSHIPS_FIELDS(TQ_SAME);
#undef TQ_SAME
}

// response starts at 2 so any close without a save answers 2. saved suppresses the cancel question
// once a save has closed the window.
struct OtherForm {
  rt::ui::Window w{"Other Directorships", "UpdateOtherDirectorships"};
  int request = 0, response = 2;
  uint32_t rights = ~0u;
  OTHERDIRECTORSHIPS_RECORD copy{};
  bool saved = false;

  // A company kept here is refused by its first 50 characters, case ignored.
  bool nameAccepted() {
    // The lookup uses the clipped name cut to 50 characters through NAMEKEY. A found company
    // clears the name and puts focus back on it.
    const std::string name = OTH.COMPANY_NAME.clip();
    if (name.empty()) return true;
    ALIAS_COMPANY_2.clear();
    A_COM2.NAME = rt::cut(name, 50);
    if (ALIAS_COMPANY_2.get(A_COM2.NAMEKEY) != rt::kNoError) return true;
    rt::message(name + " is administered within the software and will therefore automatically be shown as an "
                       "\"Internal\" Other Directorship of this person when they are added as a director of " +
                    name + ".",
                "Other Directorships", rt::Icon::Exclamation, rt::BUTTON_OK);
    OTH.COMPANY_NAME.clear();
    w.display();
    w.select(ODF_NAME);
    return false;
  }

  void saveRow() {
    // Request 6 never writes. The name is checked only when adding or amending.
    if (!(rights & kDirectorshipSave) || request == 6) return;
    if ((request == 1 || request == 2) && !nameAccepted()) return;
    {
      std::lock_guard<std::mutex> lock(directorshipDittoLock);
      directorshipDitto = OTH;
    }
    // A failed add shows the table's error text and code, then leaves the window open on the name.
    if (request == 1) {
      if (OTHERDIRECTORSHIPS.add() == rt::kNoError) {
        response = 1, saved = true;
        w.post(rt::EVENT_CLOSEWINDOW);
        return;
      }
      rt::message("An error was experienced during the update of record.  Error: " + OTHERDIRECTORSHIPS.errorText() +
                      " (" + std::to_string(OTHERDIRECTORSHIPS.errorCode()) + ").",
                  "Record Insert Error", rt::Icon::Exclamation, rt::BUTTON_OK);
      w.select(ODF_NAME);
      return;
    }
    for (;;) {
      // An unchanged row counts as success without calling RIUpdate, so nothing is written.
      const int rc = sameDirectorshipRow(OTH, copy) ? 0 : RIUpdate_OtherDirectorships(1);
      if (rc == 0) {
        response = 1, saved = true;
        w.post(rt::EVENT_CLOSEWINDOW);
        return;
      }
      // For code 2 the window stays open on the name field with no retry offered.
      if (rc == 2) {
        w.display();
        w.select(ODF_NAME);
        return;
      }
      // Yes retries the update. No closes with response 2, marking the row saved to skip the
      // cancel question. Any other answer leaves the window open.
      const int again = STANDARDWARNING(WARN_RETRY_CHANGE);
      if (again == rt::BUTTON_YES) continue;
      if (again == rt::BUTTON_NO) saved = true, response = 2, w.post(rt::EVENT_CLOSEWINDOW);
      return;
    }
  }

  void declare() {
    using namespace rt::ui;
    w.at({0, 0, 300, 150}).flags(WF_SYSTEM_MENU | WF_CENTRED);
    // Registering the key makes it arrive as EVENT_ALERTKEY with the focused control.
    w.alertKey(kDirectorshipDittoKey);
    w.add(Kind::Sheet, ODF_SHEET, "", {2, 2, 296, 124});
    w.add(Kind::Tab, ODF_TAB, "Other Directorships").parent(ODF_SHEET);
    w.add(Kind::Box, ODF_BOX, "", {6, 18, 288, 104}).parent(ODF_TAB);
    w.add(Kind::String, ODF_TEXT,
          "Use this form to add or amend details of Other Directorships held by this Director, in companies which are "
          "NOT maintained within the software.",
          {10, 22, 280, 20}).parent(ODF_TAB);
    w.add(Kind::Prompt, ODF_NAME_PROMPT, "Company Name:", {10, 46, 60, 10}).parent(ODF_TAB);
    bind(w.add(Kind::Entry, ODF_NAME, "", {72, 46, 218, 10}).parent(ODF_TAB), OTH.COMPANY_NAME);
    w.add(Kind::Prompt, ODF_NUMBER_PROMPT, "Company Number:", {10, 60, 60, 10}).parent(ODF_TAB);
    bind(w.add(Kind::Entry, ODF_NUMBER, "", {72, 60, 80, 10}).parent(ODF_TAB), OTH.COMPANY_NUMBER);
    w.add(Kind::Prompt, ODF_COMMENTS_PROMPT, "Comments:", {10, 74, 60, 10}).parent(ODF_TAB);
    bind(w.add(Kind::Entry, ODF_COMMENTS, "", {72, 74, 218, 10}).parent(ODF_TAB), OTH.COMMENTS);
    w.add(Kind::Prompt, ODF_FROM_PROMPT, "From Date:", {10, 88, 60, 10}).parent(ODF_TAB);
    bindPicture(w.add(Kind::Entry, ODF_FROM, "", {72, 88, 50, 10}).parent(ODF_TAB), OTH.FROM_DATE, "@d06b");
    w.add(Kind::Button, ODF_FROM_CAL, "...", {124, 88, 12, 10}).parent(ODF_TAB);
    w.add(Kind::Prompt, ODF_TO_PROMPT, "To Date:", {10, 102, 60, 10}).parent(ODF_TAB);
    bindPicture(w.add(Kind::Entry, ODF_TO, "", {72, 102, 50, 10}).parent(ODF_TAB), OTH.TO_DATE, "@d06b");
    w.add(Kind::Button, ODF_TO_CAL, "...", {124, 102, 12, 10}).parent(ODF_TAB);
    w.add(Kind::Button, ODF_SAVE, "Save", {194, 130, 48, 14}).flags(CF_DEFAULT).tip("Save Entry");
    w.add(Kind::Button, ODF_CANCEL, "Cancel", {246, 130, 48, 14}).flags(CF_CANCEL).tip("Cancel Changes - Do Not Save");
  }

  void recall(int control) {
    OTHERDIRECTORSHIPS_RECORD d;
    {
      std::lock_guard<std::mutex> lock(directorshipDittoLock);
      // Only the focused control's field is taken from the copy; other controls change nothing but
      // redisplay.
      d = directorshipDitto;
    }
    switch (control) {
      case ODF_NAME: OTH.COMPANY_NAME = d.COMPANY_NAME; break;
      case ODF_NUMBER: OTH.COMPANY_NUMBER = d.COMPANY_NUMBER; break;
      case ODF_COMMENTS: OTH.COMMENTS = d.COMMENTS; break;
      case ODF_FROM: OTH.FROM_DATE = d.FROM_DATE; break;
      case ODF_TO: OTH.TO_DATE = d.TO_DATE; break;
      default: break;
    }
    w.display();
  }

  void run() {
    declare();
    w.open();
    // Any request other than 1 or 2 gets the view title.
    w.setTitle(request == 1 ? "New Other Directorship Entry"
                            : request == 2 ? "Amending Other Directorship Entry" : "View Record");
    if (!(rights & kDirectorshipSave)) w.disable(ODF_SAVE);
    w.select(ODF_NAME);
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (e.code == rt::EVENT_CLOSEWINDOW) {
        // The question comes only for unsaved adds or amends that differ from the opening copy.
        // Any answer but Yes keeps the window open.
        if (!saved && (request == 1 || request == 2) && !sameDirectorshipRow(OTH, copy) &&
            rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                        rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
          w.keepOpen();
          w.select(ODF_NAME);
        }
        continue;
      }
      // Ditto is refused in request 6, so the row cannot be edited there.
      if (e.code == rt::EVENT_ALERTKEY && e.param == kDirectorshipDittoKey && request != 6) recall(e.control);
      if (e.code != rt::EVENT_ACCEPTED) continue;
      switch (e.control) {
        case ODF_SAVE: saveRow(); break;
        case ODF_CANCEL: response = 2; w.post(rt::EVENT_CLOSEWINDOW); break;
        // Accepting the name checks it at once rather than waiting for Save.
        case ODF_NAME: nameAccepted(); break;
        case ODF_FROM_CAL: CALPOP(OTH.FROM_DATE); w.display(); w.select(ODF_FROM); break;
        case ODF_TO_CAL: CALPOP(OTH.TO_DATE); w.display(); w.select(ODF_TO); break;
        default: break;
      }
    }
  }
};

// Deletion runs without the window. response becomes 1 only when RIDelete_OtherDirectorships
// returns 0; declining the confirmation or a retry leaves it at 2.
void deleteDirectorshipRow(OtherForm& f) {
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  for (;;) {
    if (RIDelete_OtherDirectorships() == 0) {
      f.response = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

}  // namespace

void UpdateOtherDirectorships() {
  OtherForm f;
  // The request is cleared once read, and the response stays 0 until the end.
  f.request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  f.rights = askRights("Update Other Directorships", "Access|Save");
  if (!(f.rights & kDirectorshipAccess)) {
    showAccessRestricted("Update Other Directorships");
    GLOBALRESPONSE = 2;
    return;
  }
  rt::TableUse c(ALIAS_COMPANY_2), o(OTHERDIRECTORSHIPS);
  // A new row is marked External and tied to the person in the PERSON buffer.
  if (f.request == 1) {
    OTH.S_1 = "External";
    OTH.PERSONID = PER.PERSONID;
  }
  if (f.request == 3) {
    deleteDirectorshipRow(f);
    GLOBALRESPONSE = f.response;
    return;
  }
  // The snapshot is taken before the copy, which serves as the baseline for the cancel question
  // and the unchanged-row check.
  RISnap_OtherDirectorships();
  f.copy = OTH;
  f.run();
  GLOBALRESPONSE = f.response;
}

namespace {
// The thread parameters are ignored; the call works on the buffers and globals already set.
const ProcedureRegistration kOtherDirectorshipsRegistration(proc::UpdateOtherDirectorships, [](const rt::ThreadParameters&) {
  UpdateOtherDirectorships();
});
}  // namespace

}  // namespace tq
