#pragma once
// The catalogue of standard forms as one table file: EXPORTDATA writes it from
// the maintainer's FORMS_STANDARD (every identifier from 1 to the highest, a
// missing one as a "*DELETED*" marker row), UPDATESTANDARDDATABASE merges a
// downloaded copy into the practice's FORMS_STANDARD and adjusts its
// favourites.
//
// The downloaded file is outside input: it is opened read-only after a size
// check, its record layout must be the declared one, and every row is read
// and checked before anything is written; the merge is one transaction, so
// an unusable file or a failed write leaves the catalogue as it was.
#include <string_view>

namespace tq::forms {

inline constexpr std::string_view kDeletedMarker = "*DELETED*";
// The largest catalogue file that is read.
inline constexpr long long kMaxCatalogueBytes = 32LL * 1024 * 1024;

// True when the catalogue was merged; false after telling the user why not
// (nothing changed then).
bool UPDATESTANDARDDATABASE();

// Writes GLO:FORMSEXP from FORMS_STANDARD and shows the highest identifier.
void EXPORTDATA();

inline constexpr std::string_view kUnusableTitle = "Forms Database Not Updated";

}  // namespace tq::forms
