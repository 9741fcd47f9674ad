#pragma once
// The particulars of a return (the annual returns AR01 and 363a, the returns
// of allotment SH01 and 88(2)): the return record, the period, the officers,
// the share capital and the shareholdings as the return's extracts and
// recalculation left them, one line each, in the order the return files them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/stc_currencies.h"

namespace tq::filing {

// One currency of a statement of capital: its totals and its share classes.
struct CapitalCurrency {
  STC_CURRENCIES_RECORD totals{};
  std::vector<SHARETYPECAPITAL_RECORD> classes;
};

// One shareholding and whether its holder is a corporate body.
struct Holding {
  EFILE_363A_SCAP3_CSV_RECORD line{};
  bool corporate = false;
};

// AR01: the single alternative inspection location and the registers kept there.
struct InspectionLocation {
  std::string line1, line2, town, county, countryIso, postcode;
  std::string registers;  // "1" or "0" for each of the thirteen registers
};

struct ReturnParticulars {
  // The annual returns: category, made-up and next return dates, trade
  // classifications, the registers' addresses (363a).
  EFILE_363A_CSV_RECORD annualReturn{};
  // The returns of allotment: the period of the allotments.
  int32_t periodFrom = 0, periodTo = 0;
  // AR01: the registered office's country code and the inspection location.
  std::string officeCountryIso;
  InspectionLocation inspection;
  std::vector<EFILE_363A_DIR_CSV_RECORD> directors;  // directors, or an LLP's members
  std::vector<EFILE_363A_SEC_CSV_RECORD> secretaries;
  // SH01, AR01: the statement of capital; none when it holds no class.
  std::optional<std::vector<CapitalCurrency>> statementOfCapital;
  // 363a, 88(2): the issued capital per currency and per class.
  std::vector<EFILE_363A_SCAP2_CSV_RECORD> issuedCurrencies;
  std::vector<EFILE_363A_SCAP1_CSV_RECORD> issuedClasses;
  std::vector<Holding> holdings;
  std::vector<EFILE_363A_SCAP4_CSV_RECORD> movements;  // the transfers among them
  std::vector<SHARETYPEALLOTMENTS_RECORD> allotments;  // SH01
};

}  // namespace tq::filing
