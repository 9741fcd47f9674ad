#pragma once
// SyncIn: one incoming synchronisation run over the files an outside program
// dropped into the synchronisation-in folder, in name order. Each file is
// read and checked whole, then applied in one transaction and deleted; a file
// that breaks the layout is reported, renamed "<name>.rejected" and nothing of
// it applied; a failed write rolls the file back, keeps it and ends the run
// ("FullSyncRequiredByVARDO" "Y" in sync.ini), as does a file still being
// written. Every run holds GLO:SYNCRUNNING: started while another runs, it
// does nothing.
#include <string>

namespace tq::sync_in {

// The run itself, for a caller that already holds GLO:SYNCRUNNING.
void runSyncIn();

// A file is taken as still being written while its size or time changes
// within this many milliseconds (1000); tests shorten it.
void setSettleMilliseconds(int ms);

}  // namespace tq::sync_in
