// The side effects of a company save: filing-action reminders for a changed
// registered office or accounting reference date, added inside the save's
// transaction, and the export-link rows, written once it has committed.
#include "dictionary/globals/glo.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/events/WRITEOZLX.h"
#include "functions/filing_actions/next_filing_action_id.h"
#include "main/company/company_form.h"
#include "main/company/company_rules.h"
#include "main/common/saved_error.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::coform {

namespace {

// Joins the five address lines, and the country when asked, into one clipped text for comparison
// or notes.
std::string office(const COMPANY_RECORD& r, bool withCountry) {
  return rt::clip(CONCATADDRESS(r.ADD1.view(), r.ADD2.view(), r.ADD3.view(), r.ADD4.view(), r.ADD5.view(),
                                withCountry ? r.ADD_COUNTRY.view() : std::string_view{}));
}

// True when any of the command-line values CONAME, GUID or TQGUID is non-empty. Only then are
// reminder messages shown.
bool directMode() {
  return !rt::commandValue("CONAME").empty() || !rt::commandValue("GUID").empty() ||
         !rt::commandValue("TQGUID").empty();
}

// Adds one filing-action row for the company in the buffer, dated today. On failure it returns
// false after RISAVEERROR and a message.
bool addReminder(const ChangeReminder& r) {
  const int32_t id = GetNextFilingActionID();
  FILINGACTION.clear();
  FIA.FILINGACTIONID = id;
  FIA.COMPANYREGNO = COM.REGNO;
  FIA.COMPANYNAME = COM.NAME;
  FIA.DIRECTORID = 0;
  FIA.FORMNO = r.form;
  FIA.DATE = rt::today();
  FIA.EVENTDATE = rt::today();
  FIA.TIME = rt::clockNow();
  // This holds the previous next-accounts date for a reference-date change and 0 for an office
  // change.
  FIA.FORM225_OLDACREFDATE = r.oldAcRefDate;
  FIA.NOTES = r.notes;
  if (FILINGACTION.add() == 0) return true;
  // The code and text are read before RISAVEERROR, so they describe the failed add itself.
  const std::string error = std::to_string(FILINGACTION.errorCode()) + " - " + rt::clip(FILINGACTION.errorText());
  RISAVEERROR(FILINGACTION);  // rolls the save back before the message holds the files
  rt::message("Error adding FilingAction entry:|" + error + "|Proc: UpdateCompany (When Complete)", r.form,
              rt::Icon::Exclamation);
  return false;
}

}  // namespace

// No reminders are made for a blank registration number or for request 1. Otherwise there is at
// most one for each kind: office, then reference date.
std::vector<ChangeReminder> changeReminders(const CompanyForm& f) {
  std::vector<ChangeReminder> out;
  if (COM.REGNO.blank() || f.request == 1) return out;
  const COMPANY_RECORD& s = f.snapshot;
  bool llp = COM.TYPECOMPANY.clip() == "LLP";
  // Addresses are compared without the country, so a change of country alone makes no reminder,
  // though the notes show the country.
  if (!COMPAREADDRESSES(office(s, false), office(COM, false))) {
    std::string notes = "Registered Office changed\r\n\r\nFrom:\r\n" + office(s, true) + "\r\n\r\nTo:\r\n" + office(COM, true);
    out.push_back({changeFormNumber(ChangeKind::RegisteredOffice, llp, rt::today(), GLO::XML_MODE), notes, 0});
  }
  // A change of day or month counts. For example, 31 March changed to 30 June gives notes ending
  // "from:  31 March to: 30 June".
  if (COM.YEAR_END_DAY != s.YEAR_END_DAY || !(COM.YEAR_END_MONTH == s.YEAR_END_MONTH)) {
    std::string notes = "Accounting Reference Date changed from:  " + std::to_string(s.YEAR_END_DAY) + " " +
                        s.YEAR_END_MONTH.clip() + " to: " + std::to_string(COM.YEAR_END_DAY) + " " +
                        COM.YEAR_END_MONTH.clip();
    out.push_back({changeFormNumber(ChangeKind::AccountingReferenceDate, llp, rt::today(), GLO::XML_MODE), notes,
                   s.NEXTACSTODATE});
  }
  return out;
}

