// The import files' reader: quoting, line ends, the code page, and the errors
// that name the file and the row's first line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "import/csv_reader.h"

namespace {

struct GoodCase {
  const char* what;
  std::string bytes;
  std::vector<std::vector<std::string>> rows;
};

// Each case parses with a limit of 10 columns, which none reaches. Bytes in cp1252 come back as
// UTF-8, and UTF-8 input, with or without the leading mark, comes back unchanged and without the
// mark. The name "f.csv" appears only in error messages, so none of these checks reads it.
TEST(CsvReader, ReadsRowsAndValues) {
  const std::vector<GoodCase> cases = {
      {"plain LF rows", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"CR LF rows, no final break", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"quoted comma", "\"Smith, John\",x\n", {{"Smith, John", "x"}}},
      {"doubled quote", "\"say \"\"hi\"\"\",y\n", {{"say \"hi\"", "y"}}},
      {"CR LF inside quotes", "\"1 High St\r\nLeeds\",z\r\n", {{"1 High St\r\nLeeds", "z"}}},
      {"empty cells kept", ",,\n", {{"", "", ""}}},
      {"bar kept as a value", "|,x\n", {{"|", "x"}}},
      {"pound sign in cp1252", "\xA3" "100,\x80\n", {{"\xC2\xA3" "100", "\xE2\x82\xAC"}}},
      {"lone CR inside an unquoted value", "a\rb,c\n", {{"a\rb", "c"}}},
      {"a spreadsheet's CSV UTF-8, marked", "\xEF\xBB\xBF" "CAF\xC3\x89,\xE2\x82\xAC" "5\r\n",
       {{"CAF\xC3\x89", "\xE2\x82\xAC" "5"}}},
      {"UTF-8 without the mark", "CAF\xC3\x89,x\n", {{"CAF\xC3\x89", "x"}}},
      {"the same word in cp1252", "CAF\xC9,x\n", {{"CAF\xC3\x89", "x"}}},
  };
  // A failing case is reported by its label, and for parse errors also by the reader's message, so
  // one bad case does not hide which one it was.
  for (const auto& c : cases) {
    auto r = imp::parseCsv(c.bytes, "f.csv", 10);
    ASSERT_TRUE(r.ok()) << c.what << ": " << r.error;
    ASSERT_EQ(r.rows.size(), c.rows.size()) << c.what;
    // Rows are compared by their texts() alone; line numbers are checked in the next test.
    for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(r.rows[i].texts(), c.rows[i]) << c.what;
  }
}

TEST(CsvReader, RowsKnowTheirFirstPhysicalLine) {
  auto r = imp::parseCsv("h\n\"two\nlines\"\nthree\n", "f.csv", 5);
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r.rows.size(), 3u);
  EXPECT_EQ(r.rows[1].line, 2);
  EXPECT_EQ(r.rows[2].line, 4);
}

TEST(CsvReader, BadRowsNameFileLineAndColumnAndKeepNoRows) {
  const std::string six = "a,b\na,b\na,b\na,b\na,b\na,b\n";
  const struct {
    const char* what;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"unbalanced quote on line 7", six + "x,\"open\n", "f.csv, line 7: the quoted value of column B is not closed"},
      {"stray quote", six + "x,ab\"c\n", "f.csv, line 7: a stray quote in column B"},
      {"text after a closing quote", six + "\"a\"b,c\n", "f.csv, line 7: text after the closing quote of column A"},
      {"too many columns", six + "1,2,3,4\n", "f.csv, line 7: more than 3 columns"},
      {"error after a multi-line value", "\"a\nb\",\"c\n", "f.csv, line 1: the quoted value of column B is not closed"},
      {"a character outside the code page", six + "x,\"two\nL\xC3\xB3" "d\xC5\xBA\"\n",
       "f.csv, line 8: column B holds \"\xC5\xBA\" (U+017A), a character the data files cannot hold"},
      {"marked UTF-8 that is not", "\xEF\xBB\xBF" "CAF\xC9\n", "f.csv: the file is marked as UTF-8 but is not"},
  };
  // A file name of "f.csv" keeps the file-based messages identical to those of parseCsv, which was
  // given the same name.
  const std::string path = (std::filesystem::temp_directory_path() / "tq-csv-reader-bad" / "f.csv").string();
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  for (const auto& c : cases) {
    auto r = imp::parseCsv(c.bytes, "f.csv", 3);
    EXPECT_EQ(r.error, c.error) << c.what;
    EXPECT_TRUE(r.rows.empty()) << c.what;
    // The check of a file read a block at a time finds the same.
    std::ofstream(path, std::ios::binary) << c.bytes;
    // Each case overwrites the same file before checking, so no earlier case's bytes remain.
    EXPECT_EQ(imp::checkCsvFile(path, 3).error, c.error) << c.what;
  }
  // Only EXPECT checks run inside the loop, so the folder is always removed.
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

