/*
 * Builds and checks the data of a Form 363a annual return. recalculate drives the work: it derives
 * the company type, sets significant holdings for traded PLCs, and scans officers into the
 * director and secretary work tables. It asks through recalcHooks about unfiled or recently filed
 * officer changes, runs the share extracts, builds the register and SIC texts and writes the
 * return work record. It then passes a CheckInput, gathered from globals and records, to
 * returnChecks, which reads nothing else. ReturnState keeps the counts, the problem text and the
 * prompt answers between calls, so an answered prompt is not asked again.
 */
#include "main/annual_return/efile_checks.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypeissued.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/allotments/CHECKMEMBERSLEFTBALANCES.h"
#include "functions/company_list/RESETSIGNIFICANTHOLDINGS.h"
#include "functions/dialogs/WORKINGDAYS.h"
#include "functions/efiling/gateway.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "functions/text/ISNUMONLY.h"
#include "main/annual_return/efile_extracts.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/return_setup.h"
#include "main/annual_return/table_work.h"
#include "main/annual_return/unfiled_changes.h"
#include "main/filing/work_file.h"
#include "reports/registers/significant_holdings.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::annual_return {

namespace {
constexpr const char* kEol = "\r\n";
// Treats a string as blank when it is empty after rt::clip.
bool blank(std::string_view s) { return rt::clip(s).empty(); }
}  // namespace

// Each failed rule adds one line ending in CRLF. presenterProblem is raised for a missing
// presenter, presenter ID or auth code, and for a missing return date. The window uses that flag
// to disable the Companies House data check.
CheckResult returnChecks(const CheckInput& in) {
  CheckResult r;
  std::string& p = r.problems;
  auto add = [&p](const std::string& line) { p += line + kEol; };
  const std::string name = rt::clip(in.presenterName);
  if (name.empty()) {
    add("Company " + rt::clip(in.companyName) + " has no Presenter.");
    r.presenterProblem = true;
  } else {
    if (blank(in.presenterAdd1)) add("Presenter " + name + " does not have address line 1.");
    if (blank(in.presenterId)) {
      add("Presenter " + name + " has no Companies House Presenter ID.");
      r.presenterProblem = true;
    }
    if (blank(in.presenterAuthCode)) {
      add("Presenter " + name + " has no Companies House \"Auth Code\".");
      r.presenterProblem = true;
    }
    const std::string id = rt::clip(in.presenterId);
    // The format test also runs on a blank ID, so a blank ID produces both a "no ID" line and a
    // format line. A 10-digit ID fails on length, and "1234567890A" fails the numeric test.
    if (rt::charLength(id) != 11 || ISNUMONLY(id) == 0)
      add("Presenter ID \"" + id + "\" format invalid - must be exactly 11 characters, all numeric.");
    if (rt::charLength(rt::clip(in.presenterAuthCode)) != 11)
      add("Presenter Auth Code format invalid - must be exactly 11 characters.");
  }
  // Both lines apply only when XML e-filing is on and the presenter method is "XM", the same test
  // checkInput uses to fill coNumberProblem. Four disposals in one share type triggers the
  // paper-filing line.
  if (in.xmlEfiling && rt::clip(in.efileMethod) == "XM") {
    p += in.coNumberProblem;
    if (in.maxTransfers > 3)
      add("One or more shareholders has exceeded the limit of 3 share transfer disposals for a single share type.\r\n"
          "  This is a limit imposed by Companies House for XML eFiling. This Return must be submitted on paper.");
  }
  // Return dates on or after ar01Date() are refused here.
  if (in.returnDate >= ar01Date())
    add("You cannot file Form 363a for an Annual Return made up to a date after to 30th September 2009.  Please use "
        "a \"Post Oct 09\" Form AR01.");
  if (in.returnDate > in.today) add("The Annual Return Date cannot be in the future.");
  // A next-return date of 0 means none was given. Any other value must be later than both the
  // return date and today.
  if (in.nextReturnDate != 0 && (in.nextReturnDate <= in.returnDate || in.nextReturnDate <= in.today))
    add("The Next Annual Return Date cannot be before the current Annual Return Date, or before today.");
  // A from-date of 0 skips this check, while a from-date equal to the return date fails it.
  if (in.movementsFrom != 0 && in.movementsFrom >= in.returnDate)
    add("You must enter a \"from\" date for share transactions which must be BEFORE the Date of this return.");
  if (in.membersRegisterNoFirstLine) add("Address specified for Register of Members, but first line is missing.");
  if (in.debenturesRegisterNoFirstLine)
    add("Address specified for Register of Debentures, but first line is missing.");
  // A missing date also sets presenterProblem, so the data check, which sends ARDATE, is disabled.
  if (in.returnDate == 0) {
    add("Annual Return Date not entered.");
    r.presenterProblem = true;
  }
  if (in.noSicCode) add("No Trade Classifications have been entered.");
  if (blank(in.companyNumber)) add("Company Registration Number must be entered.");
  if (in.directors == 0) add("No directors as at Date of Return.");
  // A missing secretary counts as a problem only before the fixed cut-off date, or when the type
  // text is exactly "PLC".
  if (in.secretaries == 0 && (in.today < rt::makeDate(6, 4, 2008) || rt::clip(in.typeText) == "PLC"))
    add("No secretary as at Date of Return.");
  if (in.negativeHolding) add("One or more members have negative holdings.");
  const int16_t t = in.companyType;
  // Types 1, 2, 4 and 6 are the share-capital types in the window's radio order. A traded PLC from
  // revisedFormsDate may have no members listed.
  if (t == 1 || t == 2 || t == 4 || t == 6) {
    const bool tradedNow = tradedPlc(in.typeText, in.traded) && in.returnDate >= revisedFormsDate();
    if (in.members == 0 && !tradedNow) add("No members at Date of Return.");
    if (in.shareTypes == 0) add("No Share Classes at Date of Return.");
    if (in.currencies == rt::Decimal(0)) add("No Currencies at Date of Return.");
    if (in.totalShares == rt::Decimal(0)) add("No Shares Issued at Date of Return.");
  } else if (t == 3 || t == 5 || t == 7) {
    if (in.totalShares != rt::Decimal(0)) add("Shares Issued for Company without Share Capital.");
    else r.noShareCapital = true;
  }
  // The address text is appended as it is, after every other line.
  p += in.addressProblems;
  return r;
}

