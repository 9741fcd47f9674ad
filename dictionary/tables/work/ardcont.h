#pragma once
// ARDCONT: annual return work file: continuation rows holding two officers each
// (title, honours, date of birth as day, month and year, names, previous names,
// address, nationality, occupation and other directorships of the first and the
// second officer).
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"
#include "dictionary/tables/prefix_table.h"

#define TQ_ARDCONT_FIELDS(F)     \
  F(TITLE1, rt::Text<50>)        \
  F(HONOURS1, rt::Text<20>)      \
  F(DOB_DAY1, rt::Text<2>)       \
  F(DOB_MONTH1, rt::Text<2>)     \
  F(DOB_YEAR1, rt::Text<4>)      \
  F(FORENAME1, rt::Text<50>)     \
  F(SURNAME1, rt::Text<160>)     \
  F(PREVFORENAME1, rt::Text<50>) \
  F(PREVSURNAME1, rt::Text<160>) \
  F(ADD1_1, rt::Text<50>)        \
  F(ADD2_1, rt::Text<50>)        \
  F(ADD3_1, rt::Text<50>)        \
  F(ADD4_1, rt::Text<50>)        \
  F(ADD5_1, rt::Text<50>)        \
  F(ADDCOUNTRY_1, rt::Text<50>)  \
  F(NATIONALITY1, rt::Text<35>)  \
  F(OCCUPATION1, rt::Text<100>)  \
  F(OTHER1_1, rt::Text<100>)     \
  F(OTHER2_1, rt::Text<100>)     \
  F(TITLE2, rt::Text<50>)        \
  F(HONOURS2, rt::Text<20>)      \
  F(DOB_DAY2, rt::Text<2>)       \
  F(DOB_MONTH2, rt::Text<2>)     \
  F(DOB_YEAR2, rt::Text<4>)      \
  F(FORENAME2, rt::Text<50>)     \
  F(SURNAME2, rt::Text<160>)     \
  F(PREVFORENAME2, rt::Text<50>) \
  F(PREVSURNAME2, rt::Text<160>) \
  F(ADD1_2, rt::Text<50>)        \
  F(ADD2_2, rt::Text<50>)        \
  F(ADD3_2, rt::Text<50>)        \
  F(ADD4_2, rt::Text<50>)        \
  F(ADD5_2, rt::Text<50>)        \
  F(ADDCOUNTRY_2, rt::Text<50>)  \
  F(NATIONALITY2, rt::Text<50>)  \
  F(OCCUPATION2, rt::Text<100>)  \
  F(OTHER1_2, rt::Text<100>)     \
  F(OTHER2_2, rt::Text<100>)

#define TQ_ARDCONT_KEYS(K) \
  K(NAMEKEY, rt::KEY_DUP, "SURNAME1 FORENAME1")

TQ_RECORD(ARDCONT_RECORD, TQ_ARDCONT_FIELDS, TQ_ARDCONT_KEYS)

TQ_TABLE_SAME_PREFIX(ARDCONT, ARDCONT_RECORD, .kind = rt::StorageKind::Indexed,
                     .fileNameOf = &tq::tables::nameIn<FIL::ARDCONT>)
