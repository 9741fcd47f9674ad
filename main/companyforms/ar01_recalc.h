#pragma once
// The recalculation of the AR01 annual return for COID at ARDATE (share
// transactions from MOVEMENTS_FROM): the company type, the significant
// holdings of a traded PLC, the officer pass (its work files, counts, checks
// and the unfiled and recent-filing questions), the share-capital extracts,
// the return record, the statement of capital and the return checks. Also the
// work row of a filing and the moving of the company's return dates.
#include <cstdint>
#include <functional>
#include <string>

#include "main/companyforms/capital_lists.h"
#include "main/companyforms/return_rules.h"

namespace tq::companyforms {

struct Ar01State {
  Ar01Result checks;              // problems, warnings, trade classification text, data-check block
  int32_t directors = 0, secretaries = 0;
  int unfiled = 0;                // 0 none, 1 found, 2 ignored
  std::string unfiledList;
  int recent = 0;                 // 0 none, 1 pending, 2 accepted
  int16_t listShareholders = 1;
  uint8_t treatAsFullyPaid = 0;
  CapitalTotals totals;
  rt::Decimal holdings;           // the shares of the shareholder list
  std::string significantLabel;
  bool llp = false;
};

// What a recalculation asks the user; tests replace it.
struct Ar01Hooks {
  std::function<uint8_t(const std::string& list, bool llp)> unfiledChoice;  // 1 cancel, 2 update, 3 ignore
  std::function<bool(bool llp)> continueAfterRecentFiling;
};
Ar01Hooks& ar01Hooks();

// The recent-filing question of an annual return.
std::string recentFilingText(bool llp);

// Recalculates over the thread's COMPANY, PRESENTERS and REGISTERS buffers
// (read again here). False when the user chose to end the window.
bool ar01Recalculate(Ar01State& s);
// Marks every unfiled appointment, change and leaving of the company's
// officers (an LLP's members) as filed; the names whose row could not be written.
std::string markOfficersFiled(int32_t companyId, bool llp);
// The work row of a filing (instruction `number`), under the officer forms'
// work-file lock, held until the submission reads the row.
bool writeAr01WorkRow(int32_t number);
// Writes the return record (EFILE_363A_CSV).
bool writeAr01ReturnRecord(const Ar01State& s);

// The company's return dates moved on after a direct filing (re-reading the
// company first); the new dates shown, or the file-error warning when the
// record could not be saved. True when saved.
bool moveAr01Dates(int32_t returnDate, int32_t nextReturnDate);
// The message of the dates that will move once the authorised return is filed.
std::string pendingDatesText(int32_t returnDate);
std::string movedDatesText(int32_t last, int32_t next, int32_t due, int32_t fullList);

}  // namespace tq::companyforms