// The director checks skip corporate officers. The address rule applies to every officer passed
// in, whatever the flag. For example, the lines "", "Elm Rd", "Town", "", "", "AB1" give three
// lines but no first line, so the officer is reported.
std::string officerProblems(const OfficerFacts& o) {
  std::string p;
  const std::string sur = rt::clip(o.surname), fore = rt::clip(o.forenames);
  if (rt::clip(o.flag) == "Director" && !o.corporate) {
    if (fore.empty()) p += "Director: " + sur + " - missing Forenames\r\n";
    if (o.dateOfBirth == 0) p += "Director: " + sur + ", " + fore + " - missing Date of Birth\r\n";
    if (blank(o.nationality)) p += "Director: " + sur + ", " + fore + " - missing Nationality\r\n";
    if (blank(o.occupation)) p += "Director: " + sur + ", " + fore + " - missing Occupation\r\n";
  }
  if (rt::clip(o.flag) == "Company Secretary" && !o.corporate && fore.empty())
    p += "Secretary: " + sur + " - missing Forenames\r\n";
  int given = 0;
  for (const auto& l : o.address) given += blank(l) ? 0 : 1;
  if (given < 3 || blank(o.address[0]))
    p += "Director/Secretary: " + sur + ", " + fore + " - Address must have at least 3 lines, including first line\r\n";
  return p;
}

// Turns the five register address lines into one text. If all five are blank, the register is at
// the registered office. If only the first is blank, the text starts with "***", which checkInput
// detects. Otherwise every line is joined, blanks included, as in "At: 1 Elm Rd, , Town, , AB1".
std::string registerText(const std::string (&lines)[5], bool members) {
  bool any = false;
  for (const auto& l : lines) any = any || !blank(l);
  if (!any) return "* At Registered Office *";
  if (blank(lines[0]))
    return std::string("*** Address specified for Register of ") + (members ? "Members" : "Debentures") +
           " but first line omitted - Form 363a cannot be filed ***";
  std::string t = "At: ";
  for (int i = 0; i < 5; ++i) t += (i ? ", " : "") + rt::clip(lines[i]);
  return t;
}

