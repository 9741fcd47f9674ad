#pragma once
// The Import Log: the changes an import made to records already stored,
// shown (and printed as the report "Import Log") when there are any.
#include <string>

namespace tq::exchange {

enum ImportLogControl {
  IL_IMAGE = 1,
  IL_TEXT,
  IL_LOG,
  IL_PRINT,
  IL_CLOSE,
};

// Nothing when `log` is blank.
void ShowOtherDirLog(const std::string& log);
// Writes the report to a temporary PDF and offers it through the report
// dialog; false when the PDF could not be written.
bool PrintImportLog(const std::string& log);

}  // namespace tq::exchange
