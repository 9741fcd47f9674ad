#pragma once
// The particulars a company form files: the address it names (the new
// registered office, a register's location, the inspection location), the
// accounting reference dates of AA01, the increase of Form 123 and the records
// AD03 and AD04 move.
#include <cstdint>
#include <string>

#include "dictionary/tables/efiling_work/efile_123_csv.h"

namespace tq::filing {

struct CompanyParticulars {
  // Line 1, line 2, post town, county or region, postcode; the country's name and code.
  std::string address[5], country, countryIso;
  // AA01: the current and the amended end of the accounting reference period,
  // the reason of a second extension in five years ("ADMIN", "STATE",
  // "EEAPAR") and the Secretary of State's authority code.
  int32_t accountingDate = 0, amendedDate = 0;
  std::string extensionReason, extensionCode;
  // AD03, AD04: "1" or "0" for each inspection record, and whether the company is an LLP.
  std::string records;
  bool llp = false;
  // Form 123: the resolution and the capital as the form states them.
  EFILE_123_CSV_RECORD increase{};
};

}  // namespace tq::filing
