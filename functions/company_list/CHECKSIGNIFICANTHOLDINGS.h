#pragma once
// CHECKSIGNIFICANTHOLDINGS: whether a member holds a significant part of any
// share class in the SHAREMEMHOLDING work table.
#include <cstdint>
#include <string_view>

namespace tq {

// `percent` in hundredths (500 = 5%). 1 when a row of the member is forced
// significant or reached that percentage, else 0.
uint8_t CHECKSIGNIFICANTHOLDINGS(std::string_view memberCoid, int32_t percent);

}  // namespace tq
