/*
 * Imports one officer row of the persons file into the DIRECTORS table, working through the shared
 * record buffers DIR, PER and COM, which each step fills and reads in place. ImportDirectorRow
 * first looks for the appointment by unique reference and then by outside identifier. When it is
 * found, the person is read and then either deleted or topped up together with the appointment.
 * When it is not found, AddPerson finds or adds the person, and MatchDirector scans the current
 * company's appointments for that person and role to choose a top-up, an add or a delete. Steps
 * report trouble through step.failure and progress through step.line and the counters.
 */
#include "import/director_import.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "import/countries.h"
#include "import/import_files.h"
#include "import/person_import.h"
#include "import/record_fields.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace imp {

namespace {

// Columns copied from the row into DIRECTORS: the row heading, the DIRECTORS field, and a flag
// marking the date columns, which is passed to setField as c.date; AddDirector copies every one
// and TopUpDirector only those the row carries.
constexpr FieldColumn kAppointmentFields[] = {
    {"DIRECTORGUID_3RDPARTY", "GUID_3RDPARTY", false},
    {"DATE_APPOINTED", "DATE_APPOINTED", true},
    {"DATE_APP_FILED", "DATE_APP_FILED", true},
    {"DATE_CHANGED", "DATE_CHANGED", true},
    {"DATE_CHANGE_FILED", "DATE_CHANGE_FILED", true},
    {"DATE_LEFT", "DATE_LEFT", true},
    {"DATE_LEFT_FILED", "DATE_LEFT_FILED", true},
    {"REASON_LEFT", "REASON_LEFT", false},
    {"FIRSTDIRECTOR", "S_1", false},
    {"SERVICEADDRESSOPTION", "SERVICEADDRESSOPTION", false},
    {"SERVICEADDRESS1", "SERVICEADDRESS1", false},
    {"SERVICEADDRESS2", "SERVICEADDRESS2", false},
    {"SERVICEADDRESS3", "SERVICEADDRESS3", false},
    {"SERVICEADDRESSTOWN", "SERVICEADDRESSTOWN", false},
    {"SERVICEADDRESSCOUNTY", "SERVICEADDRESSCOUNTY", false},
    {"SERVICEADDRESSPOSTCODE", "SERVICEADDRESSPOSTCODE", false},
    {"SERVICEADDRESSCOUNTRY", "SERVICEADDRESSCOUNTRY", false},
};

const std::vector<ResolvedColumn>& appointmentFields() {
  // Resolved against DIRECTORS once, on the first call, through the function-local static; later
  // calls reuse the same list.
  static const std::vector<ResolvedColumn> fields = resolveColumns(DIRECTORS, kAppointmentFields);
  return fields;
}

// Runs after the row's values are copied, so it only fills gaps: a blank country becomes "United
// Kingdom", an option of 0 becomes 1, and the ISO code is always recomputed from whatever country
// is then stored.
void serviceAddressDefaults() {
  if (rt::clip(DIR.SERVICEADDRESSCOUNTRY.view()).empty()) DIR.SERVICEADDRESSCOUNTRY = "United Kingdom";
  DIR.SERVICEADDRESSCOUNTRYISO = countryCode(rt::clip(DIR.SERVICEADDRESSCOUNTRY.view()));
  if (DIR.SERVICEADDRESSOPTION == 0) DIR.SERVICEADDRESSOPTION = 1;
}

// Only the clipped flag "Director" counts as a director; every other role, "Company Secretary"
// included, goes to the secretary counters.
bool isDirector() { return rt::clip(DIR.DIRECTORFLAG.view()) == "Director"; }

// A blank value returns false without touching the buffer; otherwise the buffer is cleared, `fill`
// puts the value in the key field, and on success DIR holds the found appointment.
bool findBy(int key, void (*fill)(std::string_view), std::string_view value) {
  if (rt::clip(value).empty()) return false;
  DIRECTORS.clear();
  fill(value);
  return DIRECTORS.get(key) == rt::kNoError;
}

// The row's appointment by unique reference, else by outside identifier, in any company.
bool findAppointment(const RowStep& step) {
  // The || short-circuits, so the outside identifier is tried only when the unique reference is
  // blank or finds nothing.
  return findBy(DIR.UNIQUEREFKEY, [](std::string_view v) { DIR.UNIQUEREF = v; }, step.cell("DIRUNIQUEREF")) ||
         findBy(DIR.GUID3RDPARTYKEY, [](std::string_view v) { DIR.GUID_3RDPARTY = v; },
                step.cell("DIRECTORGUID_3RDPARTY"));
}

// On success PER holds the person with that id; the buffer is cleared first so no earlier person's
// fields remain.
bool readPerson(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  return PERSON.get(PER.BYPERSONID) == rt::kNoError;
}

void AddDirector(RowStep& step) {
  const int32_t id = step.nextId(DIRECTORS, DIR.DIRECTORIDKEY, DIR.DIRECTORID);
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  DIR.COMPANYID = COM.COMPANYID;
  DIR.PERSONID = PER.PERSONID;
  const std::string ref(step.cell("DIRUNIQUEREF"));
  // A blank reference or a lone "|" gets one made from the new id, e.g. id 42 gives
  // uniqueRefFor("42").
  DIR.UNIQUEREF = rt::clip(ref).empty() || ref == "|" ? uniqueRefFor(std::to_string(id)) : ref;
  for (const ResolvedColumn& c : appointmentFields()) setField(c.field, &DIR, step.cellAt(c.column), c.date);
  DIR.DIRECTORFLAG = step.role();
  DIR.FILEDAS = PER.FILEDAS.view();
  const std::string occupation = rt::clip(step.cell("BUSINESS_OCCUPATION"));
  // The row's occupation is stored as an override only when it is not "|" and differs from the
  // person's own, so the appointment otherwise shows the person's occupation.
  if (occupation != "|" && occupation != rt::clip(PER.BUSINESS_OCCUPATION.view())) DIR.OVERRIDEOCCUPATION = occupation;
  DIR.USEDEFAULTPAD = 1;
  serviceAddressDefaults();
  DIR.NOTES = step.stamp("Record added automatically");
  DIR.IMPORTEDFROM3RDPARTY = step.importedFrom3rdParty;
  // On failure the counters and the log line are skipped; the caller sees only step.failure.
  if (DIRECTORS.add() != rt::kNoError) {
    step.failure = "Error adding appointment: " + DIRECTORS.errorText();
    return;
  }
  // The conditional picks which counter to increment, through isDirector on the flag just stored.
  ++(isDirector() ? step.counters->directorsAdded : step.counters->secretariesAdded);
  step.line("  " + step.role() + " Added: " + personName());
}

void TopUpDirector(RowStep& step) {
  // A copy of the record as read, compared after the changes to decide whether anything needs
  // writing.
  const DIRECTORS_RECORD before = DIR;
  for (const ResolvedColumn& c : appointmentFields())
    if (step.presentAt(c.column)) setField(c.field, &DIR, step.cellAt(c.column), c.date);
  if (step.present("BUSINESS_OCCUPATION") && step.cell("BUSINESS_OCCUPATION") != "|") {
    const std::string occupation = rt::clip(step.cell("BUSINESS_OCCUPATION"));
    // An occupation equal to the person's own clears the override instead of storing it twice.
    DIR.OVERRIDEOCCUPATION = occupation != rt::clip(PER.BUSINESS_OCCUPATION.view()) ? occupation : std::string();
  }
  serviceAddressDefaults();
  DIR.FILEDAS = PER.FILEDAS.view();
  // When no fixed field changed, nothing is written and the notes are not stamped.
  if (!fixedFieldsDiffer(DIRECTORS, &before, &DIR)) {
    step.line("  " + step.role() + " Found: " + personName() + " - no update required");
    return;
  }
  DIR.NOTES = appendNote(DIR.NOTES.view(), step.stamp("Record updated automatically"));
  if (DIRECTORS.put() != rt::kNoError) {
    step.failure = "Error in PUT(Director): " + DIRECTORS.errorText();
    return;
  }
  ++(isDirector() ? step.counters->directorsUpdated : step.counters->secretariesUpdated);
  step.line("  " + step.role() + " Updated: " + personName());
}

// Deletes the appointment now in the DIR buffer; no counter is incremented for deletions.
void deleteAppointment(RowStep& step) {
  if (DIRECTORS.deleteRecord() != rt::kNoError) {
    step.failure = "Error deleting appointment: " + DIRECTORS.errorText();
    return;
  }
  step.line("  " + step.role() + " Deleted: " + personName());
}

// The person (PERSON buffer) exists; their appointment in the current company
// by role, and outside identifier or appointment date.
void MatchDirector(RowStep& step) {
  const std::string role = step.role();
  const std::string guid = rt::clip(step.cell("DIRECTORGUID_3RDPARTY"));
  // A blank or invalid date gives 0, and the keep marker "|" is also turned into 0, so either
  // makes any appointment date match.
  int32_t appointed = importDate(step.cell("DATE_APPOINTED"), true);
  if (appointed == kKeepValue) appointed = 0;
  const int32_t company = COM.COMPANYID;
  bool matched = false;
  DIRECTORS.clear();
  DIR.COMPANYID = company;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) == rt::kNoError) {
    // setAt positions on the company's first appointment; the loop ends at the end of the table or
    // at the first record of another company.
    while (DIRECTORS.next() == rt::kNoError && DIR.COMPANYID == company) {
      if (DIR.PERSONID != PER.PERSONID || rt::clip(DIR.DIRECTORFLAG.view()) != role) continue;
      const std::string own = rt::clip(DIR.GUID_3RDPARTY.view());
      // A match is the same non-blank identifier, or an unknown date on either side, or equal
      // dates; with a row date of 0 the first appointment of that person and role matches.
      if ((!own.empty() && !guid.empty() && own == guid) || DIR.DATE_APPOINTED == 0 || appointed == 0 ||
          DIR.DATE_APPOINTED == appointed) {
        matched = true;
        break;
      }
    }
  }
  // When deleting, only a matched appointment whose identifier equals the row's is removed (both
  // blank counts as equal); otherwise the row does nothing.
  if (!step.deleting()) {
    if (matched) TopUpDirector(step);
    else AddDirector(step);
  } else if (matched && rt::clip(DIR.GUID_3RDPARTY.view()) == guid) {
    deleteAppointment(step);
  }
}

}  // namespace

