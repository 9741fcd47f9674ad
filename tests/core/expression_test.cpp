// Run-time expressions over bound variables, as views take them for filters.
#include "runtime/core/expression.h"

#include <gtest/gtest.h>

#include "runtime/core/picture.h"
#include "runtime/report/view.h"

namespace {

using rt::Expression;
using rt::ExpressionError;
using rt::ExprVariables;

// The bound variables read these fields each time an expression is evaluated. So a change to a
// field shows in the next test of a filter that is already compiled.
struct Company {
  std::string name = "O'Neil Holdings";
  long long number = 1234;
  long long incorporated = 0;  // day count
};

class Expressions : public ::testing::Test {
 protected:
  void SetUp() override {
    vars.bindText("COM:NAME", co.name);
    vars.bindNumber("COM:NUMBER", co.number);
    vars.bindNumber("COM:DATEINCORP", co.incorporated);
    vars.bind("COM:NOTE", [] { return rt::ExprValue{}; });
    // The date can be set after binding because the binding reads the field at evaluation, not at
    // bind time. COM:NOTE gives an empty value, which NULL() reports as 1.
    co.incorporated = *rt::readDate("15/06/2003", "@d6");
  }
  bool holds(const std::string& text) { return Expression::compile(text, vars).test(); }
  Company co;
  ExprVariables vars;
};

TEST_F(Expressions, EvaluatesTheFiltersTheQueryBuilderWrites) {
  struct Case {
    const char* text;
    bool expected;
  } cases[] = {
      {"(MATCH(upper(COM:NAME) , 'O''NEIL*'))", true},
      {"(NOT MATCH(upper(COM:NAME) , '*HOLD*'))", false},
      {"(upper(COM:NAME)  = 'O''NEIL HOLDINGS')", true},
      {"(COM:NUMBER > 1000 AND COM:NUMBER <= 1234)", true},
      {"(COM:NUMBER < 1000 OR (COM:NUMBER = 1234 ))", true},
      {"(INLIST(COM:NUMBER, 1,2,1234) <> 0)", true},
      {"(NOT (INLIST(COM:NUMBER, 1,2,3) <> 0))", true},
      {"(INRANGE(COM:NUMBER, 1000, 2000))", true},
      {"(inrange(COM:DATEINCORP, deformat('01/01/2000', @d6), deformat('31/12/2005', @d6)))", true},
      {"(COM:DATEINCORP > deformat('31/12/2005', @d6))", false},
      {"(format(COM:DATEINCORP, @d06) = '15/06/2003')", true},
      {"(NULL(COM:NOTE) = 1 AND NULL(COM:NAME) = 0)", true},
      {"(upper(COM:NAME)  >= 'A' AND upper(COM:NAME)  <= 'P')", true},
      {"COM:NUMBER = '1234'", true},
      {"'abc' < 'abd'", true},
      {"1 + 2 * 3 = 7 AND -(2 - 5) = 3 AND 'a' & 'b' = 'ab'", true},
  };
  // In quoted literals a doubled apostrophe stands for one. INLIST is nonzero when the number is
  // listed, and & joins texts. A number compared with quoted text is compared by value.
  for (auto& c : cases) EXPECT_EQ(holds(c.text), c.expected) << c.text;
}

TEST_F(Expressions, RefusesFaultyTextAndUnknownNames) {
  for (const char* text : {"(COM:NUMBER = 1", "COM:NUMBER = 'open", "COM:NAMEX = 1", "NOPE(1)", "1 = = 2",
                           "COM:NUMBER = 1; DROP", ""}) {
    // Compiling refuses each of these texts: an unbalanced bracket, an unclosed literal, an
    // unbound name, an unknown function, a doubled operator, text after the expression, and an
    // empty text.
    EXPECT_THROW(Expression::compile(text, vars), ExpressionError) << text;
  }
}

TEST_F(Expressions, AValueInApostrophesStaysAValue) {
  // The text of an injection attempt is one text literal compared with the name.
  EXPECT_FALSE(holds("upper(COM:NAME) = ''' OR 1=1 --'"));
  co.name = "' OR 1=1 --";
  EXPECT_TRUE(holds("COM:NAME = ''' OR 1=1 --'"));
}

TEST_F(Expressions, AFilterFaultCountsAsFalseAndTheVariablesAreReadEachTime) {
  // The divisor is 1234 - 1234 = 0. The filter turns that fault into false instead of throwing.
  auto f = Expression::compile("COM:NUMBER / (COM:NUMBER - 1234) = 1", vars).filter();
  EXPECT_FALSE(f());
  auto g = Expression::compile("COM:NUMBER > 2000", vars).filter();
  EXPECT_FALSE(g());
  // The same compiled filter g reads co.number again on each call, so it now accepts.
  co.number = 2001;
  EXPECT_TRUE(g());
}

TEST(WildcardMatch, StarsAndQuestionMarks) {
  EXPECT_TRUE(rt::wildcardMatch("ABCDEF", "AB*"));
  EXPECT_TRUE(rt::wildcardMatch("ABCDEF", "*CD*"));
  EXPECT_TRUE(rt::wildcardMatch("ABCDEF", "?BC*F"));
  EXPECT_FALSE(rt::wildcardMatch("ABCDEF", "*X*"));
  EXPECT_FALSE(rt::wildcardMatch("abc", "A*"));
  EXPECT_TRUE(rt::wildcardMatch("abc", "A*", true));
}

// A view reads only the records a run-time filter lets through.
TEST(ExpressionFilter, AViewTakesAFilterBuiltAtRunTime) {
  // A record source over four numbers. next() sets current before the view applies the filter, so
  // NUM:VALUE always reads the record in hand.
  struct Numbers final : rt::report::RecordSource {
    std::vector<long long> values{5, 12, 7, 30};
    std::size_t at = 0;
    long long current = 0;
    std::string name() const override { return "Numbers"; }
    int start(std::string_view) override { at = 0; return rt::report::READ_OK; }
    int next() override {
      if (at >= values.size()) return rt::report::READ_END;
      current = values[at++];
      return rt::report::READ_OK;
    }
  } source;
  ExprVariables vars;
  vars.bindNumber("NUM:VALUE", source.current);
  rt::report::View view(source);
  view.setFilter(Expression::compile("NUM:VALUE >= 7 AND NUM:VALUE < 30", vars).filter());
  ASSERT_EQ(view.open(), rt::report::READ_OK);
  std::vector<long long> seen;
  while (view.next() == rt::report::READ_OK) seen.push_back(source.current);
  // Of 5, 12, 7 and 30, only 12 and 7 are at least 7 and below 30. They come back in source order.
  EXPECT_EQ(seen, (std::vector<long long>{12, 7}));
}

// A filter runs once per record: no exponent may hang it or stop the program.
TEST_F(Expressions, RaisesToAnyPowerQuicklyOrRefuses) {
  struct Case {
    std::string text;
    const char* value;  // nullptr: an error
  } cases[] = {
      {"2^10", "1024"},
      {"2^-3", "0.125"},
      {"0^0", "1"},
      {"1^9999999999", "1"},
      {"(-1)^9999999999", "-1"},
      {"0.5^9999999999", "0"},
      {"2.5^2.9", "6.25"},
      {"2^9999999999", nullptr},
      {"0^-1", nullptr},
      {"1^" + std::string(40, '9'), nullptr},
      {"1^-" + std::string(10000, '9'), nullptr},
  };
  // 1 and -1 to a huge power keep their value, and 0.5 to one gives 0. The exponent 2.9 acts as 2,
  // since 2.5^2 is 6.25. 2^9999999999 and 0^-1 are errors.
  for (const auto& c : cases) {
    // A literal beyond 31 digits is refused when the filter is compiled.
    auto evaluate = [&] { return Expression::compile(c.text, vars).evaluate(); };
    if (c.value == nullptr) {
      EXPECT_THROW(evaluate(), ExpressionError) << c.text.substr(0, 20);
    } else {
      EXPECT_EQ(evaluate().asNumber().toString(), c.value) << c.text;
    }
  }
  // Inside a filter, the overflow of 2^9999999999 counts as false like any other evaluation fault.
  EXPECT_FALSE(Expression::compile("2^9999999999 > 0", vars).filter()());
}

}  // namespace
