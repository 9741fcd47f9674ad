#pragma once
// ConvertData: the conversion program's road. Started by the installer with
// "/install" in the data folder, it prepares that folder: every data file is
// created when missing, a new folder gets the default contact record and its
// first history record at the program's data version, and a folder already at
// that version is told so. The Data Conversion window and the conversion
// steps for older data are not part of this program yet: those roads print
// the usage and end with a failure code.
namespace tq::convert {

// The usage line of the program.
inline constexpr const char* kUsage = "Usage: convert [TEMP=folder|ENV=variable] [/install]";

// Runs the road for the current command line and folder; the exit code.
int ConvertData();

}  // namespace tq::convert
