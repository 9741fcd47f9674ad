#pragma once
// The date of an e-mail as the e-mail windows write it: day/month/year
// without leading zeros ("5/1/2010").
#include <cstdint>
#include <string>

namespace tq {

std::string mailDate(int32_t date);

}  // namespace tq
