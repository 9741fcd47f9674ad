/*
 * Declares the encrypted, indexed store of formation price matrices in the file EFPRICE, each
 * record found by its primary key MATRIX_NO. Most priced items are a COST_ field followed by a
 * VAT_ field. CHFEES, STAMPDUTY and CHSAMEDAY also carry COST2_ and VAT2_ pairs with an int32_t
 * start date; for CHSAMEDAY that date is named SAMEDAY2_STARTDATE. The ten extras are spread over
 * DESCR_EXTRAn, MAXQn, URLn, CONTACTn and COST_EXTRAn with VAT_EXTRAn, paired only by the suffix
 * n, 1 to 10. The password kind is PriceList, where EFDIRECTORS and EFODIR use Data.
 */
#pragma once
// EFPRICE: the formation agent's price matrix, one record per matrix number:
// description, currency, and for each priced item a net cost and a VAT amount
// (company, same-day and bespoke variants, sensitive name, custom objects,
// Companies House fees and stamp duty each with a second price and the date from
// which it applies, same-day fee, disk, printed certificate, seals, memoranda and
// articles in quantities of one, three and six, registers) followed by the extras'
// descriptions and prices.
#include "dictionary/table_frame.h"

// Every COST_ and COST2_ field is Dec<7,2>, and every VAT_ and VAT2_ field is Dec<7,4>, so a cost
// and its VAT amount are different types, and any arithmetic mixing them relies on what rt::Dec
// supports. Each Dec type holds a comma, which splits its TQ_F call into three preprocessor
// arguments, so a callback expanding this list must take the type variadically. The extras'
// descriptions, MAXQ, URL and CONTACT fields are grouped by kind, while their costs and VAT
// amounts alternate per extra. An eleventh extra therefore needs an entry in five separate places,
// and the int16_t MAXQn and CONTACTn must stay in step with DESCR_EXTRAn.
#define TQ_EFPRICE_FIELDS(TQ_F)                                                                 \
  TQ_F(MATRIX_NO, int32_t)                                                                      \
  TQ_F(PRICE_DESCRIPTION, rt::Text<50>)                                                         \
  TQ_F(CURRENCY, rt::Text<3>)                                                                   \
  TQ_F(COST_COMPANY, rt::Dec<7,2>)                                                              \
  TQ_F(VAT_COMPANY, rt::Dec<7,4>)                                                               \
  TQ_F(COST_BWASAMEDAY, rt::Dec<7,2>)                                                           \
  TQ_F(VAT_BWASAMEDAY, rt::Dec<7,4>)                                                            \
  TQ_F(COST_BWASAMEDAY_BESPOKE, rt::Dec<7,2>)                                                   \
  TQ_F(VAT_BWASAMEDAY_BESPOKE, rt::Dec<7,4>)                                                    \
  TQ_F(COST_BESPOKE, rt::Dec<7,2>)                                                              \
  TQ_F(VAT_BESPOKE, rt::Dec<7,4>)                                                               \
  TQ_F(COST_BESPOKE_GUARANTEE, rt::Dec<7,2>)                                                    \
  TQ_F(VAT_BESPOKE_GUARANTEE, rt::Dec<7,4>)                                                     \
  TQ_F(COST_BESPOKE_S30, rt::Dec<7,2>)                                                          \
  TQ_F(VAT_BESPOKE_S30, rt::Dec<7,4>)                                                           \
  TQ_F(COST_SENSNAME, rt::Dec<7,2>)                                                             \
  TQ_F(VAT_SENSNAME, rt::Dec<7,4>)                                                              \
  TQ_F(COST_CUSTOMOBJECTS, rt::Dec<7,2>)                                                        \
  TQ_F(VAT_CUSTOMOBJECTS, rt::Dec<7,4>)                                                         \
  TQ_F(COST_CHFEES, rt::Dec<7,2>)                                                               \
  TQ_F(VAT_CHFEES, rt::Dec<7,4>)                                                                \
  TQ_F(COST2_CHFEES, rt::Dec<7,2>)                                                              \
  TQ_F(VAT2_CHFEES, rt::Dec<7,4>)                                                               \
  TQ_F(CHFEES2_STARTDATE, int32_t)                                                              \
  TQ_F(COST_STAMPDUTY, rt::Dec<7,2>)                                                            \
  TQ_F(VAT_STAMPDUTY, rt::Dec<7,4>)                                                             \
  TQ_F(COST2_STAMPDUTY, rt::Dec<7,2>)                                                           \
  TQ_F(VAT2_STAMPDUTY, rt::Dec<7,4>)                                                            \
  TQ_F(STAMPDUTY2_STARTDATE, int32_t)                                                           \
  TQ_F(COST_CHSAMEDAY, rt::Dec<7,2>)                                                            \
  TQ_F(VAT_CHSAMEDAY, rt::Dec<7,4>)                                                             \
  TQ_F(COST2_CHSAMEDAY, rt::Dec<7,2>)                                                           \
  TQ_F(VAT2_CHSAMEDAY, rt::Dec<7,4>)                                                            \
  TQ_F(SAMEDAY2_STARTDATE, int32_t)                                                             \
  TQ_F(COST_TQDISK, rt::Dec<7,2>)              /* price of the product's disk in a formation */ \
  TQ_F(VAT_TQDISK, rt::Dec<7,4>)               /* VAT on the product's disk */                  \
  TQ_F(COST_PRINTCERT, rt::Dec<7,2>)                                                            \
  TQ_F(VAT_PRINTCERT, rt::Dec<7,4>)                                                             \
  TQ_F(COST_SEAL_PLIER, rt::Dec<7,2>)                                                           \
  TQ_F(VAT_SEAL_PLIER, rt::Dec<7,4>)                                                            \
  TQ_F(COST_SEAL_LEVER, rt::Dec<7,2>)                                                           \
  TQ_F(VAT_SEAL_LEVER, rt::Dec<7,4>)                                                            \
  TQ_F(COST_MEM1, rt::Dec<7,2>)                                                                 \
  TQ_F(VAT_MEM1, rt::Dec<7,4>)                                                                  \
  TQ_F(COST_MEM3, rt::Dec<7,2>)                                                                 \
  TQ_F(VAT_MEM3, rt::Dec<7,4>)                                                                  \
  TQ_F(COST_MEM6, rt::Dec<7,2>)                                                                 \
  TQ_F(VAT_MEM6, rt::Dec<7,4>)                                                                  \
  TQ_F(COST_REGISTERS, rt::Dec<7,2>)                                                            \
  TQ_F(VAT_REGISTERS, rt::Dec<7,4>)                                                             \
  TQ_F(DESCR_EXTRA1, rt::Text<50>)                                                              \
  TQ_F(DESCR_EXTRA2, rt::Text<50>)                                                              \
  TQ_F(DESCR_EXTRA3, rt::Text<50>)                                                              \
  TQ_F(DESCR_EXTRA4, rt::Text<50>)                                                              \
  TQ_F(DESCR_EXTRA5, rt::Text<50>)                                                              \
  TQ_F(DESCR_EXTRA6, rt::Text<50>)                                                              \
  TQ_F(DESCR_EXTRA7, rt::Text<50>)                                                              \
  TQ_F(DESCR_EXTRA8, rt::Text<50>)                                                              \
  TQ_F(DESCR_EXTRA9, rt::Text<50>)                                                              \
  TQ_F(DESCR_EXTRA10, rt::Text<50>)                                                             \
  TQ_F(MAXQ1, int16_t)                                                                          \
  TQ_F(MAXQ2, int16_t)                                                                          \
  TQ_F(MAXQ3, int16_t)                                                                          \
  TQ_F(MAXQ4, int16_t)                                                                          \
  TQ_F(MAXQ5, int16_t)                                                                          \
  TQ_F(MAXQ6, int16_t)                                                                          \
  TQ_F(MAXQ7, int16_t)                                                                          \
  TQ_F(MAXQ8, int16_t)                                                                          \
  TQ_F(MAXQ9, int16_t)                                                                          \
  TQ_F(MAXQ10, int16_t)                                                                         \
  TQ_F(URL1, rt::Text<50>)                                                                      \
  TQ_F(URL2, rt::Text<50>)                                                                      \
  TQ_F(URL3, rt::Text<50>)                                                                      \
  TQ_F(URL4, rt::Text<50>)                                                                      \
  TQ_F(URL5, rt::Text<50>)                                                                      \
  TQ_F(URL6, rt::Text<50>)                                                                      \
  TQ_F(URL7, rt::Text<50>)                                                                      \
  TQ_F(URL8, rt::Text<50>)                                                                      \
  TQ_F(URL9, rt::Text<50>)                                                                      \
  TQ_F(URL10, rt::Text<50>)                                                                     \
  TQ_F(CONTACT1, int16_t)                                                                       \
  TQ_F(CONTACT2, int16_t)                                                                       \
  TQ_F(CONTACT3, int16_t)                                                                       \
  TQ_F(CONTACT4, int16_t)                                                                       \
  TQ_F(CONTACT5, int16_t)                                                                       \
  TQ_F(CONTACT6, int16_t)                                                                       \
  TQ_F(CONTACT7, int16_t)                                                                       \
  TQ_F(CONTACT8, int16_t)                                                                       \
  TQ_F(CONTACT9, int16_t)                                                                       \
  TQ_F(CONTACT10, int16_t)                                                                      \
  TQ_F(COST_EXTRA1, rt::Dec<7,2>)                                                               \
  TQ_F(VAT_EXTRA1, rt::Dec<7,4>)                                                                \
  TQ_F(COST_EXTRA2, rt::Dec<7,2>)                                                               \
  TQ_F(VAT_EXTRA2, rt::Dec<7,4>)                                                                \
  TQ_F(COST_EXTRA3, rt::Dec<7,2>)                                                               \
  TQ_F(VAT_EXTRA3, rt::Dec<7,4>)                                                                \
  TQ_F(COST_EXTRA4, rt::Dec<7,2>)                                                               \
  TQ_F(VAT_EXTRA4, rt::Dec<7,4>)                                                                \
  TQ_F(COST_EXTRA5, rt::Dec<7,2>)                                                               \
  TQ_F(VAT_EXTRA5, rt::Dec<7,4>)                                                                \
  TQ_F(COST_EXTRA6, rt::Dec<7,2>)                                                               \
  TQ_F(VAT_EXTRA6, rt::Dec<7,4>)                                                                \
  TQ_F(COST_EXTRA7, rt::Dec<7,2>)                                                               \
  TQ_F(VAT_EXTRA7, rt::Dec<7,4>)                                                                \
  TQ_F(COST_EXTRA8, rt::Dec<7,2>)                                                               \
  TQ_F(VAT_EXTRA8, rt::Dec<7,4>)                                                                \
  TQ_F(COST_EXTRA9, rt::Dec<7,2>)                                                               \
  TQ_F(VAT_EXTRA9, rt::Dec<7,4>)                                                                \
  TQ_F(COST_EXTRA10, rt::Dec<7,2>)                                                              \
  TQ_F(VAT_EXTRA10, rt::Dec<7,4>)                                                               \
  TQ_F(COST_DISCOUNT, rt::Dec<7,2>)                                                             \
  TQ_F(VAT_DISCOUNT, rt::Dec<7,4>)                                                              \
  TQ_F(COST_VARDO, rt::Dec<7,2>)                                                                \
  TQ_F(VAT_VARDO, rt::Dec<7,4>)

// MATRIX_NO is the only key and is marked KEY_PRIMARY, so each matrix number names one record, and
// reading a price matrix means knowing its number. PRICE_DESCRIPTION and CURRENCY have no key
// declared here. The key string names one field and must spell it exactly as the list above does.
#define TQ_EFPRICE_KEYS(TQ_K) \
  TQ_K(MATRIXKEY, rt::KEY_PRIMARY, "MATRIX_NO")

// The table below takes the prefix EFP and the fixed file name EFPRICE, which has no extension,
// unlike efdir.tps and efodir.tps. It is Indexed, with the PriceList password kind and encryption
// on. As in the other headers, the .name = value options pass through TQ_TABLE as separate macro
// arguments, and as designated initializers they must keep their struct's member order.
TQ_RECORD(EFPRICE_RECORD, TQ_EFPRICE_FIELDS, TQ_EFPRICE_KEYS)

TQ_TABLE(EFPRICE, EFP, EFPRICE_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "EFPRICE",
         .password = rt::PasswordKind::PriceList, .encrypted = true)
