#pragma once
// DOCFILES: in-memory list of the document files found in a folder, filled with
// the folder tree of the other-files browser: display name, suffix, size, date,
// time and file name.
#include "dictionary/table_frame.h"

#define TQ_DOCFILES_FIELDS(F)                               \
  F(DISPLAYNAME, rt::Text<200>)  /* the file's name */      \
  F(SUFFIX, rt::Text<100>)       /* upper-case extension */ \
  F(DOCSIZE, int32_t)            /* size in kilobytes */    \
  F(DOCDATE, int32_t)            /* last-modified date */   \
  F(DOCTIME, int32_t)            /* last-modified time */   \
  F(DOCNAME, rt::Text<200>)      /* full path */

#define TQ_DOCFILES_KEYS(K)                                  \
  K(BYFILENAME, rt::KEY_DUP | rt::KEY_NOCASE, "DISPLAYNAME") \
  K(BYTYPE, rt::KEY_DUP | rt::KEY_NOCASE, "SUFFIX")          \
  K(BYSIZE, rt::KEY_DUP | rt::KEY_NOCASE, "DOCSIZE")         \
  K(BYDATETIME, rt::KEY_DUP | rt::KEY_NOCASE, "DOCDATE DOCTIME")

TQ_RECORD(DOCFILES_RECORD, TQ_DOCFILES_FIELDS, TQ_DOCFILES_KEYS)

TQ_TABLE(DOCFILES, DF, DOCFILES_RECORD, .kind = rt::StorageKind::Memory, .fileName = "DOCFILES")
