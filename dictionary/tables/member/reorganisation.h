#pragma once
// REORGANISATION: in-memory work table of a share reorganisation: per member
// (name, folio and REO:MEMBERCOMAPNYID) the old shares, the shares reorganised,
// the remainder and the new shares of two classes.
#include "dictionary/table_frame.h"

#define TQ_REORGANISATION_FIELDS(TQ_F) \
  TQ_F(MEMBERNAME, rt::Text<160>)      \
  TQ_F(MEMBERFOLIO, rt::Text<20>)      \
  TQ_F(NOOLDSHARES, int32_t)           \
  TQ_F(NOSHARESREORGANISED, int32_t)   \
  TQ_F(NOREMAINDER, int32_t)           \
  TQ_F(NONEWSHARES_1, int32_t)         \
  TQ_F(NONEWSHARES_2, int32_t)         \
  TQ_F(MEMBERCOMAPNYID, rt::Text<20>)

#define TQ_REORGANISATION_KEYS(TQ_K)                                            \
  TQ_K(NAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERNAME MEMBERFOLIO")         \
  TQ_K(FOLIOKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERFOLIO")                   \
  TQ_K(OLDSHERESKEY, rt::KEY_DUP | rt::KEY_NOCASE, "NOOLDSHARES MEMBERNAME")    \
  TQ_K(NEWSHARES1KEY, rt::KEY_DUP | rt::KEY_NOCASE, "NONEWSHARES_1 MEMBERNAME") \
  TQ_K(NEWSHARES2KEY, rt::KEY_DUP | rt::KEY_NOCASE, "NONEWSHARES_2 MEMBERNAME")

TQ_RECORD(REORGANISATION_RECORD, TQ_REORGANISATION_FIELDS, TQ_REORGANISATION_KEYS)

TQ_TABLE(REORGANISATION, REO, REORGANISATION_RECORD, .kind = rt::StorageKind::Memory, .fileName = "REORGANI")
