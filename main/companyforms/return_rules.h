#pragma once
// The rules of the returns (AR01, SH01, 88(2)) that need no window: the
// company type of an annual return, the presenter checks the three share,
// the checks of an annual return and of a return of allotment over plain
// values, the officer checks of an annual return, and the tab titles.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::companyforms {

// ARCOMPANYTYPE (1..8) of a company type text.
int16_t returnCompanyType(std::string_view typeText);
// The "Company Type:" text of a code.
std::string returnCompanyTypeText(int16_t code, bool tradedShown);
// Codes 1, 2, 4 and 6 have share capital.
bool hasShareCapital(int16_t code);
// EF363:TYPECOMPANY: the code as one digit, "9" for a traded PLC from 1 October 2008.
std::string returnTypeDigit(int16_t code, bool tradedFlag, int32_t returnDate);

// The company's presenter as the checks see it.
struct PresenterFacts {
  std::string name, add1, presenterId, authCode, companyName;
};
// The presenter lines shared by the three returns; `block` is raised when
// the Companies House data check cannot run.
std::string presenterChecks(const PresenterFacts& p, bool& block);

// One row of the statement of capital.
struct CapitalRow {
  std::string shareClass;
  rt::Decimal payable, paid, unpaid, shares, aggregate;
  std::string rights;
};

// What the return checks of an annual return read (after the officer pass).
struct Ar01Input {
  PresenterFacts presenter;
  std::string regNoProblem;       // FORMATREGNOFOREFILING's text
  bool xmlFiling = false;         // GLO:XMLEFILING on and the presenter files by XML
  std::string coNumberProblem;    // CheckCoNumberFormat's text
  int32_t maxTransfers = 0, members = 0, shareTypes = 0;
  rt::Decimal currencies, totalShares;
  int32_t returnDate = 0, nextReturnDate = 0, movementsFrom = 0, today = 0;
  bool testMode = false;          // GLO:XML_MODE 2
  std::string sic[4];
  bool llp = false;
  std::string conumber, add1, add3, addCountry, countryIso, typeText;
  bool traded = false;
  int16_t code = 2;
  int32_t directors = 0, secretaries = 0;
  bool negative = false;
  std::string errorLog4, membersLeft, transfers;  // lines of the extracts and shared checks
  bool capitalFailed = false;
  std::vector<CapitalRow> capital;
  // Share classes with a statement row, by description: voting rights blank, nominal value zero.
  struct ShareClassFacts {
    std::string description;
    bool votingRightsBlank = false, nominalZero = false;
  };
  std::vector<ShareClassFacts> classes;
  // Inspection location.
  std::string sailLines[7];       // add1, add2, town, county, postcode, country code, country
  bool anySailRecord = false;     // a register flag or the converting flag
};
struct Ar01Result {
  std::string problems, warnings, sicText;
  bool block = false;             // "CH Data Check" disabled
  bool noShareCapitalList = false;  // list-shareholders cleared, share-transaction date hidden
};
// The return checks; `problems` starts with the officer lines of the pass.
Ar01Result ar01Checks(const Ar01Input& in, const std::string& officerLines);

// The service-address option of an officer or LLP member as the return
// reads it: 1 the person's own address, 2 the registered office, 3 an
// address of its own. An appointment stored before the option existed holds
// 0 and is read as 1, as the officer's form shows it.
int serviceAddressOption(int stored);

// One officer in office at the date of return.
struct OfficerFacts {
  std::string flag;               // "Director", "Company Secretary"; empty for an LLP member
  bool corporate = false, llpMember = false;
  std::string surname, forenames, previousForename, previousSurname, nationality, occupation;
  int32_t dateOfBirth = 0;
  int serviceOption = 0;         // as serviceAddressOption gives it
  std::string address1, town, country, countryIso;
  std::string service1, serviceTown, serviceCountry;
  bool eea = false;
  std::string placeRegistered, regNo, lawGoverned, legalForm;
};
std::string officerCheckLines(const OfficerFacts& o);
// An officer form filed within the last two working days (today included).
bool filedRecently(int32_t filed, int32_t today);

// The checks of a return of allotment (e-filing mode).
struct Sh01Input {
  PresenterFacts presenter;
  std::string regNoProblem;
  int32_t from = 0, to = 0;
  std::string conumber;
  rt::Decimal totalShares, totalAllotted;
  std::vector<CapitalRow> capital;
  struct AllotmentRow {
    std::string shareClass;
    rt::Decimal shares, nominal, payable;
  };
  std::vector<AllotmentRow> allotments;
  std::string transfers;
};
std::string sh01Checks(const Sh01Input& in);
// The warnings of the produce mode before the printed form.
std::string sh01ProduceWarnings(const std::vector<CapitalRow>& capital, const std::string& transfers);

// "Statement of Capital (1 entry, 100 shares)" and its kin.
std::string countTitle(std::string_view heading, int32_t entries, const rt::Decimal& shares);
// A whole number with thousands separated by commas.
std::string groupedShares(const rt::Decimal& v);

}  // namespace tq::companyforms
