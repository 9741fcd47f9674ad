/*
 * Compiles expression text into a shared tree of nodes and evaluates it on demand. tokenize splits
 * the text into numbers, apostrophe-quoted text, pictures, upper-cased names and symbols. Parser
 * then descends by precedence, one method per level, and resolves each variable against
 * ExprVariables at compile time by copying its getter into the node. eval walks the tree and calls
 * the getters anew each time, while compareValues chooses numeric or text comparison and
 * callFunction runs the built-in functions. filter wraps the shared root in a closure.
 */
#include "runtime/core/expression.h"

#include <cctype>
#include <vector>

#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace rt {

// ---- values ----

Decimal ExprValue::asNumber() const {
  // Text is clipped and left-trimmed before reading, so ' 12 ' gives 12. Text that is not a number
  // gives 0 through fromText, and Null gives 0.
  if (kind == Number) return number;
  if (kind == Text) return Decimal::fromText(trimLeft(clip(text)));
  return Decimal();
}

std::string ExprValue::asText() const {
  if (kind == Text) return text;
  if (kind == Number) return number.toString();
  return {};
}

bool ExprValue::truth() const {
  if (kind == Number) return number != Decimal();
  // Blank text is false like Null, but the text '0' is true because it is not blank.
  if (kind == Text) return !clip(text).empty();
  return false;
}

// ---- variables ----

void ExprVariables::bind(std::string_view name, Getter get) { vars_[upper(name)] = std::move(get); }

// The getter holds a reference to var, so var must outlive every expression compiled with this
// binding, and each evaluation reads its current value.
void ExprVariables::bindText(std::string_view name, const std::string& var) {
  bind(name, [&var] { return ExprValue::ofText(var); });
}

void ExprVariables::bindNumber(std::string_view name, const long long& var) {
  bind(name, [&var] { return ExprValue::ofNumber(Decimal(var)); });
}

void ExprVariables::bindNumber(std::string_view name, const int& var) {
  bind(name, [&var] { return ExprValue::ofNumber(Decimal(var)); });
}

// Lookup ignores case, because both the stored keys and the requested name are upper-cased.
const ExprVariables::Getter* ExprVariables::find(std::string_view name) const {
  auto it = vars_.find(upper(name));
  return it == vars_.end() ? nullptr : &it->second;
}

