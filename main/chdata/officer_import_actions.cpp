/*
 * Adds and checks the company's officers by comparing the Companies House officer buffer (CHDO)
 * with own person (PER) and directorship (DIR) records. addOfficer reuses a matching person, found
 * by surname key and PERSONEXISTS, or builds a new one. In one transaction over PERSON, DIRECTORS
 * and OZL_EXPORT it adds the person and the directorship, writes export entries when current()
 * holds, commits, and stores the new ids back in the officer row. reportNotShown and
 * reportDifferences only write warnings to the size-capped log, except that reportDifferences may
 * rewrite the directorship's override occupation. current() decides the corporate details,
 * addresses, countries and exports.
 */
#include "main/chdata/officer_import_actions.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/events/WRITEOZLX.h"
#include "functions/persons/PERSONEXISTS.h"
#include "functions/regno/LOOKUPUK_COUNTRYISO.h"
#include "functions/text/IDFROMSTRING.h"
#include "main/chcheck/chcheck_actions.h"
#include "main/persons/flag_duplicate_persons.h"
#include "main/sync_out/person_sync_out.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::chdata {

namespace {

// Upper bound, in characters, of the import log; ImportLog::add cuts text off at this size.
constexpr size_t kLogLimit = 1000000;
// Wait passed to every transaction here, both when adding an officer and when saving an
// occupation.
constexpr int kOfficerImportWait = 5;
// Premise text that, when current() holds, sets the service address to option 2 instead of copying
// an address.
const char* const kOfficerRegisteredOffice = "The Company's Registered Office";
const char* const kQ = "\"";
const char* const kOfficerNotUpdated = "\" - Person record has NOT been updated - PLEASE CHECK YOUR DATA.\r\n";

// A zero date formats as an empty string, so messages show "" where a date is missing.
std::string officerDate(int32_t d) { return d == 0 ? std::string() : rt::format(d, "@d06"); }

// The left trim drops the joining space when the forenames are empty: "" and "Smith" give "Smith".
std::string nameOf(std::string_view forenames, std::string_view surname) {
  return rt::trimLeft(rt::clip(forenames) + " " + rt::clip(surname));
}

// First address line from the premise and the street; with an empty premise the result is the
// street alone.
std::string chLine1() { return rt::trimLeft(CHDO.PREMISE.clip() + " " + CHDO.STREET.clip()); }

struct Country {
  std::string code, name;
};
// Country choice, in order: an ISO code with its looked-up name; otherwise free country text with
// the code "OTHER"; otherwise GBR, United Kingdom.
Country chCountry() {
  if (!CHDO.COUNTRYISO.clip().empty()) return {CHDO.COUNTRYISO.clip(), LOOKUPUK_COUNTRYISO(CHDO.COUNTRYISO.clip())};
  if (!CHDO.COUNTRY.clip().empty()) return {"OTHER", CHDO.COUNTRY.clip()};
  return {"GBR", "United Kingdom"};
}

// Builds the key from PER's surname, forenames, birth date and postcode, plus the id, joined with
// "|". PER must therefore hold the person when it is called, both for the person's reference and
// for the directorship's.
std::string uniqueRef(int32_t id) {
  return IDFROMSTRING(PER.SURNAME.clip() + "|" + PER.FORENAMES.clip() + "|" + officerDate(PER.DATE_BIRTH) + "|" +
                      PER.ADDRESSPOSTCODE.clip() + "|" + std::to_string(id));
}

// Both addresses are upper-cased before the compare, and only a result of 1 from COMPAREADDRESSES
// counts as agreement.
bool agree(const std::string& a, const std::string& b) {
  return COMPAREADDRESSES(rt::upper(a), rt::upper(b), 0) == 1;
}

std::string residentialText() {
  return CONCATADDRESS(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(), PER.ADDRESSTOWN.view(),
                       PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view());
}

}  // namespace

