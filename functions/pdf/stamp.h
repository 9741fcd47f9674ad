#pragma once
// Date and time stamps of file names: yyyymmdd and hhmmss with the hundredths.
#include <cstdint>
#include <string>

namespace tq {

// "20091231" for 31 December 2009.
std::string dateStamp(int32_t date);
// "14301507" for 14:30:15.07; `withHundredths` false gives "143015".
std::string timeStamp(int32_t time, bool withHundredths = true);

}  // namespace tq
