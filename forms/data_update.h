#pragma once
// The forms-database update check: compares the date the catalogue service
// publishes with the date of the catalogue last merged here (FormsUpdate.ini
// in the forms folder, shared by every workstation), offers a newer one,
// downloads and merges it, and records its date only once the merge
// succeeded. CHECKFORDATAUPDATES tells every outcome; AUTOCHECKFORDATAUPDATES
// is silent unless it has something to offer or its download fails.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::forms {

void CHECKFORDATAUPDATES();
void AUTOCHECKFORDATAUPDATES();

// "Force Data Update": the stored date set to 0, then the manual check; the
// date is put back when no catalogue was merged (declined, unreachable,
// failed), so only a merge changes it.
void forceDataUpdate();

// The catalogue service's base address: Forms.ini [Catalogue] "Base Address".
std::string catalogueBaseAddress();

// The stored date of the merged catalogue (0 when none) and its writing.
int32_t storedCatalogueDate();
void storeCatalogueDate(int32_t date);
// "Forms Database: dd/mm/yyyy", empty for 0.
std::string dataVersionText(int32_t date);

// The published date of a date file's first line: its first 20 characters as
// dd/mm/yyyy; 0 when they are no date.
int32_t publishedDate(std::string_view firstLine);
// The largest date file that is read.
inline constexpr long long kMaxDateFileBytes = 4096;

}  // namespace tq::forms
