// Steps that create filing-action reminders for officers' unfiled changes and
// date the reminders of older folders.
#include <string>

#include "convert/conversion_step.h"
#include "convert/step_rules.h"
#include "convert/steps.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/date.h"

namespace tq::convert {

namespace {

// Adds the reminder of `form` for the officer in the buffers unless one exists.
void addOfficerReminder(const char* form, int32_t eventDate, int32_t changeDate) {
  // Reminders are matched by director reference and form number; when one is found, no second one
  // is added.
  FILINGACTION.clear();
  FIA.DIRECTORUNIQUEREF = DIR.UNIQUEREF;
  FIA.FORMNO = form;
  if (FILINGACTION.get(FIA.BYDIRECTORFORMNO) == 0) return;
  int32_t id = 1;
  // The new id is one more than the highest id in BYFILINGACTIONID order, or 1 when that read
  // finds no record.
  if (FILINGACTION.setEnd(FIA.BYFILINGACTIONID) == 0 && FILINGACTION.previous() == 0) id = FIA.FILINGACTIONID + 1;
  FILINGACTION.clear();
  FIA.FILINGACTIONID = id;
  // Company and person details come from the buffers the caller has just read for this director.
  FIA.COMPANYREGNO = COM.REGNO;
  FIA.COMPANYNAME = COM.NAME;
  FIA.PERSONUNIQUEREF = PER.UNIQUEREF;
  FIA.PERSONFILEDAS = PER.FILEDAS;
  FIA.DIRECTORUNIQUEREF = DIR.UNIQUEREF;
  FIA.FORMNO = form;
  FIA.EVENTDATE = eventDate;
  FIA.FORM288C_DATECHANGE = changeDate;
  // The reminder is dated with the current date and time of the conversion.
  FIA.DATE = rt::today();
  FIA.TIME = rt::clockNow();
  FIA.NOTES = "Reminder created during data conversion.\r\n";
  FIA.CREATEDBYCONVERT = 1;
  addChecked(FILINGACTION);
}

// The event date of a reminder without one, by its form number.
int32_t reminderDate() {
  const std::string form = rt::clip(FIA.FORMNO.str());
  // For these forms, the reminder's own date serves as its event date.
  for (const char* f : {"190", "LLP190", "225", "LLP225", "287", "LLP287", "318", "353"})
    if (form == f) return FIA.DATE;
  if (form == "363a" || form == "LLP363") {
    COMPANY.clear();
    COM.REGNO = FIA.COMPANYREGNO;
    if (COMPANY.get(COM.REGNOKEY) != 0) COMPANY.clear();
    // An annual return is due at the next date when that lies after the last return. Otherwise it
    // is due a year after the last return, or 0 when none was made. Example: next 0 with a last
    // date set gives sameDayNextYear of the last date.
    if (COM.NEXTARTODATE > COM.DATE_LAST_AR) return COM.NEXTARTODATE;
    return COM.DATE_LAST_AR != 0 ? sameDayNextYear(COM.DATE_LAST_AR) : 0;
  }
  if (form == "288a" || form == "288b") {
    DIRECTORS.clear();
    DIR.UNIQUEREF = FIA.DIRECTORUNIQUEREF;
    // A failed read clears the buffer, so the date returned is that of the cleared record.
    if (DIRECTORS.get(DIR.UNIQUEREFKEY) != 0) DIRECTORS.clear();
    return form == "288a" ? DIR.DATE_APPOINTED : DIR.DATE_LEFT;
  }
  if (form == "LLP288a" || form == "LLP288b") {
    MEMBERS.clear();
    MEM.UNIQUEREF = FIA.MEMBERUNIQUEREF;
    if (MEMBERS.get(MEM.UNIQUEREFKEY) != 0) MEMBERS.clear();
    return form == "LLP288a" ? MEM.DATE_ENTERED : MEM.DATE_CEASED;
  }
  // Change forms keep the change date stored when the reminder was made; any other form gives 0.
  if (form == "288c" || form == "LLP288c") return FIA.FORM288C_DATECHANGE;
  return 0;
}

}  // namespace

void CreateFilingActions() {
  StepSpec spec{"Creating Filing Actions...", 1202050, &DIRECTORS};
  if (OldDataVersion() >= spec.gate) return;
  useTable(COMPANY);
  useTable(PERSON);
  useTable(FILINGACTION);
  FILINGACTION.stream();
  runStep(spec, [] {
    // Company and person are read for addOfficerReminder. On a failed read the buffer is cleared,
    // so no earlier director's details are copied.
    COMPANY.clear();
    COM.COMPANYID = DIR.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    if (DIR.DATE_APPOINTED != 0 && DIR.DATE_APP_FILED == 0) addOfficerReminder("288a", DIR.DATE_APPOINTED, 0);
    // Each director gives up to three reminders. A change is due when it is later than the last
    // filed change; for example, changed 200 and filed 150 give a 288c with both dates 200.
    if (DIR.DATE_CHANGED > DIR.DATE_CHANGE_FILED) addOfficerReminder("288c", DIR.DATE_CHANGED, DIR.DATE_CHANGED);
    if (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT_FILED == 0) addOfficerReminder("288b", DIR.DATE_LEFT, 0);
    return Outcome::Keep;
  });
  FILINGACTION.flush();
  if (FILINGACTION.errorCode() != 0)
    throw ConversionFailure("The FILINGACTION file could not be written: " + FILINGACTION.errorText());
}

void CheckFilingActionDates() {
  // Read in record order: the event date is the key's first component, and
  // each reminder is dated on its own.
  StepSpec spec{"Checking Filing Actions...", 1202150, &FILINGACTION, -1, Basis::Records};
  // Only folders from 1200000 up to below 1202150 are dated.
  if (OldDataVersion() >= spec.gate || OldDataVersion() < 1200000) return;
  useTable(COMPANY);
  useTable(DIRECTORS);
  useTable(MEMBERS);
  runStep(spec, [] {
    // Reminders that already have an event date are left alone.
    if (FIA.EVENTDATE != 0) return Outcome::Keep;
    FIA.EVENTDATE = reminderDate();
    return Outcome::Write;
  });
}

}  // namespace tq::convert
