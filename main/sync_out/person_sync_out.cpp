// Writing person change files through ALLDIRQUERY.
#include "main/sync_out/person_sync_out.h"

#include <string>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/layouts/alldirquery.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/sync_out/sync_out_file.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

// Selects which buffer, DIRECTORS or MEMBERS, fills the officer columns and which switch allows
// the line.
enum class Kind { Director, Member };

// The heading line uses the same ALLDIRQUERY record as the data lines. The record is cleared
// first, so any column without a title is left blank.
void fillPersonHeadings() {
  auto& h = ADQ;
  ALLDIRQUERY.clear();
  h.COMPANYNAME = "Company Name";
  h.COMPANYREGNO = "Company Reg No";
  h.DIRUNIQUEREF = "VARDO Unique Ref";
  h.DIRECTORGUID_3RDPARTY = "3rdParty Unique Ref";
  h.COMPANYGUID_3RDPARTY = "3rdParty Company Unique Ref";
  h.REFERENCE = "Reference";
  h.SURNAME = "Surname";
  h.FORENAMES = "Forenames";
  h.FILEDAS = "Filed As";
  h.TITLE = "Title";
  h.HONOURS = "Honours";
  h.PREVIOUS_NAME = "Previous name";
  h.PREVIOUS_FORENAME = "Previous Forename";
  h.PREVIOUS_TITLE = "Previous Title";
  h.PREVIOUS_HONOURS = "Previous Honours";
  h.BUSINESS_OCCUPATION = "Business occupation";
  h.NATIONAILTY = "Nationality";
  h.DATE_BIRTH = "Date birth";
  h.ADDRESS1 = "Address1";
  h.ADDRESS2 = "Address2";
  h.ADDRESS3 = "Address3";
  h.ADDRESSTOWN = "Address Town";
  h.ADDRESSCOUNTY = "Address County";
  h.ADDRESSPOSTCODE = "Address Postcode";
  h.ADDRESSCOUNTRY = "Address Country";
  h.SERVICEADDRESSOPTION = "Service Address Option";
  h.SERVICEADDRESS1 = "Service Address 1";
  h.SERVICEADDRESS2 = "Service Address 2";
  h.SERVICEADDRESS3 = "Service Address 3";
  h.SERVICEADDRESSTOWN = "Service Address Town";
  h.SERVICEADDRESSCOUNTY = "Service Address County";
  h.SERVICEADDRESSPOSTCODE = "Service Address Postcode";
  h.SERVICEADDRESSCOUNTRY = "Service Address Country";
  h.EMAIL = "Email";
  h.PAYEENAME = "Payee Name";
  h.NI_NUMBER = "NI Number";
  h.BACSREF = "BACS Ref";
  h.SORTCODE = "Sort Code";
  h.ACCOUNTNO = "Account No";
  h.PAYEECOMMENTS = "Payee Comments";
  h.CORPORATE_INDICATOR = "Corporate indicator";
  h.COMPANY_PERSON_SURNAME = "Company person surname";
  h.COMPANY_PERSON_FORENAMES = "Company person forenames";
  h.DIRECTORSECRETARY = "Designation";
  h.DATE_APPOINTED = "Date appointed";
  h.DATE_APP_FILED = "Date appointment filed";
  h.DATE_CHANGED = "Date changed";
  h.DATE_CHANGE_FILED = "Date change filed";
  h.DATE_LEFT = "Date left";
  h.DATE_LEFT_FILED = "Date left filed";
  h.REASON_LEFT = "Reason left";
  h.FIRSTDIRECTOR = "First Director";
  h.FILEACTION = "File Action";
  h.DATECHANGED = "Date Changed";
  h.TIMECHANGED = "Time Changed";
  h.SOFTWAREBUILDNO = "Software Build No";
}

