#pragma once
// Where the running program file lives.
#include <string>

namespace rt {

// The folder of the running program file, absolute, ending in "/". Taken from
// the system; when that fails, from argument 0 of the command line; blank when
// neither names a folder.
std::string programFolder();

}  // namespace rt
