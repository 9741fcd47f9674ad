/*
 * Compares the person in the PERSON buffer with imported or entered details and answers 1 for a
 * match. Corporate records compare by their letters-and-digits name and their registration number.
 * Individuals must have the same surname and forenames, ignoring case, and must not have
 * conflicting titles. The match is then decided by date of birth when both sides have one, and
 * otherwise by address.
 */
#include "functions/persons/PERSONEXISTS.h"

#include <cstdio>
#include <string>

#include "dictionary/tables/person/person.h"
#include "functions/text/ALPHANUMONLY.h"
#include "functions/text/ALPHANUMSPACEONLY.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

std::string regNoForm(std::string_view regno) {
  // A numeric number is rewritten as eight zero-padded digits, so "1234" and "00001234" compare
  // equal; any other number is only clipped.
  if (!rt::isNumeric(regno)) return rt::clip(regno);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%08lld", static_cast<long long>(rt::Decimal::fromText(regno).toInt64()));
  return buf;
}

bool given(std::string_view s) { return !rt::trimLeft(rt::clip(s)).empty(); }

}  // namespace

uint8_t PERSONEXISTS(std::string_view surname, std::string_view forenames, std::string_view title,
                     std::string_view address1, std::string_view postcode, int32_t dateOfBirth,
                     uint8_t corporateIndicator, std::string_view corporateRegNo) {
  if (PER.CORPORATE_INDICATOR != 0 || corporateIndicator != 0) {
    // If either side is corporate, both sides must be corporate.
    if (PER.CORPORATE_INDICATOR != 1 || corporateIndicator != 1) return 0;
    if (ALPHANUMONLY(PER.SURNAME.view()) != ALPHANUMONLY(surname)) return 0;
    return regNoForm(PER.CORPORATEREGNO.view()) == regNoForm(corporateRegNo) ? 1 : 0;
  }
  if (rt::upper(PER.SURNAME.clip()) != rt::upper(rt::clip(surname)) ||
      rt::upper(PER.FORENAMES.clip()) != rt::upper(rt::clip(forenames)))
    return 0;
  if (given(PER.TITLE.view()) && given(title) && ALPHANUMSPACEONLY(PER.TITLE.view()) != ALPHANUMSPACEONLY(title))
    return 0;
  // Two known birth dates decide the match on their own; the address is not looked at then.
  if (PER.DATE_BIRTH != 0 && dateOfBirth != 0) return PER.DATE_BIRTH == dateOfBirth ? 1 : 0;
  if (given(PER.ADDRESS1.view()) && given(address1)) {
    bool sameLine = rt::cut(ALPHANUMSPACEONLY(PER.ADDRESS1.view()), 10) == rt::cut(ALPHANUMSPACEONLY(address1), 10);
    bool samePostcode = ALPHANUMONLY(PER.ADDRESSPOSTCODE.view()) == ALPHANUMONLY(postcode);
    return sameLine && samePostcode ? 1 : 0;
  }
  // Without a birth date on both sides or a first address line on both sides, no match is claimed.
  return 0;
}

}  // namespace tq
