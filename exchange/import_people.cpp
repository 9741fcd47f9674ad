// Members and officers with their persons, the officers' other
// directorships and their interests in shares.
#include <cstdio>

#include "dictionary/tables/company.h"
#include "dictionary/tables/exchange/xdirectors.h"
#include "dictionary/tables/exchange/xdirinterest.h"
#include "dictionary/tables/exchange/xmembers.h"
#include "dictionary/tables/exchange/xotherdirectorships.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "exchange/import_job.h"
#include "exchange/import_persons.h"
#include "exchange/value_forms.h"
#include "functions/text/IDFROMSTRING.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace tq::exchange {

namespace {

using rt::clip;

// Only references carrying the "UID:" prefix are kept from the file; a text shorter than four
// characters is compared whole and so never passes.
bool isUid(std::string_view ref) { return ref.substr(0, 4) == "UID:"; }

// A new unique reference of the person's details and the record's own identifier.
std::string newReference(const std::string& own) {
  // Reads the PERSON buffer, so the person's details must already be in it. The parts are surname,
  // forenames, birth date as day-month-year text, postcode and `own`, joined with "|" before
  // IDFROMSTRING. Callers pass the person id, the director id or the member-company id as `own`,
  // so one person gives a different reference for each kind of record.
  return IDFROMSTRING(clip(PER.SURNAME.view()) + "|" + clip(PER.FORENAMES.view()) + "|" + dmyText(PER.DATE_BIRTH) +
                      "|" + clip(PER.ADDRESSPOSTCODE.view()) + "|" + own);
}

// The clipped surname, a space, then the clipped forenames, all taken from the PERSON buffer;
// member and director rows copy the same text.
std::string filedAs() { return clip(PER.SURNAME.view()) + " " + clip(PER.FORENAMES.view()); }

// A code already present is left as it is, because normaliseCountry returns at once on a non-blank
// code; a blank code is filled from the country name and the request's country list.
void normalisePerson(ImportJob& job) {
  std::string country(clip(PER.ADDRESSCOUNTRY.view())), code(clip(PER.COUNTRYISO.view()));
  normaliseCountry(country, code, job.request.countries);
  PER.ADDRESSCOUNTRY = country;
  PER.COUNTRYISO = code;
}

// Positions at the end of the person-id key and steps back one row to read the highest id; an
// empty table, or any other result on the way, gives 1. The imported person is saved and put back
// because clearing and reading overwrite the PER buffer.
int32_t highestPersonId(ImportJob& job) {
  PERSON_RECORD kept = PER;
  PERSON.clear();
  int32_t next = 1;
  std::string p;
  int rc = PERSON.setEnd(PERSON_RECORD::BYPERSONID);
  if (rc == 0) rc = PERSON.previous();
  if (rc == 0) next = PER.PERSONID + 1;
  PER = kept;
  return next;
}

// Adds the new person in the buffer, then runs the duplicate check.
bool addNewPerson(ImportJob& job, const std::string& fileRef) {
  // The id is set before the reference because a generated reference ends with this id.
  PER.PERSONID = highestPersonId(job);
  // The file's reference is kept only when the request does not ask for new person references and
  // it starts with "UID:"; otherwise a fresh one is built from the buffer.
  PER.UNIQUEREF = !job.request.newPersonRefs && isUid(fileRef) ? fileRef : newReference(std::to_string(PER.PERSONID));
  PER.FILEDAS = filedAs();
  PER.SYNCOUTREQUIRED = job.request.enableSyncOut ? 1 : 0;
  if (!job.add(PERSON)) return false;
  // The id is held aside because the duplicate check walks PERSON by name and leaves another row
  // in the buffer.
  const int32_t id = PER.PERSONID;
  std::string problem;
  if (!CheckDuplicatePersons(clip(PER.SURNAME.view()), clip(PER.FORENAMES.view()), job.log, problem))
    return job.fail(problem);
  // The duplicate lines can push the log past kImportLogLimit, so it is cut back to that length.
  if (job.log.size() > kImportLogLimit) job.log.resize(kImportLogLimit);
  // The new person is read back by id so the buffer holds it again; the member and director code
  // that follows reads PER.PERSONID, the reference and the filed-as name from it.
  PERSON.clear();
  PER.PERSONID = id;
  if (PERSON.get(PERSON_RECORD::BYPERSONID) != 0) return job.fail("The new person could not be read again.");
  return true;
}

// Short-circuit: true when the filed-as name was carried over; otherwise the problem goes to
// job.fail and its result is returned.
bool propagate(ImportJob& job) {
  std::string problem;
  return PropagatePersonFiledAs(problem) || job.fail(problem);
}

// When new person references are requested, no match is attempted, so every row adds a new person.
// A read failure is reported through job.fail, and -1 is passed on so the caller stops.
int32_t search(ImportJob& job, const PersonSearch& s) {
  if (job.request.newPersonRefs) return 0;
  std::string problem;
  int32_t id = findPerson(s, problem);
  if (id < 0) job.fail(problem);
  return id;
}

// The member row's person: found and updated, or added.
bool settleMemberPerson(ImportJob& job) {
  // In the member file, ADD4 is the postcode and ADD6 is the second address line.
  std::string add1 = clip(XMEM.ADD1.view());
  PersonSearch s{clip(XMEM.PERSONUNIQUEREF.view()), clip(XMEM.SURNAME.view()), clip(XMEM.FORENAMES.view()),
                 clip(XMEM.TITLE.view()), add1, clip(XMEM.ADD4.view()), checkedDmy(XMEM.DATE_BIRTH.view())};
  // When the second line is blank and the first holds a comma, the first line carries two lines.
  // For example, "1 High St, Flat 2" searches on "1 High St"; a new person then stores "Flat 2",
  // with its leading space trimmed, as ADDRESS2.
  bool split = clip(XMEM.ADD6.view()).empty() && add1.find(',') != std::string::npos;
  if (split) s.address1 = add1.substr(0, add1.find(','));
  int32_t found = search(job, s);
  if (found < 0) return false;
  // A positive id is an existing person now in the buffer, and the file's columns overwrite it.
  // Here the address lines are copied as given; the comma split only shapes the search.
  if (found > 0) {
    importColumns(XMEMBERS, PERSON,
                  {{"GROUPID"}, {"SURNAME"}, {"FORENAMES"}, {"TITLE"}, {"ADDRESS1", From::Copy, "ADD1"},
                   {"ADDRESS2", From::Copy, "ADD6"}, {"ADDRESS3", From::Copy, "ADD7"},
                   {"ADDRESSTOWN", From::Copy, "ADD2"}, {"ADDRESSCOUNTY", From::Copy, "ADD3"},
                   {"ADDRESSPOSTCODE", From::Copy, "ADD4"}, {"ADDRESSCOUNTRY", From::Copy, "ADD5"},
                   {"COUNTRYISO"}, {"CONFIDENTIALADDRESS"}, {"PAYEENAME"}, {"SORTCODE"}, {"ACCOUNTNO"},
                   {"PAYEECOMMENTS"}, {"BACSREF", From::Copy, "BANKREF"}, {"NOTES"}, {"CORPORATEEEA"},
                   {"CORPORATEPLACEOFREGISTRATION"}, {"CORPORATEREGNO"}, {"CORPORATELAWGOVERNED"},
                   {"CORPORATELEGALFORM"}});
    // The email starts as S_2 cut to 50 characters and is replaced by the EMAIL column when that
    // is non-blank.
    PER.EMAIL = rt::cut(clip(XMEM.S_2.view()), 50);
    if (!clip(XMEM.EMAIL.view()).empty()) PER.EMAIL = XMEM.EMAIL;
    // These three columns are copied only when the file's text is non-blank, so a blank in the
    // file leaves the stored value. The text is read through the declared field's accessor at its
    // offset in the raw member buffer.
    for (const char* f : {"BUSINESS_OCCUPATION", "NATIONAILTY", "NI_NUMBER"}) {
      int i = XMEMBERS.decl().fieldIndex(f);
      const auto& fd = XMEMBERS.decl().fields[size_t(i)];
      if (!clip(fd.access.getText(static_cast<const char*>(XMEMBERS.recordBuffer()) + fd.offset)).empty())
        importColumns(XMEMBERS, PERSON, {{f}});
    }
    // A blank birth date in the file leaves the stored one.
    if (!clip(XMEM.DATE_BIRTH.view()).empty()) PER.DATE_BIRTH = checkedDmy(XMEM.DATE_BIRTH.view());
    if (XMEM.USEPERSONPAD)
      importColumns(XMEMBERS, PERSON, {{"PAD_1"}, {"PAD_2"}, {"PAD_3"}, {"PAD_4"}, {"PAD_5"}, {"PAD_6"},
                                       {"PAD_7"}, {"PAD_8"}, {"PAD_9"}, {"PAD_10"}});
    // A stored person without a reference gets the file's "UID:" reference, or else a generated
    // one.
    if (clip(PER.UNIQUEREF.view()).empty())
      PER.UNIQUEREF = isUid(s.uniqueRef) ? s.uniqueRef : newReference(std::to_string(PER.PERSONID));
    PER.FILEDAS = filedAs();
    // On an update, sync-out is only ever set here, never cleared.
    if (job.request.enableSyncOut) PER.SYNCOUTREQUIRED = 1;
    normalisePerson(job);
    // The person is written first; only then are the new filed-as name and pads carried onto the
    // person's director and member rows.
    return job.put(PERSON) && propagate(job);
  }
  // No match: a new person is filled by the member-person rules, and the split address then
  // overrides the first two lines.
  importRow(XMEMBERS, PERSON, rules::memberPerson());
  if (split) {
    PER.ADDRESS1 = add1.substr(0, add1.find(','));
    PER.ADDRESS2 = rt::trimLeft(add1.substr(add1.find(',') + 1));
  }
  // Any indicator other than exactly 1 becomes 0.
  PER.CORPORATE_INDICATOR = XMEM.CORPORATE_INDICATOR == 1 ? 1 : 0;
  normalisePerson(job);
  return addNewPerson(job, s.uniqueRef);
}

}  // namespace

