#pragma once
// ARTICLES: types of articles of association offered for a formation: references
// and display order, name, whether defunct, short and long form, pre-emption and
// casting-vote options, share and guarantee options, whether objects are allowed,
// a price multiplier, whether discounts are suppressed, the minimum numbers of
// directors, secretaries and members, whether a right-to-manage address is needed,
// up to ten permitted name endings and whether a blank ending is allowed; the memo
// holds the description.
#include "dictionary/table_frame.h"

#define TQ_ARTICLES_FIELDS(TQ_F)      \
  TQ_F(REF, rt::Text<20>)             \
  TQ_F(NEWREF, rt::Text<20>)          \
  TQ_F(DISPLAYORDER, rt::Text<20>)    \
  TQ_F(NAME, rt::Text<200>)           \
  TQ_F(DEFUNCT, int16_t)              \
  TQ_F(SHORTFORM, rt::Text<1>)        \
  TQ_F(LONGFORM, rt::Text<1>)         \
  TQ_F(MEMBERSPREMPT, rt::Text<1>)    \
  TQ_F(FAMILYPREEMPT, rt::Text<1>)    \
  TQ_F(CASTINGVOTE, rt::Text<1>)      \
  TQ_F(ORDINARYSHARES, rt::Text<1>)   \
  TQ_F(AANDBSHARES, rt::Text<1>)      \
  TQ_F(GUARANTEE, rt::Text<1>)        \
  TQ_F(OBJECTSALLOWED, rt::Text<1>)   \
  TQ_F(MULTIPLIER, rt::Dec<11,4>)     \
  TQ_F(SUPPRESS_DISCOUNT, int16_t)    \
  TQ_F(MINIMUM_DIRECTORS, int16_t)    \
  TQ_F(MINIMUM_SECRETARIES, int16_t)  \
  TQ_F(MINIMUM_MEMBERS, int16_t)      \
  TQ_F(RTM_ADDRESS_NEEDED, int16_t)   \
  TQ_F(LIMITED_STYLE1, rt::Text<30>)  \
  TQ_F(LIMITED_STYLE2, rt::Text<30>)  \
  TQ_F(LIMITED_STYLE3, rt::Text<30>)  \
  TQ_F(LIMITED_STYLE4, rt::Text<30>)  \
  TQ_F(LIMITED_STYLE5, rt::Text<30>)  \
  TQ_F(LIMITED_STYLE6, rt::Text<30>)  \
  TQ_F(LIMITED_STYLE7, rt::Text<30>)  \
  TQ_F(LIMITED_STYLE8, rt::Text<30>)  \
  TQ_F(LIMITED_STYLE9, rt::Text<30>)  \
  TQ_F(LIMITED_STYLE10, rt::Text<30>) \
  TQ_F(LIMITED_ALLOWBLANK, int16_t)   \
  TQ_F(DESCRIPTION, rt::Memo<20000>)

#define TQ_ARTICLES_KEYS(TQ_K)                                             \
  TQ_K(REFKEY, rt::KEY_DUP | rt::KEY_NOCASE, "REF")                        \
  TQ_K(NEWREFKEY, rt::KEY_DUP | rt::KEY_NOCASE, "NEWREF")                  \
  TQ_K(DISPLAYORDERKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DISPLAYORDER NAME") \
  TQ_K(NAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "NAME")

TQ_RECORD(ARTICLES_RECORD, TQ_ARTICLES_FIELDS, TQ_ARTICLES_KEYS)

TQ_TABLE_SAME_PREFIX(ARTICLES, ARTICLES_RECORD, .kind = rt::StorageKind::Indexed,
                     .fileNameOf = &tq::tables::nameIn<tq::ARTICLES_FILENAME>)
