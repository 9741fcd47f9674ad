#pragma once
// SyncOutFlagged: the outgoing pass. Writes a change file for every company
// flagged for sending (unless it is never sent) and one person file for
// every flagged person with its appointments and holdings, clearing the
// flags as it goes. Called by SyncNow only.
namespace tq {

void SyncOutFlagged();

}  // namespace tq
