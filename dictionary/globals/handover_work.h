#pragma once
// Working and scratch values shared between procedures.
#include <cstdint>

#include "runtime/core/text_value.h"

namespace tq {

// Scratch text.
inline rt::Text<100> TEMPSTRING;
inline rt::Text<5000> LETTERTXT;
inline rt::Text<30> SRCHSTRING;

// Working text (500 characters).
inline rt::Text<500> TEMPTEXT;
inline rt::Text<50> TEMP;
inline rt::Text<200> ORIG_PATH;
inline rt::Text<260> FILE2;
inline rt::Text<260> FILE3;
inline rt::Text<250> XXMEMBERS;
inline rt::Text<250> XXFILINGACTION;
inline rt::Text<255> XXEFLOGHEADER;
inline rt::Text<255> XXEFLOGTRANS;
inline rt::Text<250> XXEVENTS;
inline rt::Text<250> XXCOMPANY;
inline rt::Text<250> XXPERSON;
inline rt::Text<250> XXRELCLIPER;
inline rt::Text<250> XXSHARETYPES;
inline rt::Text<250> XXMOVEMENTS;
inline rt::Text<250> XXDIVIDENDS;
inline rt::Text<250> XXDIRECTORS;
inline rt::Text<250> XXOTHERDIRECTORSHIPS;
inline rt::Text<250> XXDIRINTEREST;
inline rt::Text<250> XXMINUTES;
inline rt::Text<250> XXMORTGAGES;
inline rt::Text<250> XXDEBENTURES;
inline rt::Text<250> XXREGISTERS;
inline rt::Text<250> XXPRESENTERS;
inline rt::Text<250> XXDOCUMENT;
inline rt::Text<250> XXDOCTYPE;
inline rt::Text<250> XXDIVIWAIVER;
inline rt::Text<250> XXCERTLOG;
inline rt::Text<300> QCOMPANY_FILE;
inline rt::Text<300> QDIRECTORS_FILE;
inline rt::Text<300> QSECRETARIES_FILE;

// File name of the current mail-merge CSV (names the XMAILMERGE tables).
inline rt::CString<256> MERGEFILE;
inline int32_t CO_CHANNEL = 0;

// Working record ID.
inline int32_t TEMP_ID = 0;
inline int32_t TEMPNO = 0;
inline int32_t EXP_DATE = 0;

// Length of the XML text being built.
inline int16_t LNGTH = 0;

// Position in the XML text being parsed.
inline int16_t POS = 0;
inline int32_t PNO = 0;
inline int32_t TEMPID = 0;

}  // namespace tq
