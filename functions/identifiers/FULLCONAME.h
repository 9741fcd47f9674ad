#pragma once
// FULLCONAME: the full name of the company in the COMPANY buffer.
#include <string>

namespace tq {

// The long-name memo when it is not blank, else COM.NAME.
std::string FULLCONAME();

}  // namespace tq
