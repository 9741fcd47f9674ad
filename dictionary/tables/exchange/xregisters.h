/*
 * Declares the field layout of one exchange file and binds it to CSV storage. The field list and
 * an empty key list go to TQ_RECORD, and TQ_TABLE binds the resulting XREGISTERS_RECORD to the
 * name XREGISTERS with prefix XREG. The file name is not fixed here; it comes from
 * tq::tables::nameIn instantiated with tq::XXREGISTERS. handover_work.h and name_variable.h are
 * included alongside table_frame.h, whereas the other exchange tables beside it include only
 * table_frame.h.
 */
#pragma once
// XREGISTERS: layout of the register locations of a company (REGISTERS).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

// For any F, this X-macro expands to one F(name, type) call per entry, 100 in all, in the order
// written, and every consumer sees that order. The entries fall into repeated groups. Four
// five-part addresses (ADD1, ADD2, TOWN, COUNTY, POSTCODE) cover MEMBER, DIRSERVCONT, DIRINT and
// DEB. Numbered spare slots follow, and the DATE ones are rt::Text<10>, not integers. A seven-part
// SAIL address adds COUNTRYISO and COUNTRY. Thirteen SAIL triples close the list, each a uint8_t
// followed by its _AD03_FILED and _AD04_FILED int32_t fields, and a new SAIL entry keeps that
// three-field shape.
#define TQ_XREGISTERS_FIELDS(F)              \
  F(COMPANYID, int32_t)                      \
  F(MEMBER_ADD1, rt::Text<40>)               \
  F(MEMBER_ADD2, rt::Text<40>)               \
  F(MEMBER_TOWN, rt::Text<40>)               \
  F(MEMBER_COUNTY, rt::Text<35>)             \
  F(MEMBER_POSTCODE, rt::Text<20>)           \
  F(DIRSERVCONT_ADD1, rt::Text<40>)          \
  F(DIRSERVCONT_ADD2, rt::Text<40>)          \
  F(DIRSERVCONT_TOWN, rt::Text<40>)          \
  F(DIRSERVCONT_COUNTY, rt::Text<40>)        \
  F(DIRSERVCONT_POSTCODE, rt::Text<35>)      \
  F(DIRINT_ADD1, rt::Text<40>)               \
  F(DIRINT_ADD2, rt::Text<40>)               \
  F(DIRINT_TOWN, rt::Text<40>)               \
  F(DIRINT_COUNTY, rt::Text<35>)             \
  F(DIRINT_POSTCODE, rt::Text<20>)           \
  F(DEB_ADD1, rt::Text<40>)                  \
  F(DEB_ADD2, rt::Text<40>)                  \
  F(DEB_TOWN, rt::Text<40>)                  \
  F(DEB_COUNTY, rt::Text<35>)                \
  F(DEB_POSTCODE, rt::Text<20>)              \
  F(RESOLUTION_AGM, uint8_t)                 \
  F(RESOLUTION_ACCOUNTS, uint8_t)            \
  F(TEXT_1, rt::Text<100>)                   \
  F(TEXT_2, rt::Text<100>)                   \
  F(TEXT_3, rt::Text<100>)                   \
  F(TEXT_4, rt::Text<100>)                   \
  F(TEXT_5, rt::Text<100>)                   \
  F(TEXT_6, rt::Text<100>)                   \
  F(TEXT_7, rt::Text<100>)                   \
  F(TEXT_8, rt::Text<100>)                   \
  F(TEXT_9, rt::Text<100>)                   \
  F(LONG_1, int32_t)                         \
  F(LONG_2, int32_t)                         \
  F(LONG_3, int32_t)                         \
  F(LONG_4, int32_t)                         \
  F(SHORT_1, int16_t)                        \
  F(SHORT_2, int16_t)                        \
  F(SHORT_3, int16_t)                        \
  F(SHORT_4, int16_t)                        \
  F(DATE_1, rt::Text<10>)                    \
  F(DATE_2, rt::Text<10>)                    \
  F(DATE_3, rt::Text<10>)                    \
  F(DATE_4, rt::Text<10>)                    \
  F(CURRENCY_1, rt::Dec<15,2>)               \
  F(CURRENCY_2, rt::Dec<15,2>)               \
  F(CURRENCY_3, rt::Dec<15,2>)               \
  F(CURRENCY_4, rt::Dec<15,2>)               \
  F(FLAG_1, uint8_t)                         \
  F(FLAG_2, uint8_t)                         \
  F(FLAG_3, uint8_t)                         \
  F(FLAG_4, uint8_t)                         \
  F(MEMO_1, rt::Text<4000>)                  \
  F(MEMO_2, rt::Text<4000>)                  \
  F(SAIL_ADD1, rt::Text<50>)                 \
  F(SAIL_ADD2, rt::Text<50>)                 \
  F(SAIL_TOWN, rt::Text<50>)                 \
  F(SAIL_COUNTY, rt::Text<50>)               \
  F(SAIL_POSTCODE, rt::Text<20>)             \
  F(SAIL_COUNTRYISO, rt::Text<10>)           \
  F(SAIL_COUNTRY, rt::Text<50>)              \
  F(SAIL_REGMEM, uint8_t)                    \
  F(SAIL_REGMEM_AD03_FILED, int32_t)         \
  F(SAIL_REGMEM_AD04_FILED, int32_t)         \
  F(SAIL_REGDIR, uint8_t)                    \
  F(SAIL_REGDIR_AD03_FILED, int32_t)         \
  F(SAIL_REGDIR_AD04_FILED, int32_t)         \
  F(SAIL_DIRSERV, uint8_t)                   \
  F(SAIL_DIRSERV_AD03_FILED, int32_t)        \
  F(SAIL_DIRSERV_AD04_FILED, int32_t)        \
  F(SAIL_DIRINDEM, uint8_t)                  \
  F(SAIL_DIRINDEM_AD03_FILED, int32_t)       \
  F(SAIL_DIRINDEM_AD04_FILED, int32_t)       \
  F(SAIL_REGSEC, uint8_t)                    \
  F(SAIL_REGSEC_AD03_FILED, int32_t)         \
  F(SAIL_REGSEC_AD04_FILED, int32_t)         \
  F(SAIL_RECRESOL, uint8_t)                  \
  F(SAIL_RECRESOL_AD03_FILED, int32_t)       \
  F(SAIL_RECRESOL_AD04_FILED, int32_t)       \
  F(SAIL_PURCHOWNSH, uint8_t)                \
  F(SAIL_PURCHOWNSH_AD03_FILED, int32_t)     \
  F(SAIL_PURCHOWNSH_AD04_FILED, int32_t)     \
  F(SAIL_REDPURCHSH, uint8_t)                \
  F(SAIL_REDPURCHSH_AD03_FILED, int32_t)     \
  F(SAIL_REDPURCHSH_AD04_FILED, int32_t)     \
  F(SAIL_REGDEB, uint8_t)                    \
  F(SAIL_REGDEB_AD03_FILED, int32_t)         \
  F(SAIL_REGDEB_AD04_FILED, int32_t)         \
  F(SAIL_INVESTIGATE, uint8_t)               \
  F(SAIL_INVESTIGATE_AD03_FILED, int32_t)    \
  F(SAIL_INVESTIGATE_AD04_FILED, int32_t)    \
  F(SAIL_INTERESTPLC, uint8_t)               \
  F(SAIL_INTERESTPLC_AD03_FILED, int32_t)    \
  F(SAIL_INTERESTPLC_AD04_FILED, int32_t)    \
  F(SAIL_INSTCHARGEEWNI, uint8_t)            \
  F(SAIL_INSTCHARGEEWNI_AD03_FILED, int32_t) \
  F(SAIL_INSTCHARGEEWNI_AD04_FILED, int32_t) \
  F(SAIL_INSTCHARGESCOT, uint8_t)            \
  F(SAIL_INSTCHARGESCOT_AD03_FILED, int32_t) \
  F(SAIL_INSTCHARGESCOT_AD04_FILED, int32_t)

// Expands to nothing whatever K is, so XREGISTERS_RECORD is declared without keys. Every Csv table
// in these files has an empty key list; of the Indexed ones, ARTICLES and ECORPATION declare keys
// and BWA does not.
#define TQ_XREGISTERS_KEYS(K)

// The key macro is passed by name even though it is empty, so TQ_RECORD takes the same three
// arguments as for the keyed tables. A key added later to TQ_XREGISTERS_KEYS needs no change on
// this line.
TQ_RECORD(XREGISTERS_RECORD, TQ_XREGISTERS_FIELDS, TQ_XREGISTERS_KEYS)

TQ_TABLE(XREGISTERS, XREG, XREGISTERS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXREGISTERS>)
