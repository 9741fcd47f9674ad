#pragma once
// The texts of the notices of capital increase (123), auditor removal (391)
// and accounting reference date (225).
#include <cstdint>
#include <string>

#include "runtime/core/decimal.h"

namespace tq::forms_pre2009 {

// "dated 7 March 2006  the nominal capital of the company has been", or the
// underscored line for no date.
std::string datedLine(int32_t resolutionDate);
// "increased by £1,000.00 beyond the registered capital of £100.00".
std::string increasedLine(const std::string& currency, const rt::Decimal& increase, const rt::Decimal& existing);

struct AuditorNotice {
  std::string name, firm, add1, add2, town, county, postcode;
  int32_t resolved = 0, removed = 0;
};
std::string auditorDescription(const AuditorNotice& a);  // the long description
std::string auditorEvent(const AuditorNotice& a);        // the event's description (200 characters at most)
std::string auditorNote(const AuditorNotice& a);         // the event's note (after the user line)

// Form 225: which box is ticked ("shortened" when the new date is earlier).
bool shortened(int32_t currentDate, int32_t newDate);

}  // namespace tq::forms_pre2009
