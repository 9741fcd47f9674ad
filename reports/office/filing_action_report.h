#pragma once
// REPORTFILINGACTION: the filing-action reminders of a company, person,
// officer, member or of all owners, in the reminders window's order; called
// on the reminders window's thread.
#include <string_view>

namespace tq {

// `ownerType` "COM", "PER", "DIR", "MEM" or anything else for all reminders;
// `ownerId` the registration number or unique reference; `sortNumber` "1" to
// "6"; `direction` "1" prints in reverse order.
void REPORTFILINGACTION(std::string_view ownerType, std::string_view ownerId, std::string_view sortNumber,
                        std::string_view direction);

namespace office {
// The report without its sort-order message.
void printFilingActionReport(std::string_view ownerType, std::string_view ownerId, int sortNumber, bool reverse);
}  // namespace office

}  // namespace tq
