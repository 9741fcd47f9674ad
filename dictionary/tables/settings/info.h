#pragma once
// INFO: service messages from the maker, downloaded into the temporary folder:
// message identifier, force-to-top flag, date and time, cease date and time, a
// distributor code that restricts the message to one edition, build, title, web
// link and narrative memo; alias ALIAS_INFO (AINF) over the same file.
#include "dictionary/table_frame.h"

#define TQ_INFO_FIELDS(TQ_F)                                                                         \
  TQ_F(ID, int32_t)                                                                                  \
  TQ_F(FORCETOTOP, uint8_t)                                                                          \
  TQ_F(DATE, int32_t)                                                                                \
  TQ_F(TIME, int32_t)                                                                                \
  TQ_F(CEASEDATE, int32_t)                                                                           \
  TQ_F(CEASETIME, int32_t)                  /* time at which the message stops being shown; 0 = no end */ \
  TQ_F(RESTRICTTODISTRIBUTOR, rt::Text<3>)  /* distributor the message is meant for; blank = every distributor */ \
  TQ_F(BUILD, rt::Text<20>)                 /* build the message is meant for; blank = every version */ \
  TQ_F(TITLE, rt::Text<100>)                                                                         \
  TQ_F(WEBLINK, rt::Text<200>)                                                                       \
  TQ_F(NARRATIVE, rt::Memo<10000>)

#define TQ_INFO_KEYS(TQ_K)                                                        \
  TQ_K(IDKEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "ID")                             \
  TQ_K(REVDATETITLEKEY, rt::KEY_DUP, "-FORCETOTOP -DATE -TIME TITLE")             \
  TQ_K(DATETITLEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "-FORCETOTOP DATE TIME TITLE") \
  TQ_K(TITLEKEY, rt::KEY_DUP, "-FORCETOTOP TITLE -DATE -TIME")

TQ_RECORD(INFO_RECORD, TQ_INFO_FIELDS, TQ_INFO_KEYS)

TQ_TABLE(INFO, INF, INFO_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::INFO>, .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_INFO, AINF, INFO, INFO_RECORD)
