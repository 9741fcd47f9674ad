#pragma once
// SHCERTS: work file of the share certificates to print: member name and address,
// class, shares, certificate number as text and as a number, amount paid per
// share, member and person.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_SHCERTS_FIELDS(F)    \
  F(MEMBERNAME, rt::Text<160>)  \
  F(ADDRESS, rt::Text<400>)     \
  F(SHARETYPE, rt::Text<100>)   \
  F(NOSHARES, rt::Dec<17,4>)    \
  F(CERTNO, rt::Text<20>)       \
  F(CERTNO_NUMERIC, int32_t)    \
  F(PAIDPERSHARE, rt::Text<50>) \
  F(MEMBERCOID, rt::Text<20>)   \
  F(PERSONID, int32_t)

#define TQ_SHCERTS_KEYS(K) \
  K(CERTKEY, rt::KEY_DUP, "CERTNO_NUMERIC CERTNO")

TQ_RECORD(SHCERTS_RECORD, TQ_SHCERTS_FIELDS, TQ_SHCERTS_KEYS)

TQ_TABLE(SHCERTS, SHC, SHCERTS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::SHCERT>)
