/*
 * Fill rules for the older forms that work only on the values passed in: splitting a presenter's
 * address, the strike-out texts of form 190, the seven postcode cells, and choosing the
 * annual-return layout by date.
 */
#include "reports/forms_pre2009/old_form_rules.h"

#include "functions/address/SPLITPOSTCODE.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"

namespace tq::forms_pre2009 {

FormAddress presenterAddress(std::string_view add1, std::string_view add2, std::string_view add3,
                             std::string_view postcode, std::string_view country, bool blank) {
  if (blank) return {};
  FormAddress a;
  const std::string line = rt::clip(add1);
  // "12 High St, Unit 4" gives line1 "12 High St" and line2 "Unit 4"; with no comma, substr(0,
  // npos) keeps the whole line and line2 stays blank.
  const size_t comma = line.find(',');
  a.line1 = line.substr(0, comma);
  if (comma != std::string::npos) {
    const size_t start = line.find_first_not_of(' ', comma + 1);
    if (start != std::string::npos) a.line2 = line.substr(start);
  }
  a.town = rt::clip(add2);
  a.county = rt::clip(add3);
  a.postcode = rt::clip(postcode);
  a.country = rt::clip(country);
  return a;
}

StrikeOuts strikeOuts(uint8_t singleFlag, uint8_t duplicateFlag) {
  const std::string line(20, '-');
  StrikeOuts s;
  // Flag 1 strikes "[a register]" and "[is]", flag 0 strikes "[registers]" and "[are]", and any
  // other value, such as 99, strikes neither.
  if (singleFlag == 1) {
    s.singleRegister = line;
    s.is = line;
  } else if (singleFlag == 0) {
    s.multiRegister = line;
    s.are = line;
  }
  // Any duplicate flag other than 1, zero included, strikes the duplicate wording with 40 hyphens.
  if (duplicateFlag != 1) s.duplicate = std::string(40, '-');
  return s;
}

std::array<std::string, 7> postcodeBoxes(std::string_view postcode) {
  std::array<std::string, 7> cells;
  SPLITPOSTCODE(postcode, cells);
  return cells;
}

ReturnLayout returnLayout(int32_t madeUpTo, bool llp) {
  // Dates compare as the integers makeDate returns, so a return made up to 1 October 2009 or later
  // takes the AR01 layouts.
  if (madeUpTo >= rt::makeDate(1, 10, 2009)) return llp ? ReturnLayout::LlAr01 : ReturnLayout::Ar01;
  if (llp) return ReturnLayout::Llp363;
  return madeUpTo < rt::makeDate(1, 10, 2008) ? ReturnLayout::Older363a : ReturnLayout::Newer363a;
}

}  // namespace tq::forms_pre2009
