#pragma once
// Run-time expressions in the runtime's syntax, evaluated over bound
// variables: a view takes a filter built while the program runs (for example
// by the query builder) as `view.setFilter(Expression::compile(text, vars).filter())`.
//
// Syntax: numbers (12, 3.5), text in apostrophes ('O''Neil'), display
// pictures as bare words (@d6, @t04), variables by name (COM:NAME; letters,
// digits, '_', ':' and '.'; the case of letters does not matter), parentheses,
// and, from the weakest binding:
//   OR  XOR | AND | NOT ~ | = <> ~= < > <= >= =< => | & (join text) | + - | * / % | ^ | unary -
// Functions (any case): UPPER LOWER CLIP LEFT(s[,n]) LEN SUB(s,start,len)
// MATCH(value, pattern[, mode]) (pattern with * and ?; mode 16 ignores case)
// INRANGE(v, low, high) INLIST(v, item...) (position, 0 when absent)
// NULL(v) (1 when the variable has no value) FORMAT(v, picture) DEFORMAT(text, picture)
// NUMERIC(v) INT(v) ABS(v) CHOOSE(cond, a, b).
//
// Comparisons are numeric when both sides are numbers, or one is a number
// and the other text that reads as one; otherwise text is compared without
// trailing blanks. Comparisons and logic give 1 or 0. A value is true when
// it is a non-zero number or non-blank text.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace rt {

struct ExprValue {
  enum Kind { Null, Number, Text };
  Kind kind = Null;
  Decimal number;
  std::string text;

  static ExprValue ofNumber(Decimal d) { return {Number, d, {}}; }
  static ExprValue ofText(std::string s) { return {Text, {}, std::move(s)}; }
  bool isNull() const { return kind == Null; }
  // The value as a number (text that is not a number gives 0) or as text.
  Decimal asNumber() const;
  std::string asText() const;
  bool truth() const;
};

// A syntax fault, an unknown variable or function, or a fault while
// evaluating (a division by zero); `position` is 0-based in the text.
class ExpressionError : public std::runtime_error {
 public:
  ExpressionError(const std::string& what, std::size_t position)
      : std::runtime_error(what), position_(position) {}
  std::size_t position() const { return position_; }

 private:
  std::size_t position_;
};

// The variables an expression may name, each read through a getter when the
// expression is evaluated.
class ExprVariables {
 public:
  using Getter = std::function<ExprValue()>;
  void bind(std::string_view name, Getter get);
  // Convenience bindings to a variable of the procedure.
  void bindText(std::string_view name, const std::string& var);
  void bindNumber(std::string_view name, const long long& var);
  void bindNumber(std::string_view name, const int& var);
  const Getter* find(std::string_view name) const;

 private:
  std::map<std::string, Getter> vars_;  // names in capitals
};

class Expression {
 public:
  struct Node;
  // Parses `text`; throws ExpressionError for a syntax fault or a name that
  // is neither bound nor a function.
  static Expression compile(std::string_view text, const ExprVariables& vars);

  ExprValue evaluate() const;
  bool test() const { return evaluate().truth(); }
  // A filter for a view: true when the expression holds; a fault while
  // evaluating counts as false.
  std::function<bool()> filter() const;

 private:
  std::shared_ptr<const Node> root_;
};

// Wildcard match: '*' any run of characters, '?' one character.
bool wildcardMatch(std::string_view text, std::string_view pattern, bool ignoreCase = false);

}  // namespace rt
