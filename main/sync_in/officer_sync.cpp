// Director and secretary rows: the appointment found by reference, matched
// among the company's appointments of the person, added, updated or deleted,
// with the appointment, termination and change-of-details reminders.
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/persons/CHECKDEFAULTOCCUPATION.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "functions/text/IDFROMSTRING.h"
#include "main/sync_in/person_steps.h"
#include "main/sync_in/sync_records.h"
#include "runtime/core/text.h"

namespace tq::sync_in {

namespace {

// The value doubles as the row index into both form tables in formNumber, so the order must match
// them.
enum class Reminder { Appointment, Termination, Change };

// Picks a reminder's form number. When beforeNewForms holds for the date, the kind's old form is
// used. Otherwise the column comes from the role in DIR and the corporate indicator in PER. For
// example, a director with indicator 1 gets column 1 (AP02), a secretary with indicator 0 gets
// column 2 (AP03), and any other indicator gets column 3.
std::string formNumber(Reminder kind, int32_t date) {
  static const char* const kOld[] = {"288a", "288b", "288c"};
  static const char* const kNew[3][4] = {
      {"AP01", "AP02", "AP03", "AP04"}, {"TM01", "TM01", "TM02", "TM02"}, {"CH01", "CH02", "CH03", "CH04"}};
  int k = static_cast<int>(kind);
  if (beforeNewForms(date)) return kOld[k];
  // Any flag other than exactly "Director" counts as a secretary here.
  bool director = DIR.DIRECTORFLAG.clip() == "Director";
  int column = director ? (PER.CORPORATE_INDICATOR == 0 ? 0 : PER.CORPORATE_INDICATOR == 1 ? 1 : 3)
                        : (PER.CORPORATE_INDICATOR == 0 ? 2 : 3);
  return kNew[k][column];
}

// Looks up a reminder of this form for the appointment in DIR by the director-and-form key. FIA is
// saved and restored, so a caller's reminder fields survive the lookup.
bool reminderExists(const std::string& form) {
  const FILINGACTION_RECORD held = FIA;
  FILINGACTION.clear();
  FIA.DIRECTORUNIQUEREF = DIR.UNIQUEREF.view();
  FIA.FORMNO = form;
  bool exists = FILINGACTION.get(FIA.BYDIRECTORFORMNO) == 0;
  FIA = held;
  return exists;
}

// Adds an appointment or termination reminder unless one of the same form already exists for the
// appointment. Appointment reminders are skipped when S_1, filled from the FIRSTDIRECTOR column,
// is non-zero. The event date is the appointment or leaving date.
void appointmentReminder(const RowView& r, Reminder kind) {
  if (kind == Reminder::Appointment && DIR.S_1 != 0) return;
  int32_t event = kind == Reminder::Appointment ? DIR.DATE_APPOINTED : DIR.DATE_LEFT;
  std::string form = formNumber(kind, event);
  if (reminderExists(form)) return;
  FILINGACTION.clear();
  fillReminder(r);
  FIA.DIRECTORUNIQUEREF = DIR.UNIQUEREF.view();
  FIA.DIRECTORID = DIR.DIRECTORID;
  FIA.EVENTDATE = event;
  FIA.FORMNO = form;
  // The note names the old form for either kind, whatever formNumber picked.
  addReminder(std::string("ImportSingleDirectorCSV (CreateFilingAction") +
              (kind == Reminder::Appointment ? "288a)" : "288b)"));
}

// The change reminder for the appointment in DIR; FIA holds the change fields.
void officerChangeReminder(const RowView& r) {
  // Callers set the change fields in FIA first. They survive the clear, and fillReminder then
  // fills the common fields on top of them.
  const FILINGACTION_RECORD changes = FIA;
  FILINGACTION.clear();
  FIA = changes;
  fillReminder(r);
  FIA.DIRECTORUNIQUEREF = DIR.UNIQUEREF.view();
  FIA.DIRECTORID = DIR.DIRECTORID;
  FIA.MEMBERUNIQUEREF = "";
  // Both dates take the row's DATE_CHANGED cell when it holds a date, else the row's change date;
  // the form number then depends on that date.
  FIA.EVENTDATE = FIA.FORM288C_DATECHANGE = changeEventDate(r);
  FIA.FORMNO = formNumber(Reminder::Change, FIA.EVENTDATE);
  addReminder("ImportSingleDirectorCSV (CreateFilingAction288c)");
}

std::string serviceAddress() {
  return CONCATADDRESS(DIR.SERVICEADDRESS1.view(), DIR.SERVICEADDRESS2.view(), DIR.SERVICEADDRESS3.view(),
                       DIR.SERVICEADDRESSTOWN.view(), DIR.SERVICEADDRESSCOUNTY.view(),
                       DIR.SERVICEADDRESSPOSTCODE.view(), DIR.SERVICEADDRESSCOUNTRY.view());
}

// The appointment columns; `all` ignores the header (a new appointment).
void assignAppointment(const RowView& r, bool all) {
  // A top-up writes only the columns the row supplies, while a new appointment assigns every
  // column.
  auto on = [&](int c) { return all || r.supplied(c); };
  std::pair<int, int32_t*> dates[] = {{pe::DATE_APPOINTED, &DIR.DATE_APPOINTED}, {pe::DATE_APP_FILED, &DIR.DATE_APP_FILED},
                                      {pe::DATE_CHANGED, &DIR.DATE_CHANGED}, {pe::DATE_CHANGE_FILED, &DIR.DATE_CHANGE_FILED},
                                      {pe::DATE_LEFT, &DIR.DATE_LEFT}, {pe::DATE_LEFT_FILED, &DIR.DATE_LEFT_FILED}};
  for (auto& [c, field] : dates)
    if (on(c)) assignDate(*field, r.cell(c));
  if (on(pe::REASON_LEFT)) assignCell(DIR.REASON_LEFT, r.cell(pe::REASON_LEFT));
  if (on(pe::FIRSTDIRECTOR)) assignCell(DIR.S_1, r.cell(pe::FIRSTDIRECTOR));
  if (on(pe::SERVICEADDRESSOPTION)) assignCell(DIR.SERVICEADDRESSOPTION, r.cell(pe::SERVICEADDRESSOPTION));
  if (on(pe::SERVICEADDRESS1)) assignCell(DIR.SERVICEADDRESS1, r.cell(pe::SERVICEADDRESS1));
  if (on(pe::SERVICEADDRESS2)) assignCell(DIR.SERVICEADDRESS2, r.cell(pe::SERVICEADDRESS2));
  if (on(pe::SERVICEADDRESS3)) assignCell(DIR.SERVICEADDRESS3, r.cell(pe::SERVICEADDRESS3));
  if (on(pe::SERVICEADDRESSTOWN)) assignCell(DIR.SERVICEADDRESSTOWN, r.cell(pe::SERVICEADDRESSTOWN));
  if (on(pe::SERVICEADDRESSCOUNTY)) assignCell(DIR.SERVICEADDRESSCOUNTY, r.cell(pe::SERVICEADDRESSCOUNTY));
  if (on(pe::SERVICEADDRESSPOSTCODE)) assignCell(DIR.SERVICEADDRESSPOSTCODE, r.cell(pe::SERVICEADDRESSPOSTCODE));
  // The country is normalised and its code derived only when the column was assigned.
  if (on(pe::SERVICEADDRESSCOUNTRY)) {
    assignCell(DIR.SERVICEADDRESSCOUNTRY, r.cell(pe::SERVICEADDRESSCOUNTRY));
    DIR.SERVICEADDRESSCOUNTRY = normaliseCountry(DIR.SERVICEADDRESSCOUNTRY.view());
    DIR.SERVICEADDRESSCOUNTRYISO = countryCode(DIR.SERVICEADDRESSCOUNTRY.view());
  }
  // A zero option becomes 1, so every appointment saved through here has a service address option.
  if (DIR.SERVICEADDRESSOPTION == 0) DIR.SERVICEADDRESSOPTION = 1;
}

// Captures the appointment's state first so the reminders can compare old with new. It then
// updates DIR from the supplied columns and writes only if the record image changed. Afterwards it
// raises any appointment or termination reminder whose date newly appeared, plus one change
// reminder covering occupation and service address.
void topUpDirector(const RowView& r) {
  const DIRECTORS_RECORD before = DIR;
  const std::string beforeImage = recordImage(DIRECTORS);
  const std::string occupation = ACTUALOCCUPATION();
  const std::string beforeService = serviceAddress();
  if (r.supplied(pe::DIRECTORGUID_3RDPARTY)) DIR.GUID_3RDPARTY = r.cell(pe::DIRECTORGUID_3RDPARTY);
  if (r.supplied(pe::BUSINESS_OCCUPATION)) {
    // An occupation equal to the person's, ignoring case, clears the override rather than
    // repeating the person's value.
    if (!rt::equalNoCase(r.clipped(pe::BUSINESS_OCCUPATION), PER.BUSINESS_OCCUPATION.clip()))
      assignCell(DIR.OVERRIDEOCCUPATION, r.cell(pe::BUSINESS_OCCUPATION));
    else
      DIR.OVERRIDEOCCUPATION = "";
  }
  assignAppointment(r, false);
  // The sort name is copied every time, so a changed person name alone is enough to cause a write.
  DIR.FILEDAS = PER.FILEDAS.view();
  if (recordImage(DIRECTORS) != beforeImage) {
    appendNote(DIR.NOTES, "Record updated automatically on " + stampNow() + " during sync/import.");
    // The note is appended before the write so it goes in the same put. putBack finds the row
    // again by identifier and throws on failure.
    putBack(DIRECTORS, DIR, DIR.DIRECTORIDKEY, "TopUpDirector ROUTINE||Error in PUT(Director): ");
  }
  // Example: before, appointed 0 and filed 0; the row sets an appointment date and no filed date,
  // so a reminder is raised. A record that already had an appointment date gets none.
  if (before.DATE_APPOINTED == 0 && before.DATE_APP_FILED == 0 && DIR.DATE_APPOINTED != 0 && DIR.DATE_APP_FILED == 0)
    appointmentReminder(r, Reminder::Appointment);
  if (before.DATE_LEFT == 0 && before.DATE_LEFT_FILED == 0 && DIR.DATE_LEFT != 0 && DIR.DATE_LEFT_FILED == 0)
    appointmentReminder(r, Reminder::Termination);
  std::string nowOccupation = ACTUALOCCUPATION();
  bool occupationChanged = nowOccupation != occupation;
  bool serviceChanged = DIR.SERVICEADDRESSOPTION != before.SERVICEADDRESSOPTION || serviceAddress() != beforeService;
  // FIA is cleared once, and both change flags may be set on the one reminder.
  if (occupationChanged || serviceChanged) {
    FILINGACTION.clear();
    if (occupationChanged) {
      FIA.FORM288C_OTHERCHANGETYPE = "Occupation";
      FIA.FORM288C_OTHERCHANGE_OTHERTEXT = "Change Occupation to " + nowOccupation;
      FIA.FORMCH_09_CHANGE_OCCUPATION = 1;
    }
    if (serviceChanged) FIA.FORMCH_09_CHANGE_SERVICE_ADDRESS = 1;
    officerChangeReminder(r);
  }
}

// Creates an appointment of the person in PER to the company in COM, assigning every appointment
// column, then raises the reminders the new record calls for.
void addDirector(const RowView& r) {
  DIRECTORS.clear();
  DIR.DIRECTORID = nextId(DIRECTORS, DIR, &DIRECTORS_RECORD::DIRECTORID, DIR.DIRECTORIDKEY);
  DIR.COMPANYID = COM.COMPANYID;
  DIR.PERSONID = PER.PERSONID;
  // Without a reference in the row, one is built from the person's surname, forenames, birth date
  // and postcode plus the new identifier. The identifier must therefore be taken first.
  if (!r.clipped(pe::DIRUNIQUEREF).empty())
    DIR.UNIQUEREF = r.cell(pe::DIRUNIQUEREF);
  else
    DIR.UNIQUEREF = IDFROMSTRING(PER.SURNAME.clip() + "|" + PER.FORENAMES.clip() + "|" + dmy(PER.DATE_BIRTH) + "|" +
                                 PER.ADDRESSPOSTCODE.clip() + "|" + std::to_string(DIR.DIRECTORID));
  DIR.GUID_3RDPARTY = r.cell(pe::DIRECTORGUID_3RDPARTY);
  // Only "Company Secretary", in any case, gives a secretary; any other value, blank included,
  // gives a director.
  DIR.DIRECTORFLAG = rt::upper(r.clipped(pe::DIRECTORSECRETARY)) == "COMPANY SECRETARY" ? "Company Secretary" : "Director";
  DIR.FILEDAS = PER.FILEDAS.view();
  if (!rt::equalNoCase(r.clipped(pe::BUSINESS_OCCUPATION), PER.BUSINESS_OCCUPATION.clip()))
    assignCell(DIR.OVERRIDEOCCUPATION, r.cell(pe::BUSINESS_OCCUPATION));
  assignAppointment(r, true);
  DIR.USEDEFAULTPAD = 1;
  DIR.NOTES = "Record added automatically on " + stampNow() + " during sync/import.";
  DIR.IMPORTEDFROM3RDPARTY = 1;
  if (DIRECTORS.add() != 0)
    throw ApplyError("Synchronisation", "Error adding Director|" + DIRECTORS.errorText());
  // Unlike a top-up, a new appointment gets an appointment reminder whenever no filed date is
  // held, even if the appointment date is zero.
  if (DIR.DATE_APP_FILED == 0) appointmentReminder(r, Reminder::Appointment);
  if (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT_FILED == 0) appointmentReminder(r, Reminder::Termination);
  if (DIR.DATE_CHANGED != 0 && DIR.DATE_CHANGE_FILED == 0) {
    // FIA is cleared because officerChangeReminder keeps whatever FIA holds; this reminder carries
    // no change flags.
    FILINGACTION.clear();
    officerChangeReminder(r);
  }
}

// The person's change-of-details reminders, one per appointment of the
// person (the row's own first), all with one link identifier.
void officerPersonChangeReminders(const RowView& r, const PersonChanges& ch, int32_t ownAppointment) {
  // Nothing is raised when any() is false. COM and DIR are restored at the end because each
  // reminder reads other rows into them.
  if (!ch.any()) return;
  const COMPANY_RECORD heldCompany = COM;
  const DIRECTORS_RECORD heldDir = DIR;
  // One link identifier ties together the reminders for this change across all the person's
  // appointments.
  std::string link = newLinkId();
  std::vector<int32_t> ids;
  // The row's own appointment comes first, and 0 adds none for it. For example, own 7 with others
  // 3 and 9 gives 7 first, then the rest in key order.
  if (ownAppointment) ids.push_back(ownAppointment);
  DIRECTORS.clear();
  DIR.PERSONID = PER.PERSONID;
  // Identifiers are gathered first and each row is read afresh below, since reads in the loop move
  // the DIRECTORS position.
  for (DIRECTORS.setAt(DIR.PERSONIDKEY); DIRECTORS.next() == 0 && DIR.PERSONID == PER.PERSONID;)
    if (DIR.DIRECTORID != ownAppointment) ids.push_back(DIR.DIRECTORID);
  for (int32_t id : ids) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) continue;
    COMPANY.clear();
    COM.COMPANYID = DIR.COMPANYID;
    // A missing company leaves COM cleared, so the reminder goes on with blank company fields.
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    FILINGACTION.clear();
    if (ch.name) {
      FIA.FORM288C_NAMECHANGE = 1;
      FIA.FORM288C_NAMECHANGE_OLDTITLE = ch.oldTitle;
      FIA.FORM288C_NAMECHANGE_OLDFORENAME = ch.oldForenames;
      FIA.FORM288C_NAMECHANGE_OLDSURNAME = ch.oldSurname;
      FIA.FORM288C_NAMECHANGE_OLDHONOURS = ch.oldHonours;
    }
    if (ch.address) FIA.FORM288C_ADDRESSCHANGE = 1;
    if (ch.country) FIA.FORMCH_09_CHANGE_COUNTRYOFRESIDENCE = 1;
    if (ch.nationality) {
      FIA.FORM288C_OTHERCHANGETYPE = "Nationality";
      FIA.FORM288C_OTHERCHANGE_OTHERTEXT = "Change Nationality to " + ch.newNationality;
      FIA.FORMCH_09_CHANGE_NATIONALITY = 1;
    }
    // When nationality and birth both changed, the birth values overwrite the other-change type
    // and text.
    if (ch.birth) {
      FIA.FORM288C_OTHERCHANGETYPE = "Date of Birth";
      FIA.FORM288C_OTHERCHANGE_OLDDOB = ch.oldBirth;
      FIA.FORM288C_OTHERCHANGE_OTHERTEXT = "Change Date of Birth to" + dmy(ch.newBirth);
    }
    FIA.LINKID_STRING = link;
    officerChangeReminder(r);
  }
  COM = heldCompany;
  DIR = heldDir;
}

