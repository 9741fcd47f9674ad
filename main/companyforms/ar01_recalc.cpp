/*
 * Recalculates an AR01 annual return and performs the filing steps around it. ar01Recalculate
 * reads the company, presenter and registers and derives the return company type, where 8 marks an
 * LLP. It then rebuilds the officer work files from the DIRECTORS or MEMBERS rows current at
 * ARDATE and puts the unfiled and recent-filing questions through ar01Hooks. After that it runs
 * the share extracts, writes the return record, populates the share-type capital and feeds an
 * Ar01Input to ar01Checks. The helpers share state through the thread's record buffers (COM, PER,
 * DIR, MEM, REG, STC, SHA, MOV), so each step must follow the reads that fill the buffers it
 * copies from. The rest writes the filing's work row, marks officer changes filed, and moves or
 * describes the company's return dates.
 */
#include "main/companyforms/ar01_recalc.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypeissued.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/member/stc_currencies.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/allotments/CHECKMEMBERSLEFTBALANCES.h"
#include "functions/allotments/VALIDATETRANSFERS.h"
#include "functions/capital/POPULATESHARETYPECAPITAL.h"
#include "functions/company_list/RESETSIGNIFICANTHOLDINGS.h"
#include "functions/efiling/gateway.h"
#include "functions/regno/FORMATREGNOFOREFILING.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "main/annual_return/efile_checks.h"
#include "main/annual_return/efile_extracts.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/return_setup.h"
#include "main/annual_return/table_work.h"
#include "main/annual_return/unfiled_changes.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/filing/work_file.h"
#include "reports/registers/significant_holdings.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::companyforms {

