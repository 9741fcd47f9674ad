#pragma once
// "Import New Members/Share Types/Balances": asks whether the member import
// posts share transactions and with which date. Returns 1 on OK with the
// date (0: no transactions) in `transactionDate`; 0 otherwise, the date left
// as it was.
#include <cstdint>

namespace tq::chdata {

uint8_t ImportCHMembersOptions(int32_t checkDate, int32_t& transactionDate);

}  // namespace tq::chdata