// Returns a "***" text when all four codes are blank, which checkInput turns into noSicCode.
// Otherwise all four clipped codes are listed, so blank codes leave extra spaces.
std::string sicText(const std::string (&codes)[4]) {
  bool any = false;
  for (const auto& c : codes) any = any || !blank(c);
  if (!any) return "*** No Trade Classifications have been entered.  Form 363a cannot be filed. ***";
  std::string t = "SIC Codes:";
  for (const auto& c : codes) t += " " + rt::clip(c);
  return t;
}

// True when an appointment has no filed date, a change is later than its filed date, or a leaving
// has no filed date. When both change dates are 0 the change test is false.
bool unfiledChange(int32_t appointed, int32_t appFiled, int32_t changed, int32_t changeFiled, int32_t left,
                   int32_t leftFiled) {
  return (appointed != 0 && appFiled == 0) || changeFiled < changed || (left != 0 && leftFiled == 0);
}

// Built once as a function-local static and returned by mutable reference, so its members can be
// replaced. recalculate reads a choice of 2 as "mark filed", 3 as "continue", and anything else as
// "stop". The warning defaults to No.
RecalcHooks& recalcHooks() {
  static RecalcHooks h{
      [](const std::string& list) { return UnfiledOfficerChanges(list, 0); },
      [] {
        return rt::message("An appointment, resignation or change form was filed for a Director|or Secretary of this "
                           "company within the last 2 working days.  If you choose|to eFile this 363a now, it is "
                           "quite likely that it will be rejected by|Companies House as the form may not have been "
                           "fully processed yet.||Are you sure you want to continue to efile now?",
                           "Warning", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                           rt::BUTTON_NO) == rt::BUTTON_YES;
      }};
  return h;
}

// Must follow the reading of COM, because the type is derived from COM.TYPECOMPANY.
void deriveCompanyType() { ARCOMPANYTYPE = efileCompanyType(COM.TYPECOMPANY.view()); }

