#pragma once
// The fill rules of the older printed forms that need no report: the
// presenter's address that replaces a company's in the multiple-forms mode,
// the strike-outs of form 190, the seven postcode boxes, and which layout an
// annual return takes by its made-up date.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::forms_pre2009 {

// The address a form reports for each company of a presenter: PRE:ADD1 up
// to its first comma, what follows it (leading blanks removed; blank without
// a comma), PRE:ADD2 as post town, PRE:ADD3 as county, the postcode and the
// country; all blank when the blank-address option is set.
struct FormAddress {
  std::string line1, line2, town, county, postcode, country;
};
FormAddress presenterAddress(std::string_view add1, std::string_view add2, std::string_view add3,
                             std::string_view postcode, std::string_view country, bool blank);

// The strike-out texts of form 190 over "[a register]", " [registers]",
// "[is]", "[are]" and "[in duplicate form]": hyphens across the alternative
// that does not apply, nothing where both stay for deletion by hand.
struct StrikeOuts {
  std::string singleRegister, multiRegister, is, are, duplicate;
};
StrikeOuts strikeOuts(uint8_t singleFlag, uint8_t duplicateFlag);

// The seven postcode boxes (the outward code from box 1, the inward code in 5 to 7).
std::array<std::string, 7> postcodeBoxes(std::string_view postcode);

// The layout an annual return prints in.
enum class ReturnLayout {
  Older363a,  // made up to a date before 1 October 2008
  Newer363a,  // 1 October 2008 to 30 September 2009
  Llp363,     // a limited liability partnership's, up to 30 September 2009
  Ar01,       // later: the 2009-series return
  LlAr01,     // later, for an LLP
};
ReturnLayout returnLayout(int32_t madeUpTo, bool llp);

}  // namespace tq::forms_pre2009
