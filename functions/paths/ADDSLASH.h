#pragma once
// ADDSLASH: a folder path with its trailing separator ensured.
#include <string>
#include <string_view>

namespace tq {

// The path without trailing blanks and with "/" appended unless it already
// ends in one; 255 characters at most ("" gives "/").
std::string ADDSLASH(std::string_view inPath);

}  // namespace tq
