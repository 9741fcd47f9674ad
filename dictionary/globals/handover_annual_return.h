#pragma once
// Values of the paper annual return and its print options.
#include <cstdint>

#include "runtime/core/text_value.h"

namespace tq {

inline uint8_t ARINCREMENTDATE = 1;

// Annual return print option: print part issued share capital.
inline uint8_t ARPRINT_ISC = 1;

// Annual return print option: print part issued share capital.
inline int32_t ARPRINT_ISSUEDSHCAP = 1;
inline uint8_t ARPRINT_OTHDIRSHPS = 1;

// Annual return print option: print part secretaries continuation.
inline int32_t ARPRINT_SECCONT = 1;

// Annual return print option: print part directors continuation.
inline int32_t ARPRINT_DIRCONT = 1;

// Annual return print option: print part 4.
inline int32_t ARPRINT_4 = 1;

// Annual return print option: print part 3.
inline int32_t ARPRINT_3 = 1;

// Annual return print option: print part 2.
inline int32_t ARPRINT_2 = 1;

// Annual return print option: print part 1.
inline int32_t ARPRINT_1 = 1;

// Long company name for forms and reports.
inline rt::Text<400> ARLONGCONAME;

// Annual return: company name.
inline rt::Text<400> ARCOMPANYNAME;
inline rt::Text<35> ROM1;
inline rt::Text<35> ROM2;
inline rt::Text<35> ROM3;
inline rt::Text<35> ROM4;
inline rt::Text<35> ROM5;
inline rt::Text<35> ROD1;
inline rt::Text<35> ROD2;
inline rt::Text<35> ROD3;
inline rt::Text<35> ROD4;
inline rt::Text<35> ROD5;

// Annual return: presenter contact line 1.
inline rt::Text<100> ARCONTACT1;

// Annual return: presenter contact line 2.
inline rt::Text<100> ARCONTACT2;

// Annual return: presenter contact line 3.
inline rt::Text<100> ARCONTACT3;

// Annual return: presenter telephone.
inline rt::Text<35> ARTEL;

// Annual return: presenter DX number.
inline rt::Text<30> ARDX;

// Annual return: presenter DX exchange.
inline rt::Text<30> ARDXEXCH;

// Annual return members box: no changes.
inline rt::Text<1> ARNOCHANGES;

// Annual return members box: changes given on paper.
inline rt::Text<1> ARCHANGESONPAPER;

// Annual return members box: changes given otherwise.
inline rt::Text<1> ARCHANGESOTHER;

// Annual return members box: full list on paper.
inline rt::Text<1> ARLISTONPAPER;

// Annual return members box: full list otherwise.
inline rt::Text<1> ARLISTOTHER;

// Annual return: elective resolution to dispense with AGMs.
inline rt::Text<1> AGMDISPENSE;

// Annual return: elective resolution to dispense with laying accounts.
inline rt::Text<1> ACCOUNTSDISPENSE;

// Annual return: cancelled.
inline rt::Text<1> ARCANCEL;

// Reason code of an accounting reference date change (2 characters).
inline rt::Text<2> ACCREFREASON;
inline rt::Text<1> SECRETARYFLAG;

// Annual return: registration number.
inline rt::Text<20> AR_REGNO;

// Annual return: name of the company.
inline rt::Text<100> AR_NAME;

// Annual return text: SIC codes.
inline rt::Text<200> SIC_TXT;

// Annual return text: members register location.
inline rt::Text<200> MEM_TXT;

// Annual return text: debenture register location.
inline rt::Text<200> DEB_TXT;
inline rt::Text<400> ARTICLES_FILENAME;

// Annual return: full list of shareholders is to be given.
inline int16_t SHLIST = 0;

// Number of secretaries (annual return).
inline int32_t NO_SEC = 0;

// Number of directors (annual return).
inline int32_t NO_DIR = 0;

// Annual return: list shareholders.
inline int16_t ARLISTSH = 0;

// New accounting reference date (AA01/225 forms).
inline int32_t ACCREFNEWDATE = 0;

// Current accounting reference date (AA01/225 forms).
inline int32_t ACCREFDATE = 0;

// Annual return: traded public company.
inline uint8_t ARTRADEDPLC = 0;

// Annual return: company type.
inline int16_t ARCOMPANYTYPE = 0;

// Annual return: next made-up date.
inline int32_t ARDATENEXT = 0;

// Annual return: made-up date.
inline int32_t ARDATE = 0;

// Date from which share movements are listed (annual return).
inline int32_t MOVEMENTS_FROM = 0;

}  // namespace tq
