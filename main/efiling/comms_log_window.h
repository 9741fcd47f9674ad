#pragma once
// ViewSRLog: the window "Communications Log" with one tab per log; each can be
// printed and emptied. One instance per process: a second opening brings the
// open window forward.
namespace tq {

void ViewSRLog();

}  // namespace tq
