#pragma once
// The recalculation of an e-filed annual return (form 363a) and its checks:
// the company type, the significant holdings of a traded PLC, the officers in
// office at the return date (EFILE_363A_DIR_CSV, EFILE_363A_SEC_CSV), the
// share-capital extracts, the return's record (EFILE_363A_CSV) and the
// problems that would make Companies House reject the return. Also the
// form's company work record and the marking of officer changes as filed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::annual_return {

// What the checks read besides the officer scan.
struct CheckInput {
  std::string companyName;
  std::string presenterName, presenterAdd1, presenterId, presenterAuthCode, efileMethod;
  bool xmlEfiling = false;
  std::string coNumberProblem;  // CheckCoNumberFormat's text
  int32_t maxTransfers = 0;
  int32_t returnDate = 0, nextReturnDate = 0, movementsFrom = 0, today = 0;
  bool membersRegisterNoFirstLine = false, debenturesRegisterNoFirstLine = false;
  bool noSicCode = false;
  std::string companyNumber;
  int32_t directors = 0, secretaries = 0;
  std::string typeText;
  bool traded = false;
  int16_t companyType = 2;
  bool negativeHolding = false;
  int32_t members = 0, shareTypes = 0;
  rt::Decimal currencies, totalShares;
  std::string addressProblems;  // ERRORLOG4
};
struct CheckResult {
  std::string problems;  // CR LF ended lines
  bool presenterProblem = false;
  bool noShareCapital = false;  // types 3, 5, 7 without shares: no list, no transfers date
};
CheckResult returnChecks(const CheckInput& in);

// One officer in office at the return date.
struct OfficerFacts {
  std::string flag;  // DIR:DIRECTORFLAG
  bool corporate = false;
  std::string surname, forenames, nationality, occupation;
  int32_t dateOfBirth = 0;
  std::string address[6];  // line 1, 2, 3, town, county, postcode
};
// The problem lines of one officer.
std::string officerProblems(const OfficerFacts& o);

// "At: ..." or "* At Registered Office *" or the missing-first-line text.
std::string registerText(const std::string (&lines)[5], bool members);
// "SIC Codes: ..." or the no-classification text.
std::string sicText(const std::string (&codes)[4]);

// An officer change the register does not show as filed.
bool unfiledChange(int32_t appointed, int32_t appFiled, int32_t changed, int32_t changeFiled, int32_t left,
                   int32_t leftFiled);

// The window's values that the recalculation reads and keeps.
struct ReturnState {
  std::string problems;
  bool presenterProblem = false;
  int32_t directors = 0, secretaries = 0;
  int unfiled = 0;  // 0 none, 1 found, 2 ignored
  std::string unfiledList;
  int recent = 0;  // 0 none, 1 found, 2 accepted
  std::string sic, membersRegister, debenturesRegister;
  int16_t listShareholders = 1;
  bool traded = false;  // "(Traded on a Regulated Market)" and "> 5% shareholding" shown
  std::string significantLabel;
};

// What a recalculation asks the user; tests replace it.
struct RecalcHooks {
  std::function<uint8_t(const std::string& list)> unfiledChoice;  // 1 cancel, 2 update, 3 ignore
  std::function<bool()> continueAfterRecentFiling;              // the "Warning" question
};
RecalcHooks& recalcHooks();

// The company type (ARCOMPANYTYPE) from the COMPANY buffer.
void deriveCompanyType();
// Recalculates for COID, ARDATE, ARDATENEXT and MOVEMENTS_FROM with the
// thread's COMPANY, PRESENTERS and REGISTERS buffers. False when the user
// chose to end the window.
bool recalculate(ReturnState& s);
// EFILE_363A_CSV from the globals and buffers.
bool writeReturnRecord(const ReturnState& s);
// EFILE_COMPANY_CSV for instruction `number` (the work-file lock of the
// officer forms is taken and held until the submission reads the row).
bool writeCompanyRecord(int32_t number);

// Marks as filed every unfiled appointment, change and leaving of the
// company's officers. The names of the officers whose row could not be
// written, one a line (empty when all were).
std::string markChangesFiled(int32_t companyId);

}  // namespace tq::annual_return