namespace {

using annual_return::dmy;

// PERSON is cleared both before the keyed get and after a failed one, so a missing person leaves
// PER empty rather than holding a half-read or earlier record.
void readPerson(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

// The fields both officer work files share.
template <class R>
void fillOfficer(R& r, int option) {
  // For option 1, ADD1 holds the "<ServAddr>" marker and the person's address goes to the service
  // fields. For option 2, the address is written as the residential one and SERVICEADDRESS1 holds
  // "<RegOffAddr>". Any other option, 3 included, leaves the service fields to the caller.
  // ADD_COUNTRY and the corporate and name fields are written whatever the option.
  r.TITLE = PER.TITLE.view();
  r.SURNAME = PER.SURNAME.view();
  r.FORENAMES = PER.FORENAMES.view();
  r.ADD1 = option == 1 ? std::string("<ServAddr>") : PER.ADDRESS1.str();
  if (option != 1) {
    r.ADD2 = PER.ADDRESS2.view();
    r.ADD3 = PER.ADDRESS3.view();
    r.ADD_TOWN = PER.ADDRESSTOWN.view();
    r.ADD_COUNTY = PER.ADDRESSCOUNTY.view();
    r.ADD_POSTCODE = PER.ADDRESSPOSTCODE.view();
    r.ADDCOUNTRYISO = PER.COUNTRYISO.view();
  }
  r.ADD_COUNTRY = PER.ADDRESSCOUNTRY.view();
  r.CORPORATE_INDICATOR = std::to_string(PER.CORPORATE_INDICATOR);
  if (option == 1) {
    r.SERVICEADDRESS1 = PER.ADDRESS1.view();
    r.SERVICEADDRESS2 = PER.ADDRESS2.view();
    r.SERVICEADDRESS3 = PER.ADDRESS3.view();
    r.SERVICEADDRESSTOWN = PER.ADDRESSTOWN.view();
    r.SERVICEADDRESSCOUNTY = PER.ADDRESSCOUNTY.view();
    r.SERVICEADDRESSPOSTCODE = PER.ADDRESSPOSTCODE.view();
    r.SERVICEADDRESSCOUNTRYISO = PER.COUNTRYISO.view();
    r.SERVICEADDRESSCOUNTRY = PER.ADDRESSCOUNTRY.view();
  } else if (option == 2) {
    r.SERVICEADDRESS1 = "<RegOffAddr>";
  }
  r.CORPORATEEEA = std::to_string(PER.CORPORATEEEA);
  r.CORPORATEPLACEOFREGISTRATION = PER.CORPORATEPLACEOFREGISTRATION.view();
  r.CORPORATEREGNO = PER.CORPORATEREGNO.view();
  r.CORPORATELAWGOVERNED = PER.CORPORATELAWGOVERNED.view();
  r.CORPORATELEGALFORM = PER.CORPORATELEGALFORM.view();
  r.COMPANY_PERSON_SURNAME = PER.COMPANY_PERSON_SURNAME.view();
  r.COMPANY_PERSON_FORENAMES = PER.COMPANY_PERSON_FORENAMES.view();
  r.PREVIOUS_SURNAME = PER.PREVIOUS_NAME.view();
  r.PREVIOUS_FORENAMES = PER.PREVIOUS_FORENAME.view();
}

// An own service address (option 3) of an officer or member.
template <class R, class S>
void ownServiceAddress(R& r, const S& s) {
  // Called only when the option is 3, after fillOfficer, which writes no service fields in that
  // case; `s` is the DIRECTORS or MEMBERS row being passed over.
  r.SERVICEADDRESS1 = s.SERVICEADDRESS1.view();
  r.SERVICEADDRESS2 = s.SERVICEADDRESS2.view();
  r.SERVICEADDRESS3 = s.SERVICEADDRESS3.view();
  r.SERVICEADDRESSTOWN = s.SERVICEADDRESSTOWN.view();
  r.SERVICEADDRESSCOUNTY = s.SERVICEADDRESSCOUNTY.view();
  r.SERVICEADDRESSPOSTCODE = s.SERVICEADDRESSPOSTCODE.view();
  r.SERVICEADDRESSCOUNTRYISO = s.SERVICEADDRESSCOUNTRYISO.view();
  r.SERVICEADDRESSCOUNTRY = s.SERVICEADDRESSCOUNTRY.view();
}

// Copies PER, so readPerson must come first; callers then add the occupation and service-address
// fields from their own row.
OfficerFacts facts(int option, bool llpMember, std::string_view flag) {
  OfficerFacts o;
  o.flag = flag;
  o.llpMember = llpMember;
  o.corporate = PER.CORPORATE_INDICATOR != 0;
  o.surname = PER.SURNAME.str();
  o.forenames = PER.FORENAMES.str();
  o.previousForename = PER.PREVIOUS_FORENAME.str();
  o.previousSurname = PER.PREVIOUS_NAME.str();
  o.nationality = PER.NATIONAILTY.str();
  o.dateOfBirth = PER.DATE_BIRTH;
  o.serviceOption = option;
  o.address1 = PER.ADDRESS1.str();
  o.town = PER.ADDRESSTOWN.str();
  o.country = PER.ADDRESSCOUNTRY.str();
  o.countryIso = PER.COUNTRYISO.str();
  o.eea = PER.CORPORATEEEA == 1;
  o.placeRegistered = PER.CORPORATEPLACEOFREGISTRATION.str();
  o.regNo = PER.CORPORATEREGNO.str();
  o.lawGoverned = PER.CORPORATELAWGOVERNED.str();
  o.legalForm = PER.CORPORATELEGALFORM.str();
  return o;
}

struct PassResult {
  std::string lines;
};

// Notes an unfiled event when an appointment or leaving date has no filed date, or the
// change-filed date is earlier than the change date. For example, changed 20240310 with
// changeFiled 20240101 is unfiled. Once unfiled is 2 (ignored) the list stops growing, and once
// recent is 2 (accepted) a recent filing is not flagged again. A zero date means no event.
void noteFiling(Ar01State& s, int32_t appointed, int32_t appFiled, int32_t changed, int32_t changeFiled,
                int32_t left, int32_t leftFiled, const std::string& listLine) {
  if (s.unfiled != 2 && ((appointed != 0 && appFiled == 0) || changeFiled < changed || (left != 0 && leftFiled == 0))) {
    s.unfiled = 1;
    s.unfiledList += listLine + "\r\n";
  }
  const int32_t today = rt::today();
  if (s.recent != 2 && (filedRecently(appFiled, today) || filedRecently(changeFiled, today) ||
                        filedRecently(leftFiled, today)))
    s.recent = 1;
}

// Walks the company's DIRECTORS rows from the company key and stops at the first row of another
// company; an empty string is returned when positioning fails.
std::string directorsPass(Ar01State& s, int32_t companyId) {
  std::string lines;
  DIRECTORS.clear();
  DIR.COMPANYID = companyId;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) != 0) return lines;
  while (DIRECTORS.next() == 0 && DIR.COMPANYID == companyId) {
    // Only officers in office on ARDATE count. With ARDATE 20240401, a director who left on
    // 20240401 is skipped and one who left on 20240402 is included.
    if (DIR.DATE_APPOINTED > ARDATE || (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT <= ARDATE)) continue;
    readPerson(DIR.PERSONID);
    const std::string flag = DIR.DIRECTORFLAG.clip();
    const int option = serviceAddressOption(DIR.SERVICEADDRESSOPTION);
    // A flag other than these two gets no work-file row and no count, but it is still checked and
    // its filing dates are still noted below.
    if (flag == "Director") {
      EFILE_363A_DIR_CSV.clear();
      fillOfficer(EF363DIR, option);
      EF363DIR.DOB = dmy(PER.DATE_BIRTH);
      if (option == 3) ownServiceAddress(EF363DIR, DIR);
      EF363DIR.NATIONALITY = PER.NATIONAILTY.view();
      EF363DIR.OCCUPATION = ACTUALOCCUPATION();
      EFILE_363A_DIR_CSV.add();
      ++s.directors;
    } else if (flag == "Company Secretary") {
      EFILE_363A_SEC_CSV.clear();
      fillOfficer(EF363SEC, option);
      if (option == 3) ownServiceAddress(EF363SEC, DIR);
      EFILE_363A_SEC_CSV.add();
      ++s.secretaries;
    }
    OfficerFacts o = facts(option, false, flag);
    o.occupation = ACTUALOCCUPATION();
    o.service1 = DIR.SERVICEADDRESS1.str();
    o.serviceTown = DIR.SERVICEADDRESSTOWN.str();
    o.serviceCountry = DIR.SERVICEADDRESSCOUNTRY.str();
    lines += officerCheckLines(o);
    noteFiling(s, DIR.DATE_APPOINTED, DIR.DATE_APP_FILED, DIR.DATE_CHANGED, DIR.DATE_CHANGE_FILED, DIR.DATE_LEFT,
               DIR.DATE_LEFT_FILED,
               PER.FORENAMES.clip() + " " + PER.SURNAME.clip() + " (" + flag + ")");
  }
  return lines;
}

