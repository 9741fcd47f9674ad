// Numbering a new appointment, saving and deleting it.
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/person.h"
#include "functions/events/WRITEOZLX.h"
#include "functions/text/IDFROMSTRING.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_update.h"
#include "main/officers/officer_rules.h"
#include "main/officers/update_directors_controls.h"
#include "main/officers/update_directors_state.h"
#include "main/sync_out/person_sync_out.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq::officers {

namespace {

// Writes sync-out lines only when sync-out is on and the company does not opt out: the header,
// then data and close only if the header returned 0. Callers pass 1 for a new appointment, 2 for a
// change, 3 for a delete.
void writeSyncLine(int request) {
  if (!GLO::ENABLESYNCOUT || COM.NOSYNCOUT) return;
  if (DirectorSyncOut("header", request) != 0) return;
  DirectorSyncOut("data", request);
  DirectorSyncOut("close", request);
}

bool exportLinkDue() { return GLO::OZL_ENABLED && PER.DONTEXPORTTOOZL == 0; }

// The record numbers of the share acquisitions of this new director, as a
// member of the company, made while in office and not yet marked for Form 42.
std::vector<int64_t> form42Acquisitions() {
  // First collects the member links of this company whose person is the appointment's person, then
  // scans each link's movements; each scan stops at the first row of another company or link.
  std::vector<int64_t> out;
  std::vector<std::string> links;
  MEMBERS.clear();
  MEM.COMPANYID = DIR.COMPANYID;
  if (MEMBERS.setAt(MEM.COMPANYIDKEY) == rt::kNoError)
    while (MEMBERS.next() == rt::kNoError && MEM.COMPANYID == DIR.COMPANYID)
      if (MEM.PERSONID == DIR.PERSONID) links.push_back(MEM.MEMBER_COMPANYID.clip());
  for (const std::string& link : links) {
    MOVEMENTS.clear();
    MOV.MEMBE_COMPANYRID = link;
    if (MOVEMENTS.setAt(MOV.MEMBERCOMPANYIDKEY) != rt::kNoError) continue;
    while (MOVEMENTS.next() == rt::kNoError && rt::upper(MOV.MEMBE_COMPANYRID.clip()) == rt::upper(link)) {
      // A movement counts when registered, dated on or after the appointment, not after a set
      // leaving date, with a positive share count and no Form 42 mark: appointed on day 100 with
      // no leaving date, a 50-share movement on day 120 counts and one on day 90 does not.
      if (MOV.UNREGISTERED == 1 || MOV.DATE < DIR.DATE_APPOINTED) continue;
      if (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT < MOV.DATE) continue;
      if (rt::Decimal(MOV.NOSHARES).sign() <= 0 || MOV.FORM42APPLIES == 1) continue;
      out.push_back(MOVEMENTS.recordNumber());
    }
  }
  return out;
}

// The appointment id keeps two appointments of the same person apart in the generated reference.
std::string uniqueRefSource() {
  return PER.SURNAME.clip() + "|" + PER.FORENAMES.clip() + "|" + dmy(PER.DATE_BIRTH) + "|" +
         PER.ADDRESSPOSTCODE.clip() + "|" + std::to_string(DIR.DIRECTORID);
}

// A new appointment: the row numbered when the form opened is rewritten,
// with the Form 42 marks of its acquisitions and its export row, in one
// transaction.
int writeNew(int& marked) {
  // Acquisitions are found before the transaction and only for the role "Director"; DIR is copied
  // because the re-read below overwrites the buffer.
  const std::vector<int64_t> acquisitions =
      DIR.DIRECTORFLAG == "Director" ? form42Acquisitions() : std::vector<int64_t>{};
  const DIRECTORS_RECORD now = DIR;
  rt::Transaction tx({&DIRECTORS, &MOVEMENTS, &OZL_EXPORT}, 2);
  if (!tx.active()) {
    STANDARDWARNING(WARN_FRAMING_ERROR, "Update", "Directors");
    return 1;
  }
  // An unreadable movement is skipped; marked counts only successful writes and is reset to 0 on
  // any later failure.
  for (int64_t at : acquisitions) {
    if (MOVEMENTS.getRecordNumber(at) != rt::kNoError) continue;
    MOV.FORM42APPLIES = 1;
    MOV.FORM42CONVERSIONFLAG = "D";
    if (MOVEMENTS.put() == rt::kNoError) ++marked;
  }
  DIRECTORS.clear();
  DIR.DIRECTORID = now.DIRECTORID;
  const int found = DIRECTORS.get(DIR.DIRECTORIDKEY);
  DIR = now;
  // If the numbered row has gone, the get's own error becomes the result and reaches the same
  // messages.
  const int rc = found == rt::kNoError ? DIRECTORS.put() : found;
  if (rc != rt::kNoError) {
    const std::string text = DIRECTORS.errorText();
    tx.rollback();
    marked = 0;
    if (rc == rt::kDuplicateKey)
      rt::message("This record cannot be added, as it would create a duplicate entry in the file", "Creates Duplicate",
                  rt::Icon::Exclamation, rt::BUTTON_OK);
    else
      rt::message("An error was experienced during the update of record.  Error: " + text + ".",
                  "Record Insert Error", rt::Icon::Exclamation, rt::BUTTON_OK);
    return 1;
  }
  if (exportLinkDue()) WRITEOZLX("D", DIR.UNIQUEREF.clip());
  if (tx.commit() != rt::kNoError) {
    marked = 0;
    rt::message("An error was experienced during the update of record.  Error: " + tx.status().text + ".",
                "Record Insert Error", rt::Icon::Exclamation, rt::BUTTON_OK);
    return 1;
  }
  return 0;
}

// Expands to true && (a.F == b.F) for each field named by TQ_DIRECTORS_FIELDS, so a field added to
// that list joins the test.
bool sameRecord(const DIRECTORS_RECORD& a, const DIRECTORS_RECORD& b) {
#define TQ_SAME(NAME, ...) &&(a.NAME == b.NAME)
  return true TQ_DIRECTORS_FIELDS(TQ_SAME);
#undef TQ_SAME
}

}  // namespace

