// UpdateFilingAction: the form of one filing-action reminder. A delete is
// decided without the window: annual returns are refused, a linked reminder
// goes with its whole group.
#include <string>
#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/current_company.h"
#include "main/common/form_rights.h"
#include "main/events/browse_filing_action.h"
#include "main/events/date_binding.h"
#include "main/events/filing_action_rules.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "runtime/core/text.h"
#include "runtime/ui/binding.h"
#include "main/common/record_compare.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::reminders {

namespace {

// Defines sameReminder over the TQ_FILINGACTION_FIELDS list. It is used against the opening copy
// to skip needless writes and to decide whether cancel must ask.
TQ_DEFINE_SAME_RECORD(sameReminder, FILINGACTION_RECORD, TQ_FILINGACTION_FIELDS)

constexpr const char* kUpdateFilingActionAccessKey = "UpdateFilingAction";
// Bit 1 of the mask gates opening, and bit 2 gates saving and the OK button.
constexpr const char* kUpdateFilingActionRights = "Access|Save";

// The reminder last saved by this form on this thread (for Ctrl+H).
thread_local FILINGACTION_RECORD lastSavedReminder;

// Deletes the reminder in the buffer with the standard retry; true when deleted.
bool deleteCurrent() {
  // Any answer but Yes to the retry warning gives up and returns false.
  for (;;) {
    if (RIDelete_FilingAction() == 0) return true;
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return false;
  }
}

// Every other reminder with the same link identifier, in one transaction.
void deleteLinkGroup(const rt::Text<100>& linkId) {
  // Record numbers are gathered first and deleted afterwards, so the key walk is not disturbed by
  // the deletes.
  std::vector<int64_t> rows;
  FILINGACTION.clear();
  FIA.LINKID_STRING = linkId;
  // The walk starts at the link identifier and stops at the first reminder whose link differs,
  // compared without regard to case. The reminder itself is already deleted by then.
  if (FILINGACTION.setAt(FIA.BYLINKID) == 0)
    while (FILINGACTION.next() == 0 && rt::equalNoCase(FIA.LINKID_STRING.view(), linkId.view()))
      rows.push_back(FILINGACTION.recordNumber());
  // commit is reached only when every collected row was read back and deleted. The first failure
  // returns with the message instead.
  rt::Transaction tx({&FILINGACTION}, 5);
  for (int64_t r : rows)
    if (FILINGACTION.getRecordNumber(r) != 0 || FILINGACTION.deleteRecord() != 0) {
      rt::message("The associated reminders could not be deleted: " + FILINGACTION.errorText(), events::kDeleteTitle,
                  rt::Icon::Exclamation);
      return;
    }
  tx.commit();
}

// deleteRule decides from the form number and link identifier. A refused rule only shows its text;
// any other rule asks, with No as the default button.
void deleteReminderRequest() {
  events::DeleteRule rule = events::deleteRule(FIA.FORMNO.view(), FIA.LINKID_STRING.view());
  std::string text = events::deleteQuestion(rule, FIA.FORMNO.view());
  if (rule == events::DeleteRule::Refused) {
    rt::message(text, events::kDeleteTitle, rt::Icon::Exclamation);
    return;
  }
  if (rt::message(text, events::kDeleteTitle, rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_NO) != rt::BUTTON_YES)
    return;
  RISnap_FilingAction();
  // Kept because deleteLinkGroup overwrites the buffer. It is put back at the end, so the caller
  // finds the deleted reminder still in FIA.
  const FILINGACTION_RECORD reminder = FIA;
  if (!deleteCurrent()) return;
  // Set as soon as the reminder itself is gone, even if deleting its link group then fails.
  GLOBALRESPONSE = 1;
  if (rule == events::DeleteRule::Linked) deleteLinkGroup(reminder.LINKID_STRING);
  FIA = reminder;
}

// Adds the new reminder with the next identifier: three tries, then the
// auto-increment warning whose Retry tries three more. False when given up.
bool addNumberedReminder() {
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      // setEnd and previous load the last reminder into FIA, so the buffer's own values are saved
      // first and restored before the add.
      FILINGACTION_RECORD primed = FIA;
      int rc = FILINGACTION.setEnd(FIA.BYFILINGACTIONID);
      if (rc == 0) rc = FILINGACTION.previous();
      int32_t next = 1;
      // The highest identifier plus one, so a last identifier of 41 gives 42. An empty file,
      // kRecordNotAvailable, starts at 1. Any other error restores the buffer and warns.
      if (rc == 0) {
        next = FIA.FILINGACTIONID + 1;
      } else if (rc != rt::kRecordNotAvailable) {
        FIA = primed;
        RISAVEERROR(FILINGACTION);
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "FilingAction");
        return false;
      }
      FIA = primed;
      FIA.FILINGACTIONID = next;
      if (FILINGACTION.add() == 0) return true;
    }
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + FILINGACTION.errorText(),
                    "Auto Increment Error", rt::Icon::Exclamation, rt::BUTTON_RETRY | rt::BUTTON_CANCEL,
                    rt::BUTTON_RETRY) != rt::BUTTON_RETRY)
      return false;
  }
}

