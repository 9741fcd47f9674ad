#pragma once
// Requests for company authentication codes: the window SendCACEmail lists a
// presenter's companies without a code and sends Companies House one e-mail
// asking for all of them (20 at least), recorded in the e-filing log as a
// "CAC Request"; the listed companies are marked "X".
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

enum SendCACEmail_CONTROL {
  CAC_PRESENTER_GROUP = 1, CAC_PRESENTER_PROMPT, CAC_PRESENTER, CAC_COMPANIES_GROUP, CAC_LIST, CAC_COUNT_PROMPT,
  CAC_COUNT, CAC_NOTE, CAC_AGAIN_CHECK, CAC_CLOSE, CAC_COPY, CAC_SEND
};

void SendCACEmail();
void Extract_Companies_without_CAC(int32_t presenterId);
void Extract_Companies_without_CAC_MarkX(int32_t presenterId);
void SendBulkCACRequest();

namespace efiling {

// A company is listed: its presenter, a registration number, and no code (or
// "X" when asked again).
bool cacSelected(int32_t companyPresenter, int32_t presenterId, std::string_view regNo, std::string_view code,
                 bool again);
std::string bulkCacText(std::string_view name, std::string_view presenterId, std::string_view authCode,
                        std::string_view list);
extern const char* const kTooFewCompanies;

}  // namespace efiling

}  // namespace tq
