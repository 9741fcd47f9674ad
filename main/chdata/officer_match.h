#pragma once
// Linking the Companies House officers of the detailed check (CHDATA_OFFICERS)
// to the company's own directors and secretaries, grading each linked pair,
// and, on request, importing what the own records lack with a log of every
// difference. One version per rule set; the company is the one in the
// COMPANY buffer.
#include <cstdint>
#include <string>

#include "main/chcheck/chdata_request.h"

namespace tq::chdata {

// `date` moved on by `months`: the day kept, a month beyond December carried
// into the year, a day beyond the month's end into the next month; 0 stays 0.
int32_t addMonths(int32_t date, int32_t months);

// The grade (1 agrees, 2 minor differences, 0 differs) of the CHDATA_OFFICERS
// buffer against the DIRECTORS, PERSON and COMPANY buffers. `criticalMonths`
// is the appointment-date period of the earlier rules.
uint8_t gradeOfficer(chcheck::Rules rules, int32_t checkDate, int32_t criticalMonths);

// Whether the address of the CHDATA_OFFICERS buffer is the one given: equal
// postcodes (letters and digits) when both are known, else the first ten
// letters and digits of the first line.
bool sameOfficerAddress(std::string_view ownLine1, std::string_view ownPostcode);

// Links and grades every row, adds a row for each current own officer that
// Companies House does not show and, with `import`, works through the rows
// (officers added, differences reported) and returns the log text.
// `residential`: new persons take the Companies House address as their
// residential address (current rules).
std::string matchCHOfficers(chcheck::Rules rules, int32_t checkDate, bool import = false, bool residential = false);

// The same, showing the log ("Officer Import Log") when importing.
void ImportCHOfficers(int32_t checkDate, uint8_t import = 0, uint8_t residential = 0);
void ImportCHOfficers_pre2009(int32_t checkDate, uint8_t import = 0);

}  // namespace tq::chdata