// Once the log holds kLogLimit characters nothing more is added; otherwise the new text is cut to
// fit. For example, at 999,990 characters only the first 10 characters of the next piece are kept.
void ImportLog::add(std::string_view text) {
  if (text_.size() >= kLogLimit) return;
  text_.append(text.substr(0, kLogLimit - text_.size()));
}

// Positions PERSON on the name key at CHDO's surname, then walks forward while the surname still
// matches ignoring case, and stops at the first record that PERSONEXISTS accepts, leaving PER on
// it. It returns false when positioning fails or nothing matches; PER may then hold some other
// record, which is why buildPerson clears the buffer first.
bool OfficerImport::findPerson(const std::string& line1) {
  PERSON.clear();
  PER.SURNAME = CHDO.SURNAME.clip();
  if (PERSON.setAt(PER.NAMEKEY) != 0) return false;
  while (PERSON.next() == 0 && rt::equalNoCase(PER.SURNAME.clip(), CHDO.SURNAME.clip()))
    if (PERSONEXISTS(CHDO.SURNAME.clip(), CHDO.FORENAME.clip(), CHDO.TITLE.clip(), line1, CHDO.POSTCODE.clip(),
                     CHDO.DOB, CHDO.CORPORATEINDICATOR, CHDO.CORPORATEREGNO.clip()) == 1)
      return true;
  return false;
}

// Fills PER from CHDO for a new person. PERSONID and UNIQUEREF are set later, in addOfficer.
// Corporate details are copied only when current() holds.
void OfficerImport::buildPerson(const std::string& line1) {
  PERSON.clear();
  PER.CORPORATE_INDICATOR = CHDO.CORPORATEINDICATOR;
  const bool corporate = CHDO.CORPORATEINDICATOR != 0;
  if (current() && corporate) {
    PER.CORPORATEEEA = CHDO.CORPORATEEEA;
    PER.CORPORATEPLACEOFREGISTRATION = CHDO.CORPORATEPLACEOFREGISTRATION.clip();
    PER.CORPORATEREGNO = CHDO.CORPORATEREGNO.clip();
    PER.CORPORATELAWGOVERNED = CHDO.CORPORATELAWGOVERNED.clip();
    PER.CORPORATELEGALFORM = CHDO.CORPORATELEGALFORM.clip();
  }
  PER.TITLE = CHDO.TITLE.clip();
  PER.SURNAME = CHDO.SURNAME.clip();
  PER.FORENAMES = CHDO.FORENAME.clip();
  PER.HONOURS = CHDO.HONOURS.clip();
  PER.DATE_BIRTH = CHDO.DOB;
  PER.NATIONAILTY = CHDO.NATIONALITY.clip();
  PER.BUSINESS_OCCUPATION = CHDO.OCCUPATION.clip();
  // The address is copied only when current() holds, and then only for corporate officers or when
  // `residential_` is set; otherwise it stays blank and the note below records that.
  if (current() && (corporate || residential_)) {
    const Country c = chCountry();
    PER.ADDRESS1 = line1;
    PER.ADDRESS2 = CHDO.THOROUGHFARE.clip();
    PER.ADDRESSTOWN = CHDO.POSTTOWN.clip();
    PER.ADDRESSCOUNTY = CHDO.COUNTY.clip();
    PER.COUNTRYISO = c.code;
    PER.ADDRESSCOUNTRY = c.name;
    PER.ADDRESSPOSTCODE = CHDO.POSTCODE.clip();
  }
  // The filed-as name is "surname forenames", and DIR.FILEDAS is built the same way.
  PER.FILEDAS = PER.SURNAME.clip() + " " + PER.FORENAMES.clip();
  std::string note = chcheck::importNote(
      "Person record created automatically during import from Companies House of Directors/Secretaries of " +
      COM.NAME.clip() + ".");
  if (residentialText().empty()) note += "  NB: Residential Address left blank as not supplied by Companies House.";
  PER.NOTES = note;
}

