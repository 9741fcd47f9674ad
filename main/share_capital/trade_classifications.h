#pragma once
// SelectTradeClassification: the lookup of trade classification codes of a
// series (0 SIC 92, 1 SIC 2007); with the select request (4) in
// GLOBALREQUEST it answers completed with the chosen row in the SI_CODE
// buffer. TradeClassifications: the company's eight codes in the COMPANY
// buffer, which the company form stores.
#include <cstdint>

namespace tq {

void SelectTradeClassification(uint8_t series);
void TradeClassifications(uint8_t viewOnly);

}  // namespace tq
