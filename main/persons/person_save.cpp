/*
 * Saves the person form's PERSON buffer in two phases. preparePersonSave runs first: for a change
 * of a person with visible appointments it shows the date-of-birth notice, asks for a date of
 * change and sets the shared change globals. It then sets the duplicate mark, strips nulls from
 * the texts and fills a blank unique reference. writePerson then stores the ditto copy and returns
 * at once when nothing changed. Otherwise, inside one transaction, it queues the export rows,
 * rewrites linked appointments and memberships, adds reminders and writes the person last. After
 * the commit it shows reminder messages and writes the sync lines.
 */
#include "main/persons/person_save.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/layouts/alldirquery.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "functions/dialogs/ASKFORDATE.h"
#include "functions/events/WRITEOZLX.h"
#include "functions/text/IDFROMSTRING.h"
#include "functions/text/STRIPNULLS.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/persons/person_change_rules.h"
#include "main/persons/person_records.h"
#include "main/persons/person_reminders.h"
#include "main/sync_out/person_sync_out.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace {

template <size_t N>
void strip(rt::Text<N>& t) {
  // Works on a copy: the text is taken out, STRIPNULLS runs on the copy, and the result is stored
  // back into the fixed-size field.
  std::string s = t.str();
  STRIPNULLS(s);
  t = s;
}

// Resets the change flags and old-name texts before a new date of change fills them in.
void clearChangeGlobals() {
  F288_CHANGE_NAME = F288_CHANGE_ADDRESS = F288_CHANGE_OTHERDIR = F288_CHANGE_OTHER = 0;
  F288_CHANGE_OTHER_TYPE.clear();
  F288_CHANGE_OTHERTEXT.clear();
  F288_CHANGE_OLD_DOB = F288_CHANGE_NEW_DOB = 0;
  OLD_TITLE.clear();
  OLD_NAME.clear();
  OLD_FORENAME.clear();
  OLD_HONOURS.clear();
}

template <size_t N>
bool savedFieldDiffers(const rt::Text<N>& a, const rt::Text<N>& b) {
  // Compares without regard to case and after clip, so "london " and "LONDON" count as the same.
  return rt::upper(a.clip()) != rt::upper(b.clip());
}