// Numbers the defaulted appointment one past the highest id by key, or 1 when the table is empty:
// with 41 highest it adds 42. A failed add re-reads the end, up to three times per round; then
// Retry starts a new round. On success numbered holds the id for NumberedRow and the opening copy
// becomes the added record.
bool numberNewAppointment(DirectorsForm& f) {
  DIR.USEDEFAULTPAD = 1;
  DIR.REQUIRESCONVERSION = 0;
  DIR.DIRECTORFLAG = "Director";
  DIR.SERVICEADDRESSOPTION = 1;
  const DIRECTORS_RECORD opening = DIR;
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      DIRECTORS.clear();
      int32_t next = 1;
      const int set = DIRECTORS.setEnd(DIR.DIRECTORIDKEY);
      const int rc = set == rt::kNoError ? DIRECTORS.previous() : set;
      if (rc == rt::kNoError) next = DIR.DIRECTORID + 1;
      else if (rc != rt::kRecordNotAvailable) {
        const std::string text = DIRECTORS.errorText();
        rt::message("Error: (" + text + ") attempting to access a record from the Directors file.  Returning to "
                    "previous window.",
                    "Record Retrieval Error", rt::Icon::Exclamation, rt::BUTTON_OK);
        DIR = opening;
        return false;
      }
      DIR = opening;
      DIR.DIRECTORID = next;
      if (DIRECTORS.add() == rt::kNoError) {
        f.numbered = next;
        f.reminders.opening = DIR;
        return true;
      }
    }
    const std::string text = DIRECTORS.errorText();
    DIR = opening;
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + text + ".",
                    "Auto Increment Error", rt::Icon::Exclamation, "&Retry|Cancel", 2) != 1)
      return false;
  }
}

