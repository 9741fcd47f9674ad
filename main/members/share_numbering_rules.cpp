/*
 * Works out the proposals of the share numbering windows: the next reference after the highest of
 * a movement type, and the next distinctive share numbers of a class. The two scanning functions
 * read ALIAS_MOVEMENTS from the company's first key for as long as the company id matches.
 */
#include "main/members/share_numbering_rules.h"

#include "dictionary/tables/member/movements.h"
#include "runtime/core/text.h"

namespace tq::members {

namespace {

bool isNumberDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string referenceAfter(std::string_view highest, std::string_view previous) {
  const std::string h = rt::clip(highest);
  const size_t l = h.size();
  // s first counts the trailing non-digits; any separator found below replaces it with the length
  // from that separator to the end, and the last separator in the list that occurs wins.
  size_t s = 0;
  while (s < l && !isNumberDigit(h[l - 1 - s])) ++s;
  for (char sep : std::string_view("/\\ -_:.")) {
    const size_t at = h.find(sep);
    if (at != std::string::npos) s = l - at;
  }
  // w is the width of the numbered part. Worked: "A12/3" has '/' at 3, so s = 2 and w = 3; n = 12
  // + 1 = 13, padded to "013", and the prefix letter put back gives "A13"; the suffix is not
  // carried over.
  const size_t w = l - s;
  long long n = 0;
  // Non-digits inside the width are skipped; the cap keeps n from growing past 13 digits.
  for (size_t i = 0; i < w; ++i)
    if (isNumberDigit(h[i]) && n < 1'000'000'000'000LL) n = n * 10 + (h[i] - '0');
  ++n;
  std::string text = rt::clip(previous);
  if (w == 1) {
    text = std::to_string(n);
  } else if (w >= 2 && w <= 10) {
    text = std::to_string(n);
    if (text.size() > w) return {};  // 99 would give 00: nothing rather than a step back
    text = std::string(w - text.size(), '0') + text;
  }
  const size_t firstDigit = h.find_first_of("0123456789");
  const size_t prefix = firstDigit == std::string::npos ? h.size() : firstDigit;
  // Short text is padded so every prefix position can be overwritten.
  if (text.size() < prefix) text.resize(prefix, ' ');
  for (size_t i = 0; i < prefix; ++i) {
    // The number has grown into the prefix (T9 would give T0).
    if (firstDigit != std::string::npos && text[i] != '0' && isNumberDigit(text[i]) && i < w) return {};
    text[i] = h[i];
  }
  return rt::clip(text);
}

std::string nextReference(const std::vector<std::string>& references, std::string_view type,
                          std::string_view before) {
  // With no references the result is the first letter of type plus 0001, so Allotment gives A0001.
  if (references.empty()) return rt::cut(type, 1) + "0001";
  std::string highest, proposal = std::string(before);
  for (const std::string& r : references) {
    const std::string ref = rt::upper(rt::clip(r));
    // Blank references never beat the empty start, so with only blanks `before` comes back. The
    // proposal is recomputed only when a new highest appears, and the last proposal goes in as
    // `previous`.
    if (rt::compareClipped(ref, highest) > 0) {
      highest = ref;
      proposal = referenceAfter(highest, proposal);
    }
  }
  return proposal;
}

std::string proposeReference(int32_t companyId, std::string_view type) {
  // Blank references (the new movement itself among them) play no part.
  std::vector<std::string> references;
  rt::TableUse use(ALIAS_MOVEMENTS);
  ALIAS_MOVEMENTS.clear();
  A_MOV.COMPANYID = companyId;
  if (ALIAS_MOVEMENTS.setAt(A_MOV.COIDDATETFFOLIOKEY) == 0)
    while (ALIAS_MOVEMENTS.next() == 0 && A_MOV.COMPANYID == companyId)
      if (A_MOV.TYPE.clip() == rt::clip(type) && !A_MOV.ALLOT_TRANSFER_NUMBER.blank())
        references.push_back(A_MOV.ALLOT_TRANSFER_NUMBER.clip());
  return nextReference(references, type, "");
}

rt::Decimal highestShareNumber(int32_t companyId, int32_t classId) {
  rt::Decimal highest(0);
  rt::TableUse use(ALIAS_MOVEMENTS);
  ALIAS_MOVEMENTS.clear();
  A_MOV.COMPANYID = companyId;
  if (ALIAS_MOVEMENTS.setAt(A_MOV.COIDDATETFFOLIOKEY) == 0)
    while (ALIAS_MOVEMENTS.next() == 0 && A_MOV.COMPANYID == companyId)
      if (A_MOV.SHARETYPEID == classId && A_MOV.DISTINCTIVE_NUMBERS_TO.value() > highest)
        highest = A_MOV.DISTINCTIVE_NUMBERS_TO.value();
  return highest;
}

ShareNumbers nextShareNumbers(const rt::Decimal& highestTo, const rt::Decimal& shares) {
  ShareNumbers n;
  // Worked: highest 100 and 50 shares give next and from 101 and to 150; 0 shares give to 100,
  // below from.
  n.next = highestTo + rt::Decimal(1);
  n.from = n.next;
  n.to = n.from + shares - rt::Decimal(1);
  return n;
}

std::string pluralType(std::string_view type) {
  const std::string t = rt::clip(type);
  if (rt::equalNoCase(t, "Purchase Own Shares")) return t;
  return t + "s";
}

}  // namespace tq::members
