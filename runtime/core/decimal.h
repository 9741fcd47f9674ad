#pragma once
// Exact decimal numbers for money, share counts and per-share amounts: no
// binary floating point anywhere on the way.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// A decimal value of up to 31 significant digits and up to 31 places, held as
// a 128-bit count of units of 10^-scale. Arithmetic is exact while the result
// fits in 31 digits; products and quotients that need more keep 31
// significant digits, rounded half away from zero. A result whose whole part
// alone needs more than 31 digits throws std::overflow_error; division by
// zero throws std::domain_error.
class Decimal {
 public:
  static constexpr int kMaxDigits = 31;

  constexpr Decimal() = default;
  constexpr Decimal(int v) : units_(v) {}
  constexpr Decimal(long v) : units_(v) {}
  constexpr Decimal(long long v) : units_(v) {}
  constexpr Decimal(unsigned v) : units_(v) {}
  constexpr Decimal(unsigned long v) : units_(v) {}
  constexpr Decimal(unsigned long long v) : units_(v) {}

  // units * 10^-scale, e.g. fromUnits(12345, 2) == 123.45.
  static Decimal fromUnits(__int128 units, int scale);

  // Reads "123", "-0.5", "+1,234.56" (commas between digit groups are
  // skipped), surrounding spaces allowed. nullopt when s is not a number or
  // has too many digits.
  static std::optional<Decimal> parse(std::string_view s);
  // As parse, but text that is not a number gives 0 (the runtime's rule).
  static Decimal fromText(std::string_view s);

  // Plain text: "-1234.5", "0.3", "7" (no trailing zeros after the point).
  std::string toString() const;
  // Plain text rounded to exactly `places` places: toString(2) of 1.5 is "1.50".
  std::string toString(int places) const;

  // The whole part, cut toward zero; values beyond int64 saturate.
  int64_t toInt64() const;
  // Nearest double, for charts and other non-money uses only.
  double toDouble() const;

  // Rounded to `places` places, half away from zero (2.345 -> 2.35,
  // -2.345 -> -2.35). places < 0 rounds to tens, hundreds, ...
  Decimal round(int places) const;
  // Cut to `places` places, toward zero.
  Decimal truncate(int places) const;

  int sign() const { return units_ < 0 ? -1 : (units_ > 0 ? 1 : 0); }
  bool isZero() const { return units_ == 0; }
  Decimal abs() const;
  // Significant digits of the whole part (0 for values below 1).
  int wholeDigits() const;

  __int128 units() const { return units_; }
  int scale() const { return scale_; }

  Decimal operator-() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  // Remainder with the sign of a (a - b * trunc(a / b)).
  friend Decimal operator%(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
  Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
  Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
  Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

  // Values compare equal regardless of scale: 1.50 == 1.5.
  friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return compare(a, b) <=> 0; }

 private:
  static int compare(const Decimal& a, const Decimal& b);

  __int128 units_ = 0;
  int scale_ = 0;
};

// The operators again at namespace scope, so that values that convert to a
// Decimal (such as Dec fields) find them too.
Decimal operator+(const Decimal& a, const Decimal& b);
Decimal operator-(const Decimal& a, const Decimal& b);
Decimal operator*(const Decimal& a, const Decimal& b);
Decimal operator/(const Decimal& a, const Decimal& b);
Decimal operator%(const Decimal& a, const Decimal& b);
bool operator==(const Decimal& a, const Decimal& b);
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

// A decimal field of D digits with P places (the DECIMAL(D,P) of the data
// files). Every assignment rounds to P places, half away from zero. Share
// counts use 0 places, money 2, amounts per share 7.
template <int D, int P>
class Dec {
  static_assert(D >= 1 && D <= Decimal::kMaxDigits && P >= 0 && P <= D, "bad decimal field size");

 public:
  static constexpr int digits = D;
  static constexpr int places = P;

  Dec() = default;
  Dec(const Decimal& v) : v_(v.round(P)) {}
  Dec(int v) : Dec(Decimal(v)) {}
  Dec(long v) : Dec(Decimal(v)) {}
  Dec(long long v) : Dec(Decimal(v)) {}
  template <int D2, int P2>
  Dec(const Dec<D2, P2>& o) : Dec(o.value()) {}
  Dec& operator=(const Decimal& v) { v_ = v.round(P); return *this; }

  operator Decimal() const { return v_; }
  const Decimal& value() const { return v_; }

  // True when the value fits in D digits (D - P before the point). A value
  // that does not fit is kept as it is, never cut.
  bool fits() const { return v_.wholeDigits() <= D - P; }

  std::string toString() const { return v_.toString(P); }

  Dec& operator+=(const Decimal& b) { return *this = v_ + b; }
  Dec& operator-=(const Decimal& b) { return *this = v_ - b; }
  Dec& operator*=(const Decimal& b) { return *this = v_ * b; }
  Dec& operator/=(const Decimal& b) { return *this = v_ / b; }

 private:
  Decimal v_;
};

}  // namespace rt
