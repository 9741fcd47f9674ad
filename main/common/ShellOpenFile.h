#pragma once
// ShellOpenFile: hands a file, folder, web or mail address to the desktop, to
// open in its associated program or to print; reports nothing. It goes through
// desktop::shellOpen (functions/net/desktop_services.h), which refuses what is
// not an existing file or folder, an http(s) address without blanks or control
// characters, or a mail address.
#include <cstdint>
#include <string_view>

namespace tq {

// `window` is the owner of any message the desktop shows (unused here);
// `print` 1 asks for printing, 0 for opening. Trailing blanks are dropped and
// at most 2047 characters are passed on.
void ShellOpenFile(int32_t window, std::string_view target, uint8_t print);

}  // namespace tq
