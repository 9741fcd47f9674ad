/*
 * Returns a copy of the text without any change, unlike FORMATFORPROMPT, which doubles ampersands.
 */
#include "functions/text/DEFORMATFORPROMPT.h"

#include "functions/text/code_points.h"
#include "runtime/core/text_value.h"

namespace tq {

std::string DEFORMATFORPROMPT(std::string_view text) {
  return std::string(text);
}

}  // namespace tq