namespace {

// A service address left unset becomes the usual address (option 1, the
// stored lines blank); a different address (option 3) gets its country
// named and coded as the country lists have it.
template <class Record, class Countries>
void settleServiceAddress(Record& r, const Countries& countries) {
  if (r.SERVICEADDRESSOPTION == 0) {
    r.SERVICEADDRESSOPTION = 1;
    for (auto* f : {&r.SERVICEADDRESS1, &r.SERVICEADDRESS2, &r.SERVICEADDRESS3, &r.SERVICEADDRESSTOWN,
                    &r.SERVICEADDRESSCOUNTY, &r.SERVICEADDRESSCOUNTRY})
      *f = "";
    r.SERVICEADDRESSPOSTCODE = "";
    r.SERVICEADDRESSCOUNTRYISO = "";
  } else if (r.SERVICEADDRESSOPTION == 3) {
    std::string country(clip(r.SERVICEADDRESSCOUNTRY.view())), code(clip(r.SERVICEADDRESSCOUNTRYISO.view()));
    normaliseCountry(country, code, countries);
    r.SERVICEADDRESSCOUNTRY = country;
    r.SERVICEADDRESSCOUNTRYISO = code;
  }
}

}  // namespace

// The person is settled first on each row of members.exp, because the member row takes its person
// id, filed-as name and export check from the PER buffer that settling leaves.
bool importMemberRows(ImportJob& job) {
  if (!job.request.include.members) return true;
  job.step("Importing Members");
  for (const auto& row : job.rows("members.exp")) {
    ImportFolder::load(XMEMBERS, row);
    if (!settleMemberPerson(job)) return false;
    importRow(XMEMBERS, MEMBERS, rules::members());
    MEM.COMPANYID = job.coid;
    MEM.PERSONID = PER.PERSONID;
    // The member-company id is the member id, "C", then the company id: member "12" in company 7
    // gives "12C7".
    MEM.MEMBER_COMPANYID = clip(MEM.MEMBERID.view()) + "C" + std::to_string(job.coid);
    MEM.FILEDAS = filedAs();
    MEM.REQUIRESCONVERSION = 0;
    std::string ref = clip(XMEM.UNIQUEREF.view());
    // The file's "UID:" reference is kept unless new member references are requested; a generated
    // one ends with the member-company id.
    MEM.UNIQUEREF = !job.request.newMemberRefs && isUid(ref) ? ref : newReference(clip(MEM.MEMBER_COMPANYID.view()));
    settleServiceAddress(MEM, job.request.countries);
    if (!job.add(MEMBERS)) return false;
    // Change rows are written only when export to link is on and the person is not excluded. The
    // member row "M" goes first, and by short-circuit the person row "P" is tried only when that
    // succeeds. Either failing stops the import.
    if (job.request.enableExportToLink && PER.DONTEXPORTTOOZL == 0 &&
        !(addChangeRow(job, "M", clip(MEM.UNIQUEREF.view())) && addChangeRow(job, "P", clip(PER.UNIQUEREF.view()))))
      return false;
  }
  return true;
}

