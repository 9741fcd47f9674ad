// The officer update and import of the detailed check.
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/events/WRITEOZLX.h"
#include "functions/persons/PERSONEXISTS.h"
#include "functions/text/IDFROMSTRING.h"
#include "main/chcheck/chcheck_actions.h"
#include "main/chcheck/chcheck_sides.h"
#include "main/persons/flag_duplicate_persons.h"
#include "main/sync_out/person_sync_out.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::chcheck {

namespace {

// Lock wait for the officer transactions, the same value the company actions use.
constexpr int kOfficerActionWait = 5;
// Premise text that, matched exactly under country-code rules, puts an officer on service-address
// option 2.
const char* kRegisteredOffice = "The Company's Registered Office";

std::string officerActionDate(int32_t d) { return rt::format(d, "@d06"); }

void warnOfficerAction(const std::string& text, const std::string& title) {
  rt::message(text, title, rt::Icon::Exclamation, rt::BUTTON_OK);
}

bool officerSyncOutApplies() { return GLO::ENABLESYNCOUT && COM.NOSYNCOUT == 0; }

// Same order as the company actions: data and close follow only a written header. COM is saved and
// restored around the writer.
void writeOfficerDirectorSyncOut(int action) {
  if (!officerSyncOutApplies()) return;
  const COMPANY_RECORD company = COM;
  if (DirectorSyncOut("header", action) == 0) {
    DirectorSyncOut("data", action);
    DirectorSyncOut("close", action);
  }
  COM = company;
}

// Copies the address into the PERSON residential fields. Code and country are copied only when
// asked, so callers without country codes set or keep the country themselves.
void residentialFrom(const CopiedAddress& a, bool withCountry) {
  PER.ADDRESS1 = a.line1;
  PER.ADDRESS2 = a.line2;
  PER.ADDRESS3 = a.line3;
  PER.ADDRESSTOWN = a.town;
  PER.ADDRESSCOUNTY = a.county;
  PER.ADDRESSPOSTCODE = a.postcode;
  if (withCountry) {
    PER.COUNTRYISO = a.countryCode;
    PER.ADDRESSCOUNTRY = a.country;
  }
}

// Sets every service field, so an empty CopiedAddress clears them, as options 1 and 2 need.
void serviceFrom(const CopiedAddress& a) {
  DIR.SERVICEADDRESS1 = a.line1;
  DIR.SERVICEADDRESS2 = a.line2;
  DIR.SERVICEADDRESS3 = a.line3;
  DIR.SERVICEADDRESSTOWN = a.town;
  DIR.SERVICEADDRESSCOUNTY = a.county;
  DIR.SERVICEADDRESSPOSTCODE = a.postcode;
  DIR.SERVICEADDRESSCOUNTRYISO = a.countryCode;
  DIR.SERVICEADDRESSCOUNTRY = a.country;
}

// Asks only when the appointment filed date is earlier than the appointment date, a blank (0)
// included. E.g. appointed 01/02 with filed 0: Yes sets filed to 01/02.
void askFiledDate() {
  if (DIR.DATE_APP_FILED >= DIR.DATE_APPOINTED) return;
  const std::string text = "This " + DIR.DIRECTORFLAG.clip() + " was appointed on " + officerActionDate(DIR.DATE_APPOINTED) +
                           ", however the Date Filed is shown as an earlier date or is blank.||Would you like to use "
                           "the Appointment Date as the Date Appointment Filed?";
  if (rt::message(text, "Appointment of Director/Secretary", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES)
    DIR.DATE_APP_FILED = DIR.DATE_APPOINTED;
}

// Joins the person fields the update can change into one string, so comparing it before and after
// tells whether anything changed. Address parts are joined with no separator, so only the address
// as a whole is compared.
std::string personFingerprint() {
  return PER.TITLE.clip() + "|" + PER.SURNAME.clip() + "|" + PER.FORENAMES.clip() + "|" + PER.HONOURS.clip() + "|" +
         PER.FILEDAS.clip() + "|" + std::to_string(PER.DATE_BIRTH) + "|" + PER.NATIONAILTY.clip() + "|" +
         PER.ADDRESS1.clip() + PER.ADDRESS2.clip() + PER.ADDRESS3.clip() + PER.ADDRESSTOWN.clip() +
         PER.ADDRESSCOUNTY.clip() + PER.ADDRESSPOSTCODE.clip() + PER.COUNTRYISO.clip() + "|" +
         std::to_string(PER.CORPORATE_INDICATOR) + PER.CORPORATEREGNO.clip();
}

// Every other appointment and membership of the person takes its filed-as
// name, in one transaction; their change-file lines follow the commit.
void propagateFiledAs(const RuleSet& set, int32_t except) {
  // Callers hold DIRECTORS and OZL_EXPORT open through their own TableUse; MEMBERS is opened here.
  rt::TableUse members(MEMBERS);
  // PER is overwritten by the change-file writers, so the person is kept here and put back before
  // each line and at the end.
  const PERSON_RECORD person = PER;
  // Ids and keys are collected before any write, so the puts below cannot disturb the PERSONIDKEY
  // scans.
  std::vector<int32_t> ids;
  std::vector<std::string> memberKeys;
  DIRECTORS.clear();
  DIR.PERSONID = person.PERSONID;
  // The scan stops at the first row of another person. `except` leaves out the appointment just
  // updated by the caller.
  if (DIRECTORS.setAt(DIR.PERSONIDKEY) == 0)
    while (DIRECTORS.next() == 0 && DIR.PERSONID == person.PERSONID)
      if (DIR.DIRECTORID != except) ids.push_back(DIR.DIRECTORID);
  MEMBERS.clear();
  MEM.PERSONID = person.PERSONID;
  if (MEMBERS.setAt(MEM.PERSONIDKEY) == 0)
    while (MEMBERS.next() == 0 && MEM.PERSONID == person.PERSONID) memberKeys.push_back(MEM.MEMBER_COMPANYID.clip());
  // With nothing to propagate, no transaction is opened.
  if (ids.empty() && memberKeys.empty()) return;
  {
    rt::Transaction tx({&DIRECTORS, &MEMBERS, &OZL_EXPORT}, kOfficerActionWait);
    if (!tx.active()) return;
    for (int32_t id : ids) {
      DIRECTORS.clear();
      DIR.DIRECTORID = id;
      // A row that can no longer be read is skipped rather than stopping the run.
      if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) continue;
      DIR.FILEDAS = person.FILEDAS.clip();
      // A failed put returns at once, so no change-file line is written.
      if (DIRECTORS.put() != 0) return;
      if (set.exportLinkRows) WRITEOZLX("D", DIR.UNIQUEREF.clip());
    }
    for (const std::string& key : memberKeys) {
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = key;
      if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) continue;
      MEM.FILEDAS = person.FILEDAS.clip();
      if (MEMBERS.put() != 0) return;
      if (set.exportLinkRows) WRITEOZLX("M", MEM.UNIQUEREF.clip());
    }
    // Change-file lines go out only after the commit has succeeded.
    if (tx.commit() != 0) return;
  }
  // Each row is read again outside the transaction with PER reset, because the writers read PER
  // and the buffers.
  for (int32_t id : ids) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    PER = person;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) == 0) writeOfficerDirectorSyncOut(2);
  }
  for (const std::string& key : memberKeys) {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = key;
    PER = person;
    // Members use MemberSyncOut with the same header/data/close order and the same saving of COM.
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0 && officerSyncOutApplies()) {
      const COMPANY_RECORD company = COM;
      if (MemberSyncOut("header", 2) == 0) {
        MemberSyncOut("data", 2);
        MemberSyncOut("close", 2);
      }
      COM = company;
    }
  }
  PER = person;
}

