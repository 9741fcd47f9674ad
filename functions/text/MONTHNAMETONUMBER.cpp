/*
 * Matches the first three characters, upper-cased, against a table of month abbreviations.
 */
#include "functions/text/MONTHNAMETONUMBER.h"

#include "functions/text/code_points.h"
#include "runtime/core/text.h"

namespace tq {

uint8_t MONTHNAMETONUMBER(std::string_view name) {
  static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // Only three characters count, so "Marchxyz" gives 3, and a name shorter than three characters
  // never matches.
  std::string first = rt::upper(rt::cut(name, 3));
  for (int i = 0; i < 12; ++i)
    if (first == months[i]) return uint8_t(i + 1);
  return 0;
}

}  // namespace tq
