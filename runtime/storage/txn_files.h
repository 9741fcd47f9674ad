#pragma once
// Private to the storage drivers: the files a transaction over several data
// files leaves beside the anchor file, and the turns of writers that wait.
#include <string>

namespace rt::sqlite {

// Removes super-journals ("<anchor>-mj...") in `folder` that no live
// transaction owns: none of the data files they name is locked for writing
// by another process, no transaction of this process is committing, and no
// hot journal still points to them (the engine itself removes those when it
// rolls the journal back; a journal already rolled back, its header zeroed,
// owns nothing). Returns how many were removed.
int removeStaleSuperJournals(const std::string& folder, const std::string& anchorName);

// Marks that a transaction of this process is between its start and its end
// (so the sweep above leaves the folder alone meanwhile).
void noteTransactionStarted();
void noteTransactionEnded();

}  // namespace rt::sqlite