// Step 1 of the save, for a change of a person with appointments.
void askAboutNotifiedChange(PersonSave& s) {
  const PERSON_RECORD& o = s.opening;
  const bool dobChanged = PER.DATE_BIRTH != o.DATE_BIRTH;
  if (dobChanged)
    rt::message("Companies House no longer allow a Change of Date of Birth|to be filed.  If Companies House records "
                "are incorrect, you|will need to contact Companies House for advice on how to|correct their records.",
                "Change of DOB", rt::Icon::Information, rt::BUTTON_OK);
  // When nothing notifiable changed, no date is asked for, no flags are set and dateOfChange stays
  // 0.
  if (!persons::notifiableChange(PER, o)) return;
  const int32_t date = ASKFORDATE(persons::dateOfChangePrompt(dobChanged), rt::today());
  // A date of 0 stops here: s.dateOfChange stays 0, so writePerson adds no reminders.
  if (date == 0) return;
  clearChangeGlobals();
  DATE_CHANGE = date;
  s.dateOfChange = date;
  // On a name change, the old title, surname, forenames and honours go both into the person's
  // PREVIOUS_ fields and into the OLD_ globals.
  if (persons::nameChangedUpper(PER, o)) {
    PER.PREVIOUS_TITLE = o.TITLE;
    PER.PREVIOUS_NAME = o.SURNAME;
    PER.PREVIOUS_FORENAME = o.FORENAMES;
    PER.PREVIOUS_HONOURS = o.HONOURS;
    F288_CHANGE_NAME = 1;
    OLD_TITLE = o.TITLE;
    OLD_NAME = o.SURNAME;
    OLD_FORENAME = o.FORENAMES;
    OLD_HONOURS = o.HONOURS;
  }
  // Occupation and nationality each set the "other" change. When both changed, the type text ends
  // up as Nationality, and an authorised-officer name change below overwrites it with Other.
  if (savedFieldDiffers(PER.BUSINESS_OCCUPATION, o.BUSINESS_OCCUPATION)) {
    F288_CHANGE_OTHER = 1;
    F288_CHANGE_OTHER_TYPE = "Occupation";
    F288_09_CHANGE_OCCUPATION = 1;
  }
  if (savedFieldDiffers(PER.NATIONAILTY, o.NATIONAILTY)) {
    F288_CHANGE_OTHER = 1;
    F288_CHANGE_OTHER_TYPE = "Nationality";
    F288_09_CHANGE_NATIONALITY = 1;
  }
  if (savedFieldDiffers(PER.ADDRESS1, o.ADDRESS1) || savedFieldDiffers(PER.ADDRESS2, o.ADDRESS2) ||
      savedFieldDiffers(PER.ADDRESS3, o.ADDRESS3) || savedFieldDiffers(PER.ADDRESSTOWN, o.ADDRESSTOWN) ||
      savedFieldDiffers(PER.ADDRESSCOUNTY, o.ADDRESSCOUNTY) ||
      savedFieldDiffers(PER.ADDRESSPOSTCODE, o.ADDRESSPOSTCODE) ||
      savedFieldDiffers(PER.ADDRESSCOUNTRY, o.ADDRESSCOUNTRY))
    F288_CHANGE_ADDRESS = 1;
  if (savedFieldDiffers(PER.COMPANY_PERSON_SURNAME, o.COMPANY_PERSON_SURNAME) ||
      savedFieldDiffers(PER.COMPANY_PERSON_FORENAMES, o.COMPANY_PERSON_FORENAMES)) {
    F288_CHANGE_OTHER = 1;
    F288_CHANGE_OTHER_TYPE = "Other";
    F288_CHANGE_OTHERTEXT = "Change of Authorised Officer name";
  }
  // In direct mode the question is skipped and changeForms stays false.
  if (!s.directMode &&
      rt::message("Some of the details for this Person have changed.||Would you like to produce a \"change\" form now "
                  "in respect of ALL of their Directorships and Secretaryships?",
                  "Details Changed", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES)
    s.changeForms = true;
}

bool exportFieldsChanged(const PERSON_RECORD& n, const PERSON_RECORD& o) {
  // A difference in any of these fields, compared exactly rather than clipped, makes step 5 queue
  // a P row for the person.
  return !(n.UNIQUEREF == o.UNIQUEREF) || !(n.REFERENCE == o.REFERENCE) || !(n.SURNAME == o.SURNAME) ||
         !(n.FORENAMES == o.FORENAMES) || !(n.FILEDAS == o.FILEDAS) || !(n.TITLE == o.TITLE) ||
         !(n.HONOURS == o.HONOURS) || !(n.NATIONAILTY == o.NATIONAILTY) || n.DATE_BIRTH != o.DATE_BIRTH ||
         !(n.ADDRESS1 == o.ADDRESS1) || !(n.ADDRESS2 == o.ADDRESS2) || !(n.ADDRESS3 == o.ADDRESS3) ||
         !(n.ADDRESSTOWN == o.ADDRESSTOWN) || !(n.ADDRESSCOUNTY == o.ADDRESSCOUNTY) ||
         !(n.ADDRESSPOSTCODE == o.ADDRESSPOSTCODE) || !(n.ADDRESSCOUNTRY == o.ADDRESSCOUNTRY) ||
         !(n.EMAIL == o.EMAIL) || n.DONTEXPORTTOOZL != o.DONTEXPORTTOOZL;
}

// Leaves COM holding the company, whose TQ_GUID the caller writes next.
bool companyExported(int32_t companyId) {
  COMPANY.clear();
  COM.COMPANYID = companyId;
  return COMPANY.get(COM.COMPANYIDKEY) == rt::kNoError && COM.DONTEXPORTTOOZL == 0;
}

// Step 5: the rows for the export link (OZL_EXPORT open, inside the transaction).
void queueExportRows(const PersonSave& s) {
  if (!GLO::OZL_ENABLED) return;
  const std::string ref = PER.UNIQUEREF.clip();
  // There are three cases. A person newly excluded from export on a change writes a Y row. A
  // person included again writes the person plus, for each exported company, a C row followed by
  // the D or M row. Otherwise, an included person writes a P row on insert or when an export field
  // changed.
  if (s.request == 2 && s.exportFlagAtOpening == 0 && PER.DONTEXPORTTOOZL != 0) {
    WRITEOZLX("Y", ref);
  } else if (s.exportFlagAtOpening != 0 && PER.DONTEXPORTTOOZL == 0) {
    WRITEOZLX("P", ref);
    for (const DIRECTORS_RECORD& d : persons::appointmentsOf(PER.PERSONID))
      if (companyExported(d.COMPANYID)) {
        WRITEOZLX("C", COM.TQ_GUID.clip());
        WRITEOZLX("D", d.UNIQUEREF.clip());
      }
    for (const MEMBERS_RECORD& m : persons::membershipsOf(PER.PERSONID))
      if (companyExported(m.COMPANYID)) {
        WRITEOZLX("C", COM.TQ_GUID.clip());
        WRITEOZLX("M", m.UNIQUEREF.clip());
      }
  } else if (PER.DONTEXPORTTOOZL == 0 && (s.request == 1 || exportFieldsChanged(PER, s.opening))) {
    WRITEOZLX("P", ref);
  }
}

// Records the table's error and shows the update warning. It returns false so callers can return
// its result directly.
bool failed(rt::Table& table, const char* label) {
  RISAVEERROR(table);
  STANDARDWARNING(WARN_UPDATE_ERROR, label);
  return false;
}

// Step 8.2: the filing name and authentication data of every appointment and
// membership of the person; returns the record numbers to synchronise.
bool rewriteLinkedRows(const PersonSave& s, std::vector<int64_t>& appointments, std::vector<int64_t>& memberships) {
  PERSON_RECORD p = PER;
  // Record numbers are collected first, so each row is fetched by number and written while no key
  // walk is in progress.
  for (int64_t at : persons::recordNumbers(DIRECTORS, DIR, &DIRECTORS_RECORD::PERSONID, DIR.PERSONIDKEY, p.PERSONID)) {
    if (DIRECTORS.getRecordNumber(at) != rt::kNoError) return failed(DIRECTORS, "Directors");
    appointments.push_back(at);
    // The left-out appointment is still listed for synchronisation but is not rewritten. A
    // leftOutDirector of 0 leaves nothing out.
    if (DIR.DIRECTORID == s.leftOutDirector && s.leftOutDirector != 0) continue;
    DIR.FILEDAS = p.FILEDAS;
    // PAD_2 and PAD_4 are always blanked. The other authentication fields are copied from the
    // person only when the row uses the default.
    DIR.PAD_2.clear();
    DIR.PAD_4.clear();
    if (DIR.USEDEFAULTPAD) {
      DIR.PAD_1 = p.PAD_1;
      DIR.PAD_3 = p.PAD_3;
      DIR.PAD_5 = p.PAD_5;
      DIR.PAD_6 = p.PAD_6;
      DIR.PAD_7 = p.PAD_7;
      DIR.PAD_8 = p.PAD_8;
      DIR.PAD_9 = p.PAD_9;
    }
    // A date of change stamps every rewritten appointment and resets its filed date.
    // F288C_DATEFILED, when nonzero, then supplies the filed date.
    if (DATE_CHANGE != 0) {
      DIR.DATE_CHANGED = DATE_CHANGE;
      DIR.DATE_CHANGE_FILED = 0;
    }
    if (F288C_DATEFILED != 0) DIR.DATE_CHANGE_FILED = F288C_DATEFILED;
    if (DIRECTORS.put() != rt::kNoError) return failed(DIRECTORS, "Directors");
  }
  for (int64_t at : persons::recordNumbers(MEMBERS, MEM, &MEMBERS_RECORD::PERSONID, MEM.PERSONIDKEY, p.PERSONID)) {
    if (MEMBERS.getRecordNumber(at) != rt::kNoError) return failed(MEMBERS, "Members");
    // MEMBERID is text and is read as a number with atoi. The left-out membership is skipped
    // before it is listed, so unlike the appointment it is not synchronised.
    if (s.leftOutMember != 0 && std::atoi(MEM.MEMBERID.clip().c_str()) == s.leftOutMember) continue;
    memberships.push_back(at);
    MEM.FILEDAS = p.FILEDAS;
    if (MEMBERS.put() != rt::kNoError) return failed(MEMBERS, "Members");
  }
  return true;
}

// After the commit: one line per appointment and membership for outside software.
int writeSyncLines(int request, const std::vector<int64_t>& appointments, const std::vector<int64_t>& memberships) {
  int lines = 0;
  bool open = false;
  // The header is tried before the first data line. If the header fails, that row writes nothing
  // and the next row tries the header again.
  auto line = [&](unsigned char (*syncOut)(std::string_view, const SyncAction&)) {
    if (!open) {
      if (syncOut("header", request) != 0) return;
      open = true;
    }
    // Only data lines that return 0 are counted.
    if (syncOut("data", request) == 0) ++lines;
  };
  for (int64_t at : appointments)
    if (DIRECTORS.getRecordNumber(at) == rt::kNoError) line(&DirectorSyncOut);
  for (int64_t at : memberships)
    if (MEMBERS.getRecordNumber(at) == rt::kNoError) line(&MemberSyncOut);
  // ALLDIRQUERY is closed only when a header was written.
  if (open) ALLDIRQUERY.close();
  return lines;
}

// Shared by every thread: writePerson stores into it under this lock, and personDitto returns a
// copy under the same lock.
std::mutex dittoLock;
PERSON_RECORD ditto{};

}  // namespace

