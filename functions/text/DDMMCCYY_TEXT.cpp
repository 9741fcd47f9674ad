/*
 * Copies characters 1-2, 4-5 and 7-10 and drops the separators between them; the separators
 * themselves are never checked.
 */
#include "functions/text/DDMMCCYY_TEXT.h"

#include "functions/text/code_points.h"
#include "runtime/core/text.h"

namespace tq {

std::string DDMMCCYY_TEXT(std::string_view date) {
  return rt::sub(date, 1, 2) + rt::sub(date, 4, 2) + rt::sub(date, 7, 4);
}

}  // namespace tq
