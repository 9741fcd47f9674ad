#pragma once
// MINWIZ: the single settings record of the meeting wizards and the date criteria
// (read at start-up into globals,): MINWIZ:DATE1 to MINWIZ:DATE10 the captions of
// the ten user dates of COMPANY, MINWIZ:DRED1 to MINWIZ:DRED10 their overdue
// thresholds in days, MINWIZ:DCOMAB1 to MINWIZ:DCOMAB10 their texts,
// MINWIZ:ACTION1 to MINWIZ:ACTION4 the thresholds of the four system filing dates
// (days after the last accounts date, days before the accounts filing date, days
// after the last annual return date, days before the next annual return date), and
// the 21 memos the standard paragraph texts of the directors' meeting (names with
// D) and general meeting (names with AGM) wizards.
#include "dictionary/table_frame.h"
#include "dictionary/tables/prefix_table.h"

#define TQ_MINWIZ_FIELDS(F)                                                                          \
  F(NAME, rt::Text<50>)                                                                              \
  F(DATE1, rt::Text<30>)                                                                             \
  F(DATE2, rt::Text<30>)                                                                             \
  F(DATE3, rt::Text<30>)                                                                             \
  F(DATE4, rt::Text<30>)                                                                             \
  F(DATE5, rt::Text<30>)                                                                             \
  F(DATE6, rt::Text<30>)                                                                             \
  F(DATE7, rt::Text<30>)                                                                             \
  F(DATE8, rt::Text<30>)                                                                             \
  F(DATE9, rt::Text<30>)                                                                             \
  F(DATE10, rt::Text<30>)                                                                            \
  F(DRED1, int16_t)                                                                                  \
  F(DRED2, int16_t)                                                                                  \
  F(DRED3, int16_t)                                                                                  \
  F(DRED4, int16_t)                                                                                  \
  F(DRED5, int16_t)                                                                                  \
  F(DRED6, int16_t)                                                                                  \
  F(DRED7, int16_t)                                                                                  \
  F(DRED8, int16_t)                                                                                  \
  F(DRED9, int16_t)                                                                                  \
  F(DRED10, int16_t)                                                                                 \
  F(DCOMAB1, rt::Text<20>)                                                                           \
  F(DCOMAB2, rt::Text<20>)                                                                           \
  F(DCOMAB3, rt::Text<20>)                                                                           \
  F(DCOMAB4, rt::Text<20>)                                                                           \
  F(DCOMAB5, rt::Text<20>)                                                                           \
  F(DCOMAB6, rt::Text<20>)                                                                           \
  F(DCOMAB7, rt::Text<20>)                                                                           \
  F(DCOMAB8, rt::Text<20>)                                                                           \
  F(DCOMAB9, rt::Text<20>)                                                                           \
  F(DCOMAB10, rt::Text<20>)                                                                          \
  F(ACTION1, int16_t)                  /* last accounts date: overdue when more than this many days have passed since it */ \
  F(ACTION2, int16_t)                  /* accounts filing date: due when fewer than this many days remain before it */ \
  F(ACTION3, int16_t)                  /* last annual return date: overdue when more than this many days have passed since it */ \
  F(ACTION4, int16_t)                  /* next annual return date: due when fewer than this many days remain before it */ \
  F(PRESENT, rt::Memo<5000>)                                                                         \
  F(RESIGNATIONS, rt::Memo<5000>)                                                                    \
  F(APPOINTMENTS_D, rt::Memo<5000>)                                                                  \
  F(APPOINTMENTS_AGM, rt::Memo<5000>)                                                                \
  F(ALLOTMENTS, rt::Memo<5000>)                                                                      \
  F(TRANSFERS, rt::Memo<5000>)                                                                       \
  F(DIVIDENDS_D, rt::Memo<5000>)                                                                     \
  F(DIVIDENDS_AGM, rt::Memo<5000>)                                                                   \
  F(PROPOSEDDIV, rt::Memo<5000>)                                                                     \
  F(APPROVEACC_D_1, rt::Memo<5000>)                                                                  \
  F(APPROVEACC_D_2, rt::Memo<5000>)                                                                  \
  F(APPROVEACC_D_3, rt::Memo<5000>)                                                                  \
  F(APPROVEACC_AGM_1, rt::Memo<5000>)                                                                \
  F(APPROVEACC_AGM_2, rt::Memo<5000>)                                                                \
  F(ANYOTHERBUS_D_1, rt::Memo<5000>)                                                                 \
  F(ANYOTHERBUS_AGM, rt::Memo<5000>)                                                                 \
  F(PROXIES_1, rt::Memo<5000>)                                                                       \
  F(PROXIES_2, rt::Memo<5000>)                                                                       \
  F(PROPOSEDDIVI, rt::Memo<5000>)                                                                    \
  F(AUDITORS_1, rt::Memo<5000>)                                                                      \
  F(AUDITORS_2, rt::Memo<5000>)

#define TQ_MINWIZ_KEYS(K) \
  K(NAMEKEY, rt::KEY_DUP, "NAME")

TQ_RECORD(MINWIZ_RECORD, TQ_MINWIZ_FIELDS, TQ_MINWIZ_KEYS)

TQ_TABLE_SAME_PREFIX(MINWIZ, MINWIZ_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "MINWIZ")
