#pragma once
// GETCH_ERRORTEXT: the text of an error number of the Companies House XML
// gateway's data services, for the caller to show.
#include <cstdint>
#include <string>

namespace tq {

// Up to 500 characters; numbers not known give the unexpected-error text.
std::string GETCH_ERRORTEXT(int32_t chErrorNumber);

}  // namespace tq
