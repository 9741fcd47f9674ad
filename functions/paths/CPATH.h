#pragma once
// CPATH: the current folder. Nothing sets it back to the data folder: tables
// are found in the data folder whatever the current folder is.
#include <string>

namespace tq {

// The current folder, ending in "/".
std::string CPATH();

}  // namespace tq
