#pragma once
// MULTI288C: a person's appointments in all companies, listed when one change of
// particulars is filed for several companies at once: company name and number,
// date appointed, officer kind (M288C:DIRECTORFLAG), presenter, e-filing method,
// the appointment (M288C:DIRECTORID), the member company identifier, and whether
// the company can be e-filed for and whether the row is hidden.
#include "dictionary/table_frame.h"

#define TQ_MULTI288C_FIELDS(TQ_F)                                                                   \
  TQ_F(COMPANYNAME, rt::Text<160>)                                                                  \
  TQ_F(COMPANYREGNO, rt::Text<20>)                                                                  \
  TQ_F(DATE_APPOINTED, int32_t)                                                                     \
  TQ_F(DIRECTORFLAG, rt::Text<30>)                                                                  \
  TQ_F(PRESENTER, rt::Text<50>)                                                                     \
  TQ_F(EF_METHOD, rt::Text<20>)                                                                     \
  TQ_F(DIRECTORID, int32_t)                                                                         \
  TQ_F(MEMBER_COMPANYID, rt::Text<20>)                                                              \
  TQ_F(EFILEABLE, uint8_t)              /* 1 when that company's form can be e-filed, 0 when not */ \
  TQ_F(HIDDEN, uint8_t)

#define TQ_MULTI288C_KEYS(TQ_K)                                                     \
  TQ_K(BYCOMPANYNAME, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYNAME")                  \
  TQ_K(BYREGNO, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYREGNO")                       \
  TQ_K(BYDATEAPPOINTED, rt::KEY_DUP | rt::KEY_NOCASE, "DATE_APPOINTED COMPANYNAME") \
  TQ_K(BYDIRECTORFLAG, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORFLAG COMPANYNAME")    \
  TQ_K(BYDIRECTORID, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID")                    \
  TQ_K(BYPRESENTER, rt::KEY_DUP | rt::KEY_NOCASE, "PRESENTER COMPANYNAME")          \
  TQ_K(BYEFILEMETHOD, rt::KEY_DUP | rt::KEY_NOCASE, "EF_METHOD COMPANYNAME")        \
  TQ_K(BYEFILEABLE, rt::KEY_DUP | rt::KEY_NOCASE, "EFILEABLE COMPANYNAME")

TQ_RECORD(MULTI288C_RECORD, TQ_MULTI288C_FIELDS, TQ_MULTI288C_KEYS)

TQ_TABLE(MULTI288C, M288C, MULTI288C_RECORD, .kind = rt::StorageKind::Memory, .fileName = "MULTI288")
