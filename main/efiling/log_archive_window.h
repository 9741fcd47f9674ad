#pragma once
// ArchiveEfilingLog: the window "Archive eFiling log Entries": a bulk archive
// or restore by status, envelope numbers and form dates, and single entries
// moved from either list.
#include <string_view>

namespace tq {

// For a company ID ("0": all) and the all-companies flag ("1").
void ArchiveEfilingLog(std::string_view companyId, std::string_view allCompanies);

}  // namespace tq
