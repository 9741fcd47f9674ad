#pragma once
// The member's service address: what the member form shows for each choice
// of "Address to use as Service Address", and the country name that goes
// with a chosen country code.
#include <string>
#include <vector>

namespace tq::members {

// The eight display values (three lines, town, county, postcode, country,
// country code) from the MEMBERS and PERSON buffers: option 1 the person's
// residential address, 2 "The LLP's Registered Office" alone, 3 the member's
// own service address. Any other option gives nothing (the display is left).
std::vector<std::string> serviceAddressShown(int option);

// The country name of `code` in COUNTRIES (open), "" when there is none.
std::string countryName(const std::string& code);

}  // namespace tq::members
