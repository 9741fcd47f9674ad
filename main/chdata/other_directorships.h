#pragma once
// Other directorships kept consistent with the companies the system keeps:
// when a company is added (1) or changed (2), external other directorships
// naming it become appointments in it; when it is deleted (3), its directors
// get it as an external other directorship. Every change goes into the
// exception log OTHERDIRLOG, shown at the end and, for 1 and 2, filed in the
// company's events. Works on the company in the COMPANY buffer.
#include <cstdint>
#include <string>

namespace tq::chdata {

enum OtherDirLogControl { ODL_INTRO = 1, ODL_TEXT, ODL_IMAGE, ODL_PRINT, ODL_CLOSE };

// The changes of an action, without the window or the event; returns the log
// (also left in OTHERDIRLOG). An invalid action says so and changes nothing.
std::string applyOtherDirectorships(int32_t action);
void ValidateOtherDirectorships(int32_t action);
// The "Information" window on OTHERDIRLOG; nothing when it is blank.
void ShowOtherDirLog();

}  // namespace tq::chdata