// In an LLP every current member is written to the director work file and counted as a director. A
// designated member is also counted among the secretaries and gets "Designated" as occupation.
std::string membersPass(Ar01State& s, int32_t companyId) {
  std::string lines;
  MEMBERS.clear();
  MEM.COMPANYID = companyId;
  if (MEMBERS.setAt(MEM.COMPANYIDKEY) != 0) return lines;
  while (MEMBERS.next() == 0 && MEM.COMPANYID == companyId) {
    if (MEM.DATE_ENTERED > ARDATE || (MEM.DATE_CEASED != 0 && MEM.DATE_CEASED <= ARDATE)) continue;
    readPerson(MEM.PERSONID);
    const int option = serviceAddressOption(MEM.SERVICEADDRESSOPTION);
    EFILE_363A_DIR_CSV.clear();
    fillOfficer(EF363DIR, option);
    EF363DIR.DOB = dmy(PER.DATE_BIRTH);
    if (option == 3) ownServiceAddress(EF363DIR, MEM);
    EF363DIR.OCCUPATION = MEM.LLP_DESIGNATEDMEMBER ? "Designated" : "";
    EFILE_363A_DIR_CSV.add();
    ++s.directors;
    if (MEM.LLP_DESIGNATEDMEMBER) ++s.secretaries;
    // Members have no officer flag and no occupation in their facts; llpMember marks them for the
    // checks.
    OfficerFacts o = facts(option, true, "");
    o.service1 = MEM.SERVICEADDRESS1.str();
    o.serviceTown = MEM.SERVICEADDRESSTOWN.str();
    o.serviceCountry = MEM.SERVICEADDRESSCOUNTRY.str();
    lines += officerCheckLines(o);
    noteFiling(s, MEM.DATE_ENTERED, MEM.LLP_DATEAPPOINTMENTFILED, MEM.LLP_DATECHANGED, MEM.LLP_DATECHANGEFILED,
               MEM.DATE_CEASED, MEM.LLP_DATELEFTFILED, PER.FORENAMES.clip() + " " + PER.SURNAME.clip());
  }
  return lines;
}

