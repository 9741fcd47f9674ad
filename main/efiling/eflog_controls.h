#pragma once
// The e-filing log window's controls, menus and events, and its declaration.
#include "runtime/core/event.h"

namespace rt::ui {
class Window;
}

namespace tq {

struct EfLog;

enum EF_ViewEFLog_CONTROL {
  EFLOG_FILTER = 1, EFLOG_LIST, EFLOG_CAPTION, EFLOG_TRANS, EFLOG_DETAILS, EFLOG_SHOWALL, EFLOG_SHOWHIDDEN,
  EFLOG_SENDONOPEN, EFLOG_SENDRECEIVE, EFLOG_RESUBMIT, EFLOG_ACCEPT, EFLOG_AUTHORISE, EFLOG_RESEND, EFLOG_STATUS,
  EFLOG_CANCEL, EFLOG_DELETE, EFLOG_VIEW, EFLOG_LINK, EFLOG_ARCHIVE, EFLOG_COMMSLOG, EFLOG_REPORTS, EFLOG_SETTINGS,
  EFLOG_LOCK, EFLOG_CLOSE, EFLOG_SHEET, EFLOG_TRANS_TAB, EFLOG_EMAIL_TAB, EFLOG_FROM_PROMPT, EFLOG_FROM,
  EFLOG_DATE_PROMPT, EFLOG_DATE, EFLOG_TO_PROMPT, EFLOG_TO, EFLOG_TIME_PROMPT, EFLOG_TIME, EFLOG_SUBJECT_PROMPT,
  EFLOG_SUBJECT, EFLOG_EMAILTEXT, EFLOG_PRINT,
  // Hidden while the server is locked: everything above; shown then: the panel below.
  EFLOG_LAST_CONTENT = EFLOG_PRINT,
  EFLOG_LOCKED_PICTURE, EFLOG_LOCKED_TEXT, EFLOG_UNLOCK, EFLOG_STATUSLINE
};

// Entries of the "Reports" pop-up menu.
enum EfLogReportMenu { EFLOG_REPORT_SUMMARY = 1, EFLOG_REPORT_OPTIONS = 2, EFLOG_REPORT_XMLDATA = 3 };
constexpr const char* kEfLogReportMenu =
    "eFiling Instruction Summary Report|eFiling Log Reports...|-|Email XML Data to Companies House/Support";
// The pop-up of the transaction list.
constexpr const char* kEfLogTransMenu = "Details";
constexpr const char* kEfLogTransMenuEmpty = "~Details";

// A click on an item of the filter bar; param = the filter.
constexpr int EVENT_EFLOG_FILTER = rt::EVENT_USER + 0x5210;

// Adds the controls of the window, bound to the window's state.
void declareWindow(rt::ui::Window& w, EfLog& log);

}  // namespace tq
