#pragma once
// The question of the officer and member forms when the service-address
// option goes back to "Residential Address" for a person who has none: the
// person may take the address the option pointed to.
#include <string>

namespace tq::officers {

// The eight fields of an address used as service address.
struct AddressLines {
  std::string line1, line2, line3, town, county, postcode, country, countryIso;
};

// The question due when the option was `opening` (2 "Registered Office" or
// 3 "Other") as the form opened, is now 1 and the person in PER has no
// residential address (lines, town, county and postcode all blank); "" when
// none is due.
std::string residentialAddressQuestion(int opening, int option);

// Asks that question when it is due (caption "Service Address", Yes the
// default). Yes gives the person (PER, PERSON open) the company's registered
// office (COM) for 2 or `other` for 3 and writes the person at once; a write
// that fails is told. Answers whether the person took the address.
bool offerResidentialAddress(int opening, int option, const AddressLines& other);

}  // namespace tq::officers
