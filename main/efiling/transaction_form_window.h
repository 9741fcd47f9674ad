#pragma once
// UpdateEF_Log_Trans: the form "eFiling Detail" of one e-filing log row; only
// the notes can be changed. A queued e-mail can be marked as sent by hand.
namespace tq {

void UpdateEF_Log_Trans();

namespace efiling {

// Marks the queued e-mail of the row in the EF_LOG_TRANS buffer as sent by hand
// (its instruction in the EF_LOG_HEADER buffer); both written in one transaction.
bool markRowAsSent();

}  // namespace efiling

}  // namespace tq
