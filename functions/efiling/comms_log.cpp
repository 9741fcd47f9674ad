/*
 * Formats a timestamped line and appends it to the shared send-and-receive log and to at most one
 * other log, all under one process-wide mutex. Any log that grows past 9000 characters is cut
 * back.
 */
#include "functions/efiling/comms_log.h"

#include "dictionary/globals/glo.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq {

namespace efiling {

std::mutex& commsLogMutex() {
  static std::mutex m;
  return m;
}

std::string appendToLog(std::string_view log, std::string_view line) {
  std::string out = rt::clip(log) + std::string(line);
  size_t length = rt::charLength(out);
  // With a length of 9100, the text from character 301 on is kept, which is its last 8800, behind
  // the "... " marker.
  if (length > 9000) out = "... " + rt::sub(out, long(length - 8800) + 1, 8800);
  return out;
}

std::string commsLogLine(std::string_view text, int32_t date, int32_t time) {
  std::string line = rt::format(date, "@d06") + "  " + rt::format(time, "@t04") + " - " + rt::clip(text);
  // Cutting to 498 leaves room for the line break, so a line is at most 500 characters.
  return rt::cut(line, 498) + "\r\n";
}

}  // namespace efiling

void WriteCommsLog(std::string_view text) {
  const std::string line = efiling::commsLogLine(text, rt::today(), rt::clockNow());
  std::string t = rt::clip(text);
  // The second character of the clipped text picks the log, compared in upper case; any other
  // character writes only to the main log.
  char which = t.size() > 1 ? t[1] : ' ';
  if (which >= 'a' && which <= 'z') which = char(which - 'a' + 'A');
  std::lock_guard lock(efiling::commsLogMutex());
  GLO::SENDRECEIVELOG = efiling::appendToLog(GLO::SENDRECEIVELOG.view(), line);
  rt::Text<10000>* other = which == 'S'   ? &GLO::MAILOUTLOG
                           : which == 'R' ? &GLO::RECEIVEEMAILLOG
                           : which == 'X' ? &GLO::XML_COMMSLOG
                           : which == 'O' ? &GLO::OUTPUT_COMMSLOG
                                          : nullptr;
  if (other) *other = efiling::appendToLog(other->view(), line);
}

}  // namespace tq
