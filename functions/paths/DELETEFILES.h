#pragma once
// DELETEFILES: empties a work folder of its plain files, keeping help files
// (".CHM") and sub-folders; never touches a root or a blank path.
#include <string_view>

namespace tq {

void DELETEFILES(std::string_view folder);

}  // namespace tq
