#pragma once
// The annual return's work tables at the date of the return (ARMAIN,
// ARDIRECTORS, ARSEC, ARDCONT, ARSHARES and the members-list tables) and the
// processes that fill them from the registers for COID at ARDATE. Every
// process runs on the calling thread and empties its own table first.
#include <cstdint>

namespace tq {

// The directors (ARDIRECTORS, with two lines of other directorships) and the
// secretaries (ARSEC) in office at ARDATE.
void FindDirectorsandSec();
// The LLP's members in office at ARDATE, into ARDIRECTORS.
void FindLLPMembers();
// The continuation-sheet rows (ARDCONT) of the third and later ARDIRECTORS
// rows, two to a row; `llp` gives the other-details columns the member's
// reference and designation. The second argument is not read.
void FindContinuedDirectors(uint8_t llp, uint8_t unused = 0);
// The share classes in issue at ARDATE (ARSHARES).
void FindShareNumbers();

namespace annual_return {

// Makes sure every work table exists (creating a missing one).
bool ensureWorkTables();
// Re-creates the work tables empty (the no-window run of a printed set).
void resetWorkTables();
// Re-creates ARMAIN with its one row for the company in the COMPANY buffer.
bool writeMainRow();

}  // namespace annual_return

}  // namespace tq
