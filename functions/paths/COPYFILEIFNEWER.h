#pragma once
// COPYFILEIFNEWER: copies a file over another when the source's date (the
// day, never the time) is later than the destination's.
#include <string_view>

namespace tq {

// A missing destination is copied to; a missing source copies nothing; a copy
// failure is not reported.
void COPYFILEIFNEWER(std::string_view sourceFile, std::string_view destinationFile);

}  // namespace tq
