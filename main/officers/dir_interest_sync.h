#pragma once
// Keeping the directors' interests in their own shares in step with the
// registers: an officer who is also a member of the same company (the same
// person) holds an automatic interest row (DIRINT:OWNSHARES 1, narrative
// "Own shares") per member row, over the period in which the appointment and
// the membership overlap. A member marked "Don't create a Director's Interest
// in Shares" (MEM:NODIRINTEREST) gets none. Each run's writes are one
// transaction: failed, nothing changes.
#include <cstdint>

namespace tq {

// The cross-check of the company whose identifier is in COID: removes the
// interest rows of its officers that point nowhere or at the officer's own
// person, clears the own-shares mark of the others and adds the automatic
// rows afresh. No window; runs on the caller's thread.
void CheckDirIntOwnShares();

// All companies, with a progress window each: Convert_DirInt removes the rows
// that no longer stand and clears the mark of the others; Create_DirInt adds
// the automatic rows. CrossCheckDirInt runs both and lowers the person-merge
// flag.
void Convert_DirInt();
void Create_DirInt();
void CrossCheckDirInt();

}  // namespace tq
