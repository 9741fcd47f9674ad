/*
 * Control ids run from OF_SHEET = 1 upward, the value struct holds what strings and drop lists
 * display, and the declare routine builds the window from both.
 */
#pragma once
// The proposed officer and member form: control ids, its own values and the
// routine that declares the window.
#include <string>
#include <vector>

#include "runtime/ui/window.h"

namespace tq::ef {

// The window code derives prompt ids as id + 1000 and service radio ids as OF_SERVICE_OPTION +
// 2000 to 2002, so every value here must stay clear of those derived ids.
enum UpdateOfficerControl : int {
  OF_SHEET = 1, OF_GENERAL, OF_ADDRESSES, OF_PAD,
  OF_COMPANY_FLAG, OF_NAMETITLE, OF_SURNAME, OF_FORENAMES, OF_TITLE, OF_HONOURS,
  OF_PREVIOUS_NAME, OF_PREVIOUS_FORENAME, OF_OCCUPATION, OF_NATIONALITY, OF_DATE_BIRTH,
  OF_OFFICER_SURNAME, OF_OFFICER_FORENAMES, OF_PLACEREG, OF_REGNO, OF_EEA, OF_LAW, OF_LEGALFORM,
  OF_DIRECTOR, OF_CHAIRMAN, OF_SECRETARY, OF_MEMBER, OF_NO_ASHARES, OF_NOSHARES, OF_NO_BSHARES, OF_NOSHARES_B,
  OF_ADDRESS_GROUP, OF_ADDRESS1, OF_ADDRESS2, OF_ADDRESS3, OF_TOWN, OF_COUNTY, OF_POSTCODE, OF_COUNTRYISO, OF_COUNTRY,
  OF_SERVICE_GROUP, OF_SERVICE_OPTION, OF_SERVICE1, OF_SERVICE2, OF_SERVICE3, OF_SERVICETOWN, OF_SERVICECOUNTY,
  OF_SERVICEPOSTCODE, OF_SERVICEISO, OF_SERVICECOUNTRY,
  OF_PAC_GROUP, OF_PAC, OF_ITEMS_GROUP, OF_PAD1, OF_PAD3, OF_PAD5, OF_PAD6, OF_PAD7, OF_PAD8, OF_PAD9,
  OF_PADMSG, OF_NO_SHARES_MSG, OF_OK, OF_CANCEL, OF_JOINT, OF_IMPORT, OF_REQUEST_PAD,
};

// The controls read these through use() and choices(). The form rewrites the strings in its rules
// on each event and then redisplays them. The defaults match a person row with no A/B shares.
struct UpdateOfficerValues {
  std::vector<std::string> countryCodes;
  std::string nameTitle = "Surname:", aPrompt = "No. Subscriber Shares:", padMessage, sharesMessage;
};

void declareUpdateOfficer(rt::ui::Window& w, UpdateOfficerValues& v);

}  // namespace tq::ef
