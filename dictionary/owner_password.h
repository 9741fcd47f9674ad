#pragma once
// The owner-password settings of the data files. Every program supplies the
// passwords from here; no procedure writes one as a literal.
#include <string>

namespace tq {

// The owner password shared by the system's protected data files: the
// environment variable TESSALON_OWNER_PASSWORD when set, else the default.
std::string ownerPassword();

// The owner password of the formation price list: TESSALON_PRICELIST_PASSWORD
// when set, else the default.
std::string priceListPassword();

}  // namespace tq