// The officer pass; its check lines.
std::string officerPass(Ar01State& s) {
  // The work files are opened exclusively and emptied first, so rows from an earlier recalculation
  // never survive into this one.
  rt::TableUse dirs(DIRECTORS), members(MEMBERS), people(PERSON);
  rt::TableUse d(EFILE_363A_DIR_CSV, rt::AccessMode::ReadWriteExclusive),
      sec(EFILE_363A_SEC_CSV, rt::AccessMode::ReadWriteExclusive);
  annual_return::emptyRows(EFILE_363A_DIR_CSV);
  annual_return::emptyRows(EFILE_363A_SEC_CSV);
  s.directors = s.secretaries = 0;
  s.unfiledList.clear();
  // An unfiled state of 2 (the user chose to ignore) is kept across recalculations; any other
  // state starts from 0.
  if (s.unfiled != 2) s.unfiled = 0;
  // COM must already hold the company, read by ar01Recalculate before this pass.
  const int32_t id = COM.COMPANYID;
  const std::string lines = s.llp ? membersPass(s, id) : directorsPass(s, id);
  // The counts reach the return globals only here, after the whole pass.
  EF363_NODIRECTORS = s.directors;
  EF363_NOSECRETARIES = s.secretaries;
  return lines;
}

// FROM_DATE and TO_DATE are set just before the movement extract. MOV and MEM are saved around it
// and restored, so the extract leaves those buffers as they were. Company and presenter are read
// again at the end.
void runExtracts() {
  rt::TableUse holdings(SHAREMEMHOLDING), issued(SHARETYPEISSUED), moves(MOVEMENTS), members(MEMBERS);
  Extract_ef363a_members();
  extract_ef363a_sharetypes();
  Extract_ef363a_currencies();
  FROM_DATE = MOVEMENTS_FROM;
  TO_DATE = ARDATE;
  const MOVEMENTS_RECORD mov = MOV;
  const MEMBERS_RECORD mem = MEM;
  Extract_ef363a_movements();
  MOV = mov;
  MEM = mem;
  annual_return::readCompanyAndPresenter(annual_return::currentCompanyId());
}

// Every SHARETYPECAPITAL row in the table's default order; empty when the table cannot be
// positioned.
std::vector<CapitalRow> ar01CapitalRows() {
  std::vector<CapitalRow> rows;
  SHARETYPECAPITAL.clear();
  if (SHARETYPECAPITAL.set() != 0) return rows;
  while (SHARETYPECAPITAL.next() == 0)
    rows.push_back({STC.SHARETYPEDESCRIPTION.str(), STC.PAYABLE_PER_SHARE, STC.PAID_PER_SHARE, STC.UNPAID_PER_SHARE,
                    STC.NOSHARES, STC.AGGREGATE_NOMINAL_VALUE, STC.RIGHTS.str()});
  return rows;
}

// True only when the first row at or after the share-type key has that exact id.
bool inCapital(int32_t shareTypeId) {
  SHARETYPECAPITAL.clear();
  STC.SHARETYPEID = shareTypeId;
  if (SHARETYPECAPITAL.setAt(STC.BYSHARETYPEID) != 0) return false;
  return SHARETYPECAPITAL.next() == 0 && STC.SHARETYPEID == shareTypeId;
}

// Only share types that have a capital row are reported. The voting flag is true when VOTINGRIGHTS
// is blank, and the nominal flag is true when S_1 parses to zero.
std::vector<Ar01Input::ShareClassFacts> classFacts(int32_t companyId) {
  std::vector<Ar01Input::ShareClassFacts> out;
  rt::TableUse types(SHARETYPES);
  SHARETYPES.clear();
  SHA.COMPANYID = companyId;
  if (SHARETYPES.setAt(SHA.COMPANYIDKEY) != 0) return out;
  while (SHARETYPES.next() == 0 && SHA.COMPANYID == companyId) {
    if (!inCapital(SHA.SHARETYPEID)) continue;
    const rt::Decimal nominal = rt::Decimal::fromText(SHA.S_1.clip());
    out.push_back({SHA.DESCRIPTION.str(), SHA.VOTINGRIGHTS.clip().empty(), nominal.isZero()});
  }
  return out;
}

