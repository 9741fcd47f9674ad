#pragma once
// Data versions of a data folder: the number of a version text, its dotted
// form for the history's comments, the old data version of the current data
// folder, and the history record that every run adds.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::convert {

// "15.01.09" gives 1501090: characters 1-2, 4-5 and 7-8, then "0". 0 when the
// text does not start with a digit or the digits are missing.
int32_t versionNumber(std::string_view text);
// The program's data version as a number.
int32_t programVersionNumber();
// 825703 gives "08.25.703", 1000013 "10.00.013", 1401060 "14.01.06"; 0 gives "".
std::string dottedVersion(int32_t number);

// The larger of the last history record's number (file order) and
// dataversion.ini's "version ID" of the current data folder. DATA_VERSION
// must be open on this thread.
int32_t oldDataVersion();
// dataversion.ini's "version ID" of the current data folder; 0 without one.
int32_t iniDataVersion();

// Adds the history record of this run to DATA_VERSION (open on this thread):
// the program's version, today, now, this computer and user, and the old
// version in dotted form. Returns the storage code.
int addHistoryRecord(int32_t oldVersion);

}  // namespace tq::convert
