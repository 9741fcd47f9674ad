#pragma once
// Screen_AA01: the window "Change of Accounting Reference Date", on the
// select-form window's thread: it may carry the new date into the caller's
// COMPANY buffer and starts the printed form of the change.
namespace tq {

void Screen_AA01();

}  // namespace tq
