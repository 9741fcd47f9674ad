// The import of share transactions from a comma-separated file.
#include <gtest/gtest.h>

#include <fstream>

#include "dictionary/tables/member/importsharetx.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/share_capital/import_rules.h"
#include "members_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace sc = tq::share_capital;

// Tests cover the rules for importing share transactions from a comma-separated file, then run the
// import against a fixture company. splitCsvLine turns one line into values and a malformed flag,
// and rowFromLine turns those values into an import row marked as a problem or not. readImportFile
// writes one import row per file line, matching folios to members and deciding whether Form 42
// applies, and importTotals counts them. importRows then writes the good rows as movements with
// numbered references and a log, or writes none and names the row that failed.
TEST(ImportCsv, LinesAreSplitOnCommasOutsideQuotesAndCutTo200) {
  // Each case gives a raw line, the values expected from it and whether it should be flagged
  // malformed.
  struct Case {
    const char* line;
    std::vector<std::string> values;
    bool malformed;
  } cases[] = {
      {"0001,01/02/2020,100", {"0001", "01/02/2020", "100"}, false},
      {"\"0001\",\"Smith, John\",5", {"0001", "Smith, John", "5"}, false},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}, false},
      {"a,,", {"a", "", ""}, false},
      {"\"open,1", {"open,1"}, true},
      {"\"closed\"tail,1", {"closed", "1"}, true},
  };
  // The failing line is streamed with each check, so a failure shows which case broke.
  for (const Case& c : cases) {
    sc::CsvLine l = sc::splitCsvLine(c.line);
    EXPECT_EQ(l.values, c.values) << c.line;
    EXPECT_EQ(l.malformed, c.malformed) << c.line;
  }
  // A value of 250 characters is cut to its first 200.
  EXPECT_EQ(sc::splitCsvLine(std::string(250, 'x')).values[0].size(), 200u);
}

TEST(ImportCsv, RowsWithoutDateOrSharesOrReadableLineAreProblems) {
  // Values come from splitCsvLine, so a malformed line reaches rowFromLine already flagged.
  auto row = [](const char* line) { return sc::rowFromLine(sc::splitCsvLine(line)); };
  EXPECT_EQ(row("0001,01/02/2020,3,,,,,10.00,,").PROBLEM, 0);
  // The eighth value, 10.00, is spread over the 3 shares: 10.00 / 3 gives 3.3333333 per share.
  EXPECT_EQ(rt::Decimal(row("0001,01/02/2020,3,,,,,10.00,,").PAYABLE_PER_SHARE), *rt::Decimal::parse("3.3333333"));
  EXPECT_EQ(row("Folio,Date,Shares").PROBLEM, 1);       // a heading read as a row
  EXPECT_EQ(row("0001,01/02/2020,0").PROBLEM, 1);       // nil shares
  EXPECT_EQ(row("0001,,5").PROBLEM, 1);                 // no date
  EXPECT_EQ(row("\"0001,01/02/2020,5").PROBLEM, 1);     // malformed
  // Negative share counts are accepted, not refused like a nil count.
  EXPECT_EQ(row("0001,01/02/2020,-5").PROBLEM, 0);      // a purchase of own shares
  // The folio keeps only its first 10 characters, "ABCDEFGHIJ".
  EXPECT_EQ(row("ABCDEFGHIJKLMN,01/02/2020,5").MEMBERID.clip(), "ABCDEFGHIJ");
  // The prefix's trailing blank does not appear in the reference, which joins an underscore and
  // the number padded to six digits.
  EXPECT_EQ(sc::importReference("INV ", 1), "INV_000001");
  EXPECT_EQ(sc::importComment(""), "Bulk-import CSV");
  EXPECT_EQ(sc::importComment("part paid"), "Bulk-import CSV: part paid");
  // The checks show the member's start date, end date and the date asked about: ceasing on the day
  // still counts, the day after does not, and a date before the start fails even with no end date.
  EXPECT_TRUE(sc::memberOnDate(100, 200, 200));   // ceased on the day: still a member
  EXPECT_FALSE(sc::memberOnDate(100, 200, 201));
  EXPECT_FALSE(sc::memberOnDate(100, 0, 99));
}

