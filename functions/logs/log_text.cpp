/*
 * Cuts a log to its working size, copying it unchanged when its byte count is already within the
 * limit.
 */
#include "functions/logs/log_text.h"

#include "runtime/core/text_value.h"

namespace tq {

std::string logText(std::string_view text) {
  if (text.size() <= kLogStringSize) return std::string(text);
  return rt::cut(text, kLogStringSize);
}

}  // namespace tq
