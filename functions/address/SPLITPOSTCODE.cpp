/*
 * Writes one postcode character per form box, putting the inward code in the last three boxes when
 * the postcode ends digit, letter, letter.
 */
#include "functions/address/SPLITPOSTCODE.h"

#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

void fillFrom(std::string_view text, std::span<std::string> cells) {
  // Writes at most seven cells; cells past the end of the text get a blank.
  for (size_t i = 0; i < cells.size() && i < 7; ++i) cells[i] = i < text.size() ? std::string(1, text[i]) : " ";
}

bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void SPLITPOSTCODE(std::string_view postcode, std::span<std::string> cells) {
  if (cells.size() != 7) {
    rt::message("The procedure SplitPostcode has been called incorrectly.|Please report this error to Technical Support "
                "immediately.||Error: SplitPostcode parameter (2) must be ARRAY[7]",
                "Program Error", rt::Icon::Hand);
    rt::message("No harm has come to your data, however the postcode in the following report may be formatted "
                "incorrectly.  You may choose to continue, but rest assured, we will correct this problem as soon as "
                "it is reported to us.",
                "SplitPostcode Error", rt::Icon::Information);
    fillFrom(postcode, cells);
    return;
  }
  std::string p = rt::trimLeft(rt::upper(postcode));
  std::string clipped = rt::clip(p);
  size_t L = clipped.size();
  // Example: "w1 1aa" becomes "W1 1AA", and the outward "W1" is padded to "W1  ", giving W, 1,
  // blank, blank, 1, A, A. Without the blank, "W11AA" gives the same boxes.
  if (L >= 3 && isDigit(clipped[L - 3]) && isLetter(clipped[L - 2]) && isLetter(clipped[L - 1])) {
    std::string outward = clipped.substr(0, L - 3);
    outward = rt::clip(outward);
    outward.resize(4, ' ');
    fillFrom(outward + clipped.substr(L - 3), cells);
  } else {
    // Any other text fills the boxes as written, upper-cased and without leading blanks.
    fillFrom(p, cells);
  }
}

}  // namespace tq
