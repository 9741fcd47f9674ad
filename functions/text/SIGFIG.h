#pragma once
// SIGFIG: a number cut to a number of significant figures.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// `value` is a number as text; `sigFigs` at most 17. "3.3333333" for
// 3.333333333 and 8; "2.5" for 2.50; "*Number Too Large*" above
// 9999999999.999999; "0" for 0.
std::string SIGFIG(std::string_view value, int32_t sigFigs);

}  // namespace tq
