#pragma once
// The sort texts of the report sort work table: the text a company or a
// filing-action reminder sorts by for each sort number of its list window.
#include <cstdint>
#include <string>

struct COMPANY_RECORD;
struct FILINGACTION_RECORD;

namespace tq::office {

// A date or number as its decimal digits; "0" for an empty date.
std::string sortTextOfNumber(int64_t value);

// Sort numbers 1 to 20 of the Company List; blank for another number.
std::string companySortText(int sortNumber, const COMPANY_RECORD& company);
// Sort numbers 1 to 6 of the reminders list; blank for another number.
std::string filingActionSortText(int sortNumber, const FILINGACTION_RECORD& reminder);

// The owner of a reminder: "COM" the registration number, "PER", "DIR" and
// "MEM" the unique reference of the person, officer or member, compared as
// text without trailing blanks; any other owner type takes every reminder.
bool reminderOwnedBy(const FILINGACTION_RECORD& reminder, const std::string& ownerType, const std::string& ownerId);

}  // namespace tq::office
