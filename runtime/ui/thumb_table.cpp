// Thumb key tables of paged lists.
#include "runtime/ui/thumb_table.h"

#include <algorithm>

namespace rt::ui {

namespace {

// Only four characters after the shared prefix are spread; 95 to the fourth power is 81450625.
constexpr int kSpreadChars = 4;

// Reads four characters from `from` as base-95 digits; a missing character counts as a space (0)
// and others are clamped to 32..126. "B" gives 34 × 857375 = 29150750.
long double textNumber(const std::string& s, size_t from) {
  long double n = 0;
  for (size_t i = 0; i < kSpreadChars; ++i) {
    int c = from + i < s.size() ? static_cast<unsigned char>(s[from + i]) : 32;
    n = n * 95 + (std::clamp(c, 32, 126) - 32);
  }
  return n;
}

// The inverse: truncates, writes four digits from the right and drops trailing spaces, so 29150750
// gives back "B".
std::string numberText(long double n) {
  std::string out(kSpreadChars, ' ');
  auto v = static_cast<unsigned long long>(n);
  for (int i = kSpreadChars - 1; i >= 0; --i) {
    out[size_t(i)] = char(32 + v % 95);
    v /= 95;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

int compareThumbValues(const ThumbValue& a, const ThumbValue& b) {
  // Different kinds order by variant index, so int64_t (index 0) comes before text.
  if (a.index() != b.index()) return a.index() < b.index() ? -1 : 1;
  if (auto* x = std::get_if<int64_t>(&a)) {
    int64_t y = std::get<int64_t>(b);
    return *x < y ? -1 : (*x > y ? 1 : 0);
  }
  int c = std::get<std::string>(a).compare(std::get<std::string>(b));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

ThumbTable spreadThumbTable(const ThumbValue& a, const ThumbValue& b) {
  ThumbTable t;
  for (int i = 0; i < 100; ++i) {
    if (auto* x = std::get_if<int64_t>(&a)) {
      long double from = static_cast<long double>(*x), to = static_cast<long double>(std::get<int64_t>(b));
      // Linear steps of i/99; std::get on `b` needs both ends to be the same kind.
      t[size_t(i)] = int64_t(from + (to - from) * i / 99.0L);
    } else {
      const std::string &sa = std::get<std::string>(a), &sb = std::get<std::string>(b);
      size_t common = 0;
      while (common < sa.size() && common < sb.size() && sa[common] == sb[common]) ++common;
      // Never split a character of several bytes.
      while (common > 0 && common < sa.size() && (static_cast<unsigned char>(sa[common]) & 0xC0) == 0x80) --common;
      // Characters past the fourth after the prefix are ignored: "Smithson" to "Smythe" spreads
      // only "iths" against "ythe".
      long double from = textNumber(sa, common), to = textNumber(sb, common);
      t[size_t(i)] = sa.substr(0, common) + numberText(from + (to - from) * i / 99.0L);
    }
  }
  // The ends are put back exactly, since text spreading drops characters past four and number
  // spreading truncates.
  t[0] = a;
  t[99] = b;
  return t;
}

}  // namespace rt::ui
