/*
 * Copies the process-wide officer and e-filing hand-over values into one struct and passes such
 * copies across threads. A HandOverScope puts a pointer in a thread-local slot, and
 * currentHandOver prefers that slot to the live values. startWithHandOver stores a copy in a
 * mutex-guarded map under a new ticket and names the ticket in the started procedure's third
 * parameter. The new thread calls adoptStartedHandOver to move the copy into its own thread-local
 * values, which startedHandOver and startedChange then return.
 */
#include "main/officer_forms/handover.h"

#include <map>
#include <mutex>
#include <optional>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/services/procedures.h"
#include "runtime/core/thread.h"

namespace tq::officer_forms {

namespace {
// Holds the scope's object itself, not a copy, so the values given to a HandOverScope must outlive
// it.
thread_local const OfficerHandOver* tScope = nullptr;

std::mutex& startedMutex() {
  static std::mutex m;
  return m;
}
// Copies waiting for the thread they were made for, by a ticket number.
struct Waiting {
  OfficerHandOver officer;
  ChangeHandOver change;
};
std::map<long, Waiting>& waiting() {
  static std::map<long, Waiting> m;
  return m;
}
// Read and changed only under startedMutex. It is incremented before use, so 0 is never a ticket.
long nextTicket = 0;
thread_local std::optional<OfficerHandOver> tStarted;
thread_local std::optional<ChangeHandOver> tStartedChange;
}  // namespace

OfficerHandOver takeOfficerHandOver() {
  OfficerHandOver h;
  h.coid = COID.str();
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
  // Only the first three entries of PAI and PAD are taken.
  for (size_t i = 0; i < 3; ++i) {
    h.pai[i] = PAI[i].str();
    h.pad[i] = PAD[i].str();
  }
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
  return h;
}

OfficerHandOver currentHandOver() { return tScope ? *tScope : takeOfficerHandOver(); }

// Scopes nest: each one saves the previous pointer and restores it on destruction, so they must
// end in the reverse order of creation.
HandOverScope::HandOverScope(const OfficerHandOver& values) : previous_(tScope) { tScope = &values; }
HandOverScope::~HandOverScope() { tScope = previous_; }

int startWithHandOver(ProcedureName procedure) {
  long ticket;
  {
    std::lock_guard lock(startedMutex());
    ticket = ++nextTicket;
    // The ticket and the copy of the values are taken under the same lock.
    waiting()[ticket] = Waiting{takeOfficerHandOver(), takeChangeHandOver()};
  }
  return startProcedure(procedure, "", "", "#handover:" + std::to_string(ticket), 25000);
}

OfficerHandOver startedHandOver() {
  if (tStarted) return *tStarted;
  return takeOfficerHandOver();
}

ChangeHandOver startedChange() {
  if (tStartedChange) return *tStartedChange;
  return takeChangeHandOver();
}

// Takes the copy of a ticket named in a started procedure's third parameter.
bool adoptStartedHandOver(const std::string& p3) {
  const std::string prefix = "#handover:";
  if (p3.rfind(prefix, 0) != 0) return false;
  // For "#handover:7" this yields 7. Text that is not a number yields 0, which matches no ticket.
  const long ticket = std::strtol(p3.c_str() + prefix.size(), nullptr, 10);
  std::lock_guard lock(startedMutex());
  auto it = waiting().find(ticket);
  if (it == waiting().end()) return false;
  tStarted = it->second.officer;
  tStartedChange = it->second.change;
  // Erasing the entry means each ticket is adopted at most once. A later call with the same
  // parameter returns false and leaves the thread's copies as they were.
  waiting().erase(it);
  return true;
}

}  // namespace tq::officer_forms
