#pragma once
// VIEWLOG: a resizable window that shows a long text (a communications log,
// an XML message, a check report) with "Clear", "Print", "Copy to Clipboard"
// and "Close". One window at a time in the process: a second call brings the
// open one forward and returns. Runs on the caller's thread; also known by the
// name "VIEWLOG" (title, text, hide-clear flag).
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

enum VIEWLOG_CONTROL {
  VIEWLOG_TEXT = 1,
  VIEWLOG_CLEAR,
  VIEWLOG_PRINT,
  VIEWLOG_COPY,
  VIEWLOG_CLOSE,
};

// Shows `logString` (its first 1,000,000 characters) under `title`. "Clear"
// empties `logString` itself; `hideClear` hides that button. `wordWrap` is
// accepted for callers; the text box always wraps its lines.
void VIEWLOG(std::string_view title, std::string& logString, uint8_t hideClear = 0, uint8_t wordWrap = 0);

}  // namespace tq
