#pragma once
// RequestSubmissionStatus: asks the gateway, for the presenter in the thread's
// PRESENTERS buffer, for the status of one submission (its envelope number as
// six digits) or for every status not yet acknowledged, 20 a page; records
// each status in the e-filing log, acknowledges each page and stamps the
// presenter's last poll. Returns 1 when every exchange succeeded, else 0.
#include <cstdint>
#include <string_view>

namespace tq {

// `hidden`: no wait window (the e-filing server and tests).
uint8_t RequestSubmissionStatus(std::string_view submissionNumber, uint8_t hidden = 0);

}  // namespace tq
