// Text forms of dates and times in the exchange files.
#include "exchange/value_forms.h"

#include <cstdio>

#include "runtime/core/date.h"

namespace tq::exchange {

namespace {

// The number in text[from, from + count), or 0 when a character is not a
// digit (blanks around the digits are allowed).
int part(std::string_view text, size_t from, size_t count) {
  if (from >= text.size()) return 0;
  std::string_view p = text.substr(from, count);
  int n = 0;
  bool digits = false;
  for (char c : p) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
    digits = true;
  }
  return digits ? n : 0;
}

}  // namespace

std::string dmyText(int32_t day) {
  if (day == 0 || rt::yearOf(day) == 0) return "28/12/1800";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%d", rt::dayOf(day), rt::monthOf(day), rt::yearOf(day));
  return buf;
}

int32_t readDmy(std::string_view text) {
  int d = part(text, 0, 2), m = part(text, 3, 2), y = part(text, 6, 4);
  if (d == 0 || m == 0 || y == 0 || !rt::isValidDate(d, m, y)) return 0;
  return rt::makeDate(d, m, y);
}

std::string dmyTextOrBlank(int32_t day) { return day == 0 ? std::string() : dmyText(day); }

std::string timeText(int32_t clock) {
  if (clock <= 0) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", rt::hourOf(clock), rt::minuteOf(clock), rt::secondOf(clock));
  return buf;
}

int32_t readTime(std::string_view text) {
  if (text.size() < 8 || text[2] != ':' || text[5] != ':') return 0;
  int h = part(text, 0, 2), m = part(text, 3, 2), s = part(text, 6, 2);
  if (h > 23 || m > 59 || s > 59) return 0;
  return rt::makeTime(h, m, s);
}

}  // namespace tq::exchange
