#pragma once
// Values of share documents: certificates, stock transfer forms, dividend
// vouchers, share movements and allotments, and the certificate fonts.
#include <array>
#include <cstdint>

#include "runtime/core/decimal.h"
#include "runtime/core/text_value.h"

namespace tq {

// Picture file of the share certificate border.
inline rt::Text<200> BORDERFILENAME;

// Member address line 1 on a share document.
inline rt::Text<75> MA1;

// Member address line 2 on a share document.
inline rt::Text<75> MA2;

// Member address line 3 on a share document.
inline rt::Text<75> MA3;

// Member address line 4 on a share document.
inline rt::Text<75> MA4;

// Member address line 5 on a share document.
inline rt::Text<75> MA5;

// Share type text selected for a report.
inline rt::Text<20> STYPE;
inline rt::Text<4> SNO;
inline rt::Text<20> AMOUNTPAID;

// Member name printed on a share document.
inline rt::Text<75> MNAME;

// Share certificate print value: prefix.
inline rt::Text<20> CERT_PREFIX;

// Number text to write out in words.
inline rt::Text<20> NUMBER_TO_CONVERT;

// A number written out in words.
inline rt::Text<400> NUMBER_IN_WORDS;

// Transfer number of a share transfer.
inline rt::Text<20> TRANSFERNO;

// Share certificate print value: company name.
inline rt::Text<50> CERT_CONAME;

// Share certificate print value: number.
inline rt::Text<20> CERT_NO;

// Share certificate print value: number of shares.
inline rt::Text<16> CERT_NO_SHARES;

// Share certificate print value: member name.
inline rt::Text<150> CERT_MEMBER_NAME;
inline rt::Text<20> CERT_MEMBER_ID;

// Share certificate print value: member address.
inline rt::Text<200> CERT_MEMBER_ADDRESS;

// Share certificate print value: share description.
inline rt::Text<50> CERT_SHARE_DESCRIPTION;

// Share certificate print value: paid per share.
inline rt::Text<10> CERT_PAID_PER_SHARE;
inline rt::Text<20> MOV_MEMBE_COMPANYID;
inline rt::Text<20> MOV_TYPE;
inline rt::Text<20> MOV_ALLOT_TRANSFER_NUMBER;
inline rt::Text<20> MOV_PAID_REF;
inline rt::Text<100> MOV_COMMENTS;
inline rt::Text<200> STOCK_FROM_NAME;

// Stock transfer form value: transferor second name.
inline rt::Text<200> STOCK_FROM_NAME2;
inline rt::Text<100> STOCK_FROM_ADD1;
inline rt::Text<100> STOCK_FROM_ADD2;
inline rt::Text<100> STOCK_FROM_ADD3;
inline rt::Text<100> STOCK_FROM_ADD4;
inline rt::Text<100> STOCK_FROM_ADD5;
inline rt::Text<100> STOCK_FROM_ADD6;
inline rt::Text<100> STOCK_FROM_ADD7;
inline rt::Text<200> STOCK_TO_NAME;
inline rt::Text<200> STOCK_TO_NAME2;
inline rt::Text<100> STOCK_TO_ADD1;
inline rt::Text<100> STOCK_TO_ADD2;
inline rt::Text<100> STOCK_TO_ADD3;
inline rt::Text<100> STOCK_TO_ADD4;
inline rt::Text<100> STOCK_TO_ADD5;
inline rt::Text<100> STOCK_TO_ADD6;
inline rt::Text<100> STOCK_TO_ADD7;

// Dividend voucher print value: description.
inline rt::Text<100> WARRANT_DESCRIPTION;

// Dividend voucher print value: company address line 1.
inline rt::Text<40> WARRANT_CO_ADD1;

// Dividend voucher print value: company address line 2.
inline rt::Text<40> WARRANT_CO_ADD2;

// Dividend voucher print value: company address line 3.
inline rt::Text<40> WARRANT_CO_ADD3;

// Dividend voucher print value: company address line 4.
inline rt::Text<40> WARRANT_CO_ADD4;

// Dividend voucher print value: company address line 5.
inline rt::Text<40> WARRANT_CO_ADD5;

// Dividend voucher print value: signed by.
inline rt::Text<75> WARRANT_SIGNED_BY;

// Dividend voucher print value: comments.
inline rt::Text<1000> WARRANT_COMMENTS;
inline rt::Text<10> STOCK_DENOMINATION;

// Stock transfer form value: company name.
inline rt::Text<200> STOCK_CO_NAME;

// Share certificate prefix (4 characters).
inline rt::Text<10> SHCERTPREFIX;

// Consideration text of a non-cash allotment.
inline rt::Text<250> NON_CASH_TEXT;
inline rt::Text<20> M_ID;
inline rt::Text<20> NEXT_MEMBERID;

// Share type description being processed.
inline rt::Text<20> THISTYPE;

// Next allotment number text.
inline rt::Text<21> NEXT_ALL_NO;

// Certificate fonts: typeface of each of the nine text styles.
inline std::array<rt::Text<30>, 10> T_FACE{};
inline int32_t DIVWAIVERID = 0;
inline rt::Dec<19, 2> DIVI_NET;

// Print dashes in empty certificate fields.
inline uint8_t DASHES = 0;

// Certificate fonts: style of each of the nine text styles.
inline std::array<uint32_t, 10> T_STYLE{};

// Certificate fonts: colour of each of the nine text styles (from INI [Certificate Fonts]).
inline std::array<uint32_t, 10> T_COLOR{};

// Certificate fonts: size of each of the nine text styles.
inline std::array<int32_t, 10> T_SIZE{};
inline rt::Dec<13, 0> THIS_TO;
inline rt::Dec<13, 0> THIS_FROM;
inline rt::Dec<13, 0> THISNOSHARES;

// Share type ID being processed.
inline int32_t THISSHARETYPEID = 0;
inline rt::Dec<13, 0> NEXT_SHARENUMBER;
inline int32_t THISCOMPANYID = 0;

// Share type ID for share documents.
inline int32_t SH_ID = 0;

// End date of a dividend report.
inline int32_t DIVIDATE_TO = 0;

// Start date of a dividend report.
inline int32_t DIVIDATE_FROM = 0;
inline int32_t CASH_PERCENTAGE = 0;

// Percentage of an allotment paid otherwise than in cash.
inline rt::Dec<7, 2> NON_CASH_PERCENTAGE;

// Allotment is for a non-cash consideration.
inline uint8_t NON_CASH_FLAG = 0;

// Amount payable per share of an allotment (SH01/88(2)).
inline rt::Dec<19, 6> AMOUNT_PAY_PER_SHARE;

// Share certificate number.
inline int32_t SHCERTNO = 0;
inline rt::Dec<15, 2> STOCK_CONSIDERATION;
inline rt::Dec<13, 0> STOCK_NUMBER_SHARES;

// The current dividend ID.
inline int32_t DIVIID = 0;

// Dividend voucher print value: rate after waivers.
inline rt::Dec<15, 8> WARRANT_RATE_AFTERWAIVER;

// Dividend voucher print value: rate.
inline rt::Dec<15, 8> WARRANT_RATE;

// Dividend voucher print value: share type ID.
inline int32_t WARRANT_SHARE_TYPEID = 0;

// Dividend voucher print value: tax rate.
inline rt::Dec<5, 2> WARRANT_TAX_RATE;

// Dividend voucher print value: payment date.
inline int32_t WARRANT_PAY_DATE = 0;
inline int32_t STOCK_DATE = 0;

// A second (joint) member is printed.
inline uint8_t SECOND_MEMBER_FLAG = 0;
inline rt::Dec<15, 2> MOV_AMOUNT_CREDITED;
inline int32_t MOV_DATE_PAID = 0;
inline rt::Dec<19, 2> MOV_PAYABLE_TOTAL;
inline rt::Dec<17, 7> MOV_PAYABLE_PER_SHARE;
inline rt::Dec<15, 2> MOV_NOMINAL_VALUE;
inline rt::Dec<13, 0> MOV_ALLOT_TRANSFER_NUMBERS_TO;
inline rt::Dec<13, 0> MOV_ALLOT_TRANSFER_NUMBERS_FROM;
inline rt::Dec<13, 0> MOV_NOSHARES;
inline int32_t MOV_DATE = 0;
inline int32_t MOV_SHARETYPEID = 0;
inline int32_t MOV_COMPANYID = 0;

// Share certificate print value: date.
inline int32_t CERT_DATE = 0;

// Share certificate print value: last certificate number.
inline rt::Dec<13, 0> CERT_TO_NO;

// Share certificate print value: first certificate number.
inline rt::Dec<13, 0> CERT_FROM_NO;

// Decimal number to write out in words.
inline rt::Dec<21, 2> NUMBERTOTEXT_DECIMAL;
inline rt::Dec<13, 0> TOTAL_SHARES;

// Share certificate print value: suffix.
inline int32_t CERT_SUFFIX = 0;
inline int16_t USEALLCLASSES = 0;
inline int32_t SHARETYPEID_88_2 = 0;
inline rt::Dec<11, 2> PAID_PER_SHARE;

// Next share certificate number.
inline int32_t NEWSHARECERTNO = 0;
inline int32_t WAIVED_PERCENT = 0;

// Number of share types of the company.
inline int32_t NUMSHTYPES = 0;

// The member folio may be changed.
inline int16_t CHANGEMEMBERFOLIO_ALLOWED = 0;

}  // namespace tq
