#pragma once
// ARDCONT: annual return work file: continuation rows holding two officers each
// (title, honours, date of birth as day, month and year, names, previous names,
// address, nationality, occupation and other directorships of the first and the
// second officer).
#include "dictionary/table_frame.h"

#define TQ_ARDCONT_FIELDS(TQ_F)     \
  TQ_F(TITLE1, rt::Text<50>)        \
  TQ_F(HONOURS1, rt::Text<20>)      \
  TQ_F(DOB_DAY1, rt::Text<2>)       \
  TQ_F(DOB_MONTH1, rt::Text<2>)     \
  TQ_F(DOB_YEAR1, rt::Text<4>)      \
  TQ_F(FORENAME1, rt::Text<50>)     \
  TQ_F(SURNAME1, rt::Text<160>)     \
  TQ_F(PREVFORENAME1, rt::Text<50>) \
  TQ_F(PREVSURNAME1, rt::Text<160>) \
  TQ_F(ADD1_1, rt::Text<50>)        \
  TQ_F(ADD2_1, rt::Text<50>)        \
  TQ_F(ADD3_1, rt::Text<50>)        \
  TQ_F(ADD4_1, rt::Text<50>)        \
  TQ_F(ADD5_1, rt::Text<50>)        \
  TQ_F(ADDCOUNTRY_1, rt::Text<50>)  \
  TQ_F(NATIONALITY1, rt::Text<35>)  \
  TQ_F(OCCUPATION1, rt::Text<100>)  \
  TQ_F(OTHER1_1, rt::Text<100>)     \
  TQ_F(OTHER2_1, rt::Text<100>)     \
  TQ_F(TITLE2, rt::Text<50>)        \
  TQ_F(HONOURS2, rt::Text<20>)      \
  TQ_F(DOB_DAY2, rt::Text<2>)       \
  TQ_F(DOB_MONTH2, rt::Text<2>)     \
  TQ_F(DOB_YEAR2, rt::Text<4>)      \
  TQ_F(FORENAME2, rt::Text<50>)     \
  TQ_F(SURNAME2, rt::Text<160>)     \
  TQ_F(PREVFORENAME2, rt::Text<50>) \
  TQ_F(PREVSURNAME2, rt::Text<160>) \
  TQ_F(ADD1_2, rt::Text<50>)        \
  TQ_F(ADD2_2, rt::Text<50>)        \
  TQ_F(ADD3_2, rt::Text<50>)        \
  TQ_F(ADD4_2, rt::Text<50>)        \
  TQ_F(ADD5_2, rt::Text<50>)        \
  TQ_F(ADDCOUNTRY_2, rt::Text<50>)  \
  TQ_F(NATIONALITY2, rt::Text<50>)  \
  TQ_F(OCCUPATION2, rt::Text<100>)  \
  TQ_F(OTHER1_2, rt::Text<100>)     \
  TQ_F(OTHER2_2, rt::Text<100>)

#define TQ_ARDCONT_KEYS(TQ_K) \
  TQ_K(NAMEKEY, rt::KEY_DUP, "SURNAME1 FORENAME1")

TQ_RECORD(ARDCONT_RECORD, TQ_ARDCONT_FIELDS, TQ_ARDCONT_KEYS)

TQ_TABLE_SAME_PREFIX(ARDCONT, ARDCONT_RECORD, .kind = rt::StorageKind::Indexed,
                     .fileNameOf = &tq::tables::nameIn<FIL::ARDCONT>)
