#pragma once
// ConvertData: the conversion program's road. Started by the installer with
// "/install" in the data folder, or by tessalon (no arguments) through the
// Data Conversion window: a new folder is prepared (every data file created,
// the default contact record and its first history record); an older one is
// converted by the chain of steps to the program's data version.
//
// A conversion is all or nothing: every data file is copied to a backup folder
// before the first write, and a run that fails or is killed is undone from it
// (at once, or at the next start of convert or tessalon).
#include <string>

namespace tq::convert {

// The usage line of the program.
inline constexpr const char* kUsage = "Usage: convert [TEMP=folder|ENV=variable] [/install]";

// Runs the road for the current command line and folder; the exit code.
int ConvertData();

// Restores the data folder from the backup of an unfinished conversion and
// says so; false when the restore failed (after its message).
bool restoreUnfinishedConversion(const std::string& folder);

}  // namespace tq::convert
