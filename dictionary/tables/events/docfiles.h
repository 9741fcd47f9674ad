#pragma once
// DOCFILES: in-memory list of the document files found in a folder, filled with
// the folder tree of the other-files browser: display name, suffix, size, date,
// time and file name.
#include "dictionary/table_frame.h"

#define TQ_DOCFILES_FIELDS(TQ_F)                               \
  TQ_F(DISPLAYNAME, rt::Text<200>)  /* the file's name */      \
  TQ_F(SUFFIX, rt::Text<100>)       /* upper-case extension */ \
  TQ_F(DOCSIZE, int32_t)            /* size in kilobytes */    \
  TQ_F(DOCDATE, int32_t)            /* last-modified date */   \
  TQ_F(DOCTIME, int32_t)            /* last-modified time */   \
  TQ_F(DOCNAME, rt::Text<200>)      /* full path */

#define TQ_DOCFILES_KEYS(TQ_K)                                  \
  TQ_K(BYFILENAME, rt::KEY_DUP | rt::KEY_NOCASE, "DISPLAYNAME") \
  TQ_K(BYTYPE, rt::KEY_DUP | rt::KEY_NOCASE, "SUFFIX")          \
  TQ_K(BYSIZE, rt::KEY_DUP | rt::KEY_NOCASE, "DOCSIZE")         \
  TQ_K(BYDATETIME, rt::KEY_DUP | rt::KEY_NOCASE, "DOCDATE DOCTIME")

TQ_RECORD(DOCFILES_RECORD, TQ_DOCFILES_FIELDS, TQ_DOCFILES_KEYS)

TQ_TABLE(DOCFILES, DF, DOCFILES_RECORD, .kind = rt::StorageKind::Memory, .fileName = "DOCFILES")