namespace {

bool settleOfficerPerson(ImportJob& job) {
  // Unlike the member file, the officer file gives the postcode in ADD5.
  PersonSearch s{clip(XDIR.PERSONUNIQUEREF.view()), clip(XDIR.SURNAME.view()), clip(XDIR.FORENAMES.view()),
                 clip(XDIR.TITLE.view()),           clip(XDIR.ADD1.view()),    clip(XDIR.ADD5.view()),
                 checkedDmy(XDIR.DATE_BIRTH.view())};
  // A negative birth date from checkedDmy is treated as none, since 0 matches any birth date in
  // PersonMatches.
  if (s.dateOfBirth < 0) s.dateOfBirth = 0;
  int32_t found = search(job, s);
  if (found < 0) return false;
  // Existing person: the file's columns overwrite it, with DATE_BIRTH converted from
  // day-month-year text and EXCLUDEFROMOTHERDIRS from number text.
  if (found > 0) {
    importColumns(XDIRECTORS, PERSON,
                  {{"GROUPID"}, {"SURNAME"}, {"FORENAMES"}, {"TITLE"}, {"HONOURS"}, {"PREVIOUS_NAME"},
                   {"PREVIOUS_FORENAME"}, {"NATIONAILTY"}, {"DATE_BIRTH", From::Dmy},
                   {"ADDRESS1", From::Copy, "ADD1"}, {"ADDRESS2", From::Copy, "ADD2"},
                   {"ADDRESSTOWN", From::Copy, "ADD3"}, {"ADDRESSCOUNTY", From::Copy, "ADD4"},
                   {"ADDRESSPOSTCODE", From::Copy, "ADD5"}, {"ADDRESSCOUNTRY", From::Copy, "ADD_COUNTRY"},
                   {"NOTES"}, {"ADDRESS3", From::Copy, "ADD_LINE3"}, {"CONFIDENTIALADDRESS"},
                   {"EXCLUDEFROMOTHERDIRS", From::NumberText}, {"COUNTRYISO"}, {"CORPORATEEEA"},
                   {"CORPORATEPLACEOFREGISTRATION"}, {"CORPORATEREGNO"}, {"CORPORATELAWGOVERNED"},
                   {"CORPORATELEGALFORM"}});
    if (XDIR.USEPERSONPAD)
      importColumns(XDIRECTORS, PERSON, {{"PAD_1"}, {"PAD_2"}, {"PAD_3"}, {"PAD_4"}, {"PAD_5"}, {"PAD_6"},
                                         {"PAD_7"}, {"PAD_8"}, {"PAD_9"}, {"PAD_10"}});
    // NI number and email overwrite the stored values only when the file gives them.
    if (!clip(XDIR.NI_NUMBER.view()).empty()) PER.NI_NUMBER = XDIR.NI_NUMBER;
    if (!clip(XDIR.EMAIL.view()).empty()) PER.EMAIL = XDIR.EMAIL;
    if (clip(PER.UNIQUEREF.view()).empty())
      PER.UNIQUEREF = isUid(s.uniqueRef) ? s.uniqueRef : newReference(std::to_string(PER.PERSONID));
    PER.FILEDAS = filedAs();
    if (job.request.enableSyncOut) PER.SYNCOUTREQUIRED = 1;
    normalisePerson(job);
    return job.put(PERSON) && propagate(job);
  }
  // A new person takes the file's director id, and a corporate indicator of 1 only when the text
  // is exactly "1".
  importRow(XDIRECTORS, PERSON, rules::directorPerson());
  PER.DIRECTORID = XDIR.DIRECTORID;
  PER.CORPORATE_INDICATOR = clip(XDIR.CORP_INDICATOR.view()) == "1" ? 1 : 0;
  normalisePerson(job);
  return addNewPerson(job, s.uniqueRef);
}

// Day, month and year without leading zeros: day 5 of month 3 starts "5/3/".
std::string todayText() {
  int32_t t = rt::today();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d/%d/%d", rt::dayOf(t), rt::monthOf(t), rt::yearOf(t));
  return buf;
}

// Moves a date on by 100 years, keeping day and month; 0 or a negative date gives 0.
int32_t plus100Years(int32_t d) {
  return d > 0 ? rt::makeDate(rt::dayOf(d), rt::monthOf(d), rt::yearOf(d) + 100) : 0;
}

// An other directorship in a company the data holds: the person's director
// appointments there take the leaving date, or a new appointment is made.
bool otherDirectorshipHeld(ImportJob& job, int32_t heldCompany) {
  const std::string where = clip(XOTH.COMPANY_NAME.view());
  const int32_t from = checkedDmy(XOTH.FROM_DATE.view());
  const bool toGiven = !clip(XOTH.TO_DATE.view()).empty();
  const int32_t to = checkedDmy(XOTH.TO_DATE.view());
  // Collects, by id, the person's appointments under the held company that are flagged "Director"
  // and whose appointment date equals the file's from date, or where either date is 0.
  std::vector<int32_t> mine;
  DIRECTORS.clear();
  DIR.COMPANYID = heldCompany;
  int rc = DIRECTORS.setAt(DIRECTORS_RECORD::COMPANYIDKEY);
  // The walk ends at the first row of another company or at the end of the key.
  while (rc == 0 && (rc = DIRECTORS.next()) == 0 && DIR.COMPANYID == heldCompany)
    if (clip(DIR.DIRECTORFLAG.view()) == "Director" && DIR.PERSONID == PER.PERSONID &&
        (from == DIR.DATE_APPOINTED || DIR.DATE_APPOINTED == 0 || from == 0))
      mine.push_back(DIR.DIRECTORID);
  // Reaching the end of the table is not a failure; any other read error stops the import.
  if (rc != 0 && rc != rt::kRecordNotAvailable)
    return job.fail("The Directors records could not be read (" + DIRECTORS.errorText() + ").");
  // Each row is read again by its id before it is written, so the writes do not run inside the
  // company-key walk.
  for (int32_t id : mine) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    if (DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY) != 0)
      return job.fail("The Directors records could not be read (" + DIRECTORS.errorText() + ").");
    // A row that already holds the leaving date, or a file with no leaving date, leaves the row
    // alone, but the row still counts as found.
    if (!toGiven || to == DIR.DATE_LEFT) continue;
    DIR.DATE_LEFT = to;
    std::string notes = clip(DIR.NOTES.view());
    // New text follows existing notes after a blank line.
    if (!notes.empty()) notes += "\r\n\r\n";
    DIR.NOTES = notes + "Leaving date updated on " + todayText() + " from an imported Other Directorship, under " +
                where + ".";
    if (!job.put(DIRECTORS)) return false;
    job.note("The Director entry for " + clip(XDIR.FORENAMES.view()) + " " + clip(XDIR.SURNAME.view()) + " under " +
             where + " was updated.\r\n\r\n");
  }
  // Any matching appointment, whether updated or not, means no new one is made.
  if (!mine.empty()) return true;
  DIRECTORS.clear();
  DIR.NOTES = "Created on " + todayText() + " from an imported Other Directorship.";
  DIR.COMPANYID = heldCompany;
  // The new appointment draws on the job's director-id counter, the same one importDirectors uses.
  DIR.DIRECTORID = job.nextDirectorId++;
  DIR.DIRECTORFLAG = "Director";
  DIR.PERSONID = PER.PERSONID;
  DIR.FILEDAS = filedAs();
  DIR.DATE_BIRTH = plus100Years(PER.DATE_BIRTH);
  DIR.CORPORATE_INDICATOR = PER.CORPORATE_INDICATOR;
  // Pads and the company-person names are copied as text from the person record to the new
  // appointment, field by field through each table's declaration; both tables must declare every
  // name in the list.
  for (const char* f : {"PAD_1", "PAD_2", "PAD_3", "PAD_4", "PAD_5", "PAD_6", "PAD_7", "PAD_8", "PAD_9", "PAD_10",
                        "COMPANY_PERSON_SURNAME", "COMPANY_PERSON_FORENAMES"}) {
    const auto& pf = PERSON.decl().fields[size_t(PERSON.decl().fieldIndex(f))];
    const auto& df = DIRECTORS.decl().fields[size_t(DIRECTORS.decl().fieldIndex(f))];
    df.access.setText(static_cast<char*>(DIRECTORS.recordBuffer()) + df.offset,
                      pf.access.getText(static_cast<const char*>(PERSON.recordBuffer()) + pf.offset));
  }
  // With the default pad set, a later filed-as propagation refreshes this appointment's pads from
  // the person.
  DIR.USEDEFAULTPAD = 1;
  DIR.DATE_APPOINTED = from;
  DIR.DATE_LEFT = to;
  DIR.D_1 = checkedDmy(XOTH.D_1.view());
  DIR.D_2 = checkedDmy(XOTH.D_2.view());
  DIR.S_2 = XOTH.S_2;
  DIR.N_1 = XOTH.N_1;
  DIR.N_2 = XOTH.N_2;
  if (!job.add(DIRECTORS)) return false;
  job.note(clip(PER.FORENAMES.view()) + " " + clip(PER.SURNAME.view()) + " was added as a Director of " + where +
           ".  Please go to " + where + " and check the list of Directors shown on the Directors tab.\r\n\r\n");
  return true;
}