// Reads COM, PRE, REG and the return globals as they stand, so it must run after the officer pass,
// the extracts and the second registers read.
Ar01Input checkInput(const Ar01State& s) {
  Ar01Input in;
  in.presenter = {PRE.NAME.str(), PRE.ADD1.str(), PRE.CHEF_PRESENTERID.str(), PRE.CHEF_AUTHCODE.str(), COM.NAME.str()};
  std::string digits, prefix;
  in.regNoProblem = FORMATREGNOFOREFILING(COM.REGNO.view(), digits, prefix);
  // XML filing needs both the global switch and a presenter method of "XM"; the company-number
  // format is checked only in that case.
  in.xmlFiling = GLO::XMLEFILING != 0 && PRE.EFILEMETHOD.clip() == "XM";
  if (in.xmlFiling) in.coNumberProblem = CheckCoNumberFormat();
  in.maxTransfers = EF363_MAXNOTRANSFERS;
  in.members = EF363A_NOMEMBERS;
  in.shareTypes = EF363A_NOSHARETYPES;
  in.currencies = EF363A_NOCURRENCIES.value();
  in.totalShares = EF363A_TOTAL_NOSHARES.value();
  in.returnDate = ARDATE;
  in.nextReturnDate = ARDATENEXT;
  in.movementsFrom = MOVEMENTS_FROM;
  in.today = rt::today();
  in.testMode = GLO::XML_MODE == 2;
  in.sic[0] = COM.SICODE.str();
  in.sic[1] = COM.SICODE2.str();
  in.sic[2] = COM.SICODE3.str();
  in.sic[3] = COM.SICODE4.str();
  in.llp = s.llp;
  in.conumber = EFILE_CONUMBER.str();
  in.add1 = COM.ADD1.str();
  in.add3 = COM.ADD3.str();
  in.addCountry = COM.ADD_COUNTRY.str();
  in.countryIso = COM.COUNTRYISO.str();
  in.typeText = COM.TYPECOMPANY.str();
  in.traded = COM.TRADEDPLC == 1;
  in.code = ARCOMPANYTYPE;
  in.directors = s.directors;
  in.secretaries = s.secretaries;
  in.negative = EF363A_NEGATIVE_PROBLEM == 1;
  in.errorLog4 = ERRORLOG4.str();
  CHECKMEMBERSLEFTBALANCES(COM.COMPANYID, ARDATE, in.membersLeft, 10000);
  in.capital = ar01CapitalRows();
  in.classes = classFacts(COM.COMPANYID);
  in.transfers = VALIDATETRANSFERS(COM.COMPANYID, ARDATE);
  in.sailLines[0] = REG.SAIL_ADD1.str();
  in.sailLines[1] = REG.SAIL_ADD2.str();
  in.sailLines[2] = REG.SAIL_TOWN.str();
  in.sailLines[3] = REG.SAIL_COUNTY.str();
  in.sailLines[4] = REG.SAIL_POSTCODE.str();
  in.sailLines[5] = REG.SAIL_COUNTRYISO.str();
  in.sailLines[6] = REG.SAIL_COUNTRY.str();
  // Unlike the thirteen work-row marks, this test also counts SAIL_NEEDSCONVERTING.
  in.anySailRecord = REG.SAIL_REGMEM || REG.SAIL_REGDIR || REG.SAIL_DIRSERV || REG.SAIL_DIRINDEM || REG.SAIL_REGSEC ||
                     REG.SAIL_RECRESOL || REG.SAIL_PURCHOWNSH || REG.SAIL_REDPURCHSH || REG.SAIL_REGDEB ||
                     REG.SAIL_INVESTIGATE || REG.SAIL_INTERESTPLC || REG.SAIL_INSTCHARGEEWNI ||
                     REG.SAIL_INSTCHARGESCOT || REG.SAIL_NEEDSCONVERTING;
  return in;
}

