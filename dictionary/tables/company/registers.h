#pragma once
// REGISTERS: where each statutory register of a company is held, one record per
// company: the single alternative inspection location (REG:SAIL_ADD1 to
// REG:SAIL_COUNTRY) with, per register, a flag that the register is held there and
// the dates on which the forms AD03 and AD04 were filed for it (the fields ending
// in _AD03_FILED and _AD04_FILED; registers of members, directors, directors'
// service contracts, directors' indemnities, secretaries, records of resolutions,
// purchase of own shares, redemption or purchase of shares out of capital,
// debenture holders, investigations, interests in shares of a public company, and
// instruments creating charges in England, Wales and Northern Ireland and in
// Scotland); the older per-register addresses (of the registers of members,
// directors' service contracts, directors' interests and debenture holders:
// REG:MEMBER_ADD1 to REG:DEB_POSTCODE); two resolution flags; and spare fields of
// each type with two spare memos.
#include "dictionary/table_frame.h"

#define TQ_REGISTERS_FIELDS(TQ_F)               \
  TQ_F(COMPANYID, int32_t)                      \
  TQ_F(SAIL_ADD1, rt::Text<50>)                 \
  TQ_F(SAIL_ADD2, rt::Text<50>)                 \
  TQ_F(SAIL_TOWN, rt::Text<50>)                 \
  TQ_F(SAIL_COUNTY, rt::Text<50>)               \
  TQ_F(SAIL_POSTCODE, rt::Text<20>)             \
  TQ_F(SAIL_COUNTRYISO, rt::Text<10>)           \
  TQ_F(SAIL_COUNTRY, rt::Text<50>)              \
  TQ_F(SAIL_REGMEM, uint8_t)                    \
  TQ_F(SAIL_REGMEM_AD03_FILED, int32_t)         \
  TQ_F(SAIL_REGMEM_AD04_FILED, int32_t)         \
  TQ_F(SAIL_REGDIR, uint8_t)                    \
  TQ_F(SAIL_REGDIR_AD03_FILED, int32_t)         \
  TQ_F(SAIL_REGDIR_AD04_FILED, int32_t)         \
  TQ_F(SAIL_DIRSERV, uint8_t)                   \
  TQ_F(SAIL_DIRSERV_AD03_FILED, int32_t)        \
  TQ_F(SAIL_DIRSERV_AD04_FILED, int32_t)        \
  TQ_F(SAIL_DIRINDEM, uint8_t)                  \
  TQ_F(SAIL_DIRINDEM_AD03_FILED, int32_t)       \
  TQ_F(SAIL_DIRINDEM_AD04_FILED, int32_t)       \
  TQ_F(SAIL_REGSEC, uint8_t)                    \
  TQ_F(SAIL_REGSEC_AD03_FILED, int32_t)         \
  TQ_F(SAIL_REGSEC_AD04_FILED, int32_t)         \
  TQ_F(SAIL_RECRESOL, uint8_t)                  \
  TQ_F(SAIL_RECRESOL_AD03_FILED, int32_t)       \
  TQ_F(SAIL_RECRESOL_AD04_FILED, int32_t)       \
  TQ_F(SAIL_PURCHOWNSH, uint8_t)                \
  TQ_F(SAIL_PURCHOWNSH_AD03_FILED, int32_t)     \
  TQ_F(SAIL_PURCHOWNSH_AD04_FILED, int32_t)     \
  TQ_F(SAIL_REDPURCHSH, uint8_t)                \
  TQ_F(SAIL_REDPURCHSH_AD03_FILED, int32_t)     \
  TQ_F(SAIL_REDPURCHSH_AD04_FILED, int32_t)     \
  TQ_F(SAIL_REGDEB, uint8_t)                    \
  TQ_F(SAIL_REGDEB_AD03_FILED, int32_t)         \
  TQ_F(SAIL_REGDEB_AD04_FILED, int32_t)         \
  TQ_F(SAIL_INVESTIGATE, uint8_t)               \
  TQ_F(SAIL_INVESTIGATE_AD03_FILED, int32_t)    \
  TQ_F(SAIL_INVESTIGATE_AD04_FILED, int32_t)    \
  TQ_F(SAIL_INTERESTPLC, uint8_t)               \
  TQ_F(SAIL_INTERESTPLC_AD03_FILED, int32_t)    \
  TQ_F(SAIL_INTERESTPLC_AD04_FILED, int32_t)    \
  TQ_F(SAIL_INSTCHARGEEWNI, uint8_t)            \
  TQ_F(SAIL_INSTCHARGEEWNI_AD03_FILED, int32_t) \
  TQ_F(SAIL_INSTCHARGEEWNI_AD04_FILED, int32_t) \
  TQ_F(SAIL_INSTCHARGESCOT, uint8_t)            \
  TQ_F(SAIL_INSTCHARGESCOT_AD03_FILED, int32_t) \
  TQ_F(SAIL_INSTCHARGESCOT_AD04_FILED, int32_t) \
  TQ_F(SAIL_NEEDSCONVERTING, uint8_t)           \
  TQ_F(MEMBER_ADD1, rt::Text<40>)               \
  TQ_F(MEMBER_ADD2, rt::Text<40>)               \
  TQ_F(MEMBER_TOWN, rt::Text<40>)               \
  TQ_F(MEMBER_COUNTY, rt::Text<35>)             \
  TQ_F(MEMBER_POSTCODE, rt::Text<20>)           \
  TQ_F(DIRSERVCONT_ADD1, rt::Text<40>)          \
  TQ_F(DIRSERVCONT_ADD2, rt::Text<40>)          \
  TQ_F(DIRSERVCONT_TOWN, rt::Text<40>)          \
  TQ_F(DIRSERVCONT_COUNTY, rt::Text<40>)        \
  TQ_F(DIRSERVCONT_POSTCODE, rt::Text<35>)      \
  TQ_F(DIRINT_ADD1, rt::Text<40>)               \
  TQ_F(DIRINT_ADD2, rt::Text<40>)               \
  TQ_F(DIRINT_TOWN, rt::Text<40>)               \
  TQ_F(DIRINT_COUNTY, rt::Text<35>)             \
  TQ_F(DIRINT_POSTCODE, rt::Text<20>)           \
  TQ_F(DEB_ADD1, rt::Text<40>)                  \
  TQ_F(DEB_ADD2, rt::Text<40>)                  \
  TQ_F(DEB_TOWN, rt::Text<40>)                  \
  TQ_F(DEB_COUNTY, rt::Text<35>)                \
  TQ_F(DEB_POSTCODE, rt::Text<20>)              \
  TQ_F(RESOLUTION_AGM, uint8_t)                 \
  TQ_F(RESOLUTION_ACCOUNTS, uint8_t)            \
  TQ_F(TEXT_1, rt::Text<100>)                   \
  TQ_F(TEXT_2, rt::Text<100>)                   \
  TQ_F(TEXT_3, rt::Text<100>)                   \
  TQ_F(TEXT_4, rt::Text<100>)                   \
  TQ_F(TEXT_5, rt::Text<100>)                   \
  TQ_F(TEXT_6, rt::Text<100>)                   \
  TQ_F(TEXT_7, rt::Text<100>)                   \
  TQ_F(TEXT_8, rt::Text<100>)                   \
  TQ_F(TEXT_9, rt::Text<100>)                   \
  TQ_F(LONG_1, int32_t)                         \
  TQ_F(LONG_2, int32_t)                         \
  TQ_F(LONG_3, int32_t)                         \
  TQ_F(LONG_4, int32_t)                         \
  TQ_F(SHORT_1, int16_t)                        \
  TQ_F(SHORT_2, int16_t)                        \
  TQ_F(SHORT_3, int16_t)                        \
  TQ_F(SHORT_4, int16_t)                        \
  TQ_F(DATE_1, int32_t)                         \
  TQ_F(DATE_2, int32_t)                         \
  TQ_F(DATE_3, int32_t)                         \
  TQ_F(DATE_4, int32_t)                         \
  TQ_F(CURRENCY_1, rt::Dec<15,2>)               \
  TQ_F(CURRENCY_2, rt::Dec<15,2>)               \
  TQ_F(CURRENCY_3, rt::Dec<15,2>)               \
  TQ_F(CURRENCY_4, rt::Dec<15,2>)               \
  TQ_F(FLAG_1, uint8_t)                         \
  TQ_F(FLAG_2, uint8_t)                         \
  TQ_F(FLAG_3, uint8_t)                         \
  TQ_F(FLAG_4, uint8_t)                         \
  TQ_F(MEMO_1, rt::Memo<4000>)                  \
  TQ_F(MEMO_2, rt::Memo<4000>)

#define TQ_REGISTERS_KEYS(TQ_K) \
  TQ_K(COMPANYIDKEY, rt::KEY_UNIQUE, "COMPANYID")

TQ_RECORD(REGISTERS_RECORD, TQ_REGISTERS_FIELDS, TQ_REGISTERS_KEYS)

TQ_TABLE(REGISTERS, REG, REGISTERS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "register.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
