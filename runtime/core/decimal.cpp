// Exact decimal arithmetic on a 128-bit count of units, with 256-bit
// intermediates for alignment, products and quotients.
#include "runtime/core/decimal.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace rt {
namespace {

using u128 = unsigned __int128;
using u64 = uint64_t;

// An unsigned 256-bit integer, four 64-bit limbs, least significant first.
struct U256 {
  std::array<u64, 4> w{};

  static U256 of(u128 v) {
    U256 r;
    r.w[0] = u64(v);
    r.w[1] = u64(v >> 64);
    return r;
  }
  u128 low128() const { return (u128(w[1]) << 64) | w[0]; }
  bool fitsU128() const { return w[2] == 0 && w[3] == 0; }
  bool isZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
};

// Compares from the most significant limb down and gives -1, 0 or 1.
int compareWide(const U256& a, const U256& b) {
  for (int i = 3; i >= 0; --i)
    if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
  return 0;
}

U256 addWide(const U256& a, const U256& b) {
  U256 r;
  u128 carry = 0;
  for (int i = 0; i < 4; ++i) {
    // The carry out of the top limb is dropped, so sums are taken modulo 2^256.
    u128 s = u128(a.w[i]) + b.w[i] + carry;
    r.w[i] = u64(s);
    carry = s >> 64;
  }
  return r;
}

// a - b, with a >= b.
U256 subtractWide(const U256& a, const U256& b) {
  U256 r;
  u64 borrow = 0;
  for (int i = 0; i < 4; ++i) {
    u128 d = u128(a.w[i]) - b.w[i] - borrow;
    r.w[i] = u64(d);
    // A wrapped 128-bit difference has its high half set, which marks a borrow into the next limb.
    borrow = (d >> 64) ? 1 : 0;
  }
  return r;
}

// a * b, cut to 256 bits (callers keep products below 10^77).
U256 multiplyWide(const U256& a, const U256& b) {
  U256 r;
  for (int i = 0; i < 4; ++i) {
    u128 carry = 0;
    // Partial products that would land at limb 4 or above are never formed, which is what cuts the
    // result to 256 bits.
    for (int j = 0; i + j < 4; ++j) {
      u128 p = u128(a.w[i]) * b.w[j] + r.w[i + j] + carry;
      r.w[i + j] = u64(p);
      carry = p >> 64;
    }
  }
  return r;
}

U256 shl1(const U256& a) {
  U256 r;
  for (int i = 3; i >= 0; --i) r.w[i] = (a.w[i] << 1) | (i > 0 ? a.w[i - 1] >> 63 : 0);
  return r;
}

int bitLength(const U256& a) {
  for (int i = 3; i >= 0; --i)
    if (a.w[i]) return i * 64 + 64 - __builtin_clzll(a.w[i]);
  return 0;
}

// q = a / b, r = a % b, for b != 0.
void divmod(const U256& a, const U256& b, U256& q, U256& r) {
  // When both values fit in 128 bits, native division is used. Otherwise restoring long division
  // shifts in one bit of a at a time, starting from its highest set bit.
  if (a.fitsU128() && b.fitsU128()) {
    q = U256::of(a.low128() / b.low128());
    r = U256::of(a.low128() % b.low128());
    return;
  }
  q = U256();
  r = U256();
  for (int bit = bitLength(a) - 1; bit >= 0; --bit) {
    r = shl1(r);
    r.w[0] |= (a.w[bit / 64] >> (bit % 64)) & 1;
    if (compareWide(r, b) >= 0) {
      r = subtractWide(r, b);
      q.w[bit / 64] |= u64(1) << (bit % 64);
    }
  }
}

constexpr int kMaxPow = 77;

const std::array<U256, kMaxPow + 1>& powers() {
  static const auto table = [] {
    std::array<U256, kMaxPow + 1> t;
    t[0] = U256::of(1);
    // 10^77 is the largest power of ten below 2^256.
    for (int i = 1; i <= kMaxPow; ++i) t[i] = multiplyWide(t[i - 1], U256::of(10));
    return t;
  }();
  return table;
}

const U256& pow10(int n) { return powers()[n]; }

int digitCount(const U256& a) {
  int n = 0;
  while (n < kMaxPow && compareWide(a, pow10(n)) >= 0) ++n;
  return n;
}

u128 magnitude(__int128 v) { return v < 0 ? u128(0) - u128(v) : u128(v); }

}  // namespace

