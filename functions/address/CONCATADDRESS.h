#pragma once
// CONCATADDRESS: address parts joined into one block, one non-blank part per
// line (CR LF), leading blanks removed; at most 2000 characters.
#include <string>
#include <string_view>

namespace tq {

std::string CONCATADDRESS(std::string_view add1, std::string_view add2 = {}, std::string_view add3 = {},
                          std::string_view add4 = {}, std::string_view add5 = {}, std::string_view add6 = {},
                          std::string_view add7 = {}, std::string_view add8 = {}, std::string_view add9 = {},
                          std::string_view add10 = {});

}  // namespace tq