// After a mismatch it returns to the last '*' and lets that star absorb one more character. For
// example, 'abcbd' against 'a*bd' first fails at 'c', then retries from 'c' and from the second
// 'b', and then matches.
bool wildcardMatch(std::string_view text, std::string_view pattern, bool ignoreCase) {
  std::string t = ignoreCase ? upper(text) : std::string(text);
  std::string p = ignoreCase ? upper(pattern) : std::string(pattern);
  std::size_t ti = 0, pi = 0, star = std::string::npos, mark = 0;
  while (ti < t.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == t[ti])) {
      ++ti;
      ++pi;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ti;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ti = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

// ---- syntax tree ----

struct Expression::Node {
  enum Op { Const, Var, Unary, Binary, Call } op = Const;
  std::string name;  // operator or function name, in capitals
  ExprValue value;
  const ExprVariables::Getter* get = nullptr;
  // A copy of the bound getter, so the tree does not point into the ExprVariables it was compiled
  // against.
  ExprVariables::Getter owned;
  std::vector<std::shared_ptr<const Node>> args;
  // Offset of the token that started this node; errors raised while evaluating the node report it.
  std::size_t at = 0;
};

namespace {

using NodeP = std::shared_ptr<const Expression::Node>;
using Node = Expression::Node;

struct Token {
  enum Kind { End, Number, String, Picture, Name, Symbol } kind = End;
  std::string text;
  std::size_t at = 0;
};

std::vector<Token> tokenize(std::string_view s) {
  std::vector<Token> out;
  std::size_t i = 0;
  // Names may go on with ':' and '.', so COM:NAME is one token, but they must start with a letter
  // or '_'.
  auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '.'; };
  while (i < s.size()) {
    char c = s[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    Token t;
    t.at = i;
    // Two apostrophes inside text stand for one: 'O''Neil' gives O'Neil.
    if (c == '\'') {
      t.kind = Token::String;
      ++i;
      for (;;) {
        if (i >= s.size()) throw ExpressionError("text without its closing apostrophe", t.at);
        if (s[i] == '\'') {
          if (i + 1 < s.size() && s[i + 1] == '\'') {
            t.text += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        t.text += s[i++];
      }
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      t.kind = Token::Number;
      while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) t.text += s[i++];
    } else if (c == '@') {
      t.kind = Token::Picture;
      while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != ',' && s[i] != ')')
        t.text += s[i++];
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      t.kind = Token::Name;
      while (i < s.size() && isName(s[i])) t.text += s[i++];
      // Upper-casing here makes variables, functions and the words AND, OR, XOR and NOT ignore
      // case.
      t.text = upper(t.text);
    } else {
      t.kind = Token::Symbol;
      // Two-character operators are tried first, so '<=' is not read as '<' followed by '='.
      static const char* two[] = {"<>", "<=", ">=", "=<", "=>", "~=", "~<", "~>"};
      std::string pair(s.substr(i, 2));
      bool done = false;
      for (auto* p : two)
        if (pair == p) {
          t.text = pair;
          i += 2;
          done = true;
          break;
        }
      if (!done) {
        if (std::string_view("()+-*/%^&=<>~,").find(c) == std::string_view::npos)
          throw ExpressionError(std::string("unexpected character '") + c + "'", i);
        t.text = std::string(1, c);
        ++i;
      }
    }
    out.push_back(std::move(t));
  }
  // The End token at the text's length lets the parser peek past the last token and report
  // 'unexpected end' at that position.
  out.push_back({Token::End, {}, s.size()});
  return out;
}

// Names accepted before '(' at compile time; callFunction must handle each of them.
const char* const kFunctions[] = {"UPPER", "LOWER", "CLIP", "LEFT", "LEN", "SUB", "MATCH", "INRANGE", "INLIST",
                                  "NULL", "FORMAT", "DEFORMAT", "NUMERIC", "INT", "ABS", "CHOOSE"};

// Each binary level loops, so operators of the same level group from the left: 8-3-2 is (8-3)-2 =
// 3.
class Parser {
 public:
  Parser(std::vector<Token> toks, const ExprVariables& vars) : t_(std::move(toks)), vars_(vars) {}

  NodeP parse() {
    NodeP n = orExpr();
    // Leftover tokens, such as the second 1 in '1 1', are an error.
    if (peek().kind != Token::End) throw ExpressionError("unexpected '" + peek().text + "'", peek().at);
    return n;
  }

 private:
  const Token& peek() const { return t_[i_]; }
  bool isSym(std::string_view s) const { return peek().kind == Token::Symbol && peek().text == s; }
  bool isWord(std::string_view s) const { return peek().kind == Token::Name && peek().text == s; }
  Token take() { return t_[i_++]; }
  void expect(std::string_view s) {
    if (!isSym(s)) throw ExpressionError("'" + std::string(s) + "' expected", peek().at);
    ++i_;
  }

  static NodeP binary(std::string op, NodeP a, NodeP b, std::size_t at) {
    auto n = std::make_shared<Node>();
    n->op = Node::Binary;
    n->name = std::move(op);
    n->args = {std::move(a), std::move(b)};
    n->at = at;
    return n;
  }

  NodeP orExpr() {
    NodeP a = andExpr();
    while (isWord("OR") || isWord("XOR")) {
      Token op = take();
      a = binary(op.text, a, andExpr(), op.at);
    }
    return a;
  }
  NodeP andExpr() {
    NodeP a = notExpr();
    while (isWord("AND")) {
      Token op = take();
      a = binary("AND", a, notExpr(), op.at);
    }
    return a;
  }
  NodeP notExpr() {
    // NOT applies to a further NOT or to a comparison, so NOT a = b means NOT (a = b).
    if (isWord("NOT") || isSym("~")) {
      Token op = take();
      auto n = std::make_shared<Node>();
      n->op = Node::Unary;
      n->name = "NOT";
      n->args = {notExpr()};
      n->at = op.at;
      return n;
    }
    return comparison();
  }
  NodeP comparison() {
    NodeP a = concat();
    for (;;) {
      static const char* ops[] = {"=", "<>", "~=", "<", ">", "<=", ">=", "=<", "=>", "~<", "~>"};
      bool found = false;
      for (auto* o : ops)
        if (isSym(o)) found = true;
      if (!found) return a;
      Token op = take();
      std::string name = op.text;
      // The spellings ~=, =<, ~>, =>, ~< fold into <>, <= and >=, so eval handles six comparison
      // names. Comparisons chain from the left: 1 < 2 < 3 compares (1 < 2), which is 1, with 3.
      if (name == "~=") name = "<>";
      if (name == "=<" || name == "~>") name = "<=";
      if (name == "=>" || name == "~<") name = ">=";
      a = binary(name, a, concat(), op.at);
    }
  }
  NodeP concat() {
    NodeP a = additive();
    while (isSym("&")) {
      Token op = take();
      a = binary("&", a, additive(), op.at);
    }
    return a;
  }
  NodeP additive() {
    NodeP a = term();
    while (isSym("+") || isSym("-")) {
      Token op = take();
      a = binary(op.text, a, term(), op.at);
    }
    return a;
  }
  NodeP term() {
    NodeP a = power();
    while (isSym("*") || isSym("/") || isSym("%")) {
      Token op = take();
      a = binary(op.text, a, power(), op.at);
    }
    return a;
  }
  // ^ groups from the left, so 2^3^2 is (2^3)^2 = 64. Its operands come from unary(), so -2^2 is
  // (-2)^2 = 4.
  NodeP power() {
    NodeP a = unary();
    while (isSym("^")) {
      Token op = take();
      a = binary("^", a, unary(), op.at);
    }
    return a;
  }
  NodeP unary() {
    if (isSym("-") || isSym("+")) {
      Token op = take();
      auto n = std::make_shared<Node>();
      n->op = Node::Unary;
      n->name = op.text;
      n->args = {unary()};
      n->at = op.at;
      return n;
    }
    return primary();
  }
  NodeP primary() {
    Token tk = take();
    auto n = std::make_shared<Node>();
    n->at = tk.at;
    switch (tk.kind) {
      case Token::Number: {
        auto d = Decimal::parse(tk.text);
        if (!d) throw ExpressionError("bad number " + tk.text, tk.at);
        n->value = ExprValue::ofNumber(*d);
        return n;
      }
      case Token::String:
      case Token::Picture: n->value = ExprValue::ofText(tk.text); return n;
      case Token::Name: {
        // A name followed by '(' must be a known function, but the number of arguments is checked
        // only during evaluation.
        if (isSym("(")) {
          bool known = false;
          for (auto* f : kFunctions) known = known || tk.text == f;
          if (!known) throw ExpressionError("unknown function " + tk.text, tk.at);
          ++i_;
          n->op = Node::Call;
          n->name = tk.text;
          if (!isSym(")")) {
            n->args.push_back(orExpr());
            while (isSym(",")) {
              ++i_;
              n->args.push_back(orExpr());
            }
          }
          expect(")");
          return n;
        }
        // The getter is copied, so binding the name again later does not change this tree.
        const ExprVariables::Getter* g = vars_.find(tk.text);
        if (!g) throw ExpressionError("unknown variable " + tk.text, tk.at);
        n->op = Node::Var;
        n->name = tk.text;
        n->owned = *g;
        return n;
      }
      case Token::Symbol:
        // Parentheses add no node; the inner tree is returned as it is.
        if (tk.text == "(") {
          NodeP inner = orExpr();
          expect(")");
          return inner;
        }
        // Any other symbol where an operand is needed, such as ')' or ',', falls through to the
        // error.
        [[fallthrough]];
      default: throw ExpressionError(tk.kind == Token::End ? "unexpected end" : "unexpected '" + tk.text + "'", tk.at);
    }
  }

  std::vector<Token> t_;
  std::size_t i_ = 0;
  const ExprVariables& vars_;
};

ExprValue num(const Decimal& d) { return ExprValue::ofNumber(d); }
ExprValue flag(bool b) { return ExprValue::ofNumber(Decimal(b ? 1 : 0)); }

bool numericLike(const ExprValue& v) {
  // Blank text is never numeric, so '' = 0 is compared as text.
  return v.kind == ExprValue::Number || (v.kind == ExprValue::Text && isNumeric(trimLeft(clip(v.text))) &&
                                         !clip(v.text).empty());
}

int compareValues(const ExprValue& a, const ExprValue& b) {
  // Numeric only when at least one side is already a Number. Two texts are compared as text even
  // when both read as numbers, and Null against a number compares as empty text.
  bool numeric = (a.kind == ExprValue::Number && numericLike(b)) || (b.kind == ExprValue::Number && numericLike(a));
  if (numeric) {
    auto c = a.asNumber() <=> b.asNumber();
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  auto c = compareClipped(a.asText(), b.asText());
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

ExprValue eval(const Node& n);

ExprValue callFunction(const Node& n) {
  // All arguments are evaluated before the function runs, even for CHOOSE, so an error in the
  // branch not chosen still throws.
  std::vector<ExprValue> a;
  for (auto& arg : n.args) a.push_back(eval(*arg));
  auto need = [&](std::size_t lo, std::size_t hi) {
    if (a.size() < lo || a.size() > hi) throw ExpressionError("wrong number of arguments to " + n.name, n.at);
  };
  const std::string& f = n.name;
  if (f == "UPPER") return need(1, 1), ExprValue::ofText(upper(a[0].asText()));
  if (f == "LOWER") return need(1, 1), ExprValue::ofText(lower(a[0].asText()));
  if (f == "CLIP") return need(1, 1), ExprValue::ofText(clip(a[0].asText()));
  if (f == "LEFT") {
    need(1, 2);
    return ExprValue::ofText(left(a[0].asText(), a.size() > 1 ? static_cast<long>(a[1].asNumber().toDouble()) : -1));
  }
  if (f == "LEN") return need(1, 1), num(Decimal(static_cast<long long>(charLength(a[0].asText()))));
  if (f == "SUB") {
    need(3, 3);
    return ExprValue::ofText(sub(a[0].asText(), static_cast<long>(a[1].asNumber().toDouble()),
                                 static_cast<long>(a[2].asNumber().toDouble())));
  }
  if (f == "MATCH") {
    need(2, 3);
    // Only bit 16 of the mode is tested, so 17 also ignores case. Value and pattern are both
    // clipped, so trailing blanks never stop a match.
    bool noCase = a.size() > 2 && (static_cast<long long>(a[2].asNumber().toDouble()) & 16);
    return flag(wildcardMatch(clip(a[0].asText()), clip(a[1].asText()), noCase));
  }
  // Both bounds are inclusive, and each is compared under compareValues's own numeric-or-text
  // rule.
  if (f == "INRANGE") return need(3, 3), flag(compareValues(a[0], a[1]) >= 0 && compareValues(a[0], a[2]) <= 0);
  if (f == "INLIST") {
    if (a.size() < 2) throw ExpressionError("wrong number of arguments to INLIST", n.at);
    // Gives the 1-based position of the first equal item: INLIST(2, 1, 2, 2) is 2.
    for (std::size_t i = 1; i < a.size(); ++i)
      if (compareValues(a[0], a[i]) == 0) return num(Decimal(static_cast<long long>(i)));
    return num(Decimal(0));
  }
  // Empty text is not Null; only a value of kind Null gives 1.
  if (f == "NULL") return need(1, 1), flag(a[0].isNull());
  if (f == "FORMAT") {
    need(2, 2);
    std::string pic = a[1].asText();
    if (a[0].kind == ExprValue::Number) {
      const Decimal& d = a[0].number;
      // A whole number, one whose remainder by 1 is zero, uses the int64 overload of format; any
      // other number keeps its exact Decimal.
      if (d % Decimal(1) == Decimal(0)) return ExprValue::ofText(format(static_cast<int64_t>(d.toDouble()), pic));
      return ExprValue::ofText(format(d, pic));
    }
    return ExprValue::ofText(format(std::string_view(a[0].asText()), pic));
  }
  if (f == "DEFORMAT") {
    need(1, 2);
    // The result becomes a Number when the clipped text reads as one and stays text otherwise.
    // Without a picture, the text is only tested for being a number.
    std::string v = a.size() > 1 ? deformat(a[0].asText(), a[1].asText()) : a[0].asText();
    auto d = Decimal::parse(trimLeft(clip(v)));
    return d ? num(*d) : ExprValue::ofText(v);
  }
  if (f == "NUMERIC") return need(1, 1), flag(numericLike(a[0]));
  if (f == "INT") {
    need(1, 1);
    Decimal d = a[0].asNumber();
    // % keeps the sign of d, so this cuts toward zero: -2.7 % 1 is -0.7, so INT(-2.7) is -2.
    return num(d - d % Decimal(1));
  }
  if (f == "ABS") {
    need(1, 1);
    Decimal d = a[0].asNumber();
    return num(d < Decimal(0) ? -d : d);
  }
  // The chosen argument is returned as it is, Number or Text.
  if (f == "CHOOSE") return need(3, 3), a[0].truth() ? a[1] : a[2];
  throw ExpressionError("unknown function " + f, n.at);
}

// x to the whole part of e, by repeated squaring: at most about 120
// multiplications whatever the exponent, and a result beyond 31 digits
// throws as any other product does.
Decimal power(Decimal x, const Decimal& e, std::size_t at) {
  // Exponents beyond 18 whole digits are refused before toInt64 would saturate. The fraction of e
  // is dropped, so 2^2.9 is 4.
  if (e.wholeDigits() > 18) throw ExpressionError("exponent out of range", at);
  int64_t k = e.toInt64();
  // The magnitude is taken in unsigned arithmetic, which also covers the most negative int64.
  uint64_t left = k < 0 ? uint64_t(0) - uint64_t(k) : uint64_t(k);
  Decimal r(1);
  while (left) {
    if (left & 1) r *= x;
    left >>= 1;
    // x is squared only while bits remain, which avoids a final squaring that could overflow
    // needlessly. For e = 5 (binary 101): r = x, x becomes x^2 and then x^4, and r = x * x^4 =
    // x^5.
    if (left) x *= x;
  }
  // A negative exponent gives the reciprocal: 2^-2 = 1/4 = 0.25. A zero base with a negative
  // exponent throws on the division, while any base to the power 0 gives 1.
  return k < 0 ? Decimal(1) / r : r;
}

ExprValue eval(const Node& n) {
  switch (n.op) {
    case Node::Const: return n.value;
    // A Var node with an empty getter evaluates to Null.
    case Node::Var: return n.owned ? n.owned() : ExprValue{};
    case Node::Call: return callFunction(n);
    case Node::Unary: {
      ExprValue v = eval(*n.args[0]);
      if (n.name == "NOT") return flag(!v.truth());
      if (n.name == "-") return num(-v.asNumber());
      // Unary + still converts to a number: +'12' gives 12 and +'abc' gives 0.
      return num(v.asNumber());
    }
    case Node::Binary: {
      const std::string& op = n.name;
      // AND and OR evaluate the right side only when it is needed; XOR and every other operator
      // evaluate both sides.
      if (op == "AND") return flag(eval(*n.args[0]).truth() && eval(*n.args[1]).truth());
      if (op == "OR") return flag(eval(*n.args[0]).truth() || eval(*n.args[1]).truth());
      ExprValue a = eval(*n.args[0]), b = eval(*n.args[1]);
      if (op == "XOR") return flag(a.truth() != b.truth());
      // & joins the text forms, so 1 & 2 is '12'.
      if (op == "&") return ExprValue::ofText(a.asText() + b.asText());
      if (op == "=") return flag(compareValues(a, b) == 0);
      if (op == "<>") return flag(compareValues(a, b) != 0);
      if (op == "<") return flag(compareValues(a, b) < 0);
      if (op == ">") return flag(compareValues(a, b) > 0);
      if (op == "<=") return flag(compareValues(a, b) <= 0);
      if (op == ">=") return flag(compareValues(a, b) >= 0);
      // Decimal faults such as overflow or division by zero, and errors from power, are rethrown
      // as ExpressionError at this operator's position.
      try {
        Decimal x = a.asNumber(), y = b.asNumber();
        if (op == "+") return num(x + y);
        if (op == "-") return num(x - y);
        if (op == "*") return num(x * y);
        if (op == "/") return num(x / y);
        if (op == "%") return num(x % y);
        if (op == "^") return num(power(x, y, n.at));
      } catch (const std::exception& ex) {
        throw ExpressionError(ex.what(), n.at);
      }
      throw ExpressionError("unknown operator " + op, n.at);
    }
  }
  return {};
}

}  // namespace

Expression Expression::compile(std::string_view text, const ExprVariables& vars) {
  // The whole text is tokenized first, so a bad character throws before any syntax check. vars is
  // read only while compiling.
  Parser p(tokenize(text), vars);
  Expression e;
  e.root_ = p.parse();
  return e;
}

// An Expression that was never compiled has no root and evaluates to Null.
ExprValue Expression::evaluate() const { return root_ ? eval(*root_) : ExprValue{}; }

// The closure shares the tree, so it stays usable after this Expression is destroyed. With no root
// it gives true, and any exception while evaluating gives false.
std::function<bool()> Expression::filter() const {
  auto root = root_;
  return [root] {
    if (!root) return true;
    try {
      return eval(*root).truth();
    } catch (const std::exception&) {
      return false;
    }
  };
}

}  // namespace rt
