#pragma once
// XFILINGACTION: layout of a filing-action reminder (FILINGACTION).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XFILINGACTION_FIELDS(F)                  \
  F(COMPANYREGNO, rt::Text<20>)                     \
  F(COMPANYNAME, rt::Text<50>)                      \
  F(PERSONUNIQUEREF, rt::Text<250>)                 \
  F(PERSONFILEDAS, rt::Text<250>)                   \
  F(DIRECTORUNIQUEREF, rt::Text<250>)               \
  F(MEMBERUNIQUEREF, rt::Text<250>)                 \
  F(FORMNO, rt::Text<20>)                           \
  F(DATE, rt::Text<20>)                             \
  F(TIME, rt::Text<20>)                             \
  F(NOTES, rt::Text<5000>)                          \
  F(FORM225_OLDACREFDATE, rt::Text<20>)             \
  F(FORM288C_NAMECHANGE, rt::Text<20>)              \
  F(FORM288C_NAMECHANGE_OLDTITLE, rt::Text<20>)     \
  F(FORM288C_NAMECHANGE_OLDFORENAME, rt::Text<260>) \
  F(FORM288C_NAMECHANGE_OLDSURNAME, rt::Text<260>)  \
  F(FORM288C_NAMECHANGE_OLDHONOURS, rt::Text<50>)   \
  F(FORM288C_ADDRESSCHANGE, rt::Text<20>)           \
  F(FORM288C_OTHERCHANGETYPE, rt::Text<20>)         \
  F(FORM288C_OTHERCHANGE_OLDDOB, rt::Text<20>)      \
  F(FORM288C_OTHERCHANGE_OTHERTEXT, rt::Text<100>)  \
  F(FORM288C_DATECHANGE, rt::Text<20>)              \
  F(LINKID_STRING, rt::Text<100>)                   \
  F(CREATEDBYCONVERT, rt::Text<20>)

#define TQ_XFILINGACTION_KEYS(K)

TQ_RECORD(XFILINGACTION_RECORD, TQ_XFILINGACTION_FIELDS, TQ_XFILINGACTION_KEYS)

TQ_TABLE(XFILINGACTION, XFIA, XFILINGACTION_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXFILINGACTION>)
