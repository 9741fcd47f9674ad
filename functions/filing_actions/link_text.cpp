/*
 * Builds the link text shared by one change's reminders from a random number, a date and a time,
 * as a fixed-width string of digits.
 */
#include "functions/filing_actions/link_text.h"

#include <cstdio>
#include <random>

#include "runtime/core/date.h"

namespace tq {

int randomLinkNumber() {
  static thread_local std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<int>(1, 999999)(engine);
}

std::string linkText(int random, int32_t date, int32_t time) {
  char text[32];
  // The modulo keeps the random part to six digits, and the padding makes 42 print as 000042.
  std::snprintf(text, sizeof text, "%06d%04d%02d%02d%02d%02d%02d", random % 1000000, rt::yearOf(date),
                rt::monthOf(date), rt::dayOf(date), rt::hourOf(time), rt::minuteOf(time), rt::secondOf(time));
  return text;
}

}  // namespace tq
