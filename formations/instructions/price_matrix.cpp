/*
 * Serves the instruction forms' price data. extraOf copies one of ten numbered extras out of a
 * matrix record through a macro. chooseMatrix falls back to matrix 0 when the asked-for matrix is
 * missing. vatRateOn scans VATRATE backwards by date, and isWebLink checks an address before the
 * shell gets it.
 */
#include "formations/instructions/price_matrix.h"

#include "dictionary/tables/formation/vatrate.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq::ef {

bool PriceExtra::offered() const { return !rt::clip(description).empty() && maxQuantity > 0; }

PriceExtra extraOf(const EFPRICE_RECORD& m, int n) {
  PriceExtra e;
#define TQ_EF_EXTRA(N)                          \
  case N:                                       \
    e.description = rt::clip(m.DESCR_EXTRA##N.str()); \
    e.url = rt::clip(m.URL##N.str());           \
    e.maxQuantity = m.MAXQ##N;                  \
    e.needsContact = m.CONTACT##N == 1;         \
    e.cost = m.COST_EXTRA##N;                   \
    e.vatFactor = m.VAT_EXTRA##N;               \
    break;
  // Any n outside 1 to 10 returns a default PriceExtra, which has no description and so is not
  // offered.
  switch (n) {
    TQ_EF_EXTRA(1) TQ_EF_EXTRA(2) TQ_EF_EXTRA(3) TQ_EF_EXTRA(4) TQ_EF_EXTRA(5)
    TQ_EF_EXTRA(6) TQ_EF_EXTRA(7) TQ_EF_EXTRA(8) TQ_EF_EXTRA(9) TQ_EF_EXTRA(10)
    default: break;
  }
#undef TQ_EF_EXTRA
  return e;
}

bool chooseMatrix(int32_t number) {
  rt::TableUse use(EFPRICE);
  EFPRICE.clear();
  EFP.MATRIX_NO = number;
  if (EFPRICE.get(EFP.MATRIXKEY) == rt::kNoError) return true;
  // The buffer is cleared before each read, so no field of a failed read carries over.
  EFPRICE.clear();
  EFP.MATRIX_NO = 0;
  if (EFPRICE.get(EFP.MATRIXKEY) == rt::kNoError) return true;
  EFPRICE.clear();
  return false;
}

std::optional<rt::Decimal> vatRateOn(int32_t day) {
  // The table is opened read-only shared and closed before returning. A failed open gives no rate.
  if (VATRATE.open(rt::AccessMode::ReadOnlyShared) != rt::kNoError) return std::nullopt;
  std::optional<rt::Decimal> rate;
  int rc = VATRATE.setEnd(VAT.BYDATE);
  // The scan walks from the latest effective date backwards and stops at the first row on or
  // before `day`. Given rows from two years, a day between them takes the earlier row's rate.
  while (rc == rt::kNoError && (rc = VATRATE.previous()) == rt::kNoError) {
    if (VAT.EFFECTIVEDATE <= day) {
      rate = rt::Decimal(VAT.RATE);
      break;
    }
  }
  VATRATE.close();
  return rate;
}

bool isWebLink(const std::string& address) {
  const std::string a = rt::clip(address);
  const std::string lower = rt::lower(a);
  if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) return false;
  if (a.size() <= (lower[4] == 's' ? 8u : 7u)) return false;
  for (unsigned char c : a)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace tq::ef