// Builds a decimal from a sign, a magnitude and a scale, rounding half away
// from zero to at most 31 significant digits and 31 places. `tailHalf` says
// that the exact value lies at least half a unit above mag (for quotients
// whose remainder was dropped).
static Decimal makeDecimal(bool neg, U256 mag, int scale, bool tailHalf = false) {
  constexpr int kMaxScale = Decimal::kMaxDigits;
  if (scale < 0) {
    // Checked before multiplying: the product could wrap past 256 bits.
    if (!mag.isZero() && digitCount(mag) - scale > Decimal::kMaxDigits)
      throw std::overflow_error("decimal value has more than 31 digits");
    mag = mag.isZero() ? mag : multiplyWide(mag, pow10(-scale));
    scale = 0;
  }
  // Digits are dropped when the value has more than 31 digits or the scale exceeds 31, but never
  // more digits than the scale. So whole-number digits are never rounded away; too many whole
  // digits instead end at the overflow check below.
  int drop = std::max(digitCount(mag) - Decimal::kMaxDigits, scale - kMaxScale);
  drop = std::min(drop, scale);
  if (drop > digitCount(mag)) {
    // Every digit falls below the last place kept (the value is under a
    // tenth of a unit of it), so it rounds to zero.
    mag = U256();
    scale -= drop;
  } else if (drop > 0) {
    U256 q, r;
    divmod(mag, pow10(drop), q, r);
    // Rounds half away from zero on the magnitude: 123456 at scale 33 drops 2 digits, giving q
    // 1234 and r 56, and since 2*56 >= 100 the result is 1235 at scale 31.
    if (compareWide(shl1(r), pow10(drop)) >= 0) q = addWide(q, U256::of(1));
    mag = q;
    scale -= drop;
  } else if (tailHalf) {
    mag = addWide(mag, U256::of(1));
  }
  if (compareWide(mag, pow10(Decimal::kMaxDigits)) >= 0 && scale > 0) {
    // Only reached after rounding 99..9 up to 100..0: dropping a zero is exact.
    U256 q, r;
    divmod(mag, pow10(1), q, r);
    if (r.isZero()) {
      mag = q;
      --scale;
    }
  }
  if (compareWide(mag, pow10(Decimal::kMaxDigits)) >= 0) throw std::overflow_error("decimal value has more than 31 digits");
  __int128 units = __int128(mag.low128());
  return Decimal::fromUnits(neg ? -units : units, scale);
}

Decimal Decimal::fromUnits(__int128 units, int scale) {
  // Out-of-range scales and magnitudes go through makeDecimal, which rounds them, rescales them or
  // refuses them with overflow_error.
  if (scale < 0 || scale > kMaxDigits || magnitude(units) >= pow10(kMaxDigits).low128())
    return makeDecimal(units < 0, U256::of(magnitude(units)), scale);
  Decimal d;
  d.units_ = units;
  d.scale_ = scale;
  return d;
}

