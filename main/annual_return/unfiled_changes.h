#pragma once
// "Problem": the officers in office whose appointment, resignation or change
// is not marked as filed, and the user's choice: 1 cancel (also on closing
// the window), 2 update the filed dates, 3 ignore. Changes nothing itself.
#include <cstdint>
#include <string_view>

namespace tq {

// `members` 1 speaks of an LLP's members instead of directors and secretaries.
uint8_t UnfiledOfficerChanges(std::string_view list, uint8_t members);

}  // namespace tq
