// Building register records from exchange records.
#include "exchange/import_rows.h"

#include <cstring>

#include "exchange/field_values.h"
#include "exchange/value_forms.h"
#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/storage/table.h"

namespace tq::exchange {

namespace {

// Cuts the text to the target field's length before storing it, so a length of 5 turns
// "Londonderry" into "Londo"; Memo fields, and fields whose length is 0 or less, take the whole
// text.
void setImportedCut(const rt::FieldDecl& f, char* p, std::string_view v) {
  if (f.kind != rt::FieldKind::Memo && f.length > 0 && v.size() > size_t(f.length)) v = v.substr(0, size_t(f.length));
  f.access.setText(p, v);
}

// Only the space character is stripped, from both ends; tabs stay, and an all-space text gives an
// empty view.
std::string_view trimmed(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// The number in a part of a date, -1 for a character that is no digit.
int datePart(std::string_view text, size_t from, size_t count) {
  // A part that starts past the end reads as 0, so "12/05" gives year 0, which checkedDmy then
  // takes as no date.
  if (from >= text.size()) return 0;
  int n = 0;
  for (char c : text.substr(from, count)) {
    // Spaces inside a part are skipped, so " 5" reads as 5.
    if (c == ' ') continue;
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}


// Walks the target's fields in declaration order: it finds each field's rule, then its exchange
// column, then converts the value. With onlyRules false, a field that no rule names gets a Copy
// rule from its own name. Both record buffers must already hold the records to read and write.
void fill(const rt::Table& exchange, rt::Table& target, const ImportRules& rules, bool onlyRules) {
  const rt::TableDecl& xd = exchange.decl();
  const rt::TableDecl& td = target.decl();
  const char* src = static_cast<const char*>(exchange.recordBuffer());
  char* dst = static_cast<char*>(target.recordBuffer());
  for (const auto& tf : td.fields) {
    ImportColumn rule{tf.name.c_str()};
    bool named = false;
    // When several rules name the same field, the last one wins.
    for (const auto& r : rules)
      if (tf.name == r.field) rule = r, named = true;
    if ((onlyRules && !named) || rule.form == From::Skip) continue;
    // The column name falls back to the field's own name; a column the exchange record lacks
    // leaves the target field untouched.
    int xi = xd.fieldIndex(rule.column ? rule.column : tf.name);
    if (xi < 0) continue;
    const rt::FieldDecl& xf = xd.fields[size_t(xi)];
    const char* xp = src + xf.offset;
    char* tp = dst + tf.offset;
    // Text forms apply only when the exchange column holds text; a form rule on a non-text column
    // falls through to the kind-to-kind copies below.
    if (rule.form != From::Copy && isText(xf.kind)) {
      std::string_view t = xf.access.getText(xp);
      switch (rule.form) {
        case From::Dmy:
        case From::DmyOrBlank: {
          // A text that is no date (-1) is stored as 0, so building never fails here; checkRow is
          // where such text is refused.
          int32_t d = checkedDmy(t);
          setWhole(tf, tp, d < 0 ? 0 : d);
          break;
        }
        case From::Time: setWhole(tf, tp, readTime(trimmed(t))); break;
        case From::NumberText: {
          int64_t n = 0;
          // The result is ignored, and n keeps whatever digits were read before a bad character:
          // "12a" gives 12, and a text longer than 18 digits gives 0.
          checkedWhole(t, n);
          // A target that is neither whole nor decimal gets nothing.
          if (isWhole(tf.kind)) setWhole(tf, tp, n);
          else if (tf.kind == rt::FieldKind::Decimal) tf.access.setDecimal(tp, rt::Decimal(n));
          break;
        }
        case From::DecimalText:
          if (tf.kind == rt::FieldKind::Decimal)
            tf.access.setDecimal(tp, isDecimalText(t) ? rt::Decimal::fromText(trimmed(t)) : rt::Decimal());
          break;
        default: break;
      }
      // A field handled by a text form never reaches the kind-to-kind copies.
      continue;
    }
    // Kind pairs not listed, such as text into a whole field, leave the target as it was: after
    // importRow that is the cleared value.
    if (isText(tf.kind) && isText(xf.kind)) {
      setImportedCut(tf, tp, xf.access.getText(xp));
    } else if (isWhole(tf.kind) && isWhole(xf.kind)) {
      setWhole(tf, tp, wholeAt(xf, xp));
    } else if (isWhole(tf.kind) && xf.kind == rt::FieldKind::Decimal) {
      rt::Decimal d;
      xf.access.getDecimal(xp, d);
      setWhole(tf, tp, d.toInt64());
    } else if (tf.kind == rt::FieldKind::Decimal && xf.kind == rt::FieldKind::Decimal) {
      rt::Decimal d;
      xf.access.getDecimal(xp, d);
      tf.access.setDecimal(tp, d);
    } else if (tf.kind == rt::FieldKind::Decimal && isWhole(xf.kind)) {
      tf.access.setDecimal(tp, rt::Decimal(wholeAt(xf, xp)));
    }
  }
}

}  // namespace

// Parts are read at fixed places: day 0-1, month 3-4, year 6-9. "5/3/2020" fails because position
// 2 holds '3' and not '/'. In "31/02/2010" February allows 29 days, so 31 gives -1.
int32_t checkedDmy(std::string_view text) {
  std::string_view t = trimmed(text);
  if (t.empty()) return 0;
  if (t.size() > 10 || (t.size() >= 3 && t[2] != '/') || (t.size() >= 6 && t[5] != '/')) return -1;
  int d = datePart(t, 0, 2), m = datePart(t, 3, 2), y = datePart(t, 6, 4);
  if (d < 0 || m < 0 || y < 0) return -1;
  // Any zero part gives 0 (no date) and not -1, so "00/00/0000" passes checkRow.
  if (d == 0 || m == 0 || y == 0) return 0;
  static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The Gregorian leap rule: 2000 is a leap year and 1900 is not, so "29/02/1900" gives -1.
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (m > 12 || d > days[m - 1] || (m == 2 && d == 29 && !leap)) return -1;
  // Day 0 of the day count is written as its calendar date (28/12/1800);
  // nothing before the count's start is a date.
  if (!rt::isValidDate(d, m, y)) return 0;
  return rt::makeDate(d, m, y);
}

// Allows at most 18 digits, so the value stays below 10^18 and fits int64. One leading '-' is
// allowed, '+' is not, and "-" on its own fails. Blank text succeeds with 0.
bool checkedWhole(std::string_view text, int64_t& out) {
  std::string_view t = trimmed(text);
  out = 0;
  if (t.empty()) return true;
  bool negative = t.front() == '-';
  if (negative) t.remove_prefix(1);
  if (t.empty() || t.size() > 18) return false;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  if (negative) out = -out;
  return true;
}

// Accepts an optional leading '-', then digits with at most one point and from 1 to 30 digits. ""
// passes; ".", "-" and "1.2.3" fail.
bool isDecimalText(std::string_view text) {
  std::string_view t = trimmed(text);
  if (t.empty()) return true;
  if (t.front() == '-') t.remove_prefix(1);
  size_t digits = 0, points = 0;
  for (char c : t) {
    if (c == '.') ++points;
    else if (c >= '0' && c <= '9') ++digits;
    else return false;
  }
  return digits > 0 && digits <= 30 && points <= 1;
}

void importRow(const rt::Table& exchange, rt::Table& target, const ImportRules& rules) {
  // Without a clearRecord hook, fields that nothing fills keep the values of the record held
  // before.
  if (target.decl().clearRecord) target.decl().clearRecord(target.recordBuffer());
  fill(exchange, target, rules, false);
}

void importColumns(const rt::Table& exchange, rt::Table& target, const ImportRules& rules) {
  // Nothing is cleared, so fields no rule names keep their current values; the target record has
  // to be loaded first.
  fill(exchange, target, rules, true);
}

// Looks only at rules with a text form whose column exists and holds text, the same columns fill
// converts, and stops at the first failure. The message uses the column name when the rule gives
// one.
bool checkRow(const rt::Table& exchange, const ImportRules& rules, std::string& what) {
  const rt::TableDecl& xd = exchange.decl();
  const char* src = static_cast<const char*>(exchange.recordBuffer());
  for (const auto& r : rules) {
    if (r.form == From::Copy || r.form == From::Skip) continue;
    const char* name = r.column ? r.column : r.field;
    int xi = xd.fieldIndex(name);
    if (xi < 0) continue;
    const rt::FieldDecl& xf = xd.fields[size_t(xi)];
    if (!isText(xf.kind)) continue;
    std::string_view t = xf.access.getText(src + xf.offset);
    int64_t n = 0;
    bool ok = true;
    const char* kind = "";
    switch (r.form) {
      case From::Dmy:
      // Both date forms accept blank text and zero parts; only -1 fails.
      case From::DmyOrBlank: ok = checkedDmy(t) >= 0, kind = "a date"; break;
      // A blank time passes; any other text must give a non-zero value from readTime.
      case From::Time: ok = trimmed(t).empty() || readTime(trimmed(t)) != 0, kind = "a time"; break;
      case From::NumberText: ok = checkedWhole(t, n), kind = "a whole number"; break;
      case From::DecimalText: ok = isDecimalText(t), kind = "a number"; break;
      default: break;
    }
    if (!ok) {
      what = std::string(name) + " is not " + kind + ": " + std::string(trimmed(t));
      return false;
    }
  }
  return true;
}

}  // namespace tq::exchange