// Fills DIR from CHDO and from the person in PER. PER must already hold the person's final
// PERSONID, because that id and the person's names are copied.
void OfficerImport::buildDirectorship(const std::string& line1, int32_t directorId) {
  const PERSON_RECORD& p = PER;
  DIRECTORS.clear();
  DIR.DIRECTORID = directorId;
  DIR.COMPANYID = COM.COMPANYID;
  DIR.PERSONID = p.PERSONID;
  // Any type text other than exactly "Director" is stored as Company Secretary.
  DIR.DIRECTORFLAG = CHDO.TYPE.clip() == "Director" ? "Director" : "Company Secretary";
  // An override occupation is stored only when the Companies House occupation differs from the
  // person's default occupation.
  if (CHDO.OCCUPATION.clip() != p.BUSINESS_OCCUPATION.clip()) DIR.OVERRIDEOCCUPATION = CHDO.OCCUPATION.clip();
  const std::string chText = CONCATADDRESS(line1, CHDO.THOROUGHFARE.view(), CHDO.POSTTOWN.view(), CHDO.COUNTY.view(),
                                           CHDO.POSTCODE.view());
  const bool residential = agree(chText, residentialText());
  // The service address option is chosen in this order. When current() holds, a corporate officer
  // gets 1 and the registered-office premise gets 2. Otherwise an address that agrees with the
  // residential one gets 1. Without current(), an address that agrees with the company's address
  // gets 2. Every other case gets 3, with the Companies House address copied in.
  if (current() && CHDO.CORPORATEINDICATOR != 0) DIR.SERVICEADDRESSOPTION = 1;
  else if (current() && CHDO.PREMISE.clip() == kOfficerRegisteredOffice) DIR.SERVICEADDRESSOPTION = 2;
  else if (residential) DIR.SERVICEADDRESSOPTION = 1;
  else if (!current() && agree(chText, CONCATADDRESS(COM.ADD1.view(), COM.ADD2.view(), COM.ADD3.view(),
                                                     COM.ADD4.view(), COM.ADD5.view())))
    DIR.SERVICEADDRESSOPTION = 2;
  else {
    DIR.SERVICEADDRESSOPTION = 3;
    DIR.SERVICEADDRESS1 = line1;
    DIR.SERVICEADDRESS2 = CHDO.THOROUGHFARE.clip();
    DIR.SERVICEADDRESSTOWN = CHDO.POSTTOWN.clip();
    DIR.SERVICEADDRESSCOUNTY = CHDO.COUNTY.clip();
    DIR.SERVICEADDRESSPOSTCODE = CHDO.POSTCODE.clip();
    // The ISO country code is stored only when current() holds; otherwise only the free country
    // text is copied.
    if (current()) {
      const Country c = chCountry();
      DIR.SERVICEADDRESSCOUNTRYISO = c.code;
      DIR.SERVICEADDRESSCOUNTRY = c.name;
    } else {
      DIR.SERVICEADDRESSCOUNTRY = CHDO.COUNTRY.clip();
    }
  }
  DIR.DATE_APPOINTED = CHDO.APPOINTMENTDATE;
  // The filed date is set to the appointment date, as the success message says.
  DIR.DATE_APP_FILED = CHDO.APPOINTMENTDATE;
  DIR.DATE_LEFT = CHDO.RESIGNATIONDATE;
  DIR.FILEDAS = p.SURNAME.clip() + " " + p.FORENAMES.clip();
  DIR.NOTES =
      chcheck::importNote("Record created automatically during import from Companies House of Directors/Secretaries");
  DIR.UNIQUEREF = uniqueRef(directorId);
}

// Runs the director sync-out only when it is enabled globally and the company does not opt out,
// and sends "data" and "close" only after "header" returns 0. The COMPANY buffer is saved before
// the calls and put back after them, so the caller's company record survives them.
void OfficerImport::syncOut() {
  if (!GLO::ENABLESYNCOUT || COM.NOSYNCOUT != 0) return;
  const COMPANY_RECORD company = COM;
  if (DirectorSyncOut("header", 1) == 0) {
    DirectorSyncOut("data", 1);
    DirectorSyncOut("close", 1);
  }
  COM = company;
}

