/*
 * Maps each list window's sort number to the text a company or a filing-action reminder sorts by,
 * and decides which reminders belong to an owner. Dates and numbers become their decimal digits
 * through std::to_string; text fields are returned as stored.
 */
#include "reports/office/report_sort_rules.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "runtime/core/text_value.h"

namespace tq::office {

std::string sortTextOfNumber(int64_t value) { return std::to_string(value); }

std::string companySortText(int sortNumber, const COMPANY_RECORD& c) {
  // User dates for sort numbers 8 to 17: 8 takes DATE1 and 17 takes DATE10, through index
  // sortNumber - 8.
  const int32_t userDates[] = {c.DATE1, c.DATE2, c.DATE3, c.DATE4, c.DATE5,
                               c.DATE6, c.DATE7, c.DATE8, c.DATE9, c.DATE10};
  switch (sortNumber) {
    case 1: return sortTextOfNumber(c.DATE_LAST_ACS);
    case 2: return sortTextOfNumber(c.DATE_LAST_AR);
    case 3: return sortTextOfNumber(c.N1);
    case 4: return c.CLIENTREF.str();
    case 5: return c.T3.str();
    case 6: return c.REGNO.str();
    case 7: return sortTextOfNumber(c.TODO);
    case 18: return c.GROUPNAME.str();
    case 19: return sortTextOfNumber(c.NEXTARDUEDATE);
    case 20: return c.NAME.str();
    default:
      // Numbers outside 1 to 20, including 0 and negatives, give an empty sort text.
      if (sortNumber >= 8 && sortNumber <= 17) return sortTextOfNumber(userDates[sortNumber - 8]);
      return {};
  }
}

std::string filingActionSortText(int sortNumber, const FILINGACTION_RECORD& f) {
  switch (sortNumber) {
    case 1: return f.FORMNO.str();
    case 2: return f.COMPANYNAME.str();
    case 3: return f.PERSONFILEDAS.str();
    case 4: return f.COMPANYREGNO.str();
    case 5: return sortTextOfNumber(f.DATE);
    case 6: return sortTextOfNumber(f.EVENTDATE);
    default: return {};
  }
}

bool reminderOwnedBy(const FILINGACTION_RECORD& f, const std::string& ownerType, const std::string& ownerId) {
  // Only ownerId is trimmed. ownerType must match "COM", "PER", "DIR" or "MEM" exactly, so any
  // other spelling falls through to accepting the reminder.
  std::string id = rt::clip(ownerId);
  if (ownerType == "COM") return f.COMPANYREGNO.clip() == id;
  if (ownerType == "PER") return f.PERSONUNIQUEREF.clip() == id;
  if (ownerType == "DIR") return f.DIRECTORUNIQUEREF.clip() == id;
  if (ownerType == "MEM") return f.MEMBERUNIQUEREF.clip() == id;
  return true;
}

}  // namespace tq::office
