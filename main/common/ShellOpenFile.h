#pragma once
// ShellOpenFile: hands a file, folder or web address to the desktop, to open
// in its associated program or to print; reports nothing.
#include <cstdint>
#include <string_view>

namespace tq {

// `window` is the owner of any message the desktop shows (unused here);
// `print` 1 asks for printing, 0 for opening. Trailing blanks are dropped and
// at most 2047 characters are passed on.
void ShellOpenFile(int32_t window, std::string_view target, uint8_t print);

}  // namespace tq
