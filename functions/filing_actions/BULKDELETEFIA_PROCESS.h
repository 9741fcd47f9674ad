#pragma once
// BULKDELETEFIA_PROCESS: deletes the filing-action reminders dated up to a
// cut-off (and those with no date) of one owner or of all owners, behind a
// progress window; annual-return reminders always stay.
#include <cstdint>
#include <string_view>

namespace tq {

// `sortOrder` "COM", "PER", "DIR" or "MEM" limits the deletion to the owner
// whose registration number or unique reference is `id`; any other value
// takes every owner. With `convertOnly` 1 only reminders made by the data
// conversion go. Ends with the message "<n> entries were deleted.".
void BULKDELETEFIA_PROCESS(int32_t toDate, uint8_t convertOnly, std::string_view sortOrder, std::string_view id);

}  // namespace tq
