/*
 * Lays out the annual return's other-directorship rows and registers them as the indexed table
 * AROTHERDSHP, prefix ARO, with its file name from FIL::AROTHER.
 */
#pragma once
// AROTHERDSHP: annual return work file: the other directorships of the directors.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_AROTHERDSHP_FIELDS(F)         \
  F(OTHERDIRSHPNAME, rt::Text<160>)      \
  F(DIRECTORSURNAME, rt::Text<160>)      \
  F(DIRECTORCOMBINEDNAME, rt::Text<160>) \
  F(DIRECTORFORENAME, rt::Text<100>)

// Three fields in key order: director surname, then forename, then directorship name.
// DIRECTORCOMBINEDNAME is not part of the key.
#define TQ_AROTHERDSHP_KEYS(K) \
  K(NAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORSURNAME DIRECTORFORENAME OTHERDIRSHPNAME")

TQ_RECORD(AROTHERDSHP_RECORD, TQ_AROTHERDSHP_FIELDS, TQ_AROTHERDSHP_KEYS)

TQ_TABLE(AROTHERDSHP, ARO, AROTHERDSHP_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::AROTHER>)
