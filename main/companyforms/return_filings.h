#pragma once
// The submissions of the annual return AR01 (LL AR01) and of the returns of
// allotment SH01 and 88(2): each over the work row the window has just
// written (thread's EFILE buffer), the work files and tables of its last
// recalculation, and the company and its presenter in the thread's buffers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tq {

// `changeArDate` 1: the company's return dates move on once the return is
// filed after the client's authority (kept in the log row).
bool Submit_AR01(uint8_t awaitAuthority, uint8_t changeArDate);
void Submit_SH01(uint8_t awaitAuthority);

namespace companyforms {
// Takes the next instruction number and keeps the work record of the
// allotment return `formCode` (SH01, 88(2)): the period FROM_DATE to TO_DATE
// and the company's authoriser, under the contact reference `contact`. False,
// with the work files released and the user told, when either fails.
bool keepAllotmentReturn(std::string_view formCode, std::string_view contact);
// The box and reject texts of a gateway error of their own, or nothing.
std::optional<std::pair<std::string, std::string>> ar01GatewayError(bool shareClassZero, int32_t number,
                                                                    const std::string& errorText);
std::optional<std::pair<std::string, std::string>> sh01GatewayError(int32_t today, int32_t number,
                                                                    const std::string& errorText);
// The instruction details of an annual return.
std::string ar01Details(std::string_view userLine, std::string_view code, std::string_view contactRef,
                        int32_t nextReturnDate, int32_t directors, int32_t secretaries, int32_t members,
                        int32_t shareTypes, const std::string& currencies, const std::string& shares);
}  // namespace companyforms

}  // namespace tq
