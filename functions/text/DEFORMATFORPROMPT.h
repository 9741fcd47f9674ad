#pragma once
// DEFORMATFORPROMPT: the text unchanged (doubled ampersands are not undone).
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

std::string DEFORMATFORPROMPT(std::string_view text);

}  // namespace tq
