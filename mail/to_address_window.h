#pragma once
// GETTOADDRESS: asks for the recipient of an e-mail handed off without one;
// the address typed (at most 100 characters), blank when the user gave none.
#include <string>

namespace tq::mail {

std::string GETTOADDRESS();

}  // namespace tq::mail
