#pragma once
// SHARETYPEALLOTMENTBREAKDOWN: in-memory breakdown of each allotment line
// (STAB:SHARETYPEALLOTMENTID) by allottee: member, names and shares.
#include "dictionary/table_frame.h"

#define TQ_SHARETYPEALLOTMENTBREAKDOWN_FIELDS(F)                                             \
  F(SHARETYPEALLOTMENTID, int32_t)                                                           \
  F(MEMBER_COMPANYID, rt::Text<20>)                                                          \
  F(MEMBERID, rt::Text<10>)                                                                  \
  F(FILEDAS, rt::Text<250>)                                                                  \
  F(SURNAME, rt::Text<160>)                                                                  \
  F(FORENAMES, rt::Text<20>)         /* the first 20 characters of the person's forenames */ \
  F(NOSHARES, rt::Dec<13,0>)

#define TQ_SHARETYPEALLOTMENTBREAKDOWN_KEYS(K)                                      \
  K(BYSTA_ID_FILEDAS, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEALLOTMENTID FILEDAS") \
  K(BYSTA_ID_MEMBERCOMPANYID, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEALLOTMENTID MEMBER_COMPANYID")

TQ_RECORD(SHARETYPEALLOTMENTBREAKDOWN_RECORD, TQ_SHARETYPEALLOTMENTBREAKDOWN_FIELDS, TQ_SHARETYPEALLOTMENTBREAKDOWN_KEYS)

TQ_TABLE(SHARETYPEALLOTMENTBREAKDOWN, STAB, SHARETYPEALLOTMENTBREAKDOWN_RECORD,
         .kind = rt::StorageKind::Memory, .fileName = "STAB")