// Sums the NUMBERSHARES text of every shareholding work row as decimals; the result is zero when
// the file is empty or cannot be positioned.
rt::Decimal holdingsTotal() {
  rt::TableUse use(EFILE_363A_SCAP3_CSV);
  rt::Decimal total;
  EFILE_363A_SCAP3_CSV.clear();
  if (EFILE_363A_SCAP3_CSV.set() != 0) return total;
  while (EFILE_363A_SCAP3_CSV.next() == 0) total += rt::Decimal::fromText(EF363SCAP3.NUMBERSHARES.clip());
  return total;
}

// A failed read clears REG, so the inspection-location fields copied later are empty rather than
// another company's.
void readAr01Registers() {
  REGISTERS.clear();
  REG.COMPANYID = COM.COMPANYID;
  if (REGISTERS.get(REG.COMPANYIDKEY) != 0) REGISTERS.clear();
}

}  // namespace

// Built once per process as a function-local static. unfiledChoice passes the LLP flag as 1 or 0,
// and continueAfterRecentFiling returns true only for Yes, with No as the default button.
Ar01Hooks& ar01Hooks() {
  static Ar01Hooks h{
      [](const std::string& list, bool llp) {
        return UnfiledOfficerChanges(list, llp ? 1 : 0);
      },
      [](bool llp) {
        return rt::message(recentFilingText(llp), "Warning", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                           rt::BUTTON_NO) == rt::BUTTON_YES;
      }};
  return h;
}

// Two wordings, one for an LLP's members and one for directors and secretaries; the "|" separators
// are kept as the message text uses them elsewhere in this file.
std::string recentFilingText(bool llp) {
  if (llp)
    return "An appointment, resignation or change form for a Member of this LLP|was filed within the last 2 working "
           "days.  If you choose to eFile this|Annual Return now, it is quite likely that it will be rejected by "
           "Companies|House as the previous filing may not have been fully processed yet.||Are you sure you want to "
           "continue to efile now?";
  return "An appointment, resignation or change form for a Director or Secretary of|this company was filed within "
         "the last 2 working days.  If you choose to eFile|this Annual Return now, it is quite likely that it will be "
         "rejected by Companies House|as the previous filing may not have been fully processed yet.||Are you sure "
         "you want to continue to efile now?";
}

// Returns false when the user cancels at the unfiled question or declines to continue after a
// recent filing. Returns true once checks, totals and holdings are all set.
bool ar01Recalculate(Ar01State& s) {
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), registers(REGISTERS), cap(SHARETYPECAPITAL),
      cur(STC_CURRENCIES), holdings(SHAREMEMHOLDING), issued(SHARETYPEISSUED);
  annual_return::readCompanyAndPresenter(annual_return::currentCompanyId());
  readAr01Registers();
  ARCOMPANYTYPE = returnCompanyType(COM.TYPECOMPANY.view());
  s.llp = ARCOMPANYTYPE == 8;
  ERRORLOG4 = "";
  // Significant holdings are populated only for a traded PLC whose return date is on or after the
  // revised-forms date; otherwise they are reset and the label is cleared.
  if (annual_return::tradedPlc(COM.TYPECOMPANY.view(), COM.TRADEDPLC == 1) &&
      ARDATE >= annual_return::revisedFormsDate()) {
    POPULATESIGNIFICANTHOLDINGS(rt::clip(COID.view()), MOVEMENTS_FROM, ARDATE, 500);
    s.significantLabel = "> 5% shareholding";
  } else {
    RESETSIGNIFICANTHOLDINGS();
    s.significantLabel.clear();
  }
  const std::string officerLines = officerPass(s);
  if (s.unfiled == 1) {
    const uint8_t choice = ar01Hooks().unfiledChoice(s.unfiledList, s.llp);
    // Choice 2 marks the changes filed and restarts the whole recalculation, so the officer pass
    // sees the new filed dates. Names whose rows could not be written stay unfiled, and the
    // question is asked again.
    if (choice == 2) {
      s.unfiled = 0;
      const std::string failed = markOfficersFiled(COM.COMPANYID, s.llp);
      if (!failed.empty())
        rt::message("The filed dates of these officers could not be written:||" + failed +
                        "|They are still listed as unfiled.",
                    "File Error", rt::Icon::Exclamation);
      return ar01Recalculate(s);
    }
    // Choice 3 sets unfiled to 2 so that later passes do not ask again; any other choice, cancel
    // included, ends here with false.
    if (choice != 3) return false;
    s.unfiled = 2;
  }
  // recent is never reset by the officer pass, so after one acceptance it stays 2 and the question
  // is not repeated.
  if (s.recent == 1) {
    if (!ar01Hooks().continueAfterRecentFiling(s.llp)) return false;
    s.recent = 2;
  }
  runExtracts();
  // REG is read again after the extracts, before checkInput and the work row copy its
  // inspection-location fields.
  readAr01Registers();
  writeAr01ReturnRecord(s);
  // Any nonzero return from the capital population is reported to the checks as capitalFailed
  // instead of stopping the recalculation.
  const bool failed = POPULATESHARETYPECAPITAL(MOVEMENTS_FROM, ARDATE, s.treatAsFullyPaid, 1, 0) != 0;
  s.totals = capitalTotals(false);
  Ar01Input in = checkInput(s);
  in.capitalFailed = failed;
  s.checks = ar01Checks(in, officerLines);
  // When the checks find no share-capital list, shareholders are not listed, MOVEMENTS_FROM
  // becomes 0 and the return record is rewritten with those values.
  if (s.checks.noShareCapitalList) {
    s.listShareholders = 0;
    MOVEMENTS_FROM = 0;
    writeAr01ReturnRecord(s);
  }
  s.holdings = holdingsTotal();
  return true;
}

