#pragma once
// The import of members from the Companies House shareholdings of the
// detailed check (CHDATA_SHAREHOLDINGS): new members and their persons, the
// share types the company lacks, a "Balance B/Fwd" for each new holding and
// an adjustment for each holding whose number differs, warnings about own
// members Companies House does not show and about persons that differ. The
// company is the one in the COMPANY buffer.
#include <cstdint>
#include <string>

#include "main/chcheck/chdata_request.h"
#include "runtime/core/decimal.h"

namespace tq::chdata {

struct MemberImportRequest {
  chcheck::Rules rules = chcheck::Rules::Current;
  int32_t checkDate = 0;
  bool import = false;
  int32_t transactionDate = 0;  // 0: no share transactions
  bool singleRow = false;       // only the row in the CHDSH buffer, without matching
};

// Runs the matching and, with `import`, the import; returns the log.
std::string importCHMembers(const MemberImportRequest& request);

// The same, showing the log ("Member Import Log") after an import of every row.
void ImportCHMembers(int32_t checkDate, uint8_t import, int32_t transactionDate, uint8_t singleRow);
void ImportCHMembers_pre2009(int32_t checkDate, uint8_t import, int32_t transactionDate, uint8_t singleRow);

// "AUTO" and the counter as five digits.
std::string autoMemberId(int counter);
// The value of one share as plain decimal text; blank when there are no shares.
std::string valuePerShare(const rt::Decimal& aggregate, const rt::Decimal& shares);
// The denomination of a share type: the currency (the pound sign for GBP or
// none) directly followed by the value; blank without a value.
std::string denominationOf(std::string_view currency, std::string_view value);

}  // namespace tq::chdata
