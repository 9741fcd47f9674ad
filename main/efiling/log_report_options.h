#pragma once
// EfilingLogReport: the window "eFiling Log Report": the summary of the log
// over a date range, the highlighted instruction, or the highlighted row
// alone, with the sections each includes.
#include <cstdint>
#include <string>

namespace tq {

enum EfilingLogReport_CONTROL {
  EFR_TYPE = 1, EFR_SHEET, EFR_TAB_INSTRUCTION, EFR_TAB_TRANSACTION, EFR_TAB_DATES, EFR_H_NOTES, EFR_H_EMAILBODY,
  EFR_H_DATA, EFR_H_HEADERS, EFR_DISPLAY_PROMPT, EFR_DISPLAY, EFR_H_PDF, EFR_T_CODES, EFR_T_EMAILBODY, EFR_T_HEADERS,
  EFR_T_NOTES, EFR_FROM, EFR_TO, EFR_EMAILXML, EFR_OK, EFR_CANCEL
};

void EfilingLogReport(int32_t companyId, uint8_t showAllCompanies, uint8_t showHiddenEntries);

namespace efiling {

struct ReportSwitches {
  std::string type = "Instruction";
  int hNotes = 1, hEmailBody = 1, hData = 1, hHeaders = 1, hPdf = 0, fullDetail = 1;
  int tCodes = 0, tEmailBody = 0, tHeaders = 0, tNotes = 0;
};
// The switches after the report type or the display was chosen.
void applyReportType(ReportSwitches& s);

}  // namespace efiling

}  // namespace tq