void deleteAppointment() { deleteBack(DIRECTORS, DIR, DIR.DIRECTORIDKEY, "Error deleting Director: "); }

// Searches the company's appointments for one held by the person in PER with the row's role,
// ignoring case. A differing outside identifier is passed over only when both dates are non-zero
// and differ, so a held 0 or a blank row date still matches. The result decides between top-up,
// add or, for a Delete row, delete.
void matchDirectorship(const RowView& r) {
  std::string role = r.clipped(pe::DIRECTORSECRETARY);
  std::string guid = r.clipped(pe::DIRECTORGUID_3RDPARTY);
  int32_t appointed = r.date(pe::DATE_APPOINTED);
  bool found = false;
  DIRECTORS.clear();
  DIR.COMPANYID = COM.COMPANYID;
  for (DIRECTORS.setAt(DIR.COMPANYIDKEY); DIRECTORS.next() == 0 && DIR.COMPANYID == COM.COMPANYID;) {
    if (DIR.PERSONID != PER.PERSONID || !rt::equalNoCase(DIR.DIRECTORFLAG.clip(), role)) continue;
    if (DIR.GUID_3RDPARTY.clip() != guid && DIR.DATE_APPOINTED != 0 && appointed > 0 && DIR.DATE_APPOINTED != appointed)
      continue;
    found = true;
    break;
  }
  // Only the exact text "Delete" counts here.
  if (r.clipped(pe::FILEACTION) != "Delete") {
    if (found) {
      topUpDirector(r);
    } else {
      addDirector(r);
    }
    return;
  }
  // A delete needs the outside identifier to match exactly; an appointment matched only by date is
  // left in place.
  if (found && DIR.GUID_3RDPARTY.clip() == guid) deleteAppointment();
}

}  // namespace

