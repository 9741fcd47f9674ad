#pragma once
// EF_ViewEFLog: the window "eFiling Log": the instructions of the e-filing log
// with a status filter and its counts, the history of the highlighted one (or
// the text of a received e-mail), and the commands on it and on the log.
// Started with the mode "0" it is the e-filing server: it runs the send and
// receive cycle on its timer, can be locked with the server password, and
// ends the program when it closes.
#include <string_view>

namespace tq {

void EF_ViewEFLog(std::string_view companyId, std::string_view mode);

}  // namespace tq
