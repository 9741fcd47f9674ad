/*
 * Builds the filing-action reminders for a changed person. planReminders compares the PERSON
 * buffer with the opening record. The person's appointments are copied out first, and memberships
 * too when the plan is for an LLP. Then one FILINGACTION row is added for each qualifying row.
 * Each reminder starts from the planned change record, is adjusted per row for a service address,
 * and addReminder fills it from the COM and PER buffers. The COM buffer is shared state: each
 * row's company is read into it just before that row's reminder is built.
 */
#include "main/persons/person_reminders.h"


#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "main/persons/person_change_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"

namespace tq {

namespace {

using persons::ReminderPlan;

bool readReminderCompany(int32_t id) {
  COM.COMPANYID = id;
  return COMPANY.get(COM.COMPANYIDKEY) == rt::kNoError;
}

void reportFailedAdd(const std::string& formNumber, const char* routine) {
  rt::message("Error adding FilingAction entry:|" + std::to_string(FILINGACTION.errorCode()) + " - " +
                  rt::clip(FILINGACTION.errorText()) + "|Proc: UpdatePerson (" + routine + ")",
              formNumber, rt::Icon::None, rt::BUTTON_OK);
}

// Fills the fields every reminder takes from the company and the person, and adds the row.
bool addReminder(const FILINGACTION_RECORD& record, int32_t dateOfChange, const char* routine) {
  // Starts from the per-row record and overwrites only the id, company, person, stamp and date
  // fields, so COM must already hold the row's company.
  FIA = record;
  FIA.FILINGACTIONID = GetNextFilingActionID();
  FIA.COMPANYREGNO = COM.REGNO;
  FIA.COMPANYNAME = COM.NAME;
  FIA.PERSONUNIQUEREF = PER.UNIQUEREF;
  FIA.PERSONFILEDAS = PER.FILEDAS;
  FIA.DATE = rt::today();
  FIA.TIME = rt::clockNow();
  FIA.EVENTDATE = dateOfChange;
  FIA.FORM288C_DATECHANGE = dateOfChange;
  if (FILINGACTION.add() == rt::kNoError) return true;
  // The message carries FILINGACTION's error code and text. Returning false keeps the form out of
  // the caller's list.
  reportFailedAdd(FIA.FORMNO.clip(), routine);
  return false;
}

// The service-address form of one row: its reminder carries the change of
// the service address instead of the residential one.
FILINGACTION_RECORD forRow(const FILINGACTION_RECORD& change, int serviceAddressOption) {
  // The flag moves only when the row uses option 1 and the change is a residential address change
  // not already marked as a service-address change. For example, ADDRESSCHANGE 1 with
  // SERVICE_ADDRESS 0 becomes 0 and 1.
  FILINGACTION_RECORD r = change;
  if (serviceAddressOption == 1 && r.FORM288C_ADDRESSCHANGE == 1 && r.FORMCH_09_CHANGE_SERVICE_ADDRESS == 0) {
    r.FORM288C_ADDRESSCHANGE = 0;
    r.FORMCH_09_CHANGE_SERVICE_ADDRESS = 1;
  }
  return r;
}

}  // namespace

std::string reminderCreatedText(const std::string& formNumber) {
  return "A Filing Action Reminder has been created for Form " + rt::clip(formNumber) + "." +
         "|The person responsible for filing company forms will need to log into|" + GLO::PRODUCTNAME.clip() +
         " and take appropriate action.";
}

AddedReminders AddFilingAction_PersonChange(const PERSON_RECORD& opening, int32_t dateOfChange) {
  AddedReminders added;
  const ReminderPlan plan = persons::planReminders(PER, opening);
  // When nothing in the planned fields changed, there is no link text and no walk, and the result
  // is empty.
  if (!plan.any) return added;
  FILINGACTION_RECORD change = plan.change;
  // One link text, built from a random number and the current date and time, is shared by every
  // reminder of this change.
  change.LINKID_STRING = persons::linkText(randomLinkNumber(), rt::today(), rt::clockNow());
  added.linkText = change.LINKID_STRING.clip();

  // Collect first, add afterwards: the walks stay on their keys.
  std::vector<DIRECTORS_RECORD> appointments;
  // Clearing and then setting PERSONID makes setAt land on the person's first row. The loop stops
  // at the first row of another person.
  DIRECTORS.clear();
  DIR.PERSONID = PER.PERSONID;
  if (DIRECTORS.setAt(DIR.PERSONIDKEY) == rt::kNoError)
    while (DIRECTORS.next() == rt::kNoError && DIR.PERSONID == PER.PERSONID) appointments.push_back(DIR);
  std::vector<MEMBERS_RECORD> memberships;
  if (plan.llp) {
    MEMBERS.clear();
    MEM.PERSONID = PER.PERSONID;
    if (MEMBERS.setAt(MEM.PERSONIDKEY) == rt::kNoError)
      while (MEMBERS.next() == rt::kNoError && MEM.PERSONID == PER.PERSONID) memberships.push_back(MEM);
  }

  std::string lastForm;
  for (const DIRECTORS_RECORD& d : appointments) {
    // Rows the plan does not concern, and rows not current on the date of change, add nothing.
    if (!persons::appointmentConcerned(plan, d.DIRECTORFLAG.view(), d.SERVICEADDRESSOPTION)) continue;
    if (!persons::currentOn(dateOfChange, d.DATE_APPOINTED, d.DATE_LEFT)) continue;
    COMPANY.clear();
    readReminderCompany(d.COMPANYID);  // an unreadable company leaves the buffer as it is
    // Archived companies get no reminder.
    if (COM.ARCHIVE_FLAG == 1) continue;
    FILINGACTION_RECORD r = forRow(change, d.SERVICEADDRESSOPTION);
    std::string form = persons::changeFormNumber(dateOfChange, d.DIRECTORFLAG.view(), PER.CORPORATE_INDICATOR);
    // When no form number comes back for this row, the previous row's number is reused. For the
    // first row it stays empty.
    if (form.empty()) form = lastForm;
    lastForm = form;
    r.FORMNO = form;
    r.DIRECTORUNIQUEREF = d.UNIQUEREF;
    r.DIRECTORID = d.DIRECTORID;
    if (addReminder(r, dateOfChange, "CreateFilingAction_Change")) added.forms.push_back(form);
  }
  for (const MEMBERS_RECORD& m : memberships) {
    COMPANY.clear();
    readReminderCompany(m.COMPANYID);
    // Only memberships in LLP companies get a reminder, decided by the company type text.
    if (!(COM.TYPECOMPANY == "LLP")) continue;
    FILINGACTION_RECORD r = forRow(change, m.SERVICEADDRESSOPTION);
    const std::string form = persons::llpChangeFormNumber(dateOfChange, PER.CORPORATE_INDICATOR);
    r.FORMNO = form;
    r.MEMBERUNIQUEREF = m.UNIQUEREF;
    if (addReminder(r, dateOfChange, "CreateFilingActionLLP_Change")) added.forms.push_back(form);
  }
  // Clears the FILINGACTION buffer so the last added row does not stay in it.
  FILINGACTION.clear();
  return added;
}

}  // namespace tq