// An other directorship outside the data: the person's row of it, added or updated.
bool otherDirectorshipRow(ImportJob& job, int32_t newId) {
  // The existing row is looked up with the person id, company name and from date set in the
  // buffer.
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = PER.PERSONID;
  OTH.COMPANY_NAME = XOTH.COMPANY_NAME;
  OTH.FROM_DATE = checkedDmy(XOTH.FROM_DATE.view());
  int rc = OTHERDIRECTORSHIPS.get(OTHERDIRECTORSHIPS_RECORD::PERSONIDKEY);
  // Found: only fields the file fills are changed. Zero numbers and blank dates leave the stored
  // values, and S_1 and S_2 follow COMMENTS only when comments are given.
  if (rc == 0) {
    if (!clip(XOTH.TO_DATE.view()).empty()) OTH.TO_DATE = checkedDmy(XOTH.TO_DATE.view());
    if (!clip(XOTH.COMMENTS.view()).empty()) {
      OTH.COMMENTS = XOTH.COMMENTS;
      OTH.S_1 = XOTH.S_1;
      OTH.S_2 = XOTH.S_2;
    }
    if (!clip(XOTH.D_1.view()).empty()) OTH.D_1 = checkedDmy(XOTH.D_1.view());
    if (!clip(XOTH.D_2.view()).empty()) OTH.D_2 = checkedDmy(XOTH.D_2.view());
    if (XOTH.N_1 != 0) OTH.N_1 = XOTH.N_1;
    if (XOTH.N_2 != 0) OTH.N_2 = XOTH.N_2;
    return job.put(OTHERDIRECTORSHIPS);
  }
  // Any result other than found or not found is a read failure.
  if (rc != rt::kRecordNotFound)
    return job.fail("The OtherDirectorships records could not be read (" + OTHERDIRECTORSHIPS.errorText() + ").");
  importRow(XOTHERDIRECTORSHIPS, OTHERDIRECTORSHIPS, rules::otherDirectorships());
  // The new row is linked to the new appointment's id, not to the file's.
  OTH.DIRECTORID = newId;
  OTH.PERSONID = PER.PERSONID;
  // When the file's company number is blank, the alternative number is stored instead.
  if (clip(XOTH.COMPANY_NUMBER.view()).empty()) OTH.COMPANY_NUMBER = XOTH.ALT_COMPANY_NUMBER;
  return job.add(OTHERDIRECTORSHIPS);
}

