/*
 * Formats the runtime's day and clock counts as fixed-width, zero-padded digit stamps for file
 * names. The time stamp carries hundredths unless the caller asks for none.
 */
#include "functions/pdf/stamp.h"

#include <cstdio>

#include "runtime/core/date.h"

namespace tq {

std::string dateStamp(int32_t date) {
  char out[16];
  std::snprintf(out, sizeof out, "%04d%02d%02d", rt::yearOf(date), rt::monthOf(date), rt::dayOf(date));
  return out;
}

std::string timeStamp(int32_t time, bool withHundredths) {
  char out[16];
  std::snprintf(out, sizeof out, "%02d%02d%02d", rt::hourOf(time), rt::minuteOf(time), rt::secondOf(time));
  std::string s = out;
  if (withHundredths) {
    std::snprintf(out, sizeof out, "%02d", rt::hundredthsOf(time));
    s += out;
  }
  return s;
}

}  // namespace tq
