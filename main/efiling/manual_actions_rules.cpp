/*
 * Turns a typed reason into the stored form, and builds the dated note that a manual acceptance or
 * authorisation appends to the instruction's memo.
 */
#include "main/efiling/manual_actions_rules.h"

#include <cstdio>

#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::efiling {

std::string reasonGiven(std::string_view typed) {
  // Input that is empty or only spaces counts as no reason. Callers then treat the empty result as
  // a refusal. Otherwise the text is kept as typed, cut to 1000 characters.
  if (rt::clip(typed).empty()) return {};
  return rt::cut(typed, 1000);
}

std::string manualNote(bool authorised, int32_t date, std::string_view reason) {
  char day[16];
  std::snprintf(day, sizeof day, "%02d/%02d/%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return std::string(authorised ? "Manually authorised on " : "Manually accepted by user on ") + day +
         ".\r\nComment:" + rt::clip(reason);
}

}  // namespace tq::efiling
