#pragma once
// ViewSRLog: the window "Communications Log" with one tab per log; each can be
// printed and emptied. One instance per process.
namespace tq {

enum ViewSRLog_CONTROL { SRLOG_SHEET = 1, SRLOG_CLOSE, SRLOG_TAB = 10, SRLOG_TEXT = 20, SRLOG_PRINT = 30, SRLOG_CLEAR = 40 };

void ViewSRLog();

}  // namespace tq
