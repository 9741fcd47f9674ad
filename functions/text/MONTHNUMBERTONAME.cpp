/*
 * Indexes a table of English month names by month - 1.
 */
#include "functions/text/MONTHNUMBERTONAME.h"

#include "functions/text/code_points.h"
#include "runtime/core/text_value.h"

namespace tq {

std::string MONTHNUMBERTONAME(uint8_t month) {
  static const char* const names[] = {"January", "February", "March", "April", "May", "June", "July",
                                      "August", "September", "October", "November", "December"};
  // The range check returns "***" for 0 and for 13 to 255 instead of reading past the table.
  return month >= 1 && month <= 12 ? names[month - 1] : "***";
}

}  // namespace tq