// A file of many blocks, read a row at a time and from remembered places,
// gives the rows that parsing it whole gives, whatever falls on the ends of
// the blocks: quoted line breaks, doubled quotes, CR LF, characters of the
// code page, a mark of UTF-8.
TEST(CsvReader, AFileReadInBlocksGivesTheRowsOfTheWholeText) {
  // Row lengths vary with i % 37, so the block ends fall at shifting places within the rows. The
  // cp1252 rows have 4 cells: a quoted address holding CR LF, doubled quotes, filler plus a pound
  // byte, and an empty last cell. The UTF-8 rows have 3 cells, with a single mark at the very
  // start.
  const std::string folder = (std::filesystem::temp_directory_path() / "tq-csv-reader-blocks").string();
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/f.csv";
  std::string cp1252, utf8 = "\xEF\xBB\xBF";
  for (int i = 0; i < 9000; ++i) {
    const std::string n = std::to_string(i);
    const std::string filler(static_cast<std::size_t>(i % 37), 'x');
    cp1252 += "\"" + n + " High St\r\nLeeds\",\"say \"\"" + n + "\"\"\"," + filler + "\xA3" + n + ",\r\n";
    utf8 += n + ",\"" + filler + "\nB\xC3\xA9\"," + filler + "\xE2\x82\xAC\n";
  }
  for (const std::string& bytes : {cp1252, utf8}) {
    // More than 262,144 bytes (4 << 16) each, so the file is read as several blocks.
    ASSERT_GT(bytes.size(), 4u << 16);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const auto whole = imp::parseCsv(bytes, "f.csv", 4);
    ASSERT_TRUE(whole.ok()) << whole.error;
    const imp::CsvFileCheck check = imp::checkCsvFile(path, 4);
    ASSERT_TRUE(check.ok()) << check.error;
    EXPECT_EQ(check.rows, whole.rows.size());
    // The check's fingerprint must match a fresh fingerprint of the file, since the reader below
    // is built from the check.
    EXPECT_EQ(check.fingerprint, imp::csvFileFingerprint(path));

    imp::CsvFileReader reader(path, check, 4);
    std::vector<imp::CsvPlace> places;
    imp::CsvRow row;
    for (std::size_t i = 0; i < whole.rows.size(); ++i) {
      // The place is taken before next(), so places[i] is where row i starts.
      places.push_back(reader.place());
      ASSERT_TRUE(reader.next(row)) << i << ": " << reader.error();
      ASSERT_EQ(row.texts(), whole.rows[i].texts()) << i;
      ASSERT_EQ(row.line, whole.rows[i].line) << i;
    }
    // At the end, next() returns false with an empty error, which tells a clean end from a
    // failure.
    EXPECT_FALSE(reader.next(row));
    EXPECT_EQ(reader.error(), "");
    // The rows are revisited out of order: first, last, then 4321, then back to 17. This shows
    // that seeking works in both directions after the reader has hit the end.
    for (std::size_t i : {std::size_t(0), whole.rows.size() - 1, std::size_t(4321), std::size_t(17)}) {
      reader.seek(places[i]);
      ASSERT_TRUE(reader.next(row)) << i;
      EXPECT_EQ(row.texts(), whole.rows[i].texts()) << i;
      EXPECT_EQ(row.line, whole.rows[i].line) << i;
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(CsvReader, ColumnLabelsAndCuts) {
  // Labels are zero-based, spreadsheet-style. For example, 26 gives AA; 89 = 3·26 + 11 gives C
  // then L; 102 = 3·26 + 24 gives C then Y.
  EXPECT_EQ(imp::columnLabel(0), "A");
  EXPECT_EQ(imp::columnLabel(25), "Z");
  EXPECT_EQ(imp::columnLabel(26), "AA");
  EXPECT_EQ(imp::columnLabel(89), "CL");
  EXPECT_EQ(imp::columnLabel(102), "CY");
  // The limit counts characters, not bytes, so the two-byte pound sign counts as one and three
  // bytes remain.
  EXPECT_EQ(imp::cutChars("\xC2\xA3" "12", 2), "\xC2\xA3" "1");  // a character is not split
  EXPECT_EQ(imp::cutChars("abc", 10), "abc");
}

}  // namespace
