#pragma once
// The e-filing print-outs of the report library: the e-filing log list, an
// instruction with its transactions, logged e-mails, the events log, the
// authentication-code letter, the e-filing data print-outs of forms 88(2) and
// 363a (part files of fixed name), and the Companies House data print-outs.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// The e-filing log as a list of instructions created from `fromDate` to
// `toDate`, with the log window's status filter (GLO:FILTER_TYPE) and the
// Company List's presenter and manager selection.
void EF_PRINT_EFLOG(int32_t companyId, uint8_t showAllCompanies, uint8_t showHiddenEntries, int32_t fromDate,
                    int32_t toDate);
// The older list: submitted instructions by envelope (GLO:FILTER_COID, GLO:FILTER_TYPE).
void PRINT_EFLOG();

// One instruction (the EF_LOG_HEADER buffer) with all its transactions
// ("Instruction"), or with the transaction in the EF_LOG_TRANS buffer ("Transaction").
void EF_PRINT_LOG_HEADER(std::string_view reportType, int32_t fromDate, int32_t toDate, uint8_t headerNotes,
                         uint8_t headerInstructionData, uint8_t headerEmailBody, uint8_t headerEmailHeaders,
                         uint8_t detailedTx, uint8_t txChCodes, uint8_t txEmailBody, uint8_t spare,
                         uint8_t txEmailHeaders, uint8_t txNotes, uint8_t headerPrintPdf);

// A received e-mail logged as an instruction (EF_LOG_HEADER buffer).
void EF_PRINTEMAIL();
// An e-mail sent as a step of an instruction (EF_LOG_TRANS and EF_LOG_HEADER buffers).
void EF_PRINTEMAILSENT();

// The current company's events of a date range asked for first.
void PRINT_EVENTSLOG();
// One event, then the PDF `attachedPdf` appended.
void PRINTEVENT_SINGLE(std::string_view eventId, std::string_view attachedPdf);

// The letter asking Companies House to record the company's authentication code.
void PRINT_TAG_REQST();

// The e-filing data print-outs: each writes its part file in the temporary folder.
void EF882_SHOLDERS_REPORT();
void EF882_SHARES_REPORT();
void EF882_CURRENCIES_REPORT();
void EF363A_SECS_REPORT();
void EF363A_DIRECTORS_REPORT();
void EF363A_SHOLDERS_REPORT();
void EF363A_SHARES_REPORT();
void EF363A_CURRENCIES_REPORT();

// What the Companies House live data check last fetched.
void PRINT_CHDATA();
void PRINT_CHFILINGS();

}  // namespace tq

namespace tq::efiling_reports {

// PRINT_EVENTSLOG after its date range was asked: the events of COID from
// FROM_DATE to TO_DATE.
void printEventsLogForRange();

}  // namespace tq::efiling_reports
