#pragma once
// PERSONEXISTS: whether the person in the PERSON buffer is the same person as
// the details of one being imported or entered.
#include <cstdint>
#include <string_view>

namespace tq {

// 1 = the same person. Corporate bodies match by name (letters and digits)
// and registration number (leading zeros aside); individuals by names, then
// titles, date of birth, or first address line and postcode.
uint8_t PERSONEXISTS(std::string_view surname, std::string_view forenames, std::string_view title,
                     std::string_view address1, std::string_view postcode, int32_t dateOfBirth,
                     uint8_t corporateIndicator, std::string_view corporateRegNo);

}  // namespace tq
