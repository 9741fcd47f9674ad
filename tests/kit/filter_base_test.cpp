// The query builder's filter text: the expression syntax and SQL made from
// rows of column, operator, value and connector.
#include "kit/filter_base.h"

#include <gtest/gtest.h>

#include "runtime/core/expression.h"
#include "runtime/core/picture.h"

namespace {

using tq::CFilterBase;
using tq::FILTERQ_RECORD;

// Every test starts from a CFilterBase with no columns. make must run before one, because one
// relies on the columns and operator queues that make adds.
class Filters : public ::testing::Test {
 protected:
  // Adds four columns (text, a column of type 3, date and time), each with its own picture. It
  // then fills the plain and extended operator queues from the SQL tables or the expression
  // tables, whichever USESQL selects, so one instance builds only one kind of text.
  void make(bool sql) {
    f.USESQL = sql;
    f.ADDCOL("Name", "COM:NAME", tq::QB_TEXT, "@s60", false);
    f.ADDCOL("Number", "COM:NUMBER", 3, "@n10", false);
    f.ADDCOL("Incorporated", "COM:DATEINCORP", tq::QB_DATE, "@d6", false);
    f.ADDCOL("Meeting", "COM:MEETTIME", tq::QB_TIME, "@t4", false);
    f.FILLCOLOPE(sql ? tq::DEFAULTOPE_SQL : tq::DEFAULTOPE_FILTER);
    f.FILLCOLOPEEX(sql ? tq::DEFAULTOPEEX_SQL : tq::DEFAULTOPEEX_FILTER);
  }
  // Replaces every row with a single row ending in "DONE", which GENERATEFILTER accepts. If the
  // call is refused, EXPECT_TRUE records the failure but the function still returns SQLFILTERSTR,
  // which is then "", so the caller's comparison fails as well.
  std::string one(const std::string& col, const std::string& op, const std::string& value) {
    f.FILTERQ = {{col, op, value, "DONE"}};
    EXPECT_TRUE(f.GENERATEFILTER()) << col << " " << op << " " << value;
    return f.SQLFILTERSTR;
  }
  CFilterBase f;
};

// In expression mode, text is upper-cased on both sides unless case sensitivity is on. Quotes are
// doubled ("O'Neil" becomes 'O''NEIL'). IN lists may be written in parentheses with commas or
// split by spaces. Dates go through deformat with the column's picture, and times are compared as
// text made by format.
TEST_F(Filters, ExpressionSyntaxForTextNumberDateAndTime) {
  make(false);
  struct Case {
    const char *col, *op, *value, *expected;
  } cases[] = {
      {"Name", "Begins With", "ab", "( MATCH(upper(COM:NAME) , 'AB*'))"},
      {"Name", "Equal", "O'Neil", "( upper(COM:NAME)  = 'O''NEIL')"},
      {"Name", "IN", "(A, B, C)", "( INLIST(upper(COM:NAME) , 'A','B','C') <> 0)"},
      {"Name", "Between", "a,m", "( upper(COM:NAME)  >= 'A' AND upper(COM:NAME)  <= 'M')"},
      {"Number", "IN", "1 2 3", "( INLIST(COM:NUMBER, 1,2,3) <> 0)"},
      {"Number", "Greater Than", "100", "( COM:NUMBER > 100)"},
      {"Number", "Is Null", "", "( NULL(COM:NUMBER) = 1)"},
      {"Incorporated", "Between", "01/01/2000,31/12/2005",
       "( inrange(COM:DATEINCORP, deformat('01/01/2000', @d6), deformat('31/12/2005', @d6)))"},
      // The typed template wins over the standard one.
      {"Incorporated", "Not Less or Equal", "01/01/2000", "( COM:DATEINCORP > deformat('01/01/2000', @d6))"},
      {"Meeting", "Equal", "10:30", "( format(COM:MEETTIME, @t4) = '10:30')"},
  };
  for (auto& c : cases) EXPECT_EQ(one(c.col, c.op, c.value), c.expected) << c.op;
}

// In SQL mode, "Begins With" becomes LIKE with %. Dates typed as dd/mm/yyyy are rewritten as
// yyyy/mm/dd to match CONVERT style 111, so "15/06/2003" gives '2003/06/15'. Times are padded to
// hh:mm:ss for style 108, so "9:05" gives '09:05:00'.
TEST_F(Filters, SqlForTextNumberDateAndTime) {
  make(true);
  struct Case {
    const char *col, *op, *value, *expected;
  } cases[] = {
      {"Name", "Begins With", "ab", "( COM:NAME LIKE 'AB%')"},
      {"Name", "Equal", "O'Neil", "( COM:NAME = 'O''NEIL')"},
      {"Number", "Not IN", "1,2", "( COM:NUMBER NOT IN (1,2))"},
      {"Number", "Between", "1 AND 9", "( COM:NUMBER BETWEEN 1 AND 9)"},
      {"Incorporated", "Equal", "15/06/2003", "( CONVERT(char(15), COM:DATEINCORP, 111) = '2003/06/15')"},
      {"Incorporated", "Between", "01/01/2000, 31/12/2005",
       "( CONVERT(char(15), COM:DATEINCORP, 111) BETWEEN '2000/01/01' AND '2005/12/31')"},
      {"Incorporated", "IN", "01/01/2000,02/01/2000",
       "( CONVERT(char(15), COM:DATEINCORP, 111) IN ('2000/01/01','2000/01/02'))"},
      {"Meeting", "Greater Than", "9:05", "( CONVERT(char(15), COM:MEETTIME, 108) > '09:05:00')"},
  };
  for (auto& c : cases) EXPECT_EQ(one(c.col, c.op, c.value), c.expected) << c.op;
  // With case sensitivity on, the value keeps its case, but its quote is still doubled.
  f.SETCASESENSITIVE(true);
  EXPECT_EQ(one("Name", "Equal", "O'Neil"), "( COM:NAME = 'O''Neil')");
}

TEST_F(Filters, ConnectorsAndParentheses) {
  make(false);
  // The whole result is wrapped in one outer pair of parentheses. A row's connector is written
  // after its condition.
  f.FILTERQ = {{"Number", "Equal", "1", "AND"}, {"Number", "Equal", "2", "DONE"}};
  ASSERT_TRUE(f.GENERATEFILTER());
  EXPECT_EQ(f.SQLFILTERSTR, "( COM:NUMBER = 1 AND COM:NUMBER = 2)");
  // "AND (..." opens a group after the first condition, and "...) DONE" closes it and ends the
  // query.
  f.FILTERQ = {{"Number", "Equal", "1", "AND (..."}, {"Number", "Equal", "2", "OR"},
               {"Number", "Equal", "3", "...) DONE"}};
  ASSERT_TRUE(f.GENERATEFILTER());
  EXPECT_EQ(f.SQLFILTERSTR, "( COM:NUMBER = 1 AND ( COM:NUMBER = 2 OR COM:NUMBER = 3 ))");
  f.FILTERQ = {{"Number", "Equal", "1", "OR (..."}, {"Number", "Equal", "2", "...) AND"},
               {"Nowhere", "Equal", "3", "DONE"}};  // an unknown column adds only its connector
  ASSERT_TRUE(f.GENERATEFILTER());
  // The bare trailing AND is kept and GENERATEFILTER still returns true, so a successful result
  // can still end in a connector.
  EXPECT_EQ(f.SQLFILTERSTR, "( COM:NUMBER = 1 OR ( COM:NUMBER = 2 ) AND)");
}

// Each refused row set makes GENERATEFILTER return false.
TEST_F(Filters, UnterminatedOrUnbalancedRowsGiveNoFilter) {
  make(false);
  std::vector<std::vector<FILTERQ_RECORD>> refused = {
      {},
      {{"Number", "Equal", "1", "AND"}},                                        // not terminated
      {{"Number", "Equal", "1", "AND (..."}, {"Number", "Equal", "2", "DONE"}},  // opened, never closed
      {{"Number", "Equal", "1", "...) DONE"}},                                  // closed, never opened
  };
  for (auto& rows : refused) {
    // Seeding "old" shows that a refused call clears SQLFILTERSTR and does not leave the previous
    // text behind.
    f.SQLFILTERSTR = "old";
    f.FILTERQ = rows;
    EXPECT_FALSE(f.GENERATEFILTER()) << rows.size();
    EXPECT_EQ(f.SQLFILTERSTR, "");
  }
  // A between-value with neither separator gives an empty condition.
  EXPECT_EQ(one("Number", "Between", "5"), "( )");
}

// Whatever the user types, the value stays a value: the expression made from
// it holds for a record carrying exactly that value and for no other.
TEST_F(Filters, ValuesNeverChangeWhatTheFilterDoes) {
  const char* hostile[] = {"' OR 1=1 --", "x') OR ('1'='1", "'a' OR 'b'='b'", "[VAL]", "[COL]", "1 OR 1=1"};
  for (bool sql : {false, true}) {
    // A new CFilterBase for each mode, so make starts again from no columns and the queues of the
    // other mode.
    f = CFilterBase();
    make(sql);
    f.SETCASESENSITIVE(true);
    for (const char* v : hostile) {
      for (const char* col : {"Name", "Number", "Incorporated"}) {
        std::string text = one(col, "Equal", v);
        // The whole value is inside one literal (never bare in the statement).
        EXPECT_EQ(text.find("OR 1=1") == std::string::npos || text.find("'") < text.find("OR 1=1"), true) << text;
        EXPECT_EQ(text.find("--") == std::string::npos || text.find("'") < text.find("--"), true) << text;
      }
    }
  }
  // Evaluated: the hostile value only matches itself.
  f = CFilterBase();
  make(false);
  f.SETCASESENSITIVE(true);
  std::string name;
  long long number = 7;
  // Variables are bound by reference. Each call of a compiled filter reads the current name and
  // number, which is why changing name between calls changes the result.
  rt::ExprVariables vars;
  vars.bindText("COM:NAME", name);
  vars.bindNumber("COM:NUMBER", number);
  for (const char* v : hostile) {
    auto holds = rt::Expression::compile(one("Name", "Equal", v), vars).filter();
    name = "Alpha Ltd";
    EXPECT_FALSE(holds()) << v;
    name = v;
    EXPECT_TRUE(holds()) << v;
    auto numberHolds = rt::Expression::compile(one("Number", "Equal", v), vars).filter();
    // The value is not a number, so Equal and IN on the numeric column must both fail for a number
    // of 7.
    EXPECT_FALSE(numberHolds()) << v;
    auto inHolds = rt::Expression::compile(one("Number", "IN", v), vars).filter();
    EXPECT_FALSE(inHolds()) << v;
  }
}

// The plain queue is sorted by user text. Filter mode has 22 entries, and "Equal" is at index 4.
TEST_F(Filters, OperatorQueuesAreSortedAndTheDropOperatorIsEqual) {
  make(false);
  ASSERT_EQ(f.COLOPEQ.size(), 22u);
  EXPECT_EQ(f.COLOPEQ.front().OPERATORUSER, "Begins With");
  EXPECT_EQ(f.COLOPEQ.back().OPERATORUSER, "Not Null");
  EXPECT_EQ(f.COLOPEQ[4].OPERATORUSER, "Equal");  // after "Begins With", "Between", "Contains", "Ends With"
  EXPECT_EQ(f.DEFAULTOPEONDROP, "Equal");
  EXPECT_EQ(f.COLOPEEXQ.size(), 30u);
}

}  // namespace
