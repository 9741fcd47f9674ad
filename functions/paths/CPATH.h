#pragma once
// CPATH and SETCPATH: read and set the current folder.
#include <string>
#include <string_view>

namespace tq {

// The current folder, ending in "/".
std::string CPATH();
// Makes the folder current (a trailing "/" is added); a failure is not reported.
void SETCPATH(std::string_view inPath);

}  // namespace tq