class ImportRun : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    mfix::addCompany(5, "Acme Ltd");
    mfix::addPerson(1, "Zed", "Zoe");
    mfix::addPerson(2, "Able", "Amy");
    mfix::addPerson(3, "Moss", "Max");
    mfix::addMember(5, 1, "0001");
    mfix::addMember(5, 2, "0002");
    mfix::addMember(5, 3, "LONGFOLIO1");
    mfix::addClass(9, 5, "Ordinary", "B");
    // Person 2, folio 0002, is an officer of company 5 from 1 March to 1 April 2020, which drives
    // the Form 42 checks.
    mfix::addOfficer(1, 5, 2, rt::makeDate(1, 3, 2020), rt::makeDate(1, 4, 2020));
    ceaseMember("0001", rt::makeDate(1, 5, 2020));
  }
  void ceaseMember(const std::string& folio, int32_t date) {
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
    // Member rows are keyed by the folio joined to "C" and the company id.
    MEM.MEMBER_COMPANYID = folio + "C5";
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
    MEM.DATE_CEASED = date;
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  std::string write(const std::string& text) {
    std::string path = folder() + "/tx.csv";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::vector<IMPORTSHARETX_RECORD> rows() {
    std::vector<IMPORTSHARETX_RECORD> out;
    IMPORTSHARETX.set();
    while (IMPORTSHARETX.next() == 0) out.push_back(IMPSH);
    return out;
  }
};

TEST_F(ImportRun, MembersAreMatchedCheckedOnTheDateAndForm42Decided) {
  rt::TableUse a(MEMBERS), b(PERSON), c(DIRECTORS), d(IMPORTSHARETX);
  std::string path = write(
      "Folio,Date,Shares\r\n"
      "0001,01/05/2020,10\r\n"       // ceased on the day: a member
      "0001,02/05/2020,10\r\n"       // the day after ceasing
      "0002,01/03/2020,5\r\n"        // a director on the day of appointment
      "0002,02/04/2020,5\r\n"        // the day after leaving
      "0002,01/03/2009,5\r\n"        // before entering
      "LONGFOLIO1XYZ,01/03/2020,1\r\n"  // folio cut to 10
      "9999,01/03/2020,1\r\n");
  // Passing true skips the heading line, so 7 of the 8 lines become rows, in file order.
  EXPECT_EQ(sc::readImportFile(path, true, "5"), 7);
  auto r = rows();
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0].PROBLEM, 0);
  EXPECT_EQ(r[0].MEMBERNAME.clip(), "Zoe Zed");
  EXPECT_EQ(r[1].PROBLEM, 1);
  EXPECT_EQ(r[1].MEMBERNAME.clip(), "*** Zoe Zed (Not a member as at 02/05/2020) ***");
  // A director on the day of appointment brings Form 42 in; the day after leaving does not.
  EXPECT_EQ(r[2].FORM42APPLIES, 1);
  EXPECT_EQ(r[3].FORM42APPLIES, 0);
  EXPECT_EQ(r[4].PROBLEM, 1);
  EXPECT_EQ(r[5].PROBLEM, 0);
  // Folio 9999 matches no member of company 5.
  EXPECT_EQ(r[6].MEMBERNAME.clip(), sc::kMemberNotFound);

  // The heading answered "No": it becomes a problem row.
  EXPECT_EQ(sc::readImportFile(path, false, "5"), 8);
  EXPECT_EQ(rows()[0].PROBLEM, 1);
  sc::ImportTotals t = sc::importTotals(false, false);
  EXPECT_EQ(t.displayed, 8);
  EXPECT_EQ(t.problems, 4);
  EXPECT_EQ(sc::importTotals(true, true).displayed, 3);  // the heading has nil shares
  // A file that cannot be opened gives -1 instead of a row count.
  EXPECT_EQ(sc::readImportFile(folder() + "/missing.csv", false, "5"), -1);
}