namespace {

bool recentlyFiled(int32_t filed, int32_t today) {
  // A filed date of 0 or one after today never counts. Otherwise the outcome rests on WORKINGDAYS
  // with 2 returning 1, which the warning describes as filed within the last 2 working days.
  return filed != 0 && filed <= today && WORKINGDAYS(filed, today, 2) == 1;
}

// A template so the director and secretary work rows, which share these field names, fill the same
// way from PER.
template <class R>
void officerRecord(R& r) {
  r.TITLE = PER.TITLE.view();
  r.SURNAME = PER.SURNAME.view();
  r.FORENAMES = PER.FORENAMES.view();
  r.ADD1 = PER.ADDRESS1.view();
  r.ADD2 = PER.ADDRESS2.view();
  r.ADD3 = PER.ADDRESS3.view();
  r.ADD_TOWN = PER.ADDRESSTOWN.view();
  r.ADD_COUNTY = PER.ADDRESSCOUNTY.view();
  r.ADD_COUNTRY = PER.ADDRESSCOUNTRY.view();
  r.ADD_POSTCODE = PER.ADDRESSPOSTCODE.view();
}

// Rebuilds both work tables from empty on each call and resets the counts. It then walks the
// company's officers by the company key until COMPANYID changes. Only officers in office at ARDATE
// are counted, checked or tested for unfiled and recent changes.
void scanOfficers(ReturnState& s) {
  rt::TableUse dirs(DIRECTORS), people(PERSON), d(EFILE_363A_DIR_CSV, rt::AccessMode::ReadWriteExclusive),
      sec(EFILE_363A_SEC_CSV, rt::AccessMode::ReadWriteExclusive);
  emptyRows(EFILE_363A_DIR_CSV);
  emptyRows(EFILE_363A_SEC_CSV);
  s.directors = s.secretaries = 0;
  EF363_NODIRECTORS = EF363_NOSECRETARIES = 0;
  s.unfiledList.clear();
  const int32_t company = currentCompanyId(), today = rt::today();
  DIRECTORS.clear();
  DIR.COMPANYID = company;
  DIRECTORS.setAt(DIR.COMPANYIDKEY);
  while (DIRECTORS.next() == 0 && DIR.COMPANYID == company) {
    // Skips officers appointed after ARDATE, and those who left on or before it. For example,
    // someone who left on ARDATE is excluded.
    if (DIR.DATE_APPOINTED > ARDATE || (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT <= ARDATE)) continue;
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    // A missing person row leaves a cleared buffer, so the problems for that officer show blank
    // names.
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    const std::string flag = DIR.DIRECTORFLAG.clip();
    // Built before the flag test, so officerProblems also runs for rows whose flag is neither
    // Director nor Company Secretary.
    OfficerFacts o{flag, PER.CORPORATE_INDICATOR != 0, PER.SURNAME.str(), PER.FORENAMES.str(),
                   PER.NATIONAILTY.str(), ACTUALOCCUPATION(), PER.DATE_BIRTH,
                   {PER.ADDRESS1.str(), PER.ADDRESS2.str(), PER.ADDRESS3.str(), PER.ADDRESSTOWN.str(),
                    PER.ADDRESSCOUNTY.str(), PER.ADDRESSPOSTCODE.str()}};
    if (flag == "Director") {
      ++s.directors;
      EFILE_363A_DIR_CSV.clear();
      officerRecord(EF363DIR);
      EF363DIR.NATIONALITY = PER.NATIONAILTY.view();
      EF363DIR.OCCUPATION = o.occupation;
      EF363DIR.DOB = dmy(PER.DATE_BIRTH);
      EFILE_363A_DIR_CSV.add();
    } else if (flag == "Company Secretary") {
      ++s.secretaries;
      EFILE_363A_SEC_CSV.clear();
      officerRecord(EF363SEC);
      EFILE_363A_SEC_CSV.add();
    }
    s.problems += officerProblems(o);
    // Once the user has chosen to continue (unfiled 2), changes are no longer collected. The list
    // is rebuilt on each scan.
    if (s.unfiled != 2 && unfiledChange(DIR.DATE_APPOINTED, DIR.DATE_APP_FILED, DIR.DATE_CHANGED,
                                        DIR.DATE_CHANGE_FILED, DIR.DATE_LEFT, DIR.DATE_LEFT_FILED)) {
      s.unfiled = 1;
      s.unfiledList += PER.FORENAMES.clip() + " " + PER.SURNAME.clip() + " (" + flag + ")\r\n";
    }
    // Only raised from 0, so after the user continues (recent 2) the warning is not shown again.
    if (s.recent == 0 && (recentlyFiled(DIR.DATE_APP_FILED, today) || recentlyFiled(DIR.DATE_CHANGE_FILED, today) ||
                          recentlyFiled(DIR.DATE_LEFT_FILED, today)))
      s.recent = 1;
  }
  EF363_NODIRECTORS = s.directors;
  EF363_NOSECRETARIES = s.secretaries;
}

// FROM_DATE and TO_DATE must be set before the movements extract. The company and presenter are
// reread afterwards, so COM and PRE hold the current company's rows for the checks.
void runExtracts() {
  Extract_ef363a_members();
  extract_ef363a_sharetypes();
  Extract_ef363a_currencies();
  FROM_DATE = MOVEMENTS_FROM;
  TO_DATE = ARDATE;
  Extract_ef363a_movements();
  readCompanyAndPresenter(currentCompanyId());
}

void registerTexts(ReturnState& s) {
  const std::string members[5] = {REG.MEMBER_ADD1.str(), REG.MEMBER_ADD2.str(), REG.MEMBER_TOWN.str(),
                                  REG.MEMBER_COUNTY.str(), REG.MEMBER_POSTCODE.str()};
  const std::string debentures[5] = {REG.DEB_ADD1.str(), REG.DEB_ADD2.str(), REG.DEB_TOWN.str(), REG.DEB_COUNTY.str(),
                                     REG.DEB_POSTCODE.str()};
  const std::string sics[4] = {COM.SICODE.str(), COM.SICODE2.str(), COM.SICODE3.str(), COM.SICODE4.str()};
  s.membersRegister = registerText(members, true);
  s.debenturesRegister = registerText(debentures, false);
  s.sic = sicText(sics);
}

// The "***" prefix tests pick up the error forms produced by registerText and sicText. The
// company-number check runs only under the same XML and "XM" condition that returnChecks uses.
CheckInput checkInput(const ReturnState& s) {
  CheckInput in;
  in.companyName = COM.NAME.str();
  in.presenterName = PRE.NAME.str();
  in.presenterAdd1 = PRE.ADD1.str();
  in.presenterId = PRE.CHEF_PRESENTERID.str();
  in.presenterAuthCode = PRE.CHEF_AUTHCODE.str();
  in.efileMethod = PRE.EFILEMETHOD.str();
  in.xmlEfiling = GLO::XMLEFILING != 0;
  if (in.xmlEfiling && PRE.EFILEMETHOD.clip() == "XM") in.coNumberProblem = CheckCoNumberFormat();
  in.maxTransfers = EF363_MAXNOTRANSFERS;
  in.returnDate = ARDATE;
  in.nextReturnDate = ARDATENEXT;
  in.movementsFrom = MOVEMENTS_FROM;
  in.today = rt::today();
  in.membersRegisterNoFirstLine = s.membersRegister.rfind("***", 0) == 0;
  in.debenturesRegisterNoFirstLine = s.debenturesRegister.rfind("***", 0) == 0;
  in.noSicCode = s.sic.rfind("***", 0) == 0;
  in.companyNumber = EFILE_CONUMBER.str();
  in.directors = s.directors;
  in.secretaries = s.secretaries;
  in.typeText = COM.TYPECOMPANY.str();
  in.traded = COM.TRADEDPLC == 1;
  in.companyType = ARCOMPANYTYPE;
  in.negativeHolding = EF363A_NEGATIVE_PROBLEM == 1;
  in.members = EF363A_NOMEMBERS;
  in.shareTypes = EF363A_NOSHARETYPES;
  in.currencies = EF363A_NOCURRENCIES.value();
  in.totalShares = EF363A_TOTAL_NOSHARES.value();
  in.addressProblems = ERRORLOG4.str();
  return in;
}

}  // namespace

