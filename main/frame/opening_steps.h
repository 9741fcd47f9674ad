#pragma once
// The frame's opening steps after the login: the CRC table, the emptied work
// folders, the downloaded-update offer, the data version check (with the
// chain to the conversion program), the eight tables kept open, the e-filing
// log repair, the date criteria, the country lists, the distributor record,
// the practice settings and the "install" entries of tessalon.ini.
#include <string>

#include "main/frame/frame_run.h"

namespace tq {

void openingSteps(FrameRun& run);
// The exit steps' half: notes the practice's backup switch, then closes the eight tables.
void closeFrameTables(FrameRun& run);

// Opening-step parts, callable on their own.
void emptyWorkFolders(bool withEmailFiles);
void offerDownloadedUpdate();
void checkDataVersion();
void fillCountryLists();

// The day text of a date criterion: "Within n days of today" for a negative
// number, else "Over n days ago".
std::string dateCriterionText(int days);

}  // namespace tq
