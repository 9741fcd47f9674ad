// The text forms an import reads and checks, the comma-separated lines of
// outside folders, and the member-company identifiers it rewrites.
#include <gtest/gtest.h>

#include "exchange/import_folder.h"
#include "exchange/import_job.h"
#include "exchange/import_rows.h"
#include "runtime/core/date.h"

using namespace tq::exchange;

namespace {

// Checks the text readers an import relies on, using fixed inputs and expected outputs with no
// data folder. checkedDmy turns a dd/mm/yyyy text into a day number: 0 for a blank, zeroed or
// day-zero text, and -1 for a text it refuses. checkedWhole and isDecimalText check number texts.
// splitCsv splits a whole file into records and gives the line each one starts on. memberCompanyId
// swaps the company part of a member key.
TEST(ImportForms, DatesAreCheckedAndRead) {
  struct Case {
    const char* text;
    int32_t day;  // -1: refused
  } cases[] = {
      {"05/11/2008", rt::makeDate(5, 11, 2008)},
      {"", 0},
      {"00/00/0000", 0},
      {"05/00/2008", 0},
      {"28/12/1800", 0},  // day 0 of the count as the export writes it
      {"29/02/2012", rt::makeDate(29, 2, 2012)},
      {"31/02/2010", -1},
      {"29/02/2011", -1},
      {"1a/02/2010", -1},
      {"05-11-2008", -1},
      {"05/11/2008 extra", -1},
  };
  // Each failure prints its text. 29/02/2012 passes and 29/02/2011 is refused, so leap years are
  // checked. A partial zero such as month 00 gives 0, not -1.
  for (const Case& c : cases) EXPECT_EQ(checkedDmy(c.text), c.day) << c.text;
  int64_t n = 0;
  // Spaces around a signed whole number are allowed, but a letter inside it fails. n receives the
  // value.
  EXPECT_TRUE(checkedWhole(" -42 ", n));
  EXPECT_EQ(n, -42);
  EXPECT_FALSE(checkedWhole("4x2", n));
  EXPECT_TRUE(isDecimalText("1.2500000"));
  EXPECT_FALSE(isDecimalText("1.2.5"));
}

TEST(ImportForms, LinesKeepQuotesCommasAndLineBreaks) {
  std::vector<std::vector<CsvValue>> records;
  std::vector<int> lines;
  std::string problem;
  // The quoted values hold a comma, doubled quotes and a CRLF. All three must come back exactly,
  // with the doubled quotes read as single quotes.
  ASSERT_TRUE(splitCsv("7,\"1, High Street\",\"Said \"\"yes\"\"\"\r\n8,\"two\r\nlines\",\"\xc2\xa3\"\r\n9\r\n", records,
                       lines, problem))
      << problem;
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0][1].text, "1, High Street");
  EXPECT_EQ(records[0][2].text, "Said \"yes\"");
  EXPECT_EQ(records[1][1].text, "two\r\nlines");
  EXPECT_EQ(records[1][2].text, "\xc2\xa3");
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 4}));
  struct Bad {
    const char* content;
    const char* problem;
  } bad[] = {
      {"1,\"open\r\n2,3\r\n", "line 1: an opening quote is never closed"},
      {"1,ab\"c\"\r\n", "line 1: a quote inside a value that is not quoted"},
      {"1\r\n2,\"a\"b\r\n", "line 2: text after a closing quote"},
  };
  // records and lines are emptied before each bad input, so nothing from the previous run remains.
  // The problem text must name the line where the fault lies.
  for (const Bad& b : bad) {
    records.clear();
    lines.clear();
    EXPECT_FALSE(splitCsv(b.content, records, lines, problem)) << b.content;
    EXPECT_EQ(problem, b.problem);
  }
}

TEST(ImportForms, MemberCompanyIdentifiersTakeTheNewCompany) {
  // Only the part after the last C is the company, so AC7C12 keeps its folio's C and its trailing
  // spaces are dropped. A key with no C becomes the bare company number.
  EXPECT_EQ(memberCompanyId("7C12", 345), "7C345");
  EXPECT_EQ(memberCompanyId("AC7C12  ", 345), "AC7C345");  // a folio's own C stays
  EXPECT_EQ(memberCompanyId("712", 345), "345");
}

}  // namespace
