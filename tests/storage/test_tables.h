#pragma once
// Small declarations that show one storage rule each (defined in test_tables.cpp).
#include "dictionary/table_frame.h"

// Keys of every kind over a few fields.
#define TQ_WORK_FIELDS(TQ_F)         \
  TQ_F(ID, int32_t)                  \
  TQ_F(CODE, rt::Text<10>)           \
  TQ_F(DATE, int32_t)                \
  TQ_F(AMOUNT, rt::Dec<7, 2>)        \
  TQ_F(HITS, std::array<int16_t, 3>) \
  TQ_F(NOTE, rt::Memo<20>)
#define TQ_WORK_KEYS(TQ_K)                                      \
  TQ_K(IDKEY, rt::KEY_PRIMARY, "ID")                            \
  TQ_K(DATEKEY, rt::KEY_DUP, "-DATE")                           \
  TQ_K(CODEDATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "CODE -DATE") \
  TQ_K(AMOUNTKEY, rt::KEY_DUP, "AMOUNT")
TQ_RECORD(WORK_RECORD, TQ_WORK_FIELDS, TQ_WORK_KEYS)
TQ_TABLE(WORK, WRK, WORK_RECORD, .fileName = "work")
TQ_ALIAS(ALIAS_WORK, AWRK, WORK, WORK_RECORD)

// Unique text keys, one case-insensitive and one case-sensitive.
#define TQ_UNIQ_FIELDS(TQ_F) TQ_F(CI, rt::Text<10>) TQ_F(CS, rt::Text<10>)
#define TQ_UNIQ_KEYS(TQ_K) TQ_K(CIKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "CI") TQ_K(CSKEY, rt::KEY_UNIQUE, "CS")
TQ_RECORD(UNIQ_RECORD, TQ_UNIQ_FIELDS, TQ_UNIQ_KEYS)
TQ_TABLE(UNIQ, UNQ, UNIQ_RECORD, .fileName = "uniq.tps")

// The same file as WORK declared with one more key, and with another layout.
#define TQ_WORK2_KEYS(TQ_K) TQ_WORK_KEYS(TQ_K) TQ_K(CODEKEY, rt::KEY_UNIQUE, "CODE")
TQ_RECORD(WORK2_RECORD, TQ_WORK_FIELDS, TQ_WORK2_KEYS)
TQ_TABLE(WORK2, WRK2, WORK2_RECORD, .fileName = "WORK.tps")
#define TQ_WORK3_FIELDS(TQ_F) TQ_WORK_FIELDS(TQ_F) TQ_F(EXTRA, uint8_t)
TQ_RECORD(WORK3_RECORD, TQ_WORK3_FIELDS, TQ_WORK_KEYS)
TQ_TABLE(WORK3, WRK3, WORK3_RECORD, .fileName = "WORK.TPS")

// Protected by the owner password but stored in the clear.
#define TQ_PLAIN_FIELDS(TQ_F) TQ_F(ID, int32_t)
#define TQ_PLAIN_KEYS(TQ_K)
TQ_RECORD(PLAIN_RECORD, TQ_PLAIN_FIELDS, TQ_PLAIN_KEYS)
TQ_TABLE(PLAIN, PLN, PLAIN_RECORD, .fileName = "plain.tps", .password = rt::PasswordKind::Data)

// Comma-separated with the vertical-bar quote, a text file, an in-memory table.
#define TQ_BAR_FIELDS(TQ_F) TQ_F(NAME, rt::Text<30>) TQ_F(N, int32_t) TQ_F(V, rt::Dec<9, 3>) TQ_F(S, rt::CString<12>)
#define TQ_NO_KEYS(TQ_K)
TQ_RECORD(BAR_RECORD, TQ_BAR_FIELDS, TQ_NO_KEYS)
TQ_TABLE(BARCSV, BAR, BAR_RECORD, .kind = rt::StorageKind::Csv, .fileName = "bar.csv", .quote = '|')
#define TQ_LINE_FIELDS(TQ_F) TQ_F(LINE, rt::Text<20>)
TQ_RECORD(LINE_RECORD, TQ_LINE_FIELDS, TQ_NO_KEYS)
TQ_TABLE(LINES, LIN, LINE_RECORD, .kind = rt::StorageKind::Text, .fileName = "lines.txt")
#define TQ_MEMT_FIELDS(TQ_F) TQ_F(NAME, rt::Text<20>) TQ_F(ORDER, int32_t)
#define TQ_MEMT_KEYS(TQ_K) TQ_K(BYNAME, rt::KEY_DUP | rt::KEY_NOCASE, "NAME")
TQ_RECORD(MEMT_RECORD, TQ_MEMT_FIELDS, TQ_MEMT_KEYS)
TQ_TABLE(MEMT, MTB, MEMT_RECORD, .kind = rt::StorageKind::Memory, .fileName = "Mem.tps")
TQ_ALIAS(ALIAS_MEMT, A_MTB, MEMT, MEMT_RECORD)
