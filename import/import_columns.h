#pragma once
// The columns of the two import files, in file order: companies_to_vardo.csv
// (90 columns, A to CL) and persons_to_vardo.csv (103 columns, A to CY). The
// main program's incoming synchronisation files and querywide's exports share
// these columns.
#include <array>
#include <cstddef>
#include <string_view>

namespace imp {

struct ImportColumn {
  const char* label;    // "A" ... "CY"
  const char* heading;  // the header text the column must carry (case ignored)
  const char* field;    // the field of the query table it is read into
  int width;            // characters kept; longer values are cut
};

extern const std::array<ImportColumn, 90> kCompanyColumns;
extern const std::array<ImportColumn, 103> kPersonColumns;

inline constexpr const char* kCompanyFileName = "companies_to_vardo.csv";
inline constexpr const char* kPersonFileName = "persons_to_vardo.csv";

// The company columns that hold dates (dd/mm/yyyy in the files).
inline constexpr std::array<const char*, 19> kCompanyDateFields = {
    "DATEINCORP", "DATE_LAST_AR", "DATE_LAST_ACS", "N1",     "DATE1",           "DATE2",         "DATE3",
    "DATE4",      "DATE5",        "DATE6",         "DATE7",  "DATE8",           "DATE9",         "DATE10",
    "LASTFULLMEMDATE", "NEXTARDUEDATE", "NEXTARTODATE", "NEXTACSTODATE", "DATECHECKED"};

// Index of the column whose field is `field`; the list's size when none.
std::size_t companyColumn(std::string_view field);
std::size_t personColumn(std::string_view field);

}  // namespace imp
