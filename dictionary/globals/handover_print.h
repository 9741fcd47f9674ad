#pragma once
// Print options, report ranges and headings, and the cancel flags of running
// prints.
#include <cstdint>

#include "runtime/core/text_value.h"

namespace tq {

// Combined register print option: suffix.
inline uint8_t PRINT_SUFFIX = 1;

// Combined register print option: page numbers.
inline uint8_t PRINT_PAGENUMBERS = 1;

// Combined register print option: dividers.
inline uint8_t PRINT_DIVIDERS = 1;

// Combined register print option: contents.
inline uint8_t PRINT_CONTENTS = 1;

// Combined register print option: cover page.
inline uint8_t PRINT_COVERPAGE = 1;
inline int32_t PRINT_FOLIO = 1;

// Log text of other directorships found (10000 characters).
inline rt::Text<10000> OTHERDIRLOG;
inline rt::Text<1000> NAME_ADDRESS_1;
inline rt::Text<1000> NAME_ADDRESS_2;
inline rt::Text<100> G_HEADING;

// Set when the user cancels a running print or process.
inline rt::Text<1> CANCELFLAG;

// Second cancel flag of the certificate print.
inline uint8_t CANCEL2 = 0;

// Footer text printed on reports.
inline rt::Text<100> FOOTER_TEXT;

// Report range start: name.
inline rt::Text<20> FR_NAME;

// Report range end: name.
inline rt::Text<20> TO_NAME;

// Report range start: client reference.
inline rt::Text<20> FR_CLREF;

// Report range end: client reference.
inline rt::Text<20> TO_CLREF;

// Combined register: caption of part 1.
inline rt::Text<40> PRINT_MESSAGE_1;

// Combined register: caption of part 2.
inline rt::Text<40> PRINT_MESSAGE_2;

// Combined register: caption of part 3.
inline rt::Text<40> PRINT_MESSAGE_3;

// Combined register: caption of part 4.
inline rt::Text<40> PRINT_MESSAGE_4;

// Combined register: caption of part 5.
inline rt::Text<40> PRINT_MESSAGE_5;

// Combined register: caption of part 6.
inline rt::Text<40> PRINT_MESSAGE_6;

// Combined register: caption of part 7.
inline rt::Text<40> PRINT_MESSAGE_7;

// Combined register: caption of part 8.
inline rt::Text<40> PRINT_MESSAGE_8;

// Combined register: caption of part 9.
inline rt::Text<40> PRINT_MESSAGE_9;

// Combined register: caption of part 10.
inline rt::Text<40> PRINT_MESSAGE_10;

// Combined register: caption of part 11.
inline rt::Text<40> PRINT_MESSAGE_11;

// Combined register: caption of part 12.
inline rt::Text<40> PRINT_MESSAGE_12;
inline rt::Text<40> PRINT_MESSAGE_13;
inline rt::Text<40> PRINT_MESSAGE_14;
inline rt::Text<40> PRINT_MESSAGE_15;
inline rt::Text<100> ARCHDOC_CONAME;

// Report range end: transaction date.
inline int32_t TO_TRANSDATE = 0;

// Report range start: transaction date.
inline int32_t FR_TRANSDATE = 0;
inline uint8_t SELECT_MOVEMENT_DATE = 0;
inline int32_t NOOTHERDIRSKIPPED = 0;
inline int32_t NOOTHERDIR = 0;
inline int32_t EXCLBLANK = 0;
inline uint8_t ARCHDOC_BROWSERFLAG = 0;
inline uint8_t ARCHDOC_ALLCOFLAG = 0;
inline uint8_t ARCHDOC_COPYFLAG = 0;
inline uint8_t ARCHDOC_DELETEFLAG = 0;
inline int32_t COPY_TIME = 0;
inline int32_t COPY_DATE = 0;
inline uint8_t SELECT_LASTARDATE = 0;
inline uint8_t SELECT_LASTACDATE = 0;
inline uint8_t SELECT_ACFILEDATE = 0;
inline uint8_t SELECT_CLIENTREF = 0;
inline uint8_t SELECT_CONAME = 0;
inline uint8_t REGISTER_PRINT_15 = 0;
inline uint8_t REGISTER_PRINT_14 = 0;
inline uint8_t REGISTER_PRINT_13 = 0;

// Combined register print option: include part 12.
inline uint8_t REGISTER_PRINT_12 = 0;

// Combined register print option: include part 11.
inline uint8_t REGISTER_PRINT_11 = 0;

// Combined register print option: include part 10.
inline uint8_t REGISTER_PRINT_10 = 0;

// Combined register print option: include part 9.
inline uint8_t REGISTER_PRINT_9 = 0;

// Combined register print option: include part 8.
inline uint8_t REGISTER_PRINT_8 = 0;

// Combined register print option: include part 7.
inline uint8_t REGISTER_PRINT_7 = 0;

// Combined register print option: include part 6.
inline uint8_t REGISTER_PRINT_6 = 0;

// Combined register print option: include part 5.
inline uint8_t REGISTER_PRINT_5 = 0;

// Combined register print option: include part 4.
inline uint8_t REGISTER_PRINT_4 = 0;

// Combined register print option: include part 3.
inline uint8_t REGISTER_PRINT_3 = 0;

// Combined register print option: include part 2.
inline uint8_t REGISTER_PRINT_2 = 0;

// Combined register print option: include part 1.
inline uint8_t REGISTER_PRINT_1 = 0;

// Print the duplicate copy of a form.
inline uint8_t DUPLICATEFLAG = 0;

// Print a single form part.
inline uint8_t SINGLEFLAG = 0;

// Officer kind selected (director or secretary).
inline uint8_t DIRSEC = 0;
inline int16_t NO_CONT = 0;
inline int32_t INC_ALL = 0;
inline int32_t INCL_ARCHIVE = 0;

// Report range end: last accounts date.
inline int32_t TO_LASTACCDATE = 0;

// Report range start: last accounts date.
inline int32_t FR_LASTACCDATE = 0;

// Report range end: return date.
inline int32_t TO_ARDATE = 0;

// Report range start: return date.
inline int32_t FR_ARDATE = 0;

// Report range end: accounts filing date.
inline int32_t TO_ACCFILEDATE = 0;

// Report range start: accounts filing date.
inline int32_t FR_ACCFILEDATE = 0;

// End date of a report or selection window.
inline int32_t TO_DATE = 0;

// Start date of a report or selection window.
inline int32_t FROM_DATE = 0;
inline int16_t NO_YEARS = 0;

// Set by a report part that found nothing to print.
inline int16_t NO_DATA = 0;
inline int16_t NO_OTHER_DIR = 0;

// Include archived records.
inline uint8_t ARCH = 0;

// Print the document for one member only.
inline uint8_t PRINTSINGLEMEMBER = 0;

// Omit company notes from the printed registers.
inline int32_t OMIT_CO_NOTES = 0;

// Address type selected for a report.
inline int32_t ATYPE = 0;

// End date of a register or capital report.
inline int32_t TODATE = 0;

// Start date of a register or capital report.
inline int32_t FROMDATE = 0;
inline uint8_t PRINTOREMAIL = 0;

}  // namespace tq