std::optional<Decimal> Decimal::parse(std::string_view s) {
  size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  while (n > i && s[n - 1] == ' ') --n;
  bool neg = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  U256 mag;
  int digits = 0, significant = 0, scale = 0;
  bool point = false;
  for (; i < n; ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      ++digits;
      // Leading zeros add no significant digit but still count as places after the point, so 0.050
      // gives 50 at scale 3.
      if (significant == 0 && c == '0') {
        if (point) ++scale;
        continue;
      }
      if (significant >= 75) {
        if (!point) return std::nullopt;  // whole part far too long
        continue;                         // further places cannot matter
      }
      ++significant;
      mag = addWide(multiplyWide(mag, U256::of(10)), U256::of(u128(c - '0')));
      if (point) ++scale;
    } else if (c == '.' && !point) {
      point = true;
    } else if (c == ',' && !point && digits > 0 && i + 1 < n && s[i + 1] >= '0' && s[i + 1] <= '9') {
      // a group separator between digits
    } else {
      // Any other character refuses the text. A comma got past the branch above only if it came
      // before the point, after a digit and before a digit, so 1,234.5 parses while ,5 and 1,,2
      // are refused.
      return std::nullopt;
    }
  }
  // A text with no digits, such as blank, a sign alone or a point alone, is refused.
  if (digits == 0) return std::nullopt;
  try {
    // A minus with a zero magnitude is dropped, so -0 parses as plain zero; too many digits raise
    // overflow_error, which is caught here and refused.
    return makeDecimal(neg && !mag.isZero(), mag, scale);
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

Decimal Decimal::fromText(std::string_view s) { return parse(s).value_or(Decimal()); }

std::string Decimal::toString(int places) const {
  if (places < 0) places = 0;
  // For example, -0.005 to 2 places rounds to units -1 at scale 2. The digit 1 is padded to 001,
  // the point gives 0.01, and the sign gives -0.01.
  Decimal r = round(places);
  std::string digits;
  u128 m = magnitude(r.units_);
  do {
    digits.insert(digits.begin(), char('0' + int(m % 10)));
    m /= 10;
  } while (m);
  int sc = r.scale_;
  // When the value has fewer places than asked, zeros are appended, so 1.5 with 3 places gives
  // 1.500.
  if (places > sc) {
    digits += std::string(size_t(places - sc), '0');
    sc = places;
  }
  if (int(digits.size()) <= sc) digits.insert(0, size_t(sc + 1 - int(digits.size())), '0');
  if (sc > 0) digits.insert(digits.size() - size_t(sc), ".");
  return (r.units_ < 0 ? "-" : "") + digits;
}

std::string Decimal::toString() const {
  // Drop trailing zeros after the point.
  int sc = scale_;
  __int128 u = units_;
  // 1.500 becomes units 15 at scale 1 and is printed as 1.5.
  while (sc > 0 && u % 10 == 0) {
    u /= 10;
    --sc;
  }
  return fromUnits(u, sc).toString(sc);
}

int64_t Decimal::toInt64() const {
  // Integer division drops the fraction toward zero, so -2.7 gives -2; whole parts beyond the
  // int64 range are clamped.
  __int128 whole = units_ / __int128(pow10(scale_).low128());
  if (whole > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
  if (whole < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
  return int64_t(whole);
}

double Decimal::toDouble() const {
  double d = double(units_);
  for (int i = 0; i < scale_; ++i) d /= 10;
  return d;
}

Decimal Decimal::round(int places) const {
  if (places >= scale_) return *this;
  int drop = scale_ - places;
  // Dropping more than 77 digits leaves zero, because the magnitude is below 10^31.
  if (drop > kMaxPow) return Decimal();
  U256 q, r;
  divmod(U256::of(magnitude(units_)), pow10(drop), q, r);
  // Half away from zero: -2.5 to 0 places gives q 2 and r 5, and since 2*5 >= 10 the result is 3,
  // then -3.
  if (compareWide(shl1(r), pow10(drop)) >= 0) q = addWide(q, U256::of(1));
  return makeDecimal(units_ < 0 && !q.isZero(), q, places);
}

Decimal Decimal::truncate(int places) const {
  if (places >= scale_) return *this;
  int drop = scale_ - places;
  if (drop > kMaxPow) return Decimal();
  U256 q, r;
  // There is no rounding step: the remainder is discarded, which cuts toward zero.
  divmod(U256::of(magnitude(units_)), pow10(drop), q, r);
  return makeDecimal(units_ < 0 && !q.isZero(), q, places);
}

Decimal Decimal::abs() const { return fromUnits(units_ < 0 ? -units_ : units_, scale_); }

int Decimal::wholeDigits() const {
  // Only the whole part is counted, so any value under 1 gives 0 digits.
  return digitCount(U256::of(magnitude(units_ / __int128(pow10(scale_).low128()))));
}

Decimal Decimal::operator-() const { return fromUnits(-units_, scale_); }

int Decimal::compare(const Decimal& a, const Decimal& b) {
  int sa = a.sign(), sb = b.sign();
  if (sa != sb) return sa < sb ? -1 : 1;
  int s = std::max(a.scale_, b.scale_);
  // Both magnitudes are aligned to the larger scale, so 1.5 and 1.50 compare as 150 and 150, which
  // are equal.
  int c = compareWide(multiplyWide(U256::of(magnitude(a.units_)), pow10(s - a.scale_)),
              multiplyWide(U256::of(magnitude(b.units_)), pow10(s - b.scale_)));
  return sa < 0 ? -c : c;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  if (a.scale_ == b.scale_) {
    __int128 s = a.units_ + b.units_;  // both below 10^31: cannot overflow
    return makeDecimal(s < 0, U256::of(magnitude(s)), a.scale_);
  }
  int s = std::max(a.scale_, b.scale_);
  U256 x = multiplyWide(U256::of(magnitude(a.units_)), pow10(s - a.scale_));
  U256 y = multiplyWide(U256::of(magnitude(b.units_)), pow10(s - b.scale_));
  bool na = a.units_ < 0, nb = b.units_ < 0;
  if (na == nb) return makeDecimal(na, addWide(x, y), s);
  // With unlike signs, the smaller magnitude is subtracted from the larger and the result takes
  // the larger one's sign; an exact cancel gives a non-negative zero.
  if (compareWide(x, y) >= 0) return makeDecimal(na && compareWide(x, y) != 0, subtractWide(x, y), s);
  return makeDecimal(nb, subtractWide(y, x), s);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  U256 p = multiplyWide(U256::of(magnitude(a.units_)), U256::of(magnitude(b.units_)));
  return makeDecimal((a.units_ < 0) != (b.units_ < 0) && !p.isZero(), p, a.scale_ + b.scale_);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.units_ == 0) throw std::domain_error("decimal division by zero");
  if (a.units_ == 0) return Decimal();
  // Scale the dividend up to 76 digits so the quotient has well over 31.
  U256 x = U256::of(magnitude(a.units_)), y = U256::of(magnitude(b.units_));
  // For 1 / 3, k is 75, the quotient is 75 threes at scale 75, and makeDecimal drops 44 digits to
  // leave 31 threes at scale 31.
  int k = 76 - digitCount(x);
  U256 q, r;
  // The scaled dividend stays below 10^76 and the divisor is below 10^31, so the quotient keeps at
  // least 45 digits.
  divmod(multiplyWide(x, pow10(k)), y, q, r);
  // The remainder decides whether the cut tail is at least half a unit.
  bool tailHalf = compareWide(shl1(r), y) >= 0;
  return makeDecimal((a.units_ < 0) != (b.units_ < 0), q, a.scale_ - b.scale_ + k, tailHalf);
}

Decimal operator%(const Decimal& a, const Decimal& b) {
  if (b.units_ == 0) throw std::domain_error("decimal division by zero");
  int s = std::max(a.scale_, b.scale_);
  U256 x = multiplyWide(U256::of(magnitude(a.units_)), pow10(s - a.scale_));
  U256 y = multiplyWide(U256::of(magnitude(b.units_)), pow10(s - b.scale_));
  U256 q, r;
  divmod(x, y, q, r);
  // The remainder takes the dividend's sign: -7 % 2 gives -1, and 7 % -2 gives 1.
  return makeDecimal(a.units_ < 0 && !r.isZero(), r, s);
}

}  // namespace rt