// Only listShareholders is taken from the state; every other ReturnState field keeps its default.
bool writeAr01ReturnRecord(const Ar01State& s) {
  annual_return::ReturnState r;
  r.listShareholders = s.listShareholders;
  return annual_return::writeReturnRecord(r);
}

// A company that is not an LLP is handled by markChangesFiled. For an LLP, record numbers are
// gathered in one key scan before any row changes, and then each row is re-read by number and
// written.
std::string markOfficersFiled(int32_t companyId, bool llp) {
  if (!llp) return annual_return::markChangesFiled(companyId);
  rt::TableUse members(MEMBERS), people(PERSON);
  std::string failed;
  std::vector<std::string> keys;
  MEMBERS.clear();
  MEM.COMPANYID = companyId;
  std::vector<int64_t> positions;
  if (MEMBERS.setAt(MEM.COMPANYIDKEY) == 0)
    while (MEMBERS.next() == 0 && MEM.COMPANYID == companyId) positions.push_back(MEMBERS.recordNumber());
  for (int64_t p : positions) {
    if (MEMBERS.getRecordNumber(p) != 0) continue;
    bool changed = false;
    // Each missing or older filed date is set to its event date; for example, LLP_DATECHANGED
    // 20240310 with LLP_DATECHANGEFILED 20240101 becomes 20240310. Rows that cannot be re-read are
    // skipped without being reported.
    if (MEM.DATE_ENTERED != 0 && MEM.LLP_DATEAPPOINTMENTFILED == 0)
      MEM.LLP_DATEAPPOINTMENTFILED = MEM.DATE_ENTERED, changed = true;
    if (MEM.LLP_DATECHANGEFILED < MEM.LLP_DATECHANGED) MEM.LLP_DATECHANGEFILED = MEM.LLP_DATECHANGED, changed = true;
    if (MEM.DATE_CEASED != 0 && MEM.LLP_DATELEFTFILED == 0) MEM.LLP_DATELEFTFILED = MEM.DATE_CEASED, changed = true;
    // Only changed rows are written; a failed write adds the member's name followed by "|".
    if (changed && MEMBERS.put() != 0) {
      readPerson(MEM.PERSONID);
      failed += PER.FORENAMES.clip() + " " + PER.SURNAME.clip() + "|";
    }
  }
  return failed;
}