void ImportDirectorRow(RowStep& step) {
  // A company added in this run can have no stored appointments, so no search is made and the
  // person and appointment are added directly.
  if (step.companyAdded) {
    // Nothing of a company added just now can be deleted.
    if (step.deleting()) return;
    AddPerson(step, false);
    if (step.failure.empty()) AddDirector(step);
    return;
  }
  if (!findAppointment(step)) {
    // Not found by reference or identifier: the person is found or added; when deleting, only a
    // person who was found goes on to MatchDirector.
    const PersonOutcome person = AddPerson(step, false);
    if (!step.failure.empty()) return;
    if (!step.deleting()) {
      if (person == PersonOutcome::Added) AddDirector(step);
      else MatchDirector(step);
    } else if (person == PersonOutcome::Found) {
      MatchDirector(step);
    }
    return;
  }
  // PER must hold the appointment's own person, because both top-ups and the log lines use it.
  if (!readPerson(DIR.PERSONID)) {
    step.failure = "the person of an appointment cannot be read";
    return;
  }
  if (step.deleting()) {
    deleteAppointment(step);
    return;
  }
  // The person is topped up first, so TopUpDirector compares the occupation with, and copies
  // FILEDAS from, the updated PER.
  TopUpPerson(step, false);
  if (step.failure.empty()) TopUpDirector(step);
}

}  // namespace imp
