/*
 * Writes a day number as a zero-padded two-digit day, two-digit month and four-digit year, taken
 * from rt::dayOf, monthOf and yearOf.
 */
#include "functions/text/DDMMCCYY.h"

#include "functions/text/code_points.h"
#include "runtime/core/text_value.h"
#include <cstdio>
#include "runtime/core/date.h"

namespace tq {

std::string DDMMCCYY(int32_t date) {
  char buf[16];
  // buf has room beyond the eight characters if a part is wider than its padding.
  std::snprintf(buf, sizeof buf, "%02d%02d%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return buf;
}

}  // namespace tq