bool writeAr01WorkRow(int32_t number) {
  EFILE_COMPANY_CSV_RECORD row = filing::companyWorkRow(number, "AR01");
  // Fixed charges, where 2.00 + 15.00 + 0.35 = 17.35.
  row.CHARGE_FILING = rt::Decimal::fromText("2.00");
  row.CHARGE_FEES = rt::Decimal::fromText("15.00");
  row.CHARGE_VAT = rt::Decimal::fromText("0.35");
  row.CHARGE_TOTAL = rt::Decimal::fromText("17.35");
  row.ADDCOUNTRYISO = COM.COUNTRYISO.view();
  row.SERVICEADDRESS1 = REG.SAIL_ADD1.view();
  row.SERVICEADDRESS2 = REG.SAIL_ADD2.view();
  row.SERVICEADDRESSTOWN = REG.SAIL_TOWN.view();
  row.SERVICEADDRESSCOUNTY = REG.SAIL_COUNTY.view();
  row.SERVICEADDRESSPOSTCODE = REG.SAIL_POSTCODE.view();
  row.SERVICEADDRESSCOUNTRYISO = REG.SAIL_COUNTRYISO.view();
  const uint8_t flags[13] = {REG.SAIL_REGMEM,     REG.SAIL_REGDIR,      REG.SAIL_DIRSERV,       REG.SAIL_DIRINDEM,
                             REG.SAIL_REGSEC,     REG.SAIL_RECRESOL,    REG.SAIL_PURCHOWNSH,    REG.SAIL_REDPURCHSH,
                             REG.SAIL_REGDEB,     REG.SAIL_INVESTIGATE, REG.SAIL_INTERESTPLC,   REG.SAIL_INSTCHARGEEWNI,
                             REG.SAIL_INSTCHARGESCOT};
  // OTHER_CHANGE is a thirteen-character mark string in the order of `flags`, with '1' only for a
  // flag equal to 1. With just SAIL_REGMEM and SAIL_REGDEB set, it is "1000000010000".
  std::string marks;
  for (uint8_t f : flags) marks += f == 1 ? '1' : '0';
  row.OTHER_CHANGE = marks;
  row.AUTHORISERDESIGNATION = COM.EF_AUTHORISERDESIGNATION.view();
  return filing::writeWorkRow(row);
}

std::string movedDatesText(int32_t last, int32_t next, int32_t due, int32_t fullList) {
  return "The following dates have been changed:||\"Last Annual Return\" is now " + dmy(last) +
         "|\"Next Annual Return made up to\" is now " + dmy(next) + "|\"Next Annual Return Due\" is now " + dmy(due) +
         "|\"Last Full Members List Sent\" is now " + dmy(fullList);
}

// The next made-up date is the anniversary of returnDate, the due value is that anniversary plus
// 28, and the full members list date is returnDate itself.
std::string pendingDatesText(int32_t returnDate) {
  const int32_t next = annual_return::anniversary(returnDate);
  return "The following dates will be changed once the Annual Return is filed,|after authority has been "
         "received:||\"Last Annual Return\" will be changed to " +
         dmy(returnDate) + "|\"Next Annual Return made up to\" will be changed to " + dmy(next) +
         "|\"Next Annual Return Due\" will be changed to " + dmy(next + 28) +
         "|\"Last Full Members List Sent\" will be changed to " + dmy(returnDate);
}

bool moveAr01Dates(int32_t returnDate, int32_t nextReturnDate) {
  rt::TableUse use(COMPANY);
  // The new dates are computed before the company is re-read; a failed get or a failed put takes
  // the same save-error and warning path.
  const annual_return::DateMove move = annual_return::moveDates(returnDate, nextReturnDate, true);
  COMPANY.clear();
  COM.COMPANYID = annual_return::currentCompanyId();
  int code = COMPANY.get(COM.COMPANYIDKEY);
  if (code == 0) {
    COM.DATE_LAST_AR = move.lastReturn;
    COM.NEXTARTODATE = move.nextMadeUpTo;
    COM.NEXTARDUEDATE = move.nextDue;
    COM.LASTFULLMEMDATE = move.lastFullList;
    code = COMPANY.put();
  }
  if (code != 0) {
    RISAVEERROR(COMPANY);
    STANDARDWARNING(WARN_UPDATE_ERROR, "Company");
    return false;
  }
  // The message shows the values now held in COM, which are the ones just saved.
  rt::message(movedDatesText(COM.DATE_LAST_AR, COM.NEXTARTODATE, COM.NEXTARDUEDATE, COM.LASTFULLMEMDATE),
              "Annual Return Dates", rt::Icon::Asterisk);
  return true;
}

}  // namespace tq::companyforms
