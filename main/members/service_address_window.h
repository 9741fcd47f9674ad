#pragma once
// The window "Members Service Address for this company": edits the member's
// own service address in the MEMBERS buffer (nothing is written). The country
// is chosen from COUNTRIES; "OTHER" lets the name be typed. GLOBALRESPONSE 1
// after "OK", else 2.
namespace tq {

void UpdateMemberServiceAddress();

enum ServiceAddressControl : int {
  SA_ADDRESS_PROMPT = 1, SA_LINE1, SA_LINE2, SA_LINE3, SA_TOWN_PROMPT, SA_TOWN, SA_COUNTY_PROMPT, SA_COUNTY,
  SA_POSTCODE_PROMPT, SA_POSTCODE, SA_COUNTRY_PROMPT, SA_COUNTRY_CODE, SA_COUNTRY, SA_OK, SA_CANCEL,
};

}  // namespace tq
