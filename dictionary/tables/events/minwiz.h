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

#define TQ_MINWIZ_FIELDS(TQ_F)                                                                       \
  TQ_F(NAME, rt::Text<50>)                                                                           \
  TQ_F(DATE1, rt::Text<30>)                                                                          \
  TQ_F(DATE2, rt::Text<30>)                                                                          \
  TQ_F(DATE3, rt::Text<30>)                                                                          \
  TQ_F(DATE4, rt::Text<30>)                                                                          \
  TQ_F(DATE5, rt::Text<30>)                                                                          \
  TQ_F(DATE6, rt::Text<30>)                                                                          \
  TQ_F(DATE7, rt::Text<30>)                                                                          \
  TQ_F(DATE8, rt::Text<30>)                                                                          \
  TQ_F(DATE9, rt::Text<30>)                                                                          \
  TQ_F(DATE10, rt::Text<30>)                                                                         \
  TQ_F(DRED1, int16_t)                                                                               \
  TQ_F(DRED2, int16_t)                                                                               \
  TQ_F(DRED3, int16_t)                                                                               \
  TQ_F(DRED4, int16_t)                                                                               \
  TQ_F(DRED5, int16_t)                                                                               \
  TQ_F(DRED6, int16_t)                                                                               \
  TQ_F(DRED7, int16_t)                                                                               \
  TQ_F(DRED8, int16_t)                                                                               \
  TQ_F(DRED9, int16_t)                                                                               \
  TQ_F(DRED10, int16_t)                                                                              \
  TQ_F(DCOMAB1, rt::Text<20>)                                                                        \
  TQ_F(DCOMAB2, rt::Text<20>)                                                                        \
  TQ_F(DCOMAB3, rt::Text<20>)                                                                        \
  TQ_F(DCOMAB4, rt::Text<20>)                                                                        \
  TQ_F(DCOMAB5, rt::Text<20>)                                                                        \
  TQ_F(DCOMAB6, rt::Text<20>)                                                                        \
  TQ_F(DCOMAB7, rt::Text<20>)                                                                        \
  TQ_F(DCOMAB8, rt::Text<20>)                                                                        \
  TQ_F(DCOMAB9, rt::Text<20>)                                                                        \
  TQ_F(DCOMAB10, rt::Text<20>)                                                                       \
  TQ_F(ACTION1, int16_t)                  /* last accounts date: overdue when more than this many days have passed since it */ \
  TQ_F(ACTION2, int16_t)                  /* accounts filing date: due when fewer than this many days remain before it */ \
  TQ_F(ACTION3, int16_t)                  /* last annual return date: overdue when more than this many days have passed since it */ \
  TQ_F(ACTION4, int16_t)                  /* next annual return date: due when fewer than this many days remain before it */ \
  TQ_F(PRESENT, rt::Memo<5000>)                                                                      \
  TQ_F(RESIGNATIONS, rt::Memo<5000>)                                                                 \
  TQ_F(APPOINTMENTS_D, rt::Memo<5000>)                                                               \
  TQ_F(APPOINTMENTS_AGM, rt::Memo<5000>)                                                             \
  TQ_F(ALLOTMENTS, rt::Memo<5000>)                                                                   \
  TQ_F(TRANSFERS, rt::Memo<5000>)                                                                    \
  TQ_F(DIVIDENDS_D, rt::Memo<5000>)                                                                  \
  TQ_F(DIVIDENDS_AGM, rt::Memo<5000>)                                                                \
  TQ_F(PROPOSEDDIV, rt::Memo<5000>)                                                                  \
  TQ_F(APPROVEACC_D_1, rt::Memo<5000>)                                                               \
  TQ_F(APPROVEACC_D_2, rt::Memo<5000>)                                                               \
  TQ_F(APPROVEACC_D_3, rt::Memo<5000>)                                                               \
  TQ_F(APPROVEACC_AGM_1, rt::Memo<5000>)                                                             \
  TQ_F(APPROVEACC_AGM_2, rt::Memo<5000>)                                                             \
  TQ_F(ANYOTHERBUS_D_1, rt::Memo<5000>)                                                              \
  TQ_F(ANYOTHERBUS_AGM, rt::Memo<5000>)                                                              \
  TQ_F(PROXIES_1, rt::Memo<5000>)                                                                    \
  TQ_F(PROXIES_2, rt::Memo<5000>)                                                                    \
  TQ_F(PROPOSEDDIVI, rt::Memo<5000>)                                                                 \
  TQ_F(AUDITORS_1, rt::Memo<5000>)                                                                   \
  TQ_F(AUDITORS_2, rt::Memo<5000>)

#define TQ_MINWIZ_KEYS(TQ_K) \
  TQ_K(NAMEKEY, rt::KEY_DUP, "NAME")

TQ_RECORD(MINWIZ_RECORD, TQ_MINWIZ_FIELDS, TQ_MINWIZ_KEYS)

TQ_TABLE_SAME_PREFIX(MINWIZ, MINWIZ_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "MINWIZ")
