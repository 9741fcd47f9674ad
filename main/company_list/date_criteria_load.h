#pragma once
// LoadDateCriteria: copies the practice's date criteria (the first MINWIZ
// record) into the process-wide thresholds ACTION1..ACTION4, the user-date
// names DATE1..DATE10 and thresholds DRED1..DRED10, and builds the overdue
// captions DRD1..DRD10, DRLASTAC, DRNEXTAC, DRLASTAR and DRNEXTAR. The frame
// runs it at start-up and after the preferences; the Company List when it opens.
// It also leaves that record in the calling thread's MINWIZ buffer.
#include <string>

namespace tq {

void LoadDateCriteria();

namespace colist {

// A user date's overdue caption: "Over n days ago" for n of 0 or more,
// "Within n days of today" (n without its sign) for a negative n.
std::string userDateCaption(int days);

}  // namespace colist

}  // namespace tq