// The columns every line takes from the company and the person.
void fillCompanyAndPerson() {
  auto& d = ADQ;
  const auto& p = PER;
  d.COMPANYNAME = COM.NAME.clip();
  d.COMPANYREGNO = COM.REGNO.clip();
  d.COMPANYGUID_3RDPARTY = COM.GUID_3RDPARTY.clip();
  d.REFERENCE = p.REFERENCE.clip();
  d.SURNAME = p.SURNAME.clip();
  d.FORENAMES = p.FORENAMES.clip();
  d.FILEDAS = p.FILEDAS.clip();
  d.TITLE = p.TITLE.clip();
  d.HONOURS = p.HONOURS.clip();
  d.PREVIOUS_NAME = p.PREVIOUS_NAME.clip();
  d.PREVIOUS_FORENAME = p.PREVIOUS_FORENAME.clip();
  d.PREVIOUS_TITLE = p.PREVIOUS_TITLE.clip();
  d.PREVIOUS_HONOURS = p.PREVIOUS_HONOURS.clip();
  d.BUSINESS_OCCUPATION = p.BUSINESS_OCCUPATION.clip();
  d.NATIONAILTY = p.NATIONAILTY.clip();
  // Dates go through syncOutDate, so an empty date (0) gives a blank column rather than a
  // formatted zero.
  d.DATE_BIRTH = syncOutDate(p.DATE_BIRTH);
  d.ADDRESS1 = p.ADDRESS1.clip();
  d.ADDRESS2 = p.ADDRESS2.clip();
  d.ADDRESS3 = p.ADDRESS3.clip();
  d.ADDRESSTOWN = p.ADDRESSTOWN.clip();
  d.ADDRESSCOUNTY = p.ADDRESSCOUNTY.clip();
  d.ADDRESSPOSTCODE = p.ADDRESSPOSTCODE.clip();
  d.ADDRESSCOUNTRY = p.ADDRESSCOUNTRY.clip();
  d.EMAIL = p.EMAIL.clip();
  d.PAYEENAME = p.PAYEENAME.clip();
  d.NI_NUMBER = p.NI_NUMBER.clip();
  d.BACSREF = p.BACSREF.clip();
  d.SORTCODE = p.SORTCODE.clip();
  d.ACCOUNTNO = p.ACCOUNTNO.clip();
  d.PAYEECOMMENTS = p.PAYEECOMMENTS.clip();
  // The indicator is a number and is written in plain decimal, for example 1 as "1".
  d.CORPORATE_INDICATOR = std::to_string(p.CORPORATE_INDICATOR);
  d.COMPANY_PERSON_SURNAME = p.COMPANY_PERSON_SURNAME.clip();
  d.COMPANY_PERSON_FORENAMES = p.COMPANY_PERSON_FORENAMES.clip();
}

// Takes either a DIRECTORS or a MEMBERS record, since both carry the same service-address field
// names.
template <class R>
void fillServiceAddress(const R& r) {
  auto& d = ADQ;
  d.SERVICEADDRESSOPTION = std::to_string(r.SERVICEADDRESSOPTION);
  d.SERVICEADDRESS1 = r.SERVICEADDRESS1.clip();
  d.SERVICEADDRESS2 = r.SERVICEADDRESS2.clip();
  d.SERVICEADDRESS3 = r.SERVICEADDRESS3.clip();
  d.SERVICEADDRESSTOWN = r.SERVICEADDRESSTOWN.clip();
  d.SERVICEADDRESSCOUNTY = r.SERVICEADDRESSCOUNTY.clip();
  d.SERVICEADDRESSPOSTCODE = r.SERVICEADDRESSPOSTCODE.clip();
  d.SERVICEADDRESSCOUNTRY = r.SERVICEADDRESSCOUNTRY.clip();
}

void fillDirectorLine() {
  auto& d = ADQ;
  const auto& o = DIR;
  d.DIRUNIQUEREF = o.UNIQUEREF.clip();
  d.DIRECTORGUID_3RDPARTY = o.GUID_3RDPARTY.clip();
  // An occupation set on the appointment replaces the person's own occupation. This relies on
  // fillCompanyAndPerson having run first.
  if (!o.OVERRIDEOCCUPATION.blank()) d.BUSINESS_OCCUPATION = o.OVERRIDEOCCUPATION.clip();
  fillServiceAddress(o);
  d.DIRECTORSECRETARY = o.DIRECTORFLAG.clip();
  d.DATE_APPOINTED = syncOutDate(o.DATE_APPOINTED);
  d.DATE_APP_FILED = syncOutDate(o.DATE_APP_FILED);
  d.DATE_CHANGED = syncOutDate(o.DATE_CHANGED);
  d.DATE_CHANGE_FILED = syncOutDate(o.DATE_CHANGE_FILED);
  d.DATE_LEFT = syncOutDate(o.DATE_LEFT);
  d.DATE_LEFT_FILED = syncOutDate(o.DATE_LEFT_FILED);
  d.REASON_LEFT = o.REASON_LEFT.clip();
  d.FIRSTDIRECTOR = std::to_string(o.S_1);
}

