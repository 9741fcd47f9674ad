#pragma once
// updateofficer: the proposed officer and member form. Works on the thread's
// EFDIRECTORS buffer with the request in GLOBALREQUEST (1 insert: the row is
// created when the form opens and removed again when it is cancelled;
// 2 change; 3 delete; 6 view) and the hand-over values of formation_globals.h;
// ends with GLOBALRESPONSE 1 (completed) or 2.
namespace tq::ef {

void updateofficer();

}  // namespace tq::ef
