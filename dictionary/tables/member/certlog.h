/*
 * Declares an encrypted indexed table in certlog.tps, using the data password, with one record per
 * certificate entry. It has a unique ID key and nine keys that allow duplicates, grouping
 * certificates by company, member, person or logged event. TQ_TABLE_SAME_PREFIX takes no separate
 * prefix argument, matching the CERTLOG: field references in the header comment.
 */
#pragma once
// CERTLOG: log of share certificates issued and cancelled: certificate identifier,
// date, company (CERTLOG:COID), member (CERTLOG:MEMCOID), the event recorded for
// the certificate (CERTLOG:EVENTLOGID), class, certificate number with its prefix
// and numeric suffix, number of shares, person, company name and a cancelled flag.
#include "dictionary/table_frame.h"

// MEMCOID is rt::Text<20>, the same type as MEMBERS.MEMBER_COMPANYID. The certificate number is
// held whole in CERTIFICATENUMBER and also split into the CERPREFIX text and the CERTSUFFIX
// integer; only the split pair appears in the keys.
#define TQ_CERTLOG_FIELDS(TQ_F)            \
  TQ_F(ID, int32_t)                        \
  TQ_F(DATE, int32_t)                      \
  TQ_F(COID, int32_t)                      \
  TQ_F(MEMCOID, rt::Text<20>)              \
  TQ_F(EVENTLOGID, int32_t)                \
  TQ_F(SHARETYPEDESCRIPTION, rt::Text<50>) \
  TQ_F(CERTIFICATENUMBER, rt::Text<20>)    \
  TQ_F(CERPREFIX, rt::Text<40>)            \
  TQ_F(CERTSUFFIX, int32_t)                \
  TQ_F(NUMBERSHARES, rt::Dec<13,0>)        \
  TQ_F(PERSONID, int32_t)                  \
  TQ_F(COMPANYNAME, rt::Text<75>)          \
  TQ_F(CANCELLEDFLAG, uint8_t)             \
  TQ_F(NOTES, rt::Memo<4000>)

// Every key except IDKEY and EVENTLOGIDKEY ends in CERPREFIX CERTSUFFIX, so within one company,
// member or person (and date or class) certificates come out in prefix-then-suffix order. Only
// IDKEY rejects duplicates, so no key stops two records from sharing a certificate number.
#define TQ_CERTLOG_KEYS(TQ_K)                                                                        \
  TQ_K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID")                                                 \
  TQ_K(EVENTLOGIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "EVENTLOGID")                                    \
  TQ_K(COMPANYCERTNOKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COID CERPREFIX CERTSUFFIX")                  \
  TQ_K(COMPANYSHARETYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COID SHARETYPEDESCRIPTION DATE CERPREFIX CERTSUFFIX") \
  TQ_K(COMPANYDATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COID DATE SHARETYPEDESCRIPTION CERPREFIX CERTSUFFIX") \
  TQ_K(MEMBERKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMCOID DATE CERPREFIX CERTSUFFIX")                 \
  TQ_K(PERSONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID DATE CERPREFIX CERTSUFFIX")                \
  TQ_K(MEMSHARETYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMCOID SHARETYPEDESCRIPTION DATE CERPREFIX CERTSUFFIX") \
  TQ_K(PERSONSHARETYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID SHARETYPEDESCRIPTION DATE CERPREFIX CERTSUFFIX") \
  TQ_K(PERSONCOMPANYNAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID COMPANYNAME DATE CERPREFIX CERTSUFFIX")

TQ_RECORD(CERTLOG_RECORD, TQ_CERTLOG_FIELDS, TQ_CERTLOG_KEYS)

TQ_TABLE_SAME_PREFIX(CERTLOG, CERTLOG_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "certlog.tps",
                     .password = rt::PasswordKind::Data, .encrypted = true)