// The director's other directorships and interests, found by the exchange
// folder's identifier of the appointment.
bool importDirectorRows(ImportJob& job, int32_t fileId, int32_t newId) {
  // Each director scans all of otherdir.exp and dirinter.exp, keeping only rows whose director id
  // is the file's id for this appointment.
  if (job.request.include.otherDirectorships)
    for (const auto& row : job.rows("otherdir.exp")) {
      ImportFolder::load(XOTHERDIRECTORSHIPS, row);
      if (XOTH.DIRECTORID != fileId) continue;
      COMPANY.clear();
      // The name is cut to 50 characters for the name-key lookup. A company found means the
      // directorship is held in the data; not found means a row of other directorships.
      COM.NAME = rt::cut(clip(XOTH.COMPANY_NAME.view()), 50);
      int rc = COMPANY.get(COMPANY_RECORD::NAMEKEY);
      if (rc != 0 && rc != rt::kRecordNotFound)
        return job.fail("The Company records could not be read (" + COMPANY.errorText() + ").");
      // The person buffer is the director's throughout.
      bool ok = rc == 0 ? otherDirectorshipHeld(job, COM.COMPANYID) : otherDirectorshipRow(job, newId);
      if (!ok) return false;
    }
  if (job.request.include.directorsInterests)
    for (const auto& row : job.rows("dirinter.exp")) {
      ImportFolder::load(XDIRINTEREST, row);
      if (XDIRINT.DIRECTORID != fileId) continue;
      importRow(XDIRINTEREST, DIRINTEREST, rules::directorsInterests());
      DIRINT.DIRECTORID = newId;
      // Interests name their member as member id, "C" and company id, the same form member rows
      // use.
      DIRINT.MEMBER_COMPANYID = clip(XDIRINT.MEMBERID.view()) + "C" + std::to_string(job.coid);
      if (!job.add(DIRINTEREST)) return false;
    }
  return true;
}

}  // namespace

