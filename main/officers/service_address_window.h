#pragma once
// UpdateServiceAddress, the window "Directors Service Address for this
// company": edits the appointment's own service address in the DIRECTORS
// buffer (nothing is written; the appointment form saves it). The country is
// chosen from COUNTRIES; "OTHER" lets its name be typed. GLOBALRESPONSE 1
// after "OK", else 2; the values typed stay in the buffer either way.
namespace tq {

void UpdateServiceAddress();

enum DirectorServiceAddressControl : int {
  DSA_SHEET = 1, DSA_TAB, DSA_LINE1, DSA_ADDRESS_PROMPT, DSA_LINE2, DSA_LINE3, DSA_TOWN_PROMPT, DSA_TOWN,
  DSA_COUNTY_PROMPT, DSA_COUNTY, DSA_POSTCODE_PROMPT, DSA_POSTCODE, DSA_COUNTRY_PROMPT, DSA_COUNTRY_CODE, DSA_COUNTRY,
  DSA_OK,
};

}  // namespace tq
