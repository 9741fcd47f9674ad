// Comma-separated files, text files and in-memory tables behind the table interface.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/storage/open_protocol.h"
#include "storage_fixture.h"
#include "test_tables.h"

namespace {

using Sequential = DataFolderTest;

std::string contents(const std::string& file) {
  // Binary mode keeps CR LF as written, so line endings can be checked byte for byte.
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST_F(Sequential, VerticalBarQuotedFileReadsBackTheSameValues) {
  // Names with commas, quotes, vertical bars, an empty value and leading spaces.
  const char* names[] = {"Smith, Jones & Co", "He said \"hi\"", "a|b||c", "", "  lead"};
  {
    // The table is closed at the end of this block, so the file is complete before its bytes are
    // read.
    rt::TableUse use(BARCSV);
    for (int i = 0; i < 5; ++i) {
      BARCSV.clear();
      BAR.NAME = names[i];
      BAR.N = -i;
      BAR.V = rt::Decimal::fromText("1234.5");
      BAR.S = "x,y";
      ASSERT_EQ(BARCSV.append(), 0);
    }
  }
  // Text is wrapped in vertical bars and numbers are not, V is written with three decimals and the
  // record ends in CR LF; 38 is the length of that first record.
  EXPECT_EQ(contents(path("bar.csv")).substr(0, 38), "|Smith, Jones & Co|,0,1234.500,|x,y|\r\n");
  rt::TableUse use(BARCSV);
  EXPECT_EQ(BARCSV.records(), 5);
  BARCSV.set();
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(BARCSV.next(), 0);
    EXPECT_EQ(BAR.NAME, names[i]);
    EXPECT_EQ(BAR.N, -i);
    EXPECT_EQ(BAR.V.toString(), "1234.500");
    EXPECT_EQ(BAR.S, "x,y");
  }
  EXPECT_EQ(BARCSV.next(), rt::kRecordNotAvailable);
  // This file has no keys, so a get by key is refused.
  EXPECT_EQ(BARCSV.get(0), rt::kNotSupported);
}

TEST_F(Sequential, QuotedValuesWithLineBreaksAndQuotesReadBackWhole) {
  // Values that hold the quote character, CR LF, a bare LF or a quote at a
  // line's end; each record is followed by a plain one to show where it ends.
  const char* names[] = {"line one\r\nline two", "ends in a break\r\n", "|quoted|\r\n|again|", "a\nb", "x|"};
  {
    rt::TableUse use(BARCSV);
    for (const char* n : names) {
      BARCSV.clear();
      BAR.NAME = n;
      BAR.S = "next";
      ASSERT_EQ(BARCSV.append(), 0);
      BARCSV.clear();
      BAR.NAME = "plain";
      BAR.N = 7;
      // The plain record after each value shows whether the value's line breaks ended its record
      // early.
      ASSERT_EQ(BARCSV.append(), 0);
    }
  }
  rt::TableUse use(BARCSV);
  BARCSV.set();
  for (const char* n : names) {
    ASSERT_EQ(BARCSV.next(), 0);
    EXPECT_EQ(BAR.NAME.clip(), n);
    EXPECT_EQ(BAR.S, "next");
    ASSERT_EQ(BARCSV.next(), 0);
    EXPECT_EQ(BAR.NAME, "plain");
    EXPECT_EQ(BAR.N, 7);
  }
  EXPECT_EQ(BARCSV.next(), rt::kRecordNotAvailable);
}

TEST_F(Sequential, TextFileHoldsOneLinePerRecord) {
  { std::ofstream(path("LINES.TXT"), std::ios::binary) << "first line\r\nsecond line that is far too long\nthird"; }
  // Exclusive use is needed for the empty() below.
  rt::TableUse use(LINES, rt::AccessMode::ReadWriteExclusive);
  std::vector<std::string> lines;
  LINES.set();
  while (LINES.next() == 0) lines.push_back(LIN.LINE.str());
  // Each ending is accepted, the last line needs no break and the long line is cut to 20
  // characters.
  EXPECT_EQ(lines, (std::vector<std::string>{"first line", "second line that is ", "third"}));
  ASSERT_EQ(LINES.empty(), 0);
  LIN.LINE = "again";
  ASSERT_EQ(LINES.append(), 0);
  // empty() removed the old lines, and an appended line ends in CR LF.
  EXPECT_EQ(contents(path("LINES.TXT")), "again\r\n");
}

TEST_F(Sequential, InMemoryTableIsSharedWithItsAliasAndNeverWritten) {
  rt::TableUse use(MEMT);
  rt::TableUse alias(ALIAS_MEMT);
  for (const char* n : {"wales", "England", "Scotland"}) {
    MEMT.clear();
    MTB.NAME = n;
    ASSERT_EQ(MEMT.add(), 0);
  }
  std::vector<std::string> names;
  ALIAS_MEMT.set(A_MTB.BYNAME);
  while (ALIAS_MEMT.next() == 0) names.push_back(A_MTB.NAME.str());
  // The alias sees the adds, and the order puts "wales" after "Scotland", so BYNAME ignores case.
  EXPECT_EQ(names, (std::vector<std::string>{"England", "Scotland", "wales"}));
  // No file is written for the in-memory table.
  EXPECT_FALSE(std::filesystem::exists(path("Mem.tps")));
}

}  // namespace