bool importDirectors(ImportJob& job) {
  if (!job.request.include.directors) return true;
  job.step("Importing Directors");
  for (const auto& row : job.rows("director.exp")) {
    ImportFolder::load(XDIRECTORS, row);
    if (!settleOfficerPerson(job)) return false;
    importRow(XDIRECTORS, DIRECTORS, rules::directors());
    DIR.COMPANYID = job.coid;
    DIR.DIRECTORID = job.nextDirectorId++;
    DIR.PERSONID = PER.PERSONID;
    DIR.FILEDAS = filedAs();
    int32_t birth = checkedDmy(XDIR.DATE_BIRTH.view());
    // The row's birth date is the file's date plus 100 years; a date of 0 or below stores 0.
    DIR.DATE_BIRTH = plus100Years(birth);
    std::string occupation = clip(XDIR.BUSINESS_OCCUPATION.view());
    // The occupation is stored as an override only when it differs from the person's; identical
    // text stores a blank override.
    DIR.OVERRIDEOCCUPATION = occupation != clip(PER.BUSINESS_OCCUPATION.view()) ? occupation : std::string();
    std::string ref = clip(XDIR.UNIQUEREF.view());
    // The file's "UID:" reference is kept unless new director references are requested; a
    // generated one ends with the new director id.
    DIR.UNIQUEREF = !job.request.newDirectorRefs && isUid(ref) ? ref : newReference(std::to_string(DIR.DIRECTORID));
    settleServiceAddress(DIR, job.request.countries);
    if (!job.add(DIRECTORS)) return false;
    // As for members: change row "D" first, then "P" only if that succeeded.
    if (job.request.enableExportToLink && PER.DONTEXPORTTOOZL == 0 &&
        !(addChangeRow(job, "D", clip(DIR.UNIQUEREF.view())) && addChangeRow(job, "P", clip(PER.UNIQUEREF.view()))))
      return false;
    // Other directorships and interests follow only for rows flagged "Director". They are matched
    // by the file's director id and stored under the new one.
    if (clip(XDIR.DIRECTORFLAG.view()) == "Director" &&
        !importDirectorRows(job, XDIR.DIRECTORID, DIR.DIRECTORID))
      return false;
  }
  return true;
}

}  // namespace tq::exchange
