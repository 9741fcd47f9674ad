/*
 * Defines the company part of the annual return as ARMAIN_RECORD and registers it as the indexed
 * table ARMAIN, prefix ARM, with its file name taken through nameIn from FIL::ARMAIN.
 * TQ_ARMAIN_FIELDS calls its parameter TQ_F once per entry, in order. TQ_ARMAIN_KEYS is empty, and
 * TQ_RECORD combines the two lists under the record name that TQ_TABLE and the registry entry use.
 */
#pragma once
// ARMAIN: annual return work file: the company part (registration number, name,
// registered office, SIC codes, dates of this and the next return, addresses of
// the registers of members and of debenture holders, the company-type boxes, the
// members boxes and the further items of the return).
#include "dictionary/table_frame.h"

// The registered office and the two register addresses each take five Text<50> lines, and the SIC
// codes four Text<10> entries. The two return dates are int32_t. Every company-type box, members
// box and resolution entry is a Text<1>, so each holds one character.
#define TQ_ARMAIN_FIELDS(TQ_F)                    \
  TQ_F(REGNO, rt::Text<20>)                       \
  TQ_F(NAME, rt::Text<160>)                       \
  TQ_F(ADD1, rt::Text<50>)                        \
  TQ_F(ADD2, rt::Text<50>)                        \
  TQ_F(ADD3, rt::Text<50>)                        \
  TQ_F(ADD4, rt::Text<50>)                        \
  TQ_F(ADD5, rt::Text<50>)                        \
  TQ_F(SICODE, rt::Text<10>)                      \
  TQ_F(SICODE2, rt::Text<10>)                     \
  TQ_F(SICODE3, rt::Text<10>)                     \
  TQ_F(SICODE4, rt::Text<10>)                     \
  TQ_F(DATETHISRETURN, int32_t)                   \
  TQ_F(DATENEXTRETURN, int32_t)                   \
  TQ_F(REGMEMADD1, rt::Text<50>)                  \
  TQ_F(REGMEMADD2, rt::Text<50>)                  \
  TQ_F(REGMEMADD3, rt::Text<50>)                  \
  TQ_F(REGMEMADD4, rt::Text<50>)                  \
  TQ_F(REGMEMADD5, rt::Text<50>)                  \
  TQ_F(REGDEBADD1, rt::Text<50>)                  \
  TQ_F(REGDEBADD2, rt::Text<50>)                  \
  TQ_F(REGDEBADD3, rt::Text<50>)                  \
  TQ_F(REGDEBADD4, rt::Text<50>)                  \
  TQ_F(REGDEBADD5, rt::Text<50>)                  \
  TQ_F(COMPANYTYPEBOX1, rt::Text<1>)              \
  TQ_F(COMPANYTYPEBOX2, rt::Text<1>)              \
  TQ_F(COMPANYTYPEBOX3, rt::Text<1>)              \
  TQ_F(COMPANYTYPEBOX4, rt::Text<1>)              \
  TQ_F(COMPANYTYPEBOX5, rt::Text<1>)              \
  TQ_F(COMPANYTYPEBOX6, rt::Text<1>)              \
  TQ_F(COMPANYTYPEBOX7, rt::Text<1>)              \
  TQ_F(COMPANYTYPEBOX8, rt::Text<1>)              \
  TQ_F(MEMBERSBOX_NOCHANGES, rt::Text<1>)         \
  TQ_F(MEMBERSBOX_CHANGESONPAPER, rt::Text<1>)    \
  TQ_F(MEMBERSBOX_CHANGESNOTONPAPER, rt::Text<1>) \
  TQ_F(MEMBERSBOX_LISTONPAPER, rt::Text<1>)       \
  TQ_F(MEMBERSBOX_LISTNOTONPAPER, rt::Text<1>)    \
  TQ_F(AGMRESOLUTION, rt::Text<1>)                \
  TQ_F(ACCOUNTSRESOLUTION, rt::Text<1>)

// This list expands to nothing, so ARMAIN declares no key, unlike ARDIRECTORS, ARSEC or ARSHARES.
#define TQ_ARMAIN_KEYS(TQ_K)

// ARMAIN_RECORD is the name TQ_TABLE below and the registry's TQ_ENTRY both refer to; renaming it
// here means changing both.
TQ_RECORD(ARMAIN_RECORD, TQ_ARMAIN_FIELDS, TQ_ARMAIN_KEYS)

TQ_TABLE(ARMAIN, ARM, ARMAIN_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::ARMAIN>)