// Applies one officer row. An appointment found by reference is deleted, or updated together with
// its person. Otherwise the person is matched or added and the appointment is matched within the
// company. The default occupation check runs on every path that does not return early.
void ImportSingleDirectorCSV(const RowView& r) {
  if (findByReference(r, DIRECTORS, DIR, DIR.UNIQUEREFKEY, DIR.GUID3RDPARTYKEY)) {
    // Found by reference, "delete" in any case removes the appointment without touching the
    // person.
    if (rt::upper(r.clipped(pe::FILEACTION)) == "DELETE") {
      deleteAppointment();
      return;
    }
    readPersonOf(DIR.PERSONID);
    // The person is topped up before the appointment, so the reminders and the appointment's sort
    // name use the new details.
    PersonChanges ch = topUpPerson(r, Variant::Officer);
    officerPersonChangeReminders(r, ch, DIR.DIRECTORID);
    topUpDirector(r);
  } else {
    PersonMatch m = matchPerson(r);
    // None arises only for a Delete row whose person was not found, and then nothing is done.
    if (m == PersonMatch::None) return;
    if (m == PersonMatch::Added) {
      // A newly added person has no appointment to search for, so it is added directly.
      addDirector(r);
    } else {
      // A Delete row skips the person top-up. Passing 0 raises reminders only for the person's
      // existing appointments.
      if (r.clipped(pe::FILEACTION) != "Delete") officerPersonChangeReminders(r, topUpPerson(r, Variant::Officer), 0);
      matchDirectorship(r);
    }
  }
  CHECKDEFAULTOCCUPATION();
}

}  // namespace tq::sync_in
