#pragma once
// The Windows-1252 value of a character: the gateway and the e-mail filing
// channel were specified on that code page, so their character tables are
// indexed by it. Program text is UTF-8; each code point is looked up here.
#include <string>
#include <string_view>

namespace tq::efiling {

// 0..255 for a code point that Windows-1252 has (the euro sign is 128, the
// pound sign 163); -1 for any other. C1 control code points (U+0080..U+009F)
// count as controls: they give 129, which the tables treat as a blank.
int windows1252Of(char32_t c);

// `text` as Windows-1252 bytes; a character the code page lacks becomes "?".
std::string toWindows1252(std::string_view text);

}  // namespace tq::efiling