PERSON_RECORD personDitto() {
  std::lock_guard<std::mutex> lock(dittoLock);
  return ditto;
}

// Reads each company into COM. A hidden (ARCHIVE_FLAG 1) or unreadable company does not count, and
// a membership counts only in an LLP.
bool hasVisibleAppointments(int32_t personId) {
  for (const DIRECTORS_RECORD& d : persons::appointmentsOf(personId)) {
    COMPANY.clear();
    COM.COMPANYID = d.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) == rt::kNoError && COM.ARCHIVE_FLAG != 1) return true;
  }
  for (const MEMBERS_RECORD& m : persons::membershipsOf(personId)) {
    COMPANY.clear();
    COM.COMPANYID = m.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) == rt::kNoError && COM.ARCHIVE_FLAG != 1 && COM.TYPECOMPANY == "LLP")
      return true;
  }
  return false;
}

void preparePersonSave(PersonSave& s) {
  s.dateOfChange = 0;
  s.changeForms = false;
  // Only a change asks about notified changes. The TableUse objects keep the three tables open for
  // the check and the questions.
  if (s.request == 2) {
    rt::TableUse d(DIRECTORS), m(MEMBERS), c(COMPANY);
    if (hasVisibleAppointments(PER.PERSONID)) askAboutNotifiedChange(s);
  }
  PER.POSSIBLEDUPLICATE = persons::duplicateMarkOnSave(PER.POSSIBLEDUPLICATE, s.excluded);
  auto& p = PER;
  strip(p.REFERENCE), strip(p.MEMBERID), strip(p.GROUPID), strip(p.SURNAME), strip(p.FORENAMES);
  strip(p.FILEDAS), strip(p.TITLE), strip(p.HONOURS), strip(p.PREVIOUS_NAME), strip(p.PREVIOUS_FORENAME);
  strip(p.BUSINESS_OCCUPATION), strip(p.NATIONAILTY), strip(p.ADDRESS1), strip(p.ADDRESS2), strip(p.ADDRESS3);
  strip(p.ADDRESSTOWN), strip(p.ADDRESSCOUNTY), strip(p.ADDRESSPOSTCODE), strip(p.ADDRESSCOUNTRY), strip(p.EMAIL);
  strip(p.PAYEENAME), strip(p.BACSREF), strip(p.SORTCODE), strip(p.ACCOUNTNO), strip(p.PAYEECOMMENTS);
  strip(p.COMPANY_PERSON_SURNAME), strip(p.COMPANY_PERSON_FORENAMES);
  // The unique reference is derived from the person's fields only when it is blank, so an existing
  // reference never changes.
  if (p.UNIQUEREF.blank()) p.UNIQUEREF = IDFROMSTRING(persons::uniqueRefSource(p));
}