// The related records of the display, each cleared when it cannot be read.
void readRelated() {
  // Each lookup with a blank key, or one that fails, leaves its buffer cleared. The presenter is
  // looked up from COM.PRESENTER_ID after the company read, so a cleared company also means a
  // presenter lookup with the cleared identifier.
  MEMBERS.clear();
  MEM.UNIQUEREF = FIA.MEMBERUNIQUEREF;
  if (FIA.MEMBERUNIQUEREF.blank() || MEMBERS.get(MEM.UNIQUEREFKEY) != 0) MEMBERS.clear();
  DIRECTORS.clear();
  DIR.UNIQUEREF = FIA.DIRECTORUNIQUEREF;
  if (FIA.DIRECTORUNIQUEREF.blank() || DIRECTORS.get(DIR.UNIQUEREFKEY) != 0) DIRECTORS.clear();
  COMPANY.clear();
  COM.REGNO = FIA.COMPANYREGNO;
  if (FIA.COMPANYREGNO.blank() || COMPANY.get(COM.REGNOKEY) != 0) COMPANY.clear();
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
  PERSON.clear();
  PER.UNIQUEREF = FIA.PERSONUNIQUEREF;
  if (FIA.PERSONUNIQUEREF.blank() || PERSON.get(PER.BYUNIQUEREF) != 0) PERSON.clear();
}

}  // namespace

}  // namespace tq::reminders