// Clears the problems and ERRORLOG4 first, so each call starts a fresh list. It returns false only
// when the user stops at one of the two prompts.
bool recalculate(ReturnState& s) {
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), registers(REGISTERS), holdings(SHAREMEMHOLDING),
      issued(SHARETYPEISSUED);
  deriveCompanyType();
  s.problems.clear();
  ERRORLOG4 = "";
  s.traded = tradedPlc(COM.TYPECOMPANY.view(), COM.TRADEDPLC == 1) && ARDATE >= revisedFormsDate();
  if (s.traded) {
    POPULATESIGNIFICANTHOLDINGS(rt::clip(COID.view()), MOVEMENTS_FROM, ARDATE, 500);
    s.significantLabel = "> 5% shareholding";
  } else {
    RESETSIGNIFICANTHOLDINGS();
    s.significantLabel.clear();
  }
  scanOfficers(s);
  if (s.unfiled == 1) {
    const uint8_t choice = recalcHooks().unfiledChoice(s.unfiledList);
    // After the changes are marked filed, the whole recalculation runs again. A failed write
    // leaves that officer unfiled, so the rescan asks again.
    if (choice == 2) {
      s.unfiled = 0;
      const std::string failed = markChangesFiled(currentCompanyId());
      if (!failed.empty())
        rt::message("The filed dates of these officers could not be written:||" + failed +
                        "|They are still listed as unfiled.",
                    "File Error", rt::Icon::Exclamation);
      return recalculate(s);
    }
    if (choice == 3) s.unfiled = 2;
    else return false;
  }
  if (s.recent == 1) {
    if (!recalcHooks().continueAfterRecentFiling()) return false;
    s.recent = 2;
  }
  runExtracts();
  registerTexts(s);
  // The result is not checked here. file() writes the record again before filing and does check it
  // there.
  writeReturnRecord(s);
  const CheckResult r = returnChecks(checkInput(s));
  s.problems += r.problems;
  s.presenterProblem = r.presenterProblem;
  // With listShareholders at 0, the window hides the share-transaction date controls.
  if (r.noShareCapital) {
    s.listShareholders = 0;
    MOVEMENTS_FROM = 0;
  }
  std::string log = s.problems;
  // The member-balance check appends to a copy of the problems, and the result is cut to 10000
  // characters.
  CHECKMEMBERSLEFTBALANCES(currentCompanyId(), ARDATE, log, 10000);
  s.problems = rt::cut(log, 10000);
  return true;
}

