#pragma once
// PDF_SETTEMPFILENAME: names the PDF a report is about to write, in the
// temporary folder's "Reports" sub-folder, and fills the PDF hand-over.
#include <cstdint>
#include <string_view>

namespace tq {

// Sets PDF_DATE and PDF_TIME (now), PDF_FILEDESCRIPTION ("<regno> <description>
// <yyyymmdd> <hhmmsshh>.pdf", left-justified), PDF_FILENAME (the temporary
// folder + "Reports/" + that name) and PDF_EMAILSUBJECT (the description).
void PDF_SETTEMPFILENAME(std::string_view description, std::string_view companyRegNo = {});

// The same name for a given date and time (day and clock counts).
void PDF_SETTEMPFILENAME(std::string_view description, std::string_view companyRegNo, int32_t date, int32_t time);

}  // namespace tq
