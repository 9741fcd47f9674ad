#pragma once
// Mailmerge: the window "Mailmerge" (parameter: the company id, blank for all
// companies) that writes "members.csv" or "directors.csv" for a mail merge.
#include <string_view>

namespace tq::output_files {

enum MailmergeControls : int {
  MM_RUN = 1, MM_CLOSE, MM_GROUP, MM_FROM_PROMPT, MM_FROM, MM_FROM_CAL, MM_TO_PROMPT, MM_TO, MM_TO_CAL, MM_TEXT,
  MM_TYPE, MM_DIRECTORS, MM_MEMBERS, MM_BALANCES, MM_HIDDEN,
};

void Mailmerge(std::string_view companyId);

}  // namespace tq::output_files