void fillMemberLine() {
  auto& d = ADQ;
  const auto& m = MEM;
  d.DIRUNIQUEREF = m.UNIQUEREF.clip();
  d.DIRECTORGUID_3RDPARTY = m.GUID_3RDPARTY.clip();
  fillServiceAddress(m);
  // A member is a "Designated Member" only in an LLP with the designated flag set to 1; every
  // other case gives "Member". Member lines leave the reason-left and first-director columns
  // blank, as the data step clears them.
  d.DIRECTORSECRETARY = COM.TYPECOMPANY == "LLP" && m.LLP_DESIGNATEDMEMBER == 1 ? "Designated Member" : "Member";
  d.DATE_APPOINTED = syncOutDate(m.DATE_ENTERED);
  d.DATE_APP_FILED = syncOutDate(m.LLP_DATEAPPOINTMENTFILED);
  d.DATE_CHANGED = syncOutDate(m.LLP_DATECHANGED);
  d.DATE_CHANGE_FILED = syncOutDate(m.LLP_DATECHANGEFILED);
  d.DATE_LEFT = syncOutDate(m.DATE_CEASED);
  d.DATE_LEFT_FILED = syncOutDate(m.LLP_DATELEFTFILED);
}

// Passed to openNewSyncOutFile, so each path it tries becomes ALLDIRQUERY's file name before the
// table is opened.
void setPersonFileName(const std::string& path) { FIL::QDIRECTOR_FILE = path; }

// The switches and the company's exclusion are checked in every mode, close included, before the
// mode is looked at. For the data step this also leaves the company in the COMPANY buffer.
unsigned char personSyncOut(Kind kind, std::string_view mode, const SyncAction& action) {
  if (!GLO::ENABLESYNCOUT) return 1;
  if (!(kind == Kind::Director ? GLO::ENABLESYNCOUTDIRECTORS : GLO::ENABLESYNCOUTMEMBERS)) return 1;
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    // The company id comes from the DIRECTORS or MEMBERS buffer, whichever the kind selects, so
    // that record must already be loaded.
    COM.COMPANYID = kind == Kind::Director ? DIR.COMPANYID : MEM.COMPANYID;
    // A company that cannot be read is written with blank company columns.
    if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != rt::kNoError) {
      // Clearing wipes the id as well, so the id is set again after the failed read.
      COMPANY.clear();
      COM.COMPANYID = kind == Kind::Director ? DIR.COMPANYID : MEM.COMPANYID;
    }
    if (COM.NOSYNCOUT) return 1;
  }
  const std::string actionText = syncOutActionText(action);
  // The mode is compared in lower case and without trailing blanks, so "HEADER " also begins a
  // file.
  const std::string step = rt::lower(rt::clip(mode));
  if (step == "header") {
    // When opening fails, the error message has already been shown; the table is closed and 1 is
    // returned.
    if (!openNewSyncOutFile(ALLDIRQUERY, "PER", &setPersonFileName, "Person")) {
      ALLDIRQUERY.close();
      return 1;
    }
    fillPersonHeadings();
    // add appends the buffer as one line, and 0 is returned only when that line is written.
    return ALLDIRQUERY.add() == rt::kNoError ? 0 : 1;
  }
  if (step == "data") {
    // Clearing first keeps values from the previous line out of this one, for example a director's
    // reason left on a following member line.
    ALLDIRQUERY.clear();
    fillCompanyAndPerson();
    if (kind == Kind::Director) fillDirectorLine();
    else fillMemberLine();
    // Action, date, time and build are filled last and reflect the moment of writing, not the
    // record.
    ADQ.FILEACTION = actionText;
    ADQ.DATECHANGED = syncOutDate(rt::today());
    ADQ.TIMECHANGED = syncOutTime(rt::clockNow());
    ADQ.SOFTWAREBUILDNO = syncOutBuild();
    return ALLDIRQUERY.add() == rt::kNoError ? 0 : 1;
  }
  // Any mode other than header, data or close does nothing and still returns 0.
  if (step == "close") ALLDIRQUERY.close();
  return 0;
}

}  // namespace

// Both writers share personSyncOut and the one ALLDIRQUERY table, so a file begun by either can
// take lines from both and be closed by either.
unsigned char DirectorSyncOut(std::string_view mode, const SyncAction& action) {
  return personSyncOut(Kind::Director, mode, action);
}

unsigned char MemberSyncOut(std::string_view mode, const SyncAction& action) {
  return personSyncOut(Kind::Member, mode, action);
}

}  // namespace tq