namespace tq {

// GLOBALREQUEST 1 creates a manual reminder, 2 edits its notes, 3 deletes without the window, and
// 6 only views. GLOBALRESPONSE stays 2 unless a save or delete succeeds.
void UpdateFilingAction() {
  using namespace reminders;
  using namespace rt::ui;
  GLOBALRESPONSE = 2;
  const int request = GLOBALREQUEST;
  uint32_t rights = askRights(kUpdateFilingActionAccessKey, kUpdateFilingActionRights);
  if (!(rights & 1)) {
    showAccessRestricted(kUpdateFilingActionAccessKey);
    return;
  }
  rt::TableUse companies(COMPANY), officers(DIRECTORS), reminders(FILINGACTION), members(MEMBERS), persons(PERSON),
      presenters(PRESENTERS);
  if (request == 3) {
    deleteReminderRequest();
    return;
  }
  RISnap_FilingAction();
  if (request == 1) {
    // The COMPANY buffer is used only when it holds the current company, compared as text against
    // COID. Otherwise the current company is read, and a failed read leaves the reminder's company
    // fields blank.
    if (std::to_string(COM.COMPANYID) != COID.clip()) {
      COMPANY.clear();
      COM.COMPANYID = currentCompanyId();
      if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    }
    // The new reminder takes the company's number and name, the time of creation and a fixed note.
    // It is then added at once, so it has an identifier before the form opens.
    FIA.COMPANYREGNO = COM.REGNO;
    FIA.COMPANYNAME = COM.NAME.view();
    FIA.DATE = rt::today();
    FIA.TIME = rt::clockNow();
    FIA.NOTES = "(Manually created reminder)";
    if (!addNumberedReminder()) return;
  }
  FILINGACTION_RECORD copy = FIA;
  std::string description;
  std::string createdDate, createdTime;

  Window w("Amending FilingAction Details", "UpdateFilingAction");
  w.at({0, 0, 320, 200}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL).alertKey(rt::kSetAccessKey);
  w.add(Kind::Sheet, FORM_SHEET, "", {4, 4, 312, 170});
  w.add(Kind::Tab, FORM_TAB, "General").parent(FORM_SHEET);
  w.add(Kind::Prompt, FORM_COMPANY_PROMPT, "Company No/Name:", {10, 22, 70, 10}).parent(FORM_TAB);
  rt::ui::bind(w.add(Kind::Entry, FORM_REGNO, "", {84, 22, 50, 11}).parent(FORM_TAB).flags(CF_READONLY),
              FIA.COMPANYREGNO);
  rt::ui::bind(w.add(Kind::Entry, FORM_COMPANYNAME, "", {138, 22, 170, 11}).parent(FORM_TAB).flags(CF_READONLY),
              FIA.COMPANYNAME);
  w.add(Kind::Prompt, FORM_PERSON_PROMPT, "Person:", {10, 38, 70, 10}).parent(FORM_TAB);
  rt::ui::bind(w.add(Kind::Entry, FORM_PERSON, "", {84, 38, 224, 11})
                  .parent(FORM_TAB)
                  .flags(CF_READONLY)
                  .tip("Concatenation of Surname<space>Forename for sorting"),
              FIA.PERSONFILEDAS);
  w.add(Kind::Prompt, FORM_FORM_PROMPT, "Form:", {10, 54, 70, 10}).parent(FORM_TAB);
  rt::ui::bind(w.add(Kind::Entry, FORM_FORMNO, "", {84, 54, 50, 11}).parent(FORM_TAB).flags(CF_READONLY), FIA.FORMNO);
  w.add(Kind::Entry, FORM_DESCRIPTION, "", {138, 54, 170, 11}).parent(FORM_TAB).flags(CF_READONLY).use(description);
  w.add(Kind::Prompt, FORM_EVENTDATE_PROMPT, "Event Date:", {10, 70, 70, 10}).parent(FORM_TAB);
  events::bindDate(w.add(Kind::Entry, FORM_EVENTDATE, "", {84, 70, 50, 11}).parent(FORM_TAB).flags(CF_READONLY),
                   FIA.EVENTDATE);
  w.add(Kind::Button, FORM_CALENDAR, "", {136, 69, 14, 13}).parent(FORM_TAB).icons({"~cal.ico"}).flags(CF_DISABLED);
  w.add(Kind::Prompt, FORM_CREATED_PROMPT, "Reminder Created on:", {10, 86, 70, 10}).parent(FORM_TAB);
  events::bindDate(w.add(Kind::Entry, FORM_CREATEDDATE, "", {84, 86, 50, 11}).parent(FORM_TAB).flags(CF_READONLY),
                   FIA.DATE);
  w.add(Kind::Entry, FORM_CREATEDTIME, "", {138, 86, 40, 11})
      .parent(FORM_TAB)
      .flags(CF_READONLY)
      .use([] { return FIA.TIME ? rt::format(int64_t(FIA.TIME), "@t04") : std::string(); },
           [](const std::string&) {});
  w.add(Kind::Prompt, FORM_NOTES_PROMPT, "Notes:", {10, 102, 70, 10}).parent(FORM_TAB);
  rt::ui::bind(w.add(Kind::Text, FORM_NOTES, "", {84, 102, 224, 66}).parent(FORM_TAB), FIA.NOTES);
  w.add(Kind::Button, FORM_OK, "OK", {200, 180, 54, 14}).flags(CF_DEFAULT).tip("Accept data and close the window");
  w.add(Kind::Button, FORM_CANCEL, "Cancel", {260, 180, 54, 14}).flags(CF_CANCEL).tip("Cancel operation");
  for (int id : {FORM_REGNO, FORM_COMPANYNAME, FORM_PERSON, FORM_FORMNO, FORM_EVENTDATE, FORM_CREATEDDATE,
                 FORM_CREATEDTIME})
    w.control(id).alertKey(KEY_CTRL | KEY_OEM_3);
  w.open();
  w.setTitle(request == 1 ? "Create Manual Reminder Note" : request == 2 ? "Edit Notes to existing Reminder"
                                                                          : "View Record");
  // Only a reminder with no form number gets an editable event date and the calendar button.
  if (FIA.FORMNO.blank()) {
    w.readOnly(FORM_EVENTDATE, false);
    w.enable(FORM_CALENDAR);
  }
  // FIA is saved and restored around readRelated. The description is derived from the form number,
  // the notes and the director flag of the officer just read.
  auto refresh = [&] {
    FILINGACTION_RECORD keep = FIA;
    readRelated();
    FIA = keep;
    description = events::reminderFormDescription(FIA.FORMNO.view(), FIA.NOTES.view(), DIR.DIRECTORFLAG.view());
    // OK needs the save right and a request other than view-only.
    w.enable(FORM_OK, (rights & 2) != 0 && request != 6);
    w.display();
  };
  refresh();

  bool saved = false;
  auto save = [&]() -> bool {
    // Set before the write, so even a failed save changes what recall brings back.
    lastSavedReminder = FIA;
    if (request == 1) {
      if (FILINGACTION.put() != 0) {
        RISAVEERROR(FILINGACTION);
        if (FILINGACTION.errorCode() == rt::kDuplicateKey)
          rt::message("This record cannot be added, as it would create a duplicate entry in the file",
                      "Creates Duplicate", rt::Icon::Exclamation);
        else
          rt::message("An error was experienced during the update of record.  Error: " + FILINGACTION.errorText() + ".",
                      "Record Insert Error", rt::Icon::Exclamation);
        return false;
      }
      return true;
    }
    if (sameReminder(FIA, copy)) return true;
    for (;;) {
      // 0 is saved. 2 makes the buffer the new baseline and leaves the form open. Any other result
      // asks: Yes retries, No closes without the cancel question, and any other button keeps the
      // form open.
      unsigned char r = RIUpdate_FilingAction(1);
      if (r == 0) return true;
      if (r == 2) {
        copy = FIA;
        w.display();
        return false;
      }
      unsigned b = STANDARDWARNING(WARN_RETRY_CHANGE);
      if (b == rt::BUTTON_YES) continue;
      if (b == rt::BUTTON_NO) {
        w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
        return false;
      }
      return false;
    }
  };

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_GAINFOCUS) {
      // Rights and related records are re-read each time the form regains focus, so a rights
      // change made elsewhere takes effect here.
      rights = askRights(kUpdateFilingActionAccessKey, kUpdateFilingActionRights);
      refresh();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == FORM_CALENDAR) {
      // The calendar edits FIA.EVENTDATE directly, and focus then returns to the date entry.
      CALPOP(FIA.EVENTDATE);
      w.display();
      w.select(FORM_EVENTDATE);
    } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
      rt::ds_SetAccess(kUpdateFilingActionAccessKey, kUpdateFilingActionRights);
    } else if (e.code == rt::EVENT_ALERTKEY && request != 6) {
      switch (e.control) {  // Ctrl+H: the field from the reminder last saved
        case FORM_REGNO: FIA.COMPANYREGNO = lastSavedReminder.COMPANYREGNO; break;
        case FORM_COMPANYNAME: FIA.COMPANYNAME = lastSavedReminder.COMPANYNAME; break;
        case FORM_PERSON: FIA.PERSONFILEDAS = lastSavedReminder.PERSONFILEDAS; break;
        case FORM_FORMNO: FIA.FORMNO = lastSavedReminder.FORMNO; break;
        case FORM_EVENTDATE: FIA.EVENTDATE = lastSavedReminder.EVENTDATE; break;
        case FORM_CREATEDDATE: FIA.DATE = lastSavedReminder.DATE; break;
        case FORM_CREATEDTIME: FIA.TIME = lastSavedReminder.TIME; break;
      }
      w.display();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == FORM_OK) {
      // Checked again here, although refresh already disables OK in these cases.
      if (request == 6 || !(rights & 2)) continue;
      if (save()) {
        saved = true;
        GLOBALRESPONSE = 1;
        w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
      }
    } else if ((e.code == rt::EVENT_ACCEPTED && e.control == FORM_CANCEL) ||
               (e.code == rt::EVENT_CLOSEWINDOW && e.param != 1)) {
      // Cancel and a non-final close share the confirmation. Only the close event needs keepOpen
      // to stop the window shutting before the question.
      if (e.code == rt::EVENT_CLOSEWINDOW) w.keepOpen();
      if ((request == 1 || request == 2) && !sameReminder(FIA, copy) &&
          rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
        continue;
      w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    }
  }
  if (request == 1 && !saved) {
    // The reminder added on opening goes again.
    FILINGACTION.clear();
    // The placeholder is found again by the identifier given on opening, whatever the buffer now
    // holds.
    FIA.FILINGACTIONID = copy.FILINGACTIONID;
    if (FILINGACTION.get(FIA.BYFILINGACTIONID) == 0) FILINGACTION.deleteRecord();
  }
}

namespace {
// Registers the form under the name "UpdateFilingAction" so it can be started by name. The thread
// parameters are ignored.
ProcedureRegistration updateFilingActionRegistration("UpdateFilingAction",
                                                     [](const rt::ThreadParameters&) { UpdateFilingAction(); });
}  // namespace

}  // namespace tq
