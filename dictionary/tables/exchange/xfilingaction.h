/*
 * Lists 23 columns of a filing-action reminder, builds XFILINGACTION_RECORD with no keys, and
 * declares a Csv table under the XFIA prefix, named through nameIn<tq::XXFILINGACTION>. Every
 * column, DATE and TIME included, is rt::Text, so there are no numeric columns to convert.
 */
#pragma once
// XFILINGACTION: layout of a filing-action reminder (FILINGACTION).
#include "dictionary/table_frame.h"

// The three UNIQUEREF columns are rt::Text<250>, the same width as PERSONUNIQUEREF and UNIQUEREF
// in the person, director and member layouts. Among the FORM288C_ columns, the old forename and
// surname are the widest at rt::Text<260>.
#define TQ_XFILINGACTION_FIELDS(TQ_F)                  \
  TQ_F(COMPANYREGNO, rt::Text<20>)                     \
  TQ_F(COMPANYNAME, rt::Text<50>)                      \
  TQ_F(PERSONUNIQUEREF, rt::Text<250>)                 \
  TQ_F(PERSONFILEDAS, rt::Text<250>)                   \
  TQ_F(DIRECTORUNIQUEREF, rt::Text<250>)               \
  TQ_F(MEMBERUNIQUEREF, rt::Text<250>)                 \
  TQ_F(FORMNO, rt::Text<20>)                           \
  TQ_F(DATE, rt::Text<20>)                             \
  TQ_F(TIME, rt::Text<20>)                             \
  TQ_F(NOTES, rt::Text<5000>)                          \
  TQ_F(FORM225_OLDACREFDATE, rt::Text<20>)             \
  TQ_F(FORM288C_NAMECHANGE, rt::Text<20>)              \
  TQ_F(FORM288C_NAMECHANGE_OLDTITLE, rt::Text<20>)     \
  TQ_F(FORM288C_NAMECHANGE_OLDFORENAME, rt::Text<260>) \
  TQ_F(FORM288C_NAMECHANGE_OLDSURNAME, rt::Text<260>)  \
  TQ_F(FORM288C_NAMECHANGE_OLDHONOURS, rt::Text<50>)   \
  TQ_F(FORM288C_ADDRESSCHANGE, rt::Text<20>)           \
  TQ_F(FORM288C_OTHERCHANGETYPE, rt::Text<20>)         \
  TQ_F(FORM288C_OTHERCHANGE_OLDDOB, rt::Text<20>)      \
  TQ_F(FORM288C_OTHERCHANGE_OTHERTEXT, rt::Text<100>)  \
  TQ_F(FORM288C_DATECHANGE, rt::Text<20>)              \
  TQ_F(LINKID_STRING, rt::Text<100>)                   \
  TQ_F(CREATEDBYCONVERT, rt::Text<20>)

// Expands to nothing, so the record has no key.
#define TQ_XFILINGACTION_KEYS(TQ_K)

TQ_RECORD(XFILINGACTION_RECORD, TQ_XFILINGACTION_FIELDS, TQ_XFILINGACTION_KEYS)

TQ_TABLE(XFILINGACTION, XFIA, XFILINGACTION_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXFILINGACTION>)
