/*
 * Declares the STAB memory table, whose rows split one SHARETYPEALLOTMENTS line among its
 * allottees. SHARETYPEALLOTMENTID here matches the primary key of STA, and several rows may share
 * it.
 */
#pragma once
// SHARETYPEALLOTMENTBREAKDOWN: in-memory breakdown of each allotment line
// (STAB:SHARETYPEALLOTMENTID) by allottee: member, names and shares.
#include "dictionary/table_frame.h"

// NOSHARES is rt::Dec<13,0>, the same type as NOSHARES on the STA line it breaks down.
#define TQ_SHARETYPEALLOTMENTBREAKDOWN_FIELDS(TQ_F)                                             \
  TQ_F(SHARETYPEALLOTMENTID, int32_t)                                                           \
  TQ_F(MEMBER_COMPANYID, rt::Text<20>)                                                          \
  TQ_F(MEMBERID, rt::Text<10>)                                                                  \
  TQ_F(FILEDAS, rt::Text<250>)                                                                  \
  TQ_F(SURNAME, rt::Text<160>)                                                                  \
  TQ_F(FORENAMES, rt::Text<20>)         /* the first 20 characters of the person's forenames */ \
  TQ_F(NOSHARES, rt::Dec<13,0>)

// Both keys lead with SHARETYPEALLOTMENTID, so either one walks the allottees of a single line,
// ordered by FILEDAS or by MEMBER_COMPANYID.
#define TQ_SHARETYPEALLOTMENTBREAKDOWN_KEYS(TQ_K)                                      \
  TQ_K(BYSTA_ID_FILEDAS, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEALLOTMENTID FILEDAS") \
  TQ_K(BYSTA_ID_MEMBERCOMPANYID, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEALLOTMENTID MEMBER_COMPANYID")

TQ_RECORD(SHARETYPEALLOTMENTBREAKDOWN_RECORD, TQ_SHARETYPEALLOTMENTBREAKDOWN_FIELDS, TQ_SHARETYPEALLOTMENTBREAKDOWN_KEYS)

TQ_TABLE(SHARETYPEALLOTMENTBREAKDOWN, STAB, SHARETYPEALLOTMENTBREAKDOWN_RECORD,
         .kind = rt::StorageKind::Memory, .fileName = "STAB")
