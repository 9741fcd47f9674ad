#pragma once
// Build values, workstation preferences and other values set at start-up,
// and the CRC-32 table filled once before any checksum is computed.
#include <array>
#include <atomic>
#include <cstdint>

#include "runtime/core/decimal.h"
#include "runtime/core/text_value.h"

namespace tq {

inline rt::Text<100> LONGVERNO;
inline rt::Text<1> ENABLE_USERS;

// Name of the logged-in user (user-rights library).
inline rt::Text<100> USERLOGNAME;

// Second form of the logged-in user name (for events and forms).
inline rt::Text<100> USERLOGNAME2;

// Data folder path to which reports switch back after writing files.
inline rt::Text<400> DATAFOLDER;

// First distributor label (from DISTR).
inline rt::Text<100> DISTRIBUTOR_1;
inline rt::Text<100> DISTRIBUTOR_2;

// Program version number text.
inline rt::Text<20> VERNO;

// Version text printed in report footers.
inline rt::Text<100> VERSION_FOOTER;

// Carriage return and line feed (2 characters).
inline rt::Text<2> CRLF;
inline rt::Text<1> BLANK;
inline rt::Text<1> SUB_DATA_EXCHANGE;
inline rt::Text<1> SUB_BLANK_FORMS;
inline rt::Text<1> SUB_SCAN;
inline rt::Text<12> LOGINNAME;
inline rt::Text<12> LOGINPW;
inline rt::Text<20> AppNameDesc;
inline int32_t MAPIOLE = 0;

// Table of 256 CRC-32 values used for the checksum of filed PDFs.
inline std::array<uint32_t, 256> CRC_TABLE{};
inline int32_t MAPI_AVAILABLE = 0;
inline rt::CString<256> POSTBOXPASSWORD;
inline rt::CString<256> POSTBOXNAME;
inline int32_t SCREEN_TEST_CALLED = 0;
inline int32_t STARTUP_SCREEN_TEST = 0;

// Top print margin from the INI [Report Margins].
inline rt::Dec<5, 2> TOP_MARGIN;

// Left print margin from the INI [Report Margins].
inline rt::Dec<5, 2> LEFT_MARGIN;
inline std::atomic<int16_t> COMPANYFLAG{0};

// Set to 1 at start; the printed forms add the presenter details only when it is 1.
inline uint8_t PRESENTER_FLAG = 0;

// Preference: print the footer on reports.
inline uint8_t PRINT_FOOTER = 0;

// Preference: create an event when a form or report is produced.
inline uint8_t CREATE_EVENT = 0;

// Preference HelpBubble: tool tips shown.
inline uint8_t HELPBUBBLE = 0;

// Number of all company records, hidden ones included; shown on the Company List as its total.
inline std::atomic<int32_t> ACTUAL_COMPANIES{0};
inline uint8_t DATA_NOT_CONVERTED = 0;

// Program or data path buffer of 1000 bytes.
inline rt::CString<1000> DPATH;

// Scanned documents may be shown in this run (1 at start, 0 once the preference is switched off).
inline uint8_t ENABLE_SCANS = 0;

// Preference Enable Document Scanning Tab.
inline uint8_t ENABLE_DS = 0;

// Preference Enable Incorvia: show the formation program's button on the Company List.
inline uint8_t ENABLE_EF = 0;

// Write numbers with thousands separators.
inline int16_t USECOMMAS = 0;

// Preference Disable coloured bars (INI section preferences): set to switch off the coloured
// alternate lines of lists.
inline int16_t BROWSEBARS = 0;
inline int32_t NOCOMPANIES = 0;

}  // namespace tq