// Stops at the first failed add and returns false; later reminders in the list are not tried.
bool addChangeReminders(const std::vector<ChangeReminder>& reminders) {
  for (const ChangeReminder& r : reminders)
    if (!addReminder(r)) return false;
  return true;
}

void tellRemindersAdded(const std::vector<ChangeReminder>& reminders) {
  if (!directMode()) return;
  for (const ChangeReminder& r : reminders)
    rt::message("A Filing Action Reminder has been created for Form " + rt::clip(r.form) +
                    ".|The person responsible for filing company forms will need to log into|" +
                    GLO::PRODUCTNAME.clip() + " and take appropriate action.",
                "Filing Action Reminder Created", rt::Icon::Information);
}

// Only one of three cases writes, and only when export linking is enabled. A company newly
// excluded on request 2 gets "X". A company newly included gets "C" plus person rows for its
// directors and members. A company still included gets "C" when request is 1 or any listed field
// changed.
void writeExportLinkRows(CompanyForm& f) {
  if (!GLO::OZL_ENABLED) return;
  const COMPANY_RECORD& s = f.snapshot;
  if (f.exportFlagAtOpening == 0 && COM.DONTEXPORTTOOZL == 1 && f.request == 2) {
    WRITEOZLX("X", COM.TQ_GUID.clip());
    return;
  }
  if (f.exportFlagAtOpening == 1 && COM.DONTEXPORTTOOZL == 0) {
    WRITEOZLX("C", COM.TQ_GUID.clip());
    auto personIncluded = [](int32_t personId) {
      PERSON.clear();
      PER.PERSONID = personId;
      // A director or member counts only if its person record exists and is not itself excluded
      // from export.
      return PERSON.get(PER.BYPERSONID) == 0 && !PER.DONTEXPORTTOOZL;
    };
    DIRECTORS.clear();
    DIR.COMPANYID = COM.COMPANYID;
    // The scan starts at the company's first director and stops at the first row of another
    // company or at a read failure.
    if (DIRECTORS.setAt(DIR.COMPANYIDKEY) == 0)
      while (DIRECTORS.next() == 0 && DIR.COMPANYID == COM.COMPANYID)
        if (personIncluded(DIR.PERSONID)) {
          WRITEOZLX("P", PER.UNIQUEREF.clip());
          WRITEOZLX("D", DIR.UNIQUEREF.clip());
        }
    MEMBERS.clear();
    MEM.COMPANYID = COM.COMPANYID;
    if (MEMBERS.setAt(MEM.COMPANYIDKEY) == 0)
      while (MEMBERS.next() == 0 && MEM.COMPANYID == COM.COMPANYID)
        if (personIncluded(MEM.PERSONID)) {
          WRITEOZLX("P", PER.UNIQUEREF.clip());
          WRITEOZLX("M", MEM.UNIQUEREF.clip());
        }
    return;
  }
  // A company still excluded writes nothing.
  if (COM.DONTEXPORTTOOZL == 1) return;
  bool changed = f.request == 1 || !(COM.TQ_GUID == s.TQ_GUID) || !(COM.CLIENTREF == s.CLIENTREF) ||
                 !(COM.NAME == s.NAME) || !(COM.ADD1 == s.ADD1) || !(COM.ADD2 == s.ADD2) || !(COM.ADD3 == s.ADD3) ||
                 !(COM.ADD4 == s.ADD4) || !(COM.ADD5 == s.ADD5) || !(COM.CONTACTADD1 == s.CONTACTADD1) ||
                 !(COM.CONTACTADD2 == s.CONTACTADD2) || !(COM.CONTACTADD3 == s.CONTACTADD3) ||
                 !(COM.CONTACTADD4 == s.CONTACTADD4) || !(COM.CONTACTADD5 == s.CONTACTADD5) ||
                 !(COM.TELEPHONE == s.TELEPHONE) || !(COM.FAX == s.FAX) || !(COM.EMAIL == s.EMAIL) ||
                 !(COM.REGNO == s.REGNO) || !(COM.PASSWORD == s.PASSWORD) || COM.DONTEXPORTTOOZL != s.DONTEXPORTTOOZL;
  if (changed) WRITEOZLX("C", COM.TQ_GUID.clip());
}

}  // namespace tq::coform
