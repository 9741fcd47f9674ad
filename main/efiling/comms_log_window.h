#pragma once
// ViewSRLog: the window "Communications Log" with one tab per log; each can be
// printed and emptied. One instance per process: a second opening brings the
// open window forward. Registered under both names the program calls it by:
// ViewSRLog (the e-filing log's "Comms Log") and ViewTQLog (the frame's
// "View Comms Log").
namespace tq {

void ViewSRLog();

}  // namespace tq
