#pragma once
// The window "Communications Log": its controls (a tab per log, each with its
// text, "Print" and "Clear") and the declaration.
namespace rt::ui {
class Window;
}

namespace tq {

enum ViewSRLog_CONTROL { SRLOG_SHEET = 1, SRLOG_CLOSE, SRLOG_TAB = 10, SRLOG_TEXT = 20, SRLOG_PRINT = 30, SRLOG_CLEAR = 40 };

void declareCommsLogWindow(rt::ui::Window& w);

}  // namespace tq
