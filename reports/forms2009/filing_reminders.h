#pragma once
// The filing-action reminders a printed form removes once its PDF exists:
// every reminder of the form for each company printed, deleted in one
// transaction, so that a failure leaves every reminder in place.
#include <string>
#include <utility>
#include <vector>

namespace tq::forms2009 {

// Deletes the FILINGACTION rows with FIA:FORMNO `formNo` of each registration
// number; true when all were deleted (or none existed). A failure is shown
// to the user and changes nothing.
bool removeFormReminders(const std::vector<std::string>& regNos, const std::string& formNo);

// "1 part of the address, before the first comma" and the rest after it
// with its leading spaces removed (the presenter's first address line split
// in two for a multiple run).
std::pair<std::string, std::string> splitAtFirstComma(const std::string& line);

}  // namespace tq::forms2009
