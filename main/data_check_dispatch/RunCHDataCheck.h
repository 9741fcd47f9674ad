#pragma once
// RunCHDataCheck: the single entry to the detailed check of one company
// against Companies House data. Opens the check window whose rules fit the
// date (from 1 October 2009, or always in the test e-filing mode, the current
// one; before it the earlier one) and follows the user to the other window
// whenever a date under the other rules is entered.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tq {

// A check window: company identifier, the date by reference (the window sets
// it to 0 on entry and puts a date for the other window into it before
// closing), the from-filing flag and the authentication code; returns its
// result code (1, 20, 2, or 0 without a result).
using CHDataCheckWindow = std::function<int32_t(int32_t companyId, int32_t& date, uint8_t fromFiling,
                                                const std::string& authCode)>;

// The two check windows register here when their area loads ("CHData_XML",
// "CHData_XML_pre2009"); until one is registered its stand-in is called by
// name, which tells the user what would open.
void registerCHDataCheckWindow(std::string_view name, CHDataCheckWindow window);

int32_t RunCHDataCheck(std::string_view authCode, int32_t companyId, int32_t asAtDate, uint8_t fromFiling);

// The whole call of a check window: besides the company and its code, the
// caller's own finding that the company details agree, whether the company
// tab shows, and silent (no window, no message: the result of one run).
struct CHDataCheckCall {
  int32_t companyId = 0;
  std::string authCode;
  uint8_t detailsMatched = 0;
  uint8_t showCompanyTab = 0;
  uint8_t silent = 0;
};
using CHDataCheckWindowCall = std::function<int32_t(const CHDataCheckCall& call, int32_t& date)>;
// The latest registration of a name, of either form, is the one called.
void registerCHDataCheckCallWindow(std::string_view name, CHDataCheckWindowCall window);

// The batch and live checks: `detailsMatched` is passed on unless in
// annual-return mode (then 0), which also shows the company tab.
int32_t RunCHDataCheck(int32_t companyId, std::string_view authCode, int32_t asAtDate, uint8_t detailsMatched,
                       uint8_t silent, uint8_t annualReturnMode);

}  // namespace tq
