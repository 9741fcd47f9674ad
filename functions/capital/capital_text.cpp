/*
 * Text forms of share-capital amounts, built on the Decimal text form and the SIGFIG and
 * STRIPTRAILINGZEROS helpers.
 */
#include "functions/capital/capital_text.h"

#include "functions/text/SIGFIG.h"
#include "functions/text/STRIPTRAILINGZEROS.h"

namespace tq::capital {

std::string plainNumber(const rt::Decimal& v) {
  std::string s = v.toString();
  // Whole-number text has no point, so its zeros are kept: "1000" stays "1000".
  if (s.find('.') == std::string::npos) return s;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A negative value that rounds to zero, such as "-0.000", is trimmed to "-0" and shown as "0".
  if (s == "-0") return "0";
  return s;
}

std::string perShareText(const rt::Decimal& v) { return SIGFIG(v.toString(), 8); }

std::string sixPlaceText(const rt::Decimal& v) { return STRIPTRAILINGZEROS(v.round(6).toString(6)); }

// The length counts the point and any minus sign, so "-1.23456" is already 8 characters.
bool tooLongForGateway(const rt::Decimal& v) { return plainNumber(v).size() > 8; }

}  // namespace tq::capital
