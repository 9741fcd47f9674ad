#pragma once
// DataConversion: the "Data Conversion" window shown when convert starts
// without "/install": the user picks the data folder, sees its data version
// beside the program's, and converts it, closes, or opens one of the tools.
#include <cstdint>
#include <string>

namespace tq::convert {

enum DataConversionControls : int {
  DC_SHEET = 1,
  DC_TAB1,
  DC_STRING2,
  DC_STRING1,
  DC_SELECTFOLDER,
  DC_DATAPATH,
  DC_MSG,
  DC_GROUP1,
  DC_STRING6,
  DC_CURRENTVERSION,
  DC_NOTMATCHED,
  DC_MATCHED,
  DC_STRING4,
  DC_OLDVERSION,
  DC_CONVERT,
  DC_CLOSE,
  DC_HISTORY,
  DC_REBUILDKEYS,
  DC_CHECKDATA,
};

// The folder's data version as the window shows it: "" for 0, else the
// dotted text ("08.25.703", "14.01.06", and "10.00.01" for 1000013).
std::string shownVersion(int32_t version);

// Runs the window on the current folder; true when data were found and
// "CONVERT DATA" was pressed. The chosen folder is then the current folder.
bool DataConversion();

}  // namespace tq::convert
