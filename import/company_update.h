#pragma once
// One row of the company file applied to the COMPANY record buffer. Columns
// whose header cell is blank are left alone on an existing company (the name
// is always taken); a cell holding only "|" keeps the stored value.
#include <cstdint>
#include <string>
#include <vector>

#include "import/csv_reader.h"

namespace imp {

// COMPANY and PRESENTERS are open. `header` is the company file's header row; `isNew` applies every column.
void applyCompanyRow(const CsvRow& row, const std::vector<std::string>& header, bool isNew, int32_t today);

}  // namespace imp
