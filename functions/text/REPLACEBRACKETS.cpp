/*
 * Replaces bytes in place: ( and [ become {, and ) and ] become }. Every other byte, trailing
 * blanks included, is kept.
 */
#include "functions/text/REPLACEBRACKETS.h"

#include "functions/text/code_points.h"
#include "runtime/core/text_value.h"

namespace tq {

std::string REPLACEBRACKETS(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '(' || c == '[') c = '{';
    else if (c == ')' || c == ']') c = '}';
  }
  return out;
}

}  // namespace tq