TEST_F(ImportRun, GoodRowsAreWrittenInFiledAsOrderWithTheirReferences) {
  rt::TableUse a(MEMBERS), b(PERSON), c(DIRECTORS), d(IMPORTSHARETX), e(MOVEMENTS);
  std::string path = write(
      "0001,01/01/2020,10,1,10,01/01/2020,REF,10.00,10.00,part paid\n"
      "0002,01/03/2020,5\n"
      "9999,01/03/2020,1\n"
      "LONGFOLIO1,01/02/2020,-2\n");
  ASSERT_EQ(sc::readImportFile(path, false, "5"), 4);
  // The unmatched 9999 row is left out, so 3 rows are imported and the shares total 10 + 5 - 2 =
  // 13.
  sc::ImportResult res = sc::importRows("5", 9, "B", "Allotment", "INV");
  ASSERT_TRUE(res.ok) << res.failure;
  EXPECT_EQ(res.imported, 3);
  EXPECT_EQ(res.shares, 13);
  auto all = mfix::movements();
  ASSERT_EQ(all.size(), 3u);
  // Able (0002), Moss (LONGFOLIO1), Zed (0001): the filed-as order.
  EXPECT_EQ(all[0].MEMBE_COMPANYRID.clip(), "0002C5");
  EXPECT_EQ(all[0].ALLOT_TRANSFER_NUMBER.clip(), "INV_000001");
  // 0002 is a director on 01/03/2020, so its allotment takes the Form 42 defaults checked below.
  EXPECT_EQ(all[0].FORM42APPLIES, 1);
  EXPECT_EQ(all[0].FORM42CONVERSIONFLAG.clip(), "N");
  EXPECT_EQ(all[0].F42_RESTRICTIONELECTIONS.clip(), "1");
  EXPECT_EQ(all[1].ALLOT_TRANSFER_NUMBER.clip(), "INV_000002");
  EXPECT_EQ(all[1].FORM42APPLIES, 0);  // negative shares never
  EXPECT_EQ(all[2].ALLOT_TRANSFER_NUMBER.clip(), "INV_000003");
  EXPECT_EQ(all[2].COMMENTS.clip(), "Bulk-import CSV: part paid");
  EXPECT_EQ(all[2].TYPE.clip(), "Allotment");
  EXPECT_NE(res.log.find("Amy Able (Folio: 0002) - 01/03/2020 - Allotment: 5 shares (Form 42 Applies)\r\n"),
            std::string::npos);
  EXPECT_NE(res.log.find("Moss (Folio: LONGFOLIO1) - 01/02/2020 - Allotment: -2 shares \r\n"), std::string::npos);
}

TEST_F(ImportRun, AFailedWriteImportsNothingAndNamesTheRow) {
  rt::TableUse a(MEMBERS), b(PERSON), c(DIRECTORS), d(IMPORTSHARETX), e(MOVEMENTS);
  mfix::addMovement(5, "0002", 9, "Allotment", 1, rt::makeDate(1, 1, 2020));
  ASSERT_EQ(sc::readImportFile(write("0001,01/01/2020,10\n0002,01/03/2020,5\n"), false, "5"), 2);
  sc::ImportResult res;
  {
    // Writes to MOVEMENTS fail with -1 while this object lives; closing the scope lets the later
    // count read the table again.
    mfix::RefusedWrites refused([]() -> rt::Table& { return MOVEMENTS; }, -1);
    res = sc::importRows("5", 9, "A", "Allotment", "INV");
  }
  EXPECT_FALSE(res.ok);
  EXPECT_EQ(res.imported, 0);
  // In filed-as order Able's folio 0002 is written first, so its write is the one that fails and
  // none of the batch remains; the table still holds only the movement added before the import.
  EXPECT_NE(res.failure.find("folio 0002 dated 01/03/2020"), std::string::npos) << res.failure;
  EXPECT_EQ(mfix::movements().size(), 1u);
}
