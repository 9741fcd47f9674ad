#pragma once
// The check of an import file's header row against the headings its format
// expects: a blank cell passes (that column is then not imported), a cell equal
// to the heading without regard to case or trailing blanks passes, anything
// else gives one error line.
#include <string>
#include <string_view>
#include <vector>

#include "import/import_columns.h"

namespace imp {

inline constexpr std::size_t kMaxHeaderErrors = 10000;

// One error line (ended by CR LF), or blank.
std::string HeadingError(std::string_view label, std::string_view expected, std::string_view cell);

// All error lines of a header row, in column order, cut at 10000 characters.
std::string CheckCompaniesHeader(const std::vector<std::string>& header);
std::string CheckPersonsHeader(const std::vector<std::string>& header);

// The prompt of the errors window for the file kind "Company" or "Person".
std::string headerErrorsPrompt(std::string_view fileKind);

}  // namespace imp