int writePerson(PersonSave& s) {
  s.remindersAdded.clear();
  s.syncLines = 0;
  {
    std::lock_guard<std::mutex> lock(dittoLock);
    // The ditto is updated before the unchanged check, so even a save with nothing changed becomes
    // the ditto.
    ditto = PER;
  }
  // An insert is always written. A change is written only when some field differs from the opening
  // record.
  const bool changed = s.request == 1 || !persons::sameRecord(PER, s.opening);
  if (!changed) return 0;
  rt::TableUse usePerson(PERSON), useDirectors(DIRECTORS), useMembers(MEMBERS), useCompany(COMPANY),
      useReminders(FILINGACTION);
  std::optional<rt::TableUse> useExport;
  // OZL_EXPORT is opened only when the export link is on, which matches the early return in
  // queueExportRows.
  if (GLO::OZL_ENABLED) useExport.emplace(OZL_EXPORT);
  std::vector<int64_t> appointments, memberships;
  AddedReminders reminders;
  {
    rt::Transaction transaction({&PERSON, &DIRECTORS, &MEMBERS, &FILINGACTION}, 2);
    if (!transaction.active()) {
      RISAVEERROR(transaction.status());
      STANDARDWARNING(WARN_FRAMING_ERROR, "Update", "Person");
      return 1;
    }
    // A failure reported through RISAVEERROR rolls the whole save back before its message shows.
    setOpenTransaction(&transaction);
    // The guard clears the registration on every way out of this block, failure returns included.
    struct Unregister {
      ~Unregister() { setOpenTransaction(nullptr); }
    } unregister;
    // The reminder step reads other rows into the shared buffers, so PER is put back from this
    // copy before the person is written.
    const PERSON_RECORD person = PER;
    queueExportRows(s);
    if (s.request == 2) {
      if (!rewriteLinkedRows(s, appointments, memberships)) return 1;
      if (s.dateOfChange != 0) {
        reminders = AddFilingAction_PersonChange(s.opening, s.dateOfChange);
        PER = person;
      }
    }
    PER = person;
    // The person last: when anything before it fails, the person's own row is
    // untouched and the change-by-another-station watch on it still holds.
    if (s.request == 1) {
      if (PERSON.put() != rt::kNoError) {
        // The code and text are read before the rollback, so the messages show the put's own
        // error.
        const int code = PERSON.errorCode();
        const std::string text = PERSON.errorText();
        transaction.rollback();
        if (code == rt::kDuplicateKey)
          rt::message("This record cannot be added, as it would create a duplicate entry in the file",
                      "Creates Duplicate", rt::Icon::Exclamation, rt::BUTTON_OK);
        else
          rt::message("An error was experienced during the update of record.  Error: " + text + ".",
                      "Record Insert Error", rt::Icon::Exclamation, rt::BUTTON_OK);
        return 1;
      }
    } else if (PERSON.putIfUnchanged() != rt::kNoError) {
      // The check of the person's integrity routine, made here inside the
      // save's own transaction: another station's version is shown.
      RISAVEERROR(PERSON);
      // Only a record-changed error leads to return 2. After the rollback, the other station's row
      // is read again by its record number when there is one.
      const bool elsewhere = savedError().number == rt::kRecordChanged;
      const int64_t at = PERSON.recordNumber();
      transaction.rollback();
      STANDARDWARNING(elsewhere ? WARN_CHANGED_ELSEWHERE : WARN_UPDATE_ERROR, "Person");
      if (!elsewhere) return 1;
      if (at) PERSON.getRecordNumber(at);
      return 2;
    }
    // A failed commit returns 1, so no reminder messages or sync lines follow.
    if (transaction.commit() != rt::kNoError) {
      RISAVEERROR(transaction.status());
      STANDARDWARNING(WARN_UPDATE_ERROR, "Person");
      return 1;
    }
  }
  // Reminder messages and sync lines come only after a successful commit.
  s.remindersAdded = reminders.forms;
  if (s.directMode)
    for (const std::string& form : reminders.forms)
      rt::message(reminderCreatedText(form), "Filing Action Reminder Created", rt::Icon::Information, rt::BUTTON_OK);
  // PER is kept across the sync output and restored from this copy afterwards.
  const PERSON_RECORD written = PER;
  s.syncLines = writeSyncLines(s.request, appointments, memberships);
  PER = written;
  return 0;
}

}  // namespace tq
