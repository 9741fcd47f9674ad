#pragma once
// DOWNLOADFILE of the forms program: fetches one file over HTTP or HTTPS into
// a local path with the "Downloading File" window. The answer is written only
// when it arrived whole and passed the checks of a form download (a page
// refused by its markers, a transfer error or a cancel leave an older copy as
// it was). `suppressMessages`: 0 shows every message, 1 none, 2 none and no
// window. Results in download_rules.h (0, 9 "Open Link", 99 cancelled).
#include <cstdint>
#include <string_view>

namespace tq::forms {

uint8_t DOWNLOADFILE(std::string_view url, std::string_view fileName, uint8_t suppressMessages = 0);

}  // namespace tq::forms
