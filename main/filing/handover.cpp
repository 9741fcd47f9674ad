/*
 * Copies a filing's hand-over values out of the process-wide variables and passes them to the
 * thread that uses them. A HandOverScope points the thread's current copy at a caller's HandOver
 * for its lifetime. handOverTicket parks a copy in a locked map under a fresh number, and
 * adoptHandOver, on the started thread, removes it and keeps it as that thread's started copy.
 * With no scope or adopted copy, the current and started calls read the globals afresh.
 */
#include "main/filing/handover.h"

#include <map>
#include <mutex>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/services/procedures.h"

namespace tq::filing {

namespace {
// Points at the HandOver given to the active HandOverScope rather than at a copy, so that HandOver
// must outlive the scope.
thread_local const HandOver* tScope = nullptr;
// Set by adoptHandOver and kept until the thread adopts another copy.
thread_local std::optional<HandOver> tStarted;

const std::string kTicket = "#handover:";

std::mutex& waitingMutex() {
  static std::mutex m;
  return m;
}
// Copies waiting for the window they were made for, by ticket number.
std::map<long, HandOver>& waiting() {
  static std::map<long, HandOver> m;
  return m;
}
// Changed only under waitingMutex. Tickets start at 1, so a parameter whose number does not parse
// (strtol gives 0) never finds a copy.
long lastTicket = 0;
}  // namespace

ChangeValues takeChangeValues() {
  ChangeValues c;
  c.personId = GLO::PERSONID;
  c.dateChange = DATE_CHANGE;
  c.oldDob = F288_CHANGE_OLD_DOB;
  c.newDob = F288_CHANGE_NEW_DOB;
  c.name = F288_CHANGE_NAME;
  c.address = F288_CHANGE_ADDRESS;
  c.otherDirectorships = F288_CHANGE_OTHERDIR;
  c.other = F288_CHANGE_OTHER;
  c.llpStatus = F288_CHANGE_LLP_STATUS;
  c.otherType = F288_CHANGE_OTHER_TYPE.str();
  c.otherText = F288_CHANGE_OTHERTEXT.str();
  c.serviceAddress = F288_09_CHANGE_SERVICE_ADDRESS;
  c.occupation = F288_09_CHANGE_OCCUPATION;
  c.nationality = F288_09_CHANGE_NATIONALITY;
  c.countryOfResidence = F288_09_CHANGE_COUNTRYOFRESIDENCE;
  c.eeaPlaceReg = F288_09_CHANGE_EEA_PLACEREG;
  c.eeaRegNo = F288_09_CHANGE_EEA_REGNO;
  c.eeaLawGov = F288_09_CHANGE_EEA_LAWGOV;
  c.eeaLegalForm = F288_09_CHANGE_EEA_LEGALFORM;
  c.oldTitle = OLD_TITLE.str();
  c.oldForename = OLD_FORENAME.str();
  c.oldName = OLD_NAME.str();
  c.oldHonours = OLD_HONOURS.str();
  return c;
}

HandOver takeHandOver() {
  HandOver h;
  h.coid = COID.str();
  h.conumber = EFILE_CONUMBER.str();
  h.coname = EFILE_CONAME.str();
  h.add[0] = EFILE_ADD1.str();
  h.add[1] = EFILE_ADD2.str();
  h.add[2] = EFILE_ADD3.str();
  h.add[3] = EFILE_ADD4.str();
  h.add[4] = EFILE_ADD5.str();
  h.addCountry = EFILE_ADDCOUNTRY.str();
  h.cac = EFILE_CAC.str();
  h.ref = EFILE_REF.str();
  h.firmName = EFILE_FIRMNAME.str();
  h.email = EFILE_EMAIL.str();
  h.contactRef = EFILE_CONTACT_REF.str();
  h.dirid = DIRID;
  h.memcoid = MEMCOID.str();
  h.directorId = F288_DIRECTORID;
  h.appType = F288_APPTYPE.str();
  h.appDate = F288_APPDATE.str();
  h.termDate = F288_TERMDATE.str();
  h.title = F288_DIRTITLE.str();
  h.forenames = F288_FORENAMES.str();
  h.surname = F288_SURNAME.str();
  h.corpIndicator = F288_CORPINDICATOR.str();
  h.corpSurname = F288_CORP_SURNAME.str();
  h.corpAuthForename = F288_CORP_AUTH_FORENAME.str();
  h.prevSurname = F288_PREVSURNAME.str();
  h.prevForenames = F288_PREVFORENAMES.str();
  h.dob = F288_DOB.str();
  h.nationality = F288_NATIONALITY.str();
  h.occupation = F288_OCCUPATION.str();
  h.add1 = F288_ADD1.str();
  h.add2 = F288_ADD2.str();
  h.add3 = F288_ADD3.str();
  h.town = F288_TOWN.str();
  h.county = F288_COUNTY.str();
  h.country = F288_COUNTRY.str();
  h.postcode = F288_POSTCODE.str();
  for (size_t i = 0; i < 3; ++i) {
    h.pai[i] = PAI[i].str();
    h.pad[i] = PAD[i].str();
  }
  h.change = takeChangeValues();
  return h;
}

// Writes each field back to the variable takeChangeValues reads it from, so
// applyChange(takeChangeValues()) leaves the variables as they were.
void applyChange(const ChangeValues& c) {
  GLO::PERSONID = c.personId;
  DATE_CHANGE = c.dateChange;
  F288_CHANGE_OLD_DOB = c.oldDob;
  F288_CHANGE_NEW_DOB = c.newDob;
  F288_CHANGE_NAME = c.name;
  F288_CHANGE_ADDRESS = c.address;
  F288_CHANGE_OTHERDIR = c.otherDirectorships;
  F288_CHANGE_OTHER = c.other;
  F288_CHANGE_LLP_STATUS = c.llpStatus;
  F288_CHANGE_OTHER_TYPE = c.otherType;
  F288_CHANGE_OTHERTEXT = c.otherText;
  F288_09_CHANGE_SERVICE_ADDRESS = c.serviceAddress;
  F288_09_CHANGE_OCCUPATION = c.occupation;
  F288_09_CHANGE_NATIONALITY = c.nationality;
  F288_09_CHANGE_COUNTRYOFRESIDENCE = c.countryOfResidence;
  F288_09_CHANGE_EEA_PLACEREG = c.eeaPlaceReg;
  F288_09_CHANGE_EEA_REGNO = c.eeaRegNo;
  F288_09_CHANGE_EEA_LAWGOV = c.eeaLawGov;
  F288_09_CHANGE_EEA_LEGALFORM = c.eeaLegalForm;
  OLD_TITLE = c.oldTitle;
  OLD_FORENAME = c.oldForename;
  OLD_NAME = c.oldName;
  OLD_HONOURS = c.oldHonours;
}

// Without a scope, each call reads the variables again, so two calls can differ if the variables
// changed in between.
HandOver currentHandOver() { return tScope ? *tScope : takeHandOver(); }
ChangeValues currentChange() { return tScope ? tScope->change : takeChangeValues(); }

// Scopes nest: each keeps the pointer it replaced and restores it when destroyed, so they must end
// in reverse order of creation.
HandOverScope::HandOverScope(const HandOver& values) : previous_(tScope) { tScope = &values; }
HandOverScope::~HandOverScope() { tScope = previous_; }

std::string handOverTicket() {
  std::lock_guard lock(waitingMutex());
  // The number and the map entry are made under one lock, so two windows started together get
  // distinct tickets, such as "#handover:1" and "#handover:2".
  const long ticket = ++lastTicket;
  waiting()[ticket] = takeHandOver();
  return kTicket + std::to_string(ticket);
}

int startWithHandOver(ProcedureName procedure, std::string_view p1, std::string_view p2) {
  // The ticket is made before the procedure starts, so the copy is already waiting when the new
  // thread looks it up.
  return startProcedure(procedure, p1, p2, handOverTicket(), 25000);
}

std::optional<HandOver> adoptHandOver(const std::string& p3) {
  // The parameter must begin with the ticket prefix; any other text returns nothing and leaves
  // tStarted unchanged.
  if (p3.rfind(kTicket, 0) != 0) return std::nullopt;
  const long ticket = std::strtol(p3.c_str() + kTicket.size(), nullptr, 10);
  std::lock_guard lock(waitingMutex());
  auto it = waiting().find(ticket);
  if (it == waiting().end()) return std::nullopt;
  tStarted = it->second;
  // Erasing the entry lets each copy be adopted only once; a second call with the same ticket
  // returns nothing.
  waiting().erase(it);
  return tStarted;
}

HandOver startedHandOver() { return tStarted ? *tStarted : takeHandOver(); }

}  // namespace tq::filing