// The service address of an individual whose address differs; false on Cancel.
bool takeDifferingAddress(const CopiedAddress& a, const RuleSet& set) {
  // Without country codes the choice is Residential or Other, with Other as the default.
  // Residential copies the address without a code, keeps the country name only, and clears the
  // service fields.
  if (!set.countryCodes) {
    const unsigned choice = rt::message(
        "The Service Address per Companies House records is different to your own records.  Should the service "
        "address at Companies House be considered as this person's Residential Address or treated as an \"other\" "
        "address?",
        "Service Address", rt::Icon::Information, "Residential|Other", 2);
    if (choice == 1) {
      DIR.SERVICEADDRESSOPTION = 1;
      residentialFrom(a, false);
      PER.ADDRESSCOUNTRY = a.country;
      serviceFrom({});
    } else {
      DIR.SERVICEADDRESSOPTION = 3;
      serviceFrom(a);
    }
    return true;
  }
  // With country codes the question is asked only for an officer on option 0 or 1. Otherwise
  // choice stays 2 and the address becomes an "other" service address without asking.
  unsigned choice = 2;
  if (DIR.SERVICEADDRESSOPTION == 1 || DIR.SERVICEADDRESSOPTION == 0) {
    choice = rt::message("This " + DIR.DIRECTORFLAG.clip() +
                             " was previously using the Residential Address|as the Service Address.||Do you wish to:"
                             "||(a) update the Residential Address, or||(b) insert the address returned by Companies "
                             "House as an \"other\" Service Address|     and leave the Residential Address unchanged?",
                         "Service Address", rt::Icon::Information, "(a)|(b)|Cancel", 3);
  }
  // Cancel ends the whole update; nothing has been written yet.
  if (choice == 3) return false;
  if (choice == 1) {
    DIR.SERVICEADDRESSOPTION = 1;
    residentialFrom(a, true);
  } else {
    DIR.SERVICEADDRESSOPTION = 3;
    serviceFrom(a);
  }
  return true;
}

}  // namespace

