/*
 * Reads the global NUMBER_TO_CONVERT, spells it word by word and stores the result in
 * NUMBER_IN_WORDS, each word with a leading blank. A whole part up to 100 is spelt as a number
 * followed by its fraction digits; otherwise the source text is spelt character by character.
 */
#include "functions/words/NUMBER_TO_TEXT.h"

#include <string>

#include "dictionary/globals/handover_shares.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text_value.h"

namespace tq {

namespace {

// A digit becomes its word and a point becomes " point"; any other character becomes a lone blank.
std::string characterWord(char c) {
  static const char* const digits[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
  if (c >= '0' && c <= '9') return std::string(" ") + digits[c - '0'];
  if (c == '.') return " point";
  return " ";
}

// Spells whole numbers from 0 to 100. The tens word is capitalised and the unit word is not, as in
// "Forty two"; a negative value gives an empty text.
std::string wholeWords(int64_t n) {
  static const char* const small[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
                                      "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen",
                                      "Seventeen", "Eighteen", "Nineteen"};
  static const char* const tens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
  static const char* const units[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  if (n < 0) return "";
  if (n < 20) return small[n];
  if (n == 100) return "One hundred";
  std::string s = tens[n / 10];
  if (n % 10) s += std::string(" ") + units[n % 10];
  return s;
}

}  // namespace

void NUMBER_TO_TEXT() {
  std::string words;
  std::string source = NUMBER_TO_CONVERT.clip();
  rt::Decimal number = rt::Decimal::fromText(source);
  rt::Decimal whole = number.truncate(0);
  // Above 100 the source text is spelt character by character, so 150 gives " One Five Zero".
  if (whole > rt::Decimal(100)) {
    for (char c : source) words += characterWord(c);
  } else {
    words += " " + wholeWords(whole.toInt64());
    // For 42.75 the fraction is 0.75, and dropping its leading zero leaves ".75", spelt " point
    // Seven Five". For a whole number the remaining "0" loses its zero, so nothing is added.
    std::string fraction = (number - whole).toString();
    if (!fraction.empty() && fraction[0] == '0') fraction.erase(0, 1);
    for (char c : fraction) words += characterWord(c);
  }
  NUMBER_IN_WORDS = words;
}

}  // namespace tq
