#pragma once
// Importing a person of the main program into a proposed officer: the
// personal details into the thread's EFDIRECTORS buffer and the person's
// current and recent directorships as the officer's other directorships.
#include <cstdint>
#include <string>

namespace tq::ef {

// The person must be in the thread's PERSON buffer. Copies the details into
// EFD and, unless the person is excluded from other directorships, replaces
// the EFODIR rows of `directorId` with the person's directorships not ended
// five years or more before `today`, in one transaction. False with `error`
// when the rows could not be written (the buffer is then left as it was).
bool importPerson(int32_t directorId, int32_t today, std::string& error);

// "Select Person": the list of persons; "Select" imports the highlighted one
// for the officer `directorId` (nothing happens while the list is empty).
void SelectPersonToImport(int32_t directorId);

enum SelectPersonControl : int { SP_SHEET = 1, SP_TAB, SP_LIST, SP_SELECT, SP_EXIT };

}  // namespace tq::ef
