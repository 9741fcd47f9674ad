#pragma once
// SHCERTS: work file of the share certificates to print: member name and address,
// class, shares, certificate number as text and as a number, amount paid per
// share, member and person.
#include "dictionary/table_frame.h"

#define TQ_SHCERTS_FIELDS(TQ_F)    \
  TQ_F(MEMBERNAME, rt::Text<160>)  \
  TQ_F(ADDRESS, rt::Text<400>)     \
  TQ_F(SHARETYPE, rt::Text<100>)   \
  TQ_F(NOSHARES, rt::Dec<17,4>)    \
  TQ_F(CERTNO, rt::Text<20>)       \
  TQ_F(CERTNO_NUMERIC, int32_t)    \
  TQ_F(PAIDPERSHARE, rt::Text<50>) \
  TQ_F(MEMBERCOID, rt::Text<20>)   \
  TQ_F(PERSONID, int32_t)

#define TQ_SHCERTS_KEYS(TQ_K) \
  TQ_K(CERTKEY, rt::KEY_DUP, "CERTNO_NUMERIC CERTNO")

TQ_RECORD(SHCERTS_RECORD, TQ_SHCERTS_FIELDS, TQ_SHCERTS_KEYS)

TQ_TABLE(SHCERTS, SHC, SHCERTS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::SHCERT>)