// Adds one officer row. When no person matches, it builds one, and any failure rolls back the
// whole transaction.
void OfficerImport::addOfficer() {
  rt::TableUse directors(DIRECTORS), persons(PERSON), links(OZL_EXPORT);
  const std::string line1 = chLine1();
  const std::string officer = nameOf(CHDO.FORENAME.view(), CHDO.SURNAME.view());
  // On a match PER holds the found person, and its PERSONID is used for the directorship;
  // otherwise buildPerson refills PER.
  const bool found = findPerson(line1);
  if (found) log_.add("Found Person: " + nameOf(PER.FORENAMES.view(), PER.SURNAME.view()) + "\r\n");
  else buildPerson(line1);

  std::string failure;
  std::string personLine;
  // A single transaction covers the person, the directorship and the export entries; if it cannot
  // start, nothing is written and the failure path below runs.
  rt::Transaction tx({&PERSON, &DIRECTORS, &OZL_EXPORT}, kOfficerImportWait);
  if (!tx.active()) failure = "The records are in use; try again later.";
  if (failure.empty() && !found) {
    PERSON_RECORD fresh = PER;
    PERSON.clear();
    // The new id is one more than the highest PERSONID reached by setEnd and previous on
    // BYPERSONID, or 1 when that positioning fails, as in an empty table. For example, if the
    // highest id is 41, the new id is 42. The built record is kept in `fresh` because positioning
    // overwrites PER.
    fresh.PERSONID = PERSON.setEnd(PER.BYPERSONID) == 0 && PERSON.previous() == 0 ? PER.PERSONID + 1 : 1;
    PER = fresh;
    // Set after the id because the reference includes it.
    PER.UNIQUEREF = uniqueRef(PER.PERSONID);
    if (PERSON.add() != 0) {
      log_.add("** Error adding Person: " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip() + "\r\n  - " +
               PERSON.errorText() + "\r\n");
      failure = "The person could not be added.";
    } else {
      // Kept aside and logged only after the commit succeeds, so a rolled-back person never shows
      // as added.
      personLine = "Added Person: " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip() + "\r\n";
      if (current()) WRITEOZLX("P", PER.UNIQUEREF.clip());
    }
  }
  // Snapshot of the person, whether found or new, so its id and names survive the later buffer
  // reads.
  const PERSON_RECORD person = PER;
  if (failure.empty()) {
    DIRECTORS.clear();
    // The directorship id is found the same way: one more than the highest DIRECTORID, or 1.
    const int32_t id = DIRECTORS.setEnd(DIR.DIRECTORIDKEY) == 0 && DIRECTORS.previous() == 0 ? DIR.DIRECTORID + 1 : 1;
    buildDirectorship(line1, id);
    if (DIRECTORS.add() != 0) failure = DIRECTORS.errorText();
    else if (current()) WRITEOZLX("D", DIR.UNIQUEREF.clip());
  }
  if (failure.empty() && tx.commit() != 0) failure = "The changes could not be saved.";
  // After any failure the transaction is rolled back, the error is logged, and the row is saved
  // with MATCHED 0.
  if (!failure.empty()) {
    tx.rollback();
    log_.add("  ** Error adding " + CHDO.TYPE.clip() + ": " + officer + "\r\n  - " + failure + "\r\n");
    CHDO.MATCHED = 0;
    CHDATA_OFFICERS.put();
    return;
  }
  log_.add(personLine);
  log_.add("  Added " + CHDO.TYPE.clip() + ": " + officer + " (Date Appointment Filed assumed as Date Appointed)\r\n");
  // On success the row is marked as existing in own data, with the new directorship id and the
  // person's id.
  CHDO.EXISTSINOWN = 1;
  CHDO.DIRECTORID = DIR.DIRECTORID;
  CHDO.PERSONID = person.PERSONID;
  CHDATA_OFFICERS.put();
  // For a new person, duplicates with the same names are flagged. The person is then read again by
  // id; if that read fails, the snapshot is put back into PER.
  if (!found) {
    FlagDuplicatePersons(0, person.SURNAME.clip(), person.FORENAMES.clip());
    PERSON.clear();
    PER.PERSONID = person.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PER = person;
  }
  syncOut();
}

