#pragma once
// Requests for company authentication codes: the window SendCACEmail lists a
// presenter's companies without a code and sends Companies House one e-mail
// asking for all of them (20 at least), recorded in the e-filing log as a
// "CAC Request"; the listed companies are marked "X".
#include <cstdint>

namespace tq {

void SendCACEmail();
void Extract_Companies_without_CAC(int32_t presenterId);
void Extract_Companies_without_CAC_MarkX(int32_t presenterId);
void SendBulkCACRequest();

}  // namespace tq
