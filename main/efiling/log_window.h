#pragma once
// EF_ViewEFLog: the window "eFiling Log": the instructions of the e-filing log
// with a status filter and its counts, the history of the highlighted one, and
// the commands on it and on the log. Started with the mode "0" it is the
// e-filing server: it runs the send and receive cycle on its timer, can be
// locked with the server password, and ends the program when it closes.
#include <string_view>

namespace tq {

enum EF_ViewEFLog_CONTROL {
  EFLOG_FILTER = 1, EFLOG_LIST, EFLOG_CAPTION, EFLOG_TRANS, EFLOG_DETAILS, EFLOG_SHOWALL, EFLOG_SHOWHIDDEN,
  EFLOG_SENDONOPEN, EFLOG_SENDRECEIVE, EFLOG_RESUBMIT, EFLOG_ACCEPT, EFLOG_AUTHORISE, EFLOG_RESEND, EFLOG_STATUS,
  EFLOG_CANCEL, EFLOG_DELETE, EFLOG_VIEW, EFLOG_LINK, EFLOG_ARCHIVE, EFLOG_COMMSLOG, EFLOG_REPORTS, EFLOG_SETTINGS,
  EFLOG_LOCK, EFLOG_CLOSE, EFLOG_LOCKED_PICTURE, EFLOG_LOCKED_TEXT, EFLOG_UNLOCK, EFLOG_STATUSLINE
};

void EF_ViewEFLog(std::string_view companyId, std::string_view mode);

}  // namespace tq
