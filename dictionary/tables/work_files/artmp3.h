#pragma once
// ARTMP3: annual return work file: the members already listed, by member number.
#include "dictionary/table_frame.h"

#define TQ_ARTMP3_FIELDS(TQ_F) \
  TQ_F(MEMBERID, rt::Text<20>)

#define TQ_ARTMP3_KEYS(TQ_K) \
  TQ_K(MEMBERIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "MEMBERID")

TQ_RECORD(ARTMP3_RECORD, TQ_ARTMP3_FIELDS, TQ_ARTMP3_KEYS)

TQ_TABLE(ARTMP3, ART3, ARTMP3_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::ARTMP3>)
