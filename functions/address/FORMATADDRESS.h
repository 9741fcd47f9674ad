#pragma once
// FORMATADDRESS: the first part and the non-blank other parts, one per line
// (CR LF); a blank first part leaves an empty first line.
#include <string>
#include <string_view>

namespace tq {

std::string FORMATADDRESS(std::string_view s1, std::string_view s2 = {}, std::string_view s3 = {},
                          std::string_view s4 = {}, std::string_view s5 = {}, std::string_view s6 = {},
                          std::string_view s7 = {});

}  // namespace tq