// Keeps a single row: the table is opened exclusively and emptied, and a failed emptying returns
// false before anything is written. SIC codes are cut to 4 characters. A type-1 traded PLC from
// revisedFormsDate is written as type "9".
bool writeReturnRecord(const ReturnState& s) {
  rt::TableUse use(EFILE_363A_CSV, rt::AccessMode::ReadWriteExclusive);
  if (emptyRows(EFILE_363A_CSV) != 0) return false;
  EFILE_363A_CSV.clear();
  EF363.ANNUALRETDATE = dmy(ARDATE);
  EF363.NEXTARDATE = dmy(ARDATENEXT);
  EF363.SIC1 = rt::cut(COM.SICODE.view(), 4);
  EF363.SIC2 = rt::cut(COM.SICODE2.view(), 4);
  EF363.SIC3 = rt::cut(COM.SICODE3.view(), 4);
  EF363.SIC4 = rt::cut(COM.SICODE4.view(), 4);
  EF363.REGMEMBERSADD_1 = REG.MEMBER_ADD1.view();
  EF363.REGMEMBERSADD_2 = REG.MEMBER_ADD2.view();
  EF363.REGMEMBERSADD_TOWN = REG.MEMBER_TOWN.view();
  EF363.REGMEMBERSADD_COUNTY = REG.MEMBER_COUNTY.view();
  EF363.REGMEMBERSADD_POSTCODE = REG.MEMBER_POSTCODE.view();
  EF363.REGDEBENTURESADD_1 = REG.DEB_ADD1.view();
  EF363.REGDEBENTURESADD_2 = REG.DEB_ADD2.view();
  EF363.REGDEBENTURESADD_TOWN = REG.DEB_TOWN.view();
  EF363.REGDEBENTURESADD_COUNTY = REG.DEB_COUNTY.view();
  EF363.REGDEBENTURESADD_POSTCODE = REG.DEB_POSTCODE.view();
  EF363.LISTSHAREHOLDERS = std::to_string(s.listShareholders);
  const bool traded = ARDATE >= revisedFormsDate() && COM.TRADEDPLC == 1 && ARCOMPANYTYPE == 1;
  EF363.TYPECOMPANY = traded ? std::string("9") : std::to_string(ARCOMPANYTYPE);
  return EFILE_363A_CSV.add() == 0;
}

// The four charge amounts are fixed for this form, and the total matches the sum: 2.00 + 15.00 +
// 0.35 = 17.35.
bool writeCompanyRecord(int32_t number) {
  EFILE_COMPANY_CSV_RECORD row = filing::companyWorkRow(number, "363a");
  row.CHARGE_FILING = rt::Decimal::fromText("2.00");
  row.CHARGE_FEES = rt::Decimal::fromText("15.00");
  row.CHARGE_VAT = rt::Decimal::fromText("0.35");
  row.CHARGE_TOTAL = rt::Decimal::fromText("17.35");
  row.AUTHORISERDESIGNATION = COM.EF_AUTHORISERDESIGNATION.view();
  return filing::writeWorkRow(row);
}

// Collects the company's director ids first, then fetches and updates each one by its own key, so
// the company-key walk is never interrupted by the writes. Each missing filed date is set to its
// event date. A row that cannot be fetched is skipped. A failed put adds the officer's name to the
// returned list, separated by "|", which the caller's message uses as a line break.
std::string markChangesFiled(int32_t companyId) {
  rt::TableUse dirs(DIRECTORS), people(PERSON);
  std::string failed;
  std::vector<int32_t> ids;
  DIRECTORS.clear();
  DIR.COMPANYID = companyId;
  DIRECTORS.setAt(DIR.COMPANYIDKEY);
  while (DIRECTORS.next() == 0 && DIR.COMPANYID == companyId) ids.push_back(DIR.DIRECTORID);
  for (int32_t id : ids) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) continue;
    bool changed = false;
    if (DIR.DATE_APPOINTED != 0 && DIR.DATE_APP_FILED == 0) DIR.DATE_APP_FILED = DIR.DATE_APPOINTED, changed = true;
    if (DIR.DATE_CHANGE_FILED < DIR.DATE_CHANGED) DIR.DATE_CHANGE_FILED = DIR.DATE_CHANGED, changed = true;
    if (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT_FILED == 0) DIR.DATE_LEFT_FILED = DIR.DATE_LEFT, changed = true;
    if (changed && DIRECTORS.put() != 0) {
      PERSON.clear();
      PER.PERSONID = DIR.PERSONID;
      if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
      failed += PER.FORENAMES.clip() + " " + PER.SURNAME.clip() + " (" + DIR.DIRECTORFLAG.clip() + ")|";
    }
  }
  return failed;
}

}  // namespace tq::annual_return
