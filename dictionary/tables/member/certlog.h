#pragma once
// CERTLOG: log of share certificates issued and cancelled: certificate identifier,
// date, company (CERTLOG:COID), member (CERTLOG:MEMCOID), the event recorded for
// the certificate (CERTLOG:EVENTLOGID), class, certificate number with its prefix
// and numeric suffix, number of shares, person, company name and a cancelled flag.
#include "dictionary/table_frame.h"
#include "dictionary/tables/prefix_table.h"

#define TQ_CERTLOG_FIELDS(F)            \
  F(ID, int32_t)                        \
  F(DATE, int32_t)                      \
  F(COID, int32_t)                      \
  F(MEMCOID, rt::Text<20>)              \
  F(EVENTLOGID, int32_t)                \
  F(SHARETYPEDESCRIPTION, rt::Text<50>) \
  F(CERTIFICATENUMBER, rt::Text<20>)    \
  F(CERPREFIX, rt::Text<40>)            \
  F(CERTSUFFIX, int32_t)                \
  F(NUMBERSHARES, rt::Dec<13,0>)        \
  F(PERSONID, int32_t)                  \
  F(COMPANYNAME, rt::Text<75>)          \
  F(CANCELLEDFLAG, uint8_t)             \
  F(NOTES, rt::Memo<4000>)

#define TQ_CERTLOG_KEYS(K)                                                                           \
  K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID")                                                    \
  K(EVENTLOGIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "EVENTLOGID")                                       \
  K(COMPANYCERTNOKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COID CERPREFIX CERTSUFFIX")                     \
  K(COMPANYSHARETYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COID SHARETYPEDESCRIPTION DATE CERPREFIX CERTSUFFIX") \
  K(COMPANYDATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COID DATE SHARETYPEDESCRIPTION CERPREFIX CERTSUFFIX") \
  K(MEMBERKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMCOID DATE CERPREFIX CERTSUFFIX")                    \
  K(PERSONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID DATE CERPREFIX CERTSUFFIX")                   \
  K(MEMSHARETYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMCOID SHARETYPEDESCRIPTION DATE CERPREFIX CERTSUFFIX") \
  K(PERSONSHARETYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID SHARETYPEDESCRIPTION DATE CERPREFIX CERTSUFFIX") \
  K(PERSONCOMPANYNAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID COMPANYNAME DATE CERPREFIX CERTSUFFIX")

TQ_RECORD(CERTLOG_RECORD, TQ_CERTLOG_FIELDS, TQ_CERTLOG_KEYS)

TQ_TABLE_SAME_PREFIX(CERTLOG, CERTLOG_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "certlog.tps",
                     .password = rt::PasswordKind::Data, .encrypted = true)
