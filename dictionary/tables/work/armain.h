#pragma once
// ARMAIN: annual return work file: the company part (registration number, name,
// registered office, SIC codes, dates of this and the next return, addresses of
// the registers of members and of debenture holders, the company-type boxes, the
// members boxes and the further items of the return).
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_ARMAIN_FIELDS(F)                    \
  F(REGNO, rt::Text<20>)                       \
  F(NAME, rt::Text<160>)                       \
  F(ADD1, rt::Text<50>)                        \
  F(ADD2, rt::Text<50>)                        \
  F(ADD3, rt::Text<50>)                        \
  F(ADD4, rt::Text<50>)                        \
  F(ADD5, rt::Text<50>)                        \
  F(SICODE, rt::Text<10>)                      \
  F(SICODE2, rt::Text<10>)                     \
  F(SICODE3, rt::Text<10>)                     \
  F(SICODE4, rt::Text<10>)                     \
  F(DATETHISRETURN, int32_t)                   \
  F(DATENEXTRETURN, int32_t)                   \
  F(REGMEMADD1, rt::Text<50>)                  \
  F(REGMEMADD2, rt::Text<50>)                  \
  F(REGMEMADD3, rt::Text<50>)                  \
  F(REGMEMADD4, rt::Text<50>)                  \
  F(REGMEMADD5, rt::Text<50>)                  \
  F(REGDEBADD1, rt::Text<50>)                  \
  F(REGDEBADD2, rt::Text<50>)                  \
  F(REGDEBADD3, rt::Text<50>)                  \
  F(REGDEBADD4, rt::Text<50>)                  \
  F(REGDEBADD5, rt::Text<50>)                  \
  F(COMPANYTYPEBOX1, rt::Text<1>)              \
  F(COMPANYTYPEBOX2, rt::Text<1>)              \
  F(COMPANYTYPEBOX3, rt::Text<1>)              \
  F(COMPANYTYPEBOX4, rt::Text<1>)              \
  F(COMPANYTYPEBOX5, rt::Text<1>)              \
  F(COMPANYTYPEBOX6, rt::Text<1>)              \
  F(COMPANYTYPEBOX7, rt::Text<1>)              \
  F(COMPANYTYPEBOX8, rt::Text<1>)              \
  F(MEMBERSBOX_NOCHANGES, rt::Text<1>)         \
  F(MEMBERSBOX_CHANGESONPAPER, rt::Text<1>)    \
  F(MEMBERSBOX_CHANGESNOTONPAPER, rt::Text<1>) \
  F(MEMBERSBOX_LISTONPAPER, rt::Text<1>)       \
  F(MEMBERSBOX_LISTNOTONPAPER, rt::Text<1>)    \
  F(AGMRESOLUTION, rt::Text<1>)                \
  F(ACCOUNTSRESOLUTION, rt::Text<1>)

#define TQ_ARMAIN_KEYS(K)

TQ_RECORD(ARMAIN_RECORD, TQ_ARMAIN_FIELDS, TQ_ARMAIN_KEYS)

TQ_TABLE(ARMAIN, ARM, ARMAIN_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::ARMAIN>)
