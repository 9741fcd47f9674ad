#pragma once
// "Company Authentication Code": edits COM:EF_TAG and COM:EF_TAG_ACCEPTED of
// the caller's COMPANY buffer (the caller writes the record) and starts the
// notification letter. `unsaved` 1: the caller's record has unsaved changes.
#include <cstdint>

namespace tq::chdata {

void CompanyAuthCode(uint8_t unsaved);
// The letter's options window, on a thread of its own; works on the globals.
void tag_rqst_details();
// The signatory proposed for the company in COID: SIG_NAME becomes the last
// serving company secretary in filed-as order (blank when none), found under
// the "Processing Records" window.
void find_co_secretary();

}  // namespace tq::chdata