// Warns about an own officer that Companies House does not show. A failed read clears the buffer,
// so the message shows blanks rather than another record's names.
void OfficerImport::reportNotShown() {
  rt::TableUse directors(DIRECTORS), persons(PERSON);
  DIRECTORS.clear();
  DIR.DIRECTORID = CHDO.DIRECTORID;
  if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) DIRECTORS.clear();
  PERSON.clear();
  PER.PERSONID = CHDO.PERSONID;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  log_.add("** Warning ** " + DIR.DIRECTORFLAG.clip() + ": " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip() +
           " exists in own records, but not in Companies House records - PLEASE CHECK YOUR DATA.\r\n");
}

// Compares an existing directorship and its person with CHDO and logs each difference. It returns
// without a message when the directorship cannot be read, and the only field it writes is the
// override occupation.
void OfficerImport::reportDifferences() {
  rt::TableUse directors(DIRECTORS), persons(PERSON), links(OZL_EXPORT);
  DIRECTORS.clear();
  DIR.DIRECTORID = CHDO.DIRECTORID;
  if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) return;
  PERSON.clear();
  PER.PERSONID = CHDO.PERSONID;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();

  const std::string person = "** Warning ** Person: " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
  // When current() holds, corporate warnings name the person by surname alone; otherwise they use
  // the same text as for people.
  const std::string corporate = current() ? "** Warning ** Person: " + PER.SURNAME.clip() : person;
  const std::string officer = "  ** Warning ** " + CHDO.TYPE.clip() + ": " + DIR.FILEDAS.clip();
  const bool bothCorporate = CHDO.CORPORATEINDICATOR != 0 && PER.CORPORATE_INDICATOR != 0;
  auto noCase = [](std::string_view a, std::string_view b) { return rt::equalNoCase(rt::clip(a), rt::clip(b)); };
  // Logs a two-line warning with the own value and the Companies House value, each clipped and in
  // quotes.
  auto differsAs = [&](std::string_view what, std::string_view own, std::string_view ch) {
    log_.add(corporate + " already exists as a company " + std::string(what) + kQ + rt::clip(own) + kQ + ".\r\n" +
             "  - Companies House data shows entry as a company " + std::string(what) + kQ + rt::clip(ch) + kOfficerNotUpdated);
  };

  log_.add("\r\n--- CHECKING DIRECTORS/SECRETARIES ---\r\n\r\n");
  // The two indicators are compared as ints because they come from different record types.
  if (int(CHDO.CORPORATEINDICATOR) != int(PER.CORPORATE_INDICATOR)) {
    if (PER.CORPORATE_INDICATOR != 0)
      log_.add(corporate + " already exists as a \"company\".\r\n  - Companies House data shows entry as a \"person\""
                           " - Person record has NOT been updated - PLEASE CHECK YOUR DATA.\r\n");
    else
      log_.add(person + " already exists as a \"person\".\r\n  - Companies House data shows entry as a \"company\""
                        " - Person record has NOT been updated - PLEASE CHECK YOUR DATA.\r\n");
  }
  // Corporate details are compared only when current() holds and both sides are corporate.
  if (current() && bothCorporate) {
    if (CHDO.CORPORATEEEA != PER.CORPORATEEEA) {
      if (PER.CORPORATEEEA == 1)
        log_.add(corporate + " already exists as a company \"within the EEA\".\r\n  - Companies House data shows entry "
                             "as a company NOT \"within the EEA\" - Person record has NOT been updated - PLEASE CHECK "
                             "YOUR DATA.\r\n");
      else
        log_.add(corporate + " already exists as a company NOT \"within the EEA\".\r\n  - Companies House data shows "
                             "entry as a company \"within the EEA\" - Person record has NOT been updated - PLEASE "
                             "CHECK YOUR DATA.\r\n");
    }
    if (CHDO.CORPORATEPLACEOFREGISTRATION.clip() != PER.CORPORATEPLACEOFREGISTRATION.clip())
      differsAs("registered in ", PER.CORPORATEPLACEOFREGISTRATION.view(), CHDO.CORPORATEPLACEOFREGISTRATION.view());
    if (CHDO.CORPORATEREGNO.clip() != PER.CORPORATEREGNO.clip())
      differsAs("with Registration No ", PER.CORPORATEREGNO.view(), CHDO.CORPORATEREGNO.view());
    if (CHDO.CORPORATELAWGOVERNED.clip() != PER.CORPORATELAWGOVERNED.clip())
      differsAs("with Governing Law of ", PER.CORPORATELAWGOVERNED.view(), CHDO.CORPORATELAWGOVERNED.view());
    if (CHDO.CORPORATELEGALFORM.clip() != PER.CORPORATELEGALFORM.clip())
      differsAs("with Legal Form ", PER.CORPORATELEGALFORM.view(), CHDO.CORPORATELEGALFORM.view());
  }
  // Names, title and honours are compared clipped and ignoring case; the date left, below, must
  // match exactly.
  if (!noCase(CHDO.FORENAME.view(), PER.FORENAMES.view()))
    log_.add(person + " already exists, but Forename does not match exactly.\r\n  - Companies House data shows "
                      "Forename as \"" + CHDO.FORENAME.clip() + kOfficerNotUpdated);
  if (!noCase(CHDO.TITLE.view(), PER.TITLE.view()))
    log_.add(person + " already exists with Title \"" + PER.TITLE.clip() + "\".\r\n  - Companies House data shows "
                      "Title as \"" + CHDO.TITLE.clip() + kOfficerNotUpdated);
  if (!noCase(CHDO.HONOURS.view(), PER.HONOURS.view()))
    log_.add(person + " already exists with Honours: \"" + PER.HONOURS.clip() + "\".\r\n  - Companies House data "
                      "shows Honours as \"" + CHDO.HONOURS.clip() + kOfficerNotUpdated);
  if (DIR.DATE_LEFT != CHDO.RESIGNATIONDATE)
    log_.add(officer + " already exists with a Date Left of \"" + officerDate(DIR.DATE_LEFT) + "\".\r\n  - Companies House "
                       "data shows Date Left as \"" + officerDate(CHDO.RESIGNATIONDATE) + "\" - " + CHDO.TYPE.clip() +
             " record has NOT been updated - PLEASE CHECK YOUR DATA.\r\n\r\n");
  // Joins the clipped parts with CRLF and keeps empty parts, so both sides have seven positions:
  // "1", "" and "Town" give "1\r\n\r\nTown".
  auto seven = [](std::initializer_list<std::string_view> parts) {
    std::string s;
    bool first = true;
    for (std::string_view p : parts) {
      if (!first) s += "\r\n";
      first = false;
      s += rt::clip(p);
    }
    return s;
  };
  const std::string chText = seven({CHDO.PREMISE.view(), CHDO.STREET.view(), CHDO.THOROUGHFARE.view(),
                                    CHDO.POSTTOWN.view(), CHDO.COUNTY.view(), CHDO.COUNTRY.view(), CHDO.POSTCODE.view()});
  const std::string ownText = seven({PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(),
                                     PER.ADDRESSTOWN.view(), PER.ADDRESSCOUNTY.view(), PER.ADDRESSCOUNTRY.view(),
                                     PER.ADDRESSPOSTCODE.view()});
  // When the addresses disagree, both are listed, each starting with its first line and then
  // skipping blank lines.
  if (!agree(chText, ownText)) {
    std::string lines = person + " already exists with Address:\r\n    " + PER.ADDRESS1.clip() + "\r\n";
    for (std::string_view p : {PER.ADDRESS2.view(), PER.ADDRESS3.view(), PER.ADDRESSTOWN.view(),
                               PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view(), PER.ADDRESSCOUNTRY.view()})
      if (!rt::clip(p).empty()) lines += "    " + rt::clip(p) + "\r\n";
    lines += "  - Companies House data shows Address as:\r\n    " + chLine1() + "\r\n";
    for (std::string_view p : {CHDO.THOROUGHFARE.view(), CHDO.POSTTOWN.view(), CHDO.COUNTY.view(),
                               CHDO.POSTCODE.view(), CHDO.COUNTRY.view()})
      if (!rt::clip(p).empty()) lines += "    " + rt::clip(p) + "\r\n";
    log_.add(lines + "  - Person record has NOT been updated - PLEASE CHECK YOUR DATA.\r\n");
  }
  // Nationality, occupation and date of birth are checked only for directors.
  if (CHDO.TYPE.clip() != "Director") return;

  if (!noCase(CHDO.NATIONALITY.view(), PER.NATIONAILTY.view()))
    log_.add(person + " already exists with Nationality: \"" + PER.NATIONAILTY.clip() + "\".\r\n  - Companies House "
                      "data shows Nationality as \"" + CHDO.NATIONALITY.clip() + kOfficerNotUpdated);
  const std::string chOccupation = CHDO.OCCUPATION.clip(), defaultOccupation = PER.BUSINESS_OCCUPATION.clip();
  const std::string override = DIR.OVERRIDEOCCUPATION.clip();
  std::string newOverride = override;
  // The occupation cases are these. If an override exists and the default occupation differs from
  // Companies House, the override becomes the Companies House value. If an override exists and the
  // default matches, the override is removed. If there is no override and the default differs, the
  // Companies House value becomes the override. If there is no override and the default matches,
  // nothing changes.
  if (!override.empty() && defaultOccupation != chOccupation) {
    log_.add(officer + " already exists with an override occupation of \"" + override + "\".\r\n    - Companies "
                       "House data shows occupation as \"" + chOccupation + "\" - " + CHDO.TYPE.clip() +
             " record has been updated with a new override occupation.\r\n");
    newOverride = chOccupation;
  } else if (!override.empty()) {
    log_.add(officer + " already exists with a default occupation of \"" + defaultOccupation + "\", and an override "
                       "occupation of \"" + override + "\".\r\n    - Companies House data shows occupation as \"" +
             chOccupation + "\" - " + CHDO.TYPE.clip() + " record override has been removed.\r\n");
    newOverride.clear();
  } else if (defaultOccupation != chOccupation) {
    log_.add(officer + " already exists with a default occupation of \"" + defaultOccupation + "\".\r\n    - "
                       "Companies House data shows occupation as \"" + chOccupation + "\" - " + CHDO.TYPE.clip() +
             " record has been updated with an override occupation.\r\n");
    newOverride = chOccupation;
  }
  // Writes only when the override changed, in its own transaction with an export entry when
  // current() holds; a failed write or commit is rolled back and logged.
  if (newOverride != override) {
    rt::Transaction tx({&DIRECTORS, &OZL_EXPORT}, kOfficerImportWait);
    DIR.OVERRIDEOCCUPATION = newOverride;
    bool written = tx.active() && DIRECTORS.put() == 0;
    if (written && current()) WRITEOZLX("D", DIR.UNIQUEREF.clip());
    if (!written || tx.commit() != 0) {
      tx.rollback();
      log_.add("  ** Error updating " + CHDO.TYPE.clip() + ": " + DIR.FILEDAS.clip() +
               "\r\n  - the occupation could not be saved.\r\n");
    }
  }
  // The date of birth is compared exactly, with zero dates shown as empty.
  if (PER.DATE_BIRTH != CHDO.DOB)
    log_.add(person + " already exists with DOB " + officerDate(PER.DATE_BIRTH) + ".\r\n  - Companies House data shows DOB as " +
             officerDate(CHDO.DOB) + " - Person record has NOT been updated - PLEASE CHECK YOUR DATA.\r\n");
}

}  // namespace tq::chdata
