#pragma once
// AutoAcceptForm42: the window "Auto-accept Form 42 entries" that marks the
// Form 42 information of the company's (COID) registered share transactions
// dated in a range as accepted ("A"), all in one transaction.
#include <cstdint>
#include <string>

namespace tq::output_files {

enum AutoAcceptControls : int { AA_TEXT = 1, AA_FROM_PROMPT, AA_FROM, AA_TO_PROMPT, AA_TO, AA_TEXT2, AA_OK, AA_CANCEL };

void AutoAcceptForm42();

// Marks them; the number of transactions changed, or -1 with `error` set
// when the change could not be written (nothing changed then).
int acceptForm42(int32_t companyId, int32_t from, int32_t to, std::string& error);

}  // namespace tq::output_files
