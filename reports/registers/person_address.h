#pragma once
// The person's own address as the registers of directors and members print it,
// from the PERSON buffer.
#include <string>

namespace tq::registers {

// The person's address in one block.
std::string personAddressText();
// "Residential Address:" and the person's address in one block; blank when
// the residential address is not printed.
std::string residentialAddressText(bool print);

}  // namespace tq::registers