// Updates the PERSON and DIRECTORS rows linked to the highlighted officer: names, corporate
// details, for directors birth date and nationality, the occupation override, dates and the
// service address. Both rows and their export-link rows are stored in one transaction. If the
// person's details changed, the new filed-as name is carried to the person's other appointments
// and memberships.
void UpdateCHOfficer(const CheckRun& run) {
  rt::TableUse directors(DIRECTORS), persons(PERSON), links(OZL_EXPORT);
  const RuleSet& set = ruleSet(run.rules);
  DIRECTORS.clear();
  DIR.DIRECTORID = CHDO.DIRECTORID;
  PERSON.clear();
  // The comma expression reads the person only after the director was found, using its PERSONID;
  // any failure stops before a change.
  if (CHDO.DIRECTORID == 0 || DIRECTORS.get(DIR.DIRECTORIDKEY) != 0 ||
      (PER.PERSONID = DIR.PERSONID, PERSON.get(PER.BYPERSONID) != 0)) {
    warnOfficerAction("There was a problem trying to update the selected Officer.", "Can't update Officer");
    return;
  }
  // Decide the address before anything changes: the shading compares the records as they are.
  const bool differs =
      shadeOfficer(ownOfficerSide(set), chOfficerSide(set), ownRegisteredOffice(), set, run.checkDate,
                   GLO::APPDATECRITICALPERIOD)
          .address != Shade::Agree;
  // Taken before any field changes, so the check after the commit sees whether propagation is
  // needed.
  const std::string before = personFingerprint();
  const CopiedAddress a = copiedAddress(set);
  PER.CORPORATE_INDICATOR = CHDO.CORPORATEINDICATOR;
  // Registration details are copied only for corporate officers under country-code rules.
  if (set.countryCodes && CHDO.CORPORATEINDICATOR == 1) {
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
  // Surname then forenames; trimLeft drops the leading space when the surname is empty. E.g. ""
  // and "Ann" gives "Ann".
  PER.FILEDAS = rt::trimLeft(PER.SURNAME.clip() + " " + PER.FORENAMES.clip());
  // Only directors take birth date and nationality from Companies House; secretaries keep their
  // own values.
  if (CHDO.TYPE.clip() == "Director") {
    PER.DATE_BIRTH = CHDO.DOB;
    PER.NATIONAILTY = CHDO.NATIONALITY.clip();
  }
  // A corporate officer's address becomes residential with option 1. A registered-office premise
  // gives option 2 with the service fields cleared. Otherwise the user is asked only if the
  // shading found a differing address.
  if (set.countryCodes && CHDO.CORPORATEINDICATOR == 1) {
    DIR.SERVICEADDRESSOPTION = 1;
    residentialFrom(a, true);
  } else if (set.countryCodes && CHDO.PREMISE.clip() == kRegisteredOffice) {
    DIR.SERVICEADDRESSOPTION = 2;
    serviceFrom({});
  } else if (differs && !takeDifferingAddress(a, set)) {
    return;
  }
  // Blank when the Companies House occupation equals the business occupation, ignoring case, so
  // only a differing occupation is stored per appointment.
  DIR.OVERRIDEOCCUPATION = rt::equalNoCase(CHDO.OCCUPATION.clip(), PER.BUSINESS_OCCUPATION.clip())
                               ? std::string()
                               : CHDO.OCCUPATION.clip();
  // Under country-code rules a zero appointment date keeps the own date; without them the
  // Companies House value is taken, zero included.
  if (CHDO.APPOINTMENTDATE || !set.countryCodes) DIR.DATE_APPOINTED = CHDO.APPOINTMENTDATE;
  DIR.DATE_LEFT = CHDO.RESIGNATIONDATE;
  askFiledDate();
  DIR.FILEDAS = PER.FILEDAS.clip();
  rt::Transaction tx({&PERSON, &DIRECTORS, &OZL_EXPORT}, kOfficerActionWait);
  // Short-circuit: DIRECTORS is written only after the PERSON write succeeded.
  bool written = tx.active() && PERSON.put() == 0 && DIRECTORS.put() == 0;
  if (written && set.exportLinkRows) {
    WRITEOZLX("P", PER.UNIQUEREF.clip());
    WRITEOZLX("D", DIR.UNIQUEREF.clip());
  }
  if (!written || tx.commit() != 0) {
    tx.rollback();
    warnOfficerAction("There was a problem trying to update the selected Officer.", "Can't update Officer");
    return;
  }
  writeOfficerDirectorSyncOut(2);
  // Propagation runs with the stored person in PER and skips this appointment.
  if (personFingerprint() != before) propagateFiledAs(set, DIR.DIRECTORID);
}

// Adds the highlighted officer as a new appointment of the company in COM. It uses an existing
// person of that surname that PERSONEXISTS accepts, or else creates one. On success the Companies
// House row is linked to the new ids and stored. residentialFromCH answers the residential
// question in advance: -1 asks, 0 means no, and any other value means yes.
void ImportHighlightedCHOfficer(const CheckRun& run, int residentialFromCH) {
  rt::TableUse directors(DIRECTORS), persons(PERSON), links(OZL_EXPORT), companies(COMPANY);
  const RuleSet& set = ruleSet(run.rules);
  const CopiedAddress a = copiedAddress(set);
  const bool atRegisteredOffice = CHDO.PREMISE.clip() == kRegisteredOffice;

  // An existing person of the same surname that the details fit.
  bool found = false;
  PERSON.clear();
  PER.SURNAME = CHDO.SURNAME.clip();
  // Scans NAMEKEY from the surname until a surname differs, ignoring case. It stops at the first
  // row for which PERSONEXISTS returns 1.
  if (PERSON.setAt(PER.NAMEKEY) == 0) {
    while (PERSON.next() == 0 && rt::equalNoCase(PER.SURNAME.clip(), CHDO.SURNAME.clip())) {
      if (PERSONEXISTS(CHDO.SURNAME.clip(), CHDO.FORENAME.clip(), CHDO.TITLE.clip(), a.line1, a.postcode, CHDO.DOB,
                       CHDO.CORPORATEINDICATOR, CHDO.CORPORATEREGNO.clip()) == 1) {
        found = true;
        break;
      }
    }
  }
  if (!found) {
    PERSON.clear();
    PER.CORPORATE_INDICATOR = CHDO.CORPORATEINDICATOR;
    if (set.countryCodes && CHDO.CORPORATEINDICATOR == 1) {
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
    // The residential address is always set for a corporate officer. An individual under
    // country-code rules gets it only away from the registered office and after a yes. Without
    // country codes it stays blank.
    if (set.countryCodes && CHDO.CORPORATEINDICATOR == 1) {
      residentialFrom(a, true);
    } else if (set.countryCodes && !atRegisteredOffice) {
      int useIt = residentialFromCH;
      if (useIt < 0)
        useIt = rt::message("Companies House do not provide details of the|Residential Addresses of officers.||Do you "
                            "wish to use the \"Service Address\" as the|Residential Address for this new person?",
                            "Residential Address", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                            rt::BUTTON_NO) == rt::BUTTON_YES;
      if (useIt) residentialFrom(a, true);
    }
    PER.FILEDAS = rt::trimLeft(PER.SURNAME.clip() + " " + PER.FORENAMES.clip());
    // The full name kept in CORRESPADDRESS when NAME was cut is preferred for the note.
    const std::string companyName =
        COM.CORRESPADDRESS.str().empty() ? COM.NAME.clip() : rt::clip(COM.CORRESPADDRESS.str());
    std::string note = importNote(
        "Person record created automatically during import from Companies House of Directors/Secretaries/Members of " +
        companyName + ".");
    // The note flags an empty residential address, which results whenever no branch above copied
    // one.
    if ((PER.ADDRESS1.clip() + PER.ADDRESS2.clip() + PER.ADDRESS3.clip() + PER.ADDRESSTOWN.clip() +
         PER.ADDRESSCOUNTY.clip() + PER.ADDRESSPOSTCODE.clip())
            .empty())
      note += "  NB: Residential Address left blank as not supplied by Companies House.|";
    PER.NOTES = note;
  }

  rt::Transaction tx({&PERSON, &DIRECTORS, &OZL_EXPORT}, kOfficerActionWait);
  bool added = tx.active();
  if (added && !found) {
    PERSON_RECORD fresh = PER;
    PERSON.clear();
    PER.PERSONID = 0;
    // The new PERSONID is the last id in BYPERSONID plus one, or 1 for an empty table; e.g. a last
    // id of 41 gives 42. It is chosen inside the transaction, just before the add.
    if (PERSON.setEnd(PER.BYPERSONID) == 0 && PERSON.previous() == 0) fresh.PERSONID = PER.PERSONID + 1;
    else fresh.PERSONID = 1;
    PER = fresh;
    // Built from name, birth date, postcode and the new id, so people with equal details still get
    // different references.
    PER.UNIQUEREF = IDFROMSTRING(PER.SURNAME.clip() + "|" + PER.FORENAMES.clip() + "|" + officerActionDate(PER.DATE_BIRTH) + "|" +
                                 PER.ADDRESSPOSTCODE.clip() + "|" + std::to_string(PER.PERSONID));
    added = PERSON.add() == 0;
    if (added && set.exportLinkRows) WRITEOZLX("P", PER.UNIQUEREF.clip());
  }
  // Snapshot of the new or found person, used for the director fields and for the link stored
  // after the commit.
  const PERSON_RECORD person = PER;
  int32_t directorId = 1;
  if (added) {
    DIRECTORS.clear();
    // Director id the same way: the last DIRECTORIDKEY id plus one, with the initial 1 kept when
    // there is none.
    if (DIRECTORS.setEnd(DIR.DIRECTORIDKEY) == 0 && DIRECTORS.previous() == 0) directorId = DIR.DIRECTORID + 1;
    DIRECTORS.clear();
    DIR.DIRECTORID = directorId;
    DIR.COMPANYID = COM.COMPANYID;
    DIR.PERSONID = person.PERSONID;
    // Any type other than Director is stored as Company Secretary.
    DIR.DIRECTORFLAG = CHDO.TYPE.clip() == "Director" ? "Director" : "Company Secretary";
    if (!rt::equalNoCase(CHDO.OCCUPATION.clip(), person.BUSINESS_OCCUPATION.clip()))
      DIR.OVERRIDEOCCUPATION = CHDO.OCCUPATION.clip();
    const std::string chAddress = a.line1 + a.line2 + a.line3 + a.town + a.county + a.postcode;
    const std::string residential = person.ADDRESS1.clip() + person.ADDRESS2.clip() + person.ADDRESS3.clip() +
                                    person.ADDRESSTOWN.clip() + person.ADDRESSCOUNTY.clip() +
                                    person.ADDRESSPOSTCODE.clip();
    // Corporate gives option 1 and the registered office option 2. An address equal to the
    // residential one (ignoring case, parts joined with no separator) also gives 1. Any other
    // address is stored as an "other" service address, option 3.
    if (set.countryCodes && CHDO.CORPORATEINDICATOR == 1) {
      DIR.SERVICEADDRESSOPTION = 1;
    } else if (set.countryCodes && atRegisteredOffice) {
      DIR.SERVICEADDRESSOPTION = 2;
    } else if (rt::equalNoCase(chAddress, residential)) {
      DIR.SERVICEADDRESSOPTION = 1;
    } else {
      DIR.SERVICEADDRESSOPTION = 3;
      serviceFrom(a);
      if (!set.countryCodes) DIR.SERVICEADDRESSCOUNTRY = CHDO.COUNTRY.clip();
    }
    DIR.DATE_APPOINTED = CHDO.APPOINTMENTDATE;
    DIR.DATE_LEFT = CHDO.RESIGNATIONDATE;
    askFiledDate();
    DIR.FILEDAS = rt::trimLeft(person.SURNAME.clip() + " " + person.FORENAMES.clip());
    DIR.NOTES = importNote("Record created automatically during import from Companies House of Directors/Secretaries");
    DIR.UNIQUEREF = IDFROMSTRING(person.SURNAME.clip() + "|" + person.FORENAMES.clip() + "|" +
                                 officerActionDate(person.DATE_BIRTH) + "|" + person.ADDRESSPOSTCODE.clip() + "|" +
                                 std::to_string(directorId));
    added = DIRECTORS.add() == 0;
    if (added && set.exportLinkRows) WRITEOZLX("D", DIR.UNIQUEREF.clip());
  }
  // A failed add or commit rolls back both writes, so the person and the appointment are stored
  // together or not at all.
  if (!added || tx.commit() != 0) {
    tx.rollback();
    warnOfficerAction("The officer " + rt::trimLeft(CHDO.FORENAME.clip() + " " + CHDO.SURNAME.clip()) +
             " could not be added to your records; nothing was changed.",
         "Can't import Officer");
    return;
  }
  // Links the Companies House row to the new records so the window shows the officer as present;
  // this put comes after the commit.
  CHDO.EXISTSINOWN = 1;
  CHDO.DIRECTORID = directorId;
  CHDO.PERSONID = person.PERSONID;
  CHDATA_OFFICERS.put();
  // Only a new person is checked for duplicates. PER is then read again so it holds the stored
  // row, with the snapshot as fallback.
  if (!found) {
    FlagDuplicatePersons(0, person.SURNAME.clip(), person.FORENAMES.clip());
    PERSON.clear();
    PER.PERSONID = person.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PER = person;
  }
  writeOfficerDirectorSyncOut(2);
  // Only for an existing person, and only when export-link rows apply, the filed-as name is
  // carried to the person's other records.
  if (set.exportLinkRows && found) propagateFiledAs(set, directorId);
}

}  // namespace tq::chcheck
