#pragma once
// The communications logs: five process-wide texts in memory (GLO:SENDRECEIVELOG
// and the e-mail out, e-mail in, XML gateway and data-service logs), written
// one line at a time by WriteCommsLog from any thread.
#include <mutex>
#include <string>
#include <string_view>

namespace tq {

// Appends "dd/mm/yyyy  hh:mm:ss - text" and a line break (at most 500
// characters) to the send-and-receive log and to the log chosen by the
// letter after the opening parenthesis: S mail out, R mail in, X gateway,
// O data services. A log past 9000 characters keeps "... " and its last 8800.
void WriteCommsLog(std::string_view text);

namespace efiling {

// Held while a log is read or emptied (the viewer), so that no line is
// written into it halfway.
std::mutex& commsLogMutex();

// One log after a line was appended: past 9000 characters it becomes "... "
// and its last 8800.
std::string appendToLog(std::string_view log, std::string_view line);

// The line for `text` at the given day and clock time.
std::string commsLogLine(std::string_view text, int32_t date, int32_t time);

}  // namespace efiling

}  // namespace tq
