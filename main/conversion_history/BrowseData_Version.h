#pragma once
// BrowseData_Version: the read-only "Data Conversion History" window: the
// data folder's conversions in the order they were made, and on a second tab
// the state of Data_ver.tps and of the older dataversion.ini.
#include <cstdint>
#include <string>

namespace tq {

enum DataVersionControls : int {
  DATAVER_SHEET = 1,
  DATAVER_HISTORY_TAB,
  DATAVER_LIST,
  DATAVER_TECH_TAB,
  DATAVER_DATAPATH,
  DATAVER_INFO,
  DATAVER_INI_INFO,
  DATAVER_INI_FINISHED,
  DATAVER_INI_VERSION,
  DATAVER_CLOSE,
};

void BrowseData_Version();

// "FILE FOUND - Contains NO entries", "... 1 entry", "... n entries".
std::string dataVersionFileInfo(int32_t records);

}  // namespace tq
