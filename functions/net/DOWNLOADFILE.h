#pragma once
// DOWNLOADFILE: fetches one file over HTTP or HTTPS into a local file,
// showing the "Downloading File" window with its progress and "Cancel".
#include <cstdint>
#include <string_view>

namespace tq {

// Returns 1 when the whole answer was received and saved as `fileName`
// (replacing an older file only then), 99 when the user pressed "Cancel",
// 0 when the transfer failed (an error message unless `suppressMessages`).
// `suppressMessages` 2 or `hideWindow` set runs without a window.
uint8_t DOWNLOADFILE(std::string_view url, std::string_view fileName, uint8_t suppressMessages = 0,
                     uint8_t hideWindow = 0);

}  // namespace tq