void DirectorsForm::save() {
  // The option 3 address check comes before the rights test, so even a form that cannot save shows
  // it. The date warnings never stop the save and are skipped once Cancel was pressed.
  if (DIR.SERVICEADDRESSOPTION == 3 &&
      (DIR.SERVICEADDRESS1.blank() || DIR.SERVICEADDRESSTOWN.blank() || DIR.SERVICEADDRESSCOUNTRY.blank())) {
    rt::message("You must supply at least the following Service Address lines:|  - Line 1|  - Town|  - Country",
                "Service Address", rt::Icon::Exclamation, rt::BUTTON_OK);
    return;
  }
  if (!(rights & RIGHT_SAVE) || request == 6) return;
  // While personMissing stands the save stops silently; otherwise checkPersonExists re-reads PER
  // and may set it.
  if (personMissing || !checkPersonExists()) return;
  if (!cancelPressed) {
    if (PER.DATE_BIRTH == 0 && DIR.DIRECTORFLAG == "Director" && PER.CORPORATE_INDICATOR == 0)
      rt::message("Warning.  The date of birth field has not been completed", "Date of birth", rt::Icon::Exclamation,
                  rt::BUTTON_OK);
    if (DIR.DATE_APPOINTED == 0)
      rt::message("Warning.  The date of appointment has not been completed", "Date of appointment",
                  rt::Icon::Exclamation, rt::BUTTON_OK);
  }
  if (DIR.SERVICEADDRESSOPTION != 3) {
    DIR.SERVICEADDRESS1.clear(), DIR.SERVICEADDRESS2.clear(), DIR.SERVICEADDRESS3.clear();
    DIR.SERVICEADDRESSTOWN.clear(), DIR.SERVICEADDRESSCOUNTY.clear(), DIR.SERVICEADDRESSPOSTCODE.clear();
    DIR.SERVICEADDRESSCOUNTRY.clear(), DIR.SERVICEADDRESSCOUNTRYISO.clear();
  }
  DIR.NOTES = notes;
  DIR.DIRINTNOTES = interestNotes;
  if (DIR.UNIQUEREF.blank()) DIR.UNIQUEREF = IDFROMSTRING(uniqueRefSource());
  keepOfficerDitto(DIR);
  // numbered is zeroed after writeNew succeeds so NumberedRow keeps the saved row.
  if (openingRequest == 1) {
    int marked = 0;
    if (writeNew(marked) != 0) return;
    numbered = 0;
    writeSyncLine(1);
    if (marked > 0)
      rt::message("This Director is also a Member of this company, and has acquired shares during this Directorship. "
                  "As such, default Form 42 information has been applied to these Share Transactions.||Please review "
                  "these transactions, and add any additional Form 42 information that may now be required.",
                  "Type of Security Changed", rt::Icon::Information, rt::BUTTON_OK);
    response = 1;
    saved = true;
    w.post(rt::EVENT_CLOSEWINDOW);
    return;
  }
  for (;;) {
    response = 2;
    // An unchanged record skips the integrity update and counts as success. The export row is
    // rewritten only when the appointment or leaving date moved. Response 1 needs a change, or no
    // pending toolbar move.
    const bool changed = !sameRecord(DIR, reminders.opening);
    const int rc = changed ? RIUpdate_Directors(1) : 0;
    if (rc == 0) {
      if (changed) {
        writeSyncLine(2);
        if (exportLinkDue() && (DIR.DATE_APPOINTED != reminders.opening.DATE_APPOINTED ||
                                DIR.DATE_LEFT != reminders.opening.DATE_LEFT))
          WRITEOZLX("D", DIR.UNIQUEREF.clip());
      }
      if (changed || VCRREQUEST == 0) response = 1;
      saved = true;
      w.post(rt::EVENT_CLOSEWINDOW);
      return;
    }
    // Result 2 keeps the form open with the notes reloaded from the buffer; other failures ask:
    // Yes retries, No closes with response 2, anything else stays open.
    if (rc == 2) {
      notes = DIR.NOTES.str();
      interestNotes = DIR.DIRINTNOTES.str();
      w.display();
      return;
    }
    const int again = STANDARDWARNING(WARN_RETRY_CHANGE);
    if (again == rt::BUTTON_YES) continue;
    if (again == rt::BUTTON_NO) {
      response = 2;
      saved = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
    w.display();
    return;
  }
}

void deleteAppointment(DirectorsForm& f) {
  // Sync and export lines are written once, before the first delete attempt, whatever the delete
  // gives. The response is 1 only after a successful delete.
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  writeSyncLine(3);
  if (exportLinkDue()) WRITEOZLX("2", DIR.UNIQUEREF.clip());
  for (;;) {
    f.response = 2;
    if (RIDelete_Directors() == 0) {
      f.response = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

}  // namespace tq::officers
