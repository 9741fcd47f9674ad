/*
 * Spells one three-digit group of an amount with the scale word for its place; NUMBER2TEXT2 calls
 * it for each group and joins the results.
 */
#include "functions/words/TRANSLATEGROUP.h"

#include "functions/words/GETONES.h"

namespace tq {

namespace {

// A missing or non-digit position counts as 0, so "12" reads as 120.
int digitAt(std::string_view g, size_t i) {
  return i < g.size() && g[i] >= '0' && g[i] <= '9' ? g[i] - '0' : 0;
}

}  // namespace

std::string TRANSLATEGROUP(std::string_view group, uint8_t sequence) {
  static const char* const teens[] = {" Ten", " Eleven", " Twelve", " Thirteen", " Fourteen",
                                      " Fifteen", " Sixteen", " Seventeen", " Eighteen", " Nineteen"};
  static const char* const tens[] = {"", "", " Twenty", " Thirty", " Forty", " Fifty", " Sixty", " Seventy", " Eighty", " Ninety"};
  static const char* const scales[] = {"Quintillion", "", " Thousand", " Million", " Billion", " Trillion", " Quadrillian"};
  int h = digitAt(group, 0), t = digitAt(group, 1), u = digitAt(group, 2);
  // For "234" with sequence 2: tu = 34 gives " Thirty Four", the hundreds add " Two Hundred" in
  // front and the scale adds " Thousand", which yields "Two Hundred Thirty Four Thousand ".
  int tu = t * 10 + u;
  std::string text;
  // The tens and units together choose the words: 0-9 from GETONES, 10-19 from teens, and above
  // that the tens word plus the units word.
  if (tu < 10)
    text = GETONES(uint8_t(tu));
  else if (tu < 20)
    text = teens[tu - 10];
  else
    text = std::string(tens[t]) + GETONES(uint8_t(u));
  if (h != 0) text = GETONES(uint8_t(h)) + " Hundred" + text;
  if (!text.empty()) {
    // Sequence 0 or 7 and above takes "Quintillion". scales[1] is empty, so the units group gets
    // no scale word.
    if (sequence == 0 || sequence >= 7)
      text += " Quintillion";
    else
      text += scales[sequence];
  }
  // The leading blank moves to the end: groups join with single blanks.
  if (!text.empty() && text.front() == ' ') text = text.substr(1) + " ";
  return text;
}

}  // namespace tq
