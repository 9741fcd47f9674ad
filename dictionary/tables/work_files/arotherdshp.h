/*
 * Lays out the annual return's other-directorship rows and registers them as the indexed table
 * AROTHERDSHP, prefix ARO, with its file name from FIL::AROTHER.
 */
#pragma once
// AROTHERDSHP: annual return work file: the other directorships of the directors.
#include "dictionary/table_frame.h"

#define TQ_AROTHERDSHP_FIELDS(TQ_F)         \
  TQ_F(OTHERDIRSHPNAME, rt::Text<160>)      \
  TQ_F(DIRECTORSURNAME, rt::Text<160>)      \
  TQ_F(DIRECTORCOMBINEDNAME, rt::Text<160>) \
  TQ_F(DIRECTORFORENAME, rt::Text<100>)

// KEY_DUP with KEY_NOCASE, ordered by director surname, forename and directorship name; the
// combined name is left out.
#define TQ_AROTHERDSHP_KEYS(TQ_K) \
  TQ_K(NAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORSURNAME DIRECTORFORENAME OTHERDIRSHPNAME")

TQ_RECORD(AROTHERDSHP_RECORD, TQ_AROTHERDSHP_FIELDS, TQ_AROTHERDSHP_KEYS)

TQ_TABLE(AROTHERDSHP, ARO, AROTHERDSHP_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::AROTHER>)
