#pragma once
// FIXCRLF: every line end of a text made CR LF.
#include <string>
#include <string_view>

namespace tq {

// The text (trailing blanks dropped) with lone CRs and lone LFs made CR LF;
// CR LF pairs pass unchanged. At most 2,500,000 characters: a pair that would
// not fit whole is left off.
std::string FIXCRLF(std::string_view inString);

}  // namespace tq
