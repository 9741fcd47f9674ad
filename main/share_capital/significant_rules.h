#pragma once
// Significant shareholders: the export's folder and lines, and the
// percentage text of the print-out.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::share_capital {

// The folder name made from the company name: every character outside 33 to
// 127 and every reserved character becomes "_", and a name that would step
// out of its folder (only dots, or empty) becomes underscores too.
std::string exportFolderName(std::string_view companyName);

// The export file under the mail-merge folder: folder/companies/<name>/sigholdings.csv.
std::string exportPath(std::string_view mergeFolder, std::string_view companyName);

// One line of the comma-separated file: 61 columns, each value in double
// quotes with quotes doubled, CR LF at the end.
std::string csvLine(const std::vector<std::string>& values);

// "5%", "12.5%": the percentage without trailing zero decimals.
std::string percentText(const rt::Decimal& percent);

}  // namespace tq::share_capital
