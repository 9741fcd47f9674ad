#pragma once
// What the authentication code request decides without a window: which
// companies it lists, the e-mail's text, and the least number of companies.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::efiling {

// A company is listed: its presenter, a registration number, and no code (or
// "X" when asked again).
bool cacSelected(int32_t companyPresenter, int32_t presenterId, std::string_view regNo, std::string_view code,
                 bool again);
std::string bulkCacText(std::string_view name, std::string_view presenterId, std::string_view authCode,
                        std::string_view list);
extern const char* const kTooFewCompanies;
// Companies House takes requests for 20 companies or more.
constexpr int32_t kLeastCacCompanies = 20;

}  // namespace tq::efiling
