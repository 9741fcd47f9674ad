#pragma once
// FIRSTCAP: each word of a text with a capital first letter, the rest in lower case; words ending "nd" of three letters ("and") stay in lower case.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

std::string FIRSTCAP(std::string_view text);

}  // namespace tq
