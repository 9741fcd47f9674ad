// Persons of officer and member rows: matching, adding, topping up and the
// sort name carried into appointments and memberships.
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/persons/PERSONEXISTS.h"
#include "functions/text/IDFROMSTRING.h"
#include "main/sync_in/person_steps.h"
#include "main/sync_in/sync_records.h"
#include "runtime/core/text.h"

namespace tq::sync_in {

namespace {

// Every text column of a person with its field, in the order they are applied.
template <class F>
void personTexts(F&& f, Variant v, bool adding) {
  // FILEDAS comes from the row only when adding; a top-up rebuilds it from surname and forenames
  // instead.
  f(pe::REFERENCE, PER.REFERENCE);
  f(pe::SURNAME, PER.SURNAME);
  f(pe::FORENAMES, PER.FORENAMES);
  if (adding) f(pe::FILEDAS, PER.FILEDAS);
  f(pe::TITLE, PER.TITLE);
  f(pe::HONOURS, PER.HONOURS);
  f(pe::PREVIOUS_NAME, PER.PREVIOUS_NAME);
  f(pe::PREVIOUS_FORENAME, PER.PREVIOUS_FORENAME);
  f(pe::PREVIOUS_TITLE, PER.PREVIOUS_TITLE);
  f(pe::PREVIOUS_HONOURS, PER.PREVIOUS_HONOURS);
  // Officer top-ups leave the person's occupation alone; the appointment's override takes the
  // row's occupation instead.
  if (adding || v == Variant::Member) f(pe::BUSINESS_OCCUPATION, PER.BUSINESS_OCCUPATION);
  f(pe::NATIONAILTY, PER.NATIONAILTY);
  f(pe::ADDRESS1, PER.ADDRESS1);
  f(pe::ADDRESS2, PER.ADDRESS2);
  f(pe::ADDRESS3, PER.ADDRESS3);
  f(pe::ADDRESSTOWN, PER.ADDRESSTOWN);
  f(pe::ADDRESSCOUNTY, PER.ADDRESSCOUNTY);
  f(pe::ADDRESSPOSTCODE, PER.ADDRESSPOSTCODE);
  f(pe::EMAIL, PER.EMAIL);
  f(pe::PAYEENAME, PER.PAYEENAME);
  f(pe::NI_NUMBER, PER.NI_NUMBER);
  f(pe::BACSREF, PER.BACSREF);
  f(pe::SORTCODE, PER.SORTCODE);
  f(pe::ACCOUNTNO, PER.ACCOUNTNO);
  f(pe::PAYEECOMMENTS, PER.PAYEECOMMENTS);
  f(pe::CORPORATE_INDICATOR, PER.CORPORATE_INDICATOR);
  f(pe::COMPANY_PERSON_SURNAME, PER.COMPANY_PERSON_SURNAME);
  f(pe::COMPANY_PERSON_FORENAMES, PER.COMPANY_PERSON_FORENAMES);
}

void assignCountry(const RowView& r) {
  assignCell(PER.ADDRESSCOUNTRY, r.cell(pe::ADDRESSCOUNTRY));
  PER.ADDRESSCOUNTRY = normaliseCountry(PER.ADDRESSCOUNTRY.view());
  PER.COUNTRYISO = countryCode(PER.ADDRESSCOUNTRY.view());
}

std::string residentialAddress() {
  return CONCATADDRESS(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(), PER.ADDRESSTOWN.view(),
                       PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view());
}

// Builds a new person from the row with every column assigned, leaves it in PER, and throws if the
// add fails.
void addPerson(const RowView& r) {
  PERSON.clear();
  personTexts([&](int c, auto& field) { assignCell(field, r.cell(c)); }, Variant::Officer, true);
  assignDate(PER.DATE_BIRTH, r.cell(pe::DATE_BIRTH));
  assignCountry(r);
  // The identifier is taken first because the unique reference includes it: surname, forenames,
  // birth date, postcode and identifier, joined with bars.
  PER.PERSONID = nextId(PERSON, PER, &PERSON_RECORD::PERSONID, PER.BYPERSONID);
  PER.UNIQUEREF = IDFROMSTRING(PER.SURNAME.clip() + "|" + PER.FORENAMES.clip() + "|" + dmy(PER.DATE_BIRTH) + "|" +
                               PER.ADDRESSPOSTCODE.clip() + "|" + std::to_string(PER.PERSONID));
  PER.NOTES = "Person added automatically on " + stampNow() + " during sync/import.";
  if (PERSON.add() != 0) throw ApplyError("Synchronisation", "Error adding Person|" + PERSON.errorText());
}

}  // namespace

// A non-blank DATE_CHANGED cell that is not kLeaveDate wins; otherwise the row's change date is
// used.
int32_t changeEventDate(const RowView& r) {
  if (!r.clipped(pe::DATE_CHANGED).empty()) {
    int32_t d = r.date(pe::DATE_CHANGED);
    if (d != kLeaveDate) return d;
  }
  return r.changeDate();
}

// Fills the fields shared by every reminder from COM, PER and the row; callers have either cleared
// FIA or set their own fields first.
void fillReminder(const RowView& r) {
  FIA.COMPANYREGNO = COM.REGNO.view();
  FIA.COMPANYNAME = COM.NAME.view();
  FIA.PERSONUNIQUEREF = PER.UNIQUEREF.view();
  FIA.PERSONFILEDAS = PER.FILEDAS.view();
  FIA.DATE = r.changeDate();
  FIA.TIME = r.changeTime();
  FIA.NOTES = "Reminder created during data synchronisation.\r\n";
}

void readPersonOf(int32_t personId) {
  PERSON.clear();
  PER.PERSONID = personId;
  if (PERSON.get(PER.BYPERSONID) != 0) throw ApplyError("Synchronisation", "Error reading Person: " + PERSON.errorText());
}

// Scans persons in name key order, testing only those whose surname matches the row's ignoring
// case, and takes the first that PERSONEXISTS reports as 1. A Delete row never adds a person.
PersonMatch matchPerson(const RowView& r) {
  std::string surname = r.clipped(pe::SURNAME);
  bool found = false;
  PERSON.clear();
  for (PERSON.set(PER.NAMEKEY); PERSON.next() == 0;) {
    if (!rt::equalNoCase(PER.SURNAME.clip(), surname)) continue;
    // A birth cell equal to kLeaveDate is passed as 0.
    int32_t birth = r.date(pe::DATE_BIRTH);
    if (PERSONEXISTS(r.cell(pe::SURNAME), r.cell(pe::FORENAMES), r.cell(pe::TITLE), r.cell(pe::ADDRESS1),
                     r.cell(pe::ADDRESSPOSTCODE), birth == kLeaveDate ? 0 : birth,
                     static_cast<uint8_t>(std::atoi(r.clipped(pe::CORPORATE_INDICATOR).c_str())), {}) == 1) {
      found = true;
      break;
    }
  }
  if (r.clipped(pe::FILEACTION) == "Delete") return found ? PersonMatch::Matched : PersonMatch::None;
  if (found) return PersonMatch::Matched;
  // PER is left holding the new person, which callers use directly.
  addPerson(r);
  return PersonMatch::Added;
}

// Updates PER from the supplied columns and writes it only if its image changed. A changed sort
// name is carried into appointments and memberships. The changes needing reminders are found by
// comparing against the copy taken first.
PersonChanges topUpPerson(const RowView& r, Variant v) {
  const PERSON_RECORD before = PER;
  const std::string beforeImage = recordImage(PERSON);
  const std::string beforeAddress = residentialAddress();
  personTexts(
      [&](int c, auto& field) {
        if (r.supplied(c)) assignCell(field, r.cell(c));
      },
      v, false);
  if (r.supplied(pe::DATE_BIRTH)) assignDate(PER.DATE_BIRTH, r.cell(pe::DATE_BIRTH));
  if (r.supplied(pe::ADDRESSCOUNTRY)) assignCountry(r);
  // Rebuilt before the image comparison, so a name change alone triggers a write. For example,
  // "Smith" and "John Paul" give "Smith John Paul".
  PER.FILEDAS = PER.SURNAME.clip() + " " + PER.FORENAMES.str();
  if (recordImage(PERSON) != beforeImage) {
    // The sync-out flag is set only when sync-out is enabled globally.
    if (GLO::ENABLESYNCOUT) PER.SYNCOUTREQUIRED = 1;
    const char* lead = v == Variant::Member ? "Person updated automatically on " : "Record updated automatically on ";
    appendNote(PER.NOTES, lead + stampNow() + " during sync/import.");
    putBack(PERSON, PER, PER.BYPERSONID, "TopUpPerson ROUTINE||Error in PUT(Person): ");
  }
  // Runs after the write, so appointments and memberships take the sort name just saved.
  if (PER.FILEDAS.clip() != before.FILEDAS.clip()) refreshPersonOfficerRecords();

  PersonChanges ch;
  if (PER.SURNAME.clip() != before.SURNAME.clip() || PER.FORENAMES.clip() != before.FORENAMES.clip() ||
      PER.TITLE.clip() != before.TITLE.clip() || PER.HONOURS.clip() != before.HONOURS.clip()) {
    ch.name = true;
    ch.oldTitle = before.TITLE.clip();
    ch.oldForenames = before.FORENAMES.clip();
    ch.oldSurname = before.SURNAME.clip();
    ch.oldHonours = before.HONOURS.clip();
  }
  ch.country = PER.ADDRESSCOUNTRY.clip() != before.ADDRESSCOUNTRY.clip();
  // A country change counts as an address change too; otherwise COMPAREADDRESSES decides.
  ch.address = !COMPAREADDRESSES(residentialAddress(), beforeAddress, 0) || ch.country;
  if (v == Variant::Officer) {
    if (PER.NATIONAILTY.clip() != before.NATIONAILTY.clip()) {
      ch.nationality = true;
      ch.newNationality = PER.NATIONAILTY.clip();
    }
    int32_t changed = r.changeDate();
    // Reported only for officers, when the birth date changed to a non-zero value and the row's
    // change date is non-zero with beforeNewForms holding for it.
    if (PER.DATE_BIRTH != before.DATE_BIRTH && PER.DATE_BIRTH != 0 && changed != 0 && beforeNewForms(changed)) {
      ch.birth = true;
      ch.oldBirth = before.DATE_BIRTH;
      ch.newBirth = PER.DATE_BIRTH;
    }
  } else {
    ch.country = false;  // members: the address flag alone
  }
  return ch;
}

// Writes the person's sort name into each of their appointments and memberships. Keys are gathered
// first and each row reread, since the writes would disturb the scan.
void refreshPersonOfficerRecords() {
  const DIRECTORS_RECORD heldDir = DIR;
  const MEMBERS_RECORD heldMem = MEM;
  DIRECTORS.clear();
  DIR.PERSONID = PER.PERSONID;
  std::vector<int32_t> appointments;
  for (DIRECTORS.setAt(DIR.PERSONIDKEY); DIRECTORS.next() == 0 && DIR.PERSONID == PER.PERSONID;)
    appointments.push_back(DIR.DIRECTORID);
  for (int32_t id : appointments) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) continue;
    DIR.FILEDAS = PER.FILEDAS.view();
    // PAD_2 and PAD_4 are blanked on every appointment; with USEDEFAULTPAD set, all ten are then
    // copied from the person.
    DIR.PAD_2 = "";
    DIR.PAD_4 = "";
    if (DIR.USEDEFAULTPAD) {
      DIR.PAD_1 = PER.PAD_1; DIR.PAD_2 = PER.PAD_2; DIR.PAD_3 = PER.PAD_3; DIR.PAD_4 = PER.PAD_4;
      DIR.PAD_5 = PER.PAD_5; DIR.PAD_6 = PER.PAD_6; DIR.PAD_7 = PER.PAD_7; DIR.PAD_8 = PER.PAD_8;
      DIR.PAD_9 = PER.PAD_9; DIR.PAD_10 = PER.PAD_10;
    }
    if (DIRECTORS.put() != 0) throw ApplyError("Synchronisation", "Error in PUT(Director): " + DIRECTORS.errorText());
  }
  MEMBERS.clear();
  MEM.PERSONID = PER.PERSONID;
  std::vector<std::pair<std::string, int32_t>> memberships;
  for (MEMBERS.setAt(MEM.PERSONIDKEY); MEMBERS.next() == 0 && MEM.PERSONID == PER.PERSONID;)
    memberships.emplace_back(MEM.MEMBERID.str(), MEM.COMPANYID);
  // Each membership is reread by folio and company together.
  for (const auto& [folio, company] : memberships) {
    MEMBERS.clear();
    MEM.MEMBERID = folio;
    MEM.COMPANYID = company;
    if (MEMBERS.get(MEM.MEMBERIDKEY) != 0) continue;
    MEM.FILEDAS = PER.FILEDAS.view();
    if (MEMBERS.put() != 0) throw ApplyError("Synchronisation", "Error in PUT(Members): " + MEMBERS.errorText());
  }
  // The rows refreshed may include the caller's own: take their new sort name.
  DIR = heldDir;
  MEM = heldMem;
  if (DIR.PERSONID == PER.PERSONID) DIR.FILEDAS = PER.FILEDAS.view();
  if (MEM.PERSONID == PER.PERSONID) MEM.FILEDAS = PER.FILEDAS.view();
}

}  // namespace tq::sync_in
