// Dividends: the rules of the dividend form, the waivers and the mail-merge
// file as tables of cases; the dividend mail-merge file byte for byte; the
// dividend form, the waiver form, the default-waiver run, the previous
// dividends list and the voucher margins driven headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/sort.h"
#include "main/members/dividend_controls.h"
#include "main/members/dividend_mailmerge.h"
#include "main/members/dividend_rules.h"
#include "main/members/dividend_windows.h"
#include "members_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/picture.h"

namespace {

using rt::Decimal;
using rt::ui::TestDriver;
using namespace tq::members;

// Checks the dividend rules as plain functions over tables of cases, then drives the dividend
// forms headless on a fixture with company 45, three members and share class 7 "Ordinary". Each
// form test calls run() with two lambdas: the first opens a window, and the second uses the
// TestDriver to read, type, press and answer messages. The fixture's helpers write DIVIDENDS and
// MEMBERS records and read DIVI_WAIVERS back in key order. After a run, the messages it showed are
// checked through shown(). readFile returns a file's whole contents so the written mail-merge file
// can be compared byte for byte.
std::string readFile(const std::string& path) {
  // Binary mode keeps the CRLF line ends exactly as written, which the byte-for-byte comparison of
  // the mail-merge file relies on.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The trailing spaces of the year-end text are dropped before "xxxx" is appended. The tax rate
// range is inclusive at both ends: 0 and 100 pass, while 100.01 and -0.01 fail.
TEST(DividendRules, FormDefaultsTaxRateSignatoryAndTaxYear) {
  EXPECT_EQ(defaultDividendDescription("31 March   "), "Final dividend for the year ended 31 March xxxx");
  EXPECT_TRUE(taxRateInRange(Decimal(100)));
  EXPECT_TRUE(taxRateInRange(Decimal(0)));
  EXPECT_FALSE(taxRateInRange(Decimal::fromText("100.01")));
  EXPECT_FALSE(taxRateInRange(Decimal::fromText("-0.01")));

  // Signature cases. With no officers, or no secretary among them, the plain title is used. A
  // secretary with a forename gives initial, dot and surname. An empty forename gives the surname
  // field alone. A non-zero date in the second field takes that officer out. With two qualifying
  // secretaries, the later one in the list is used.
  struct Case {
    std::vector<OfficerForSignature> officers;
    std::string expected;
  };
  const Case cases[] = {
      {{}, "Company Secretary"},
      {{{"Director", 0, "Ann", "Jones"}}, "Company Secretary"},
      {{{"Company Secretary", 0, "John", "Smith"}}, "J. Smith (Company Secretary)"},
      {{{"Company Secretary", 0, "", "Acme Secretaries Ltd"}}, "Acme Secretaries Ltd (Company Secretary)"},
      {{{"Company Secretary", rt::makeDate(1, 1, 2020), "John", "Smith"}}, "Company Secretary"},
      {{{"Company Secretary", 0, "John", "Smith"}, {"Company Secretary", 0, "Mary", "Brown"}},
       "M. Brown (Company Secretary)"},
  };
  for (const auto& c : cases) EXPECT_EQ(secretarySignature(c.officers, 75), c.expected);
  // An 80-character surname is clipped so the whole signature is exactly the 75 characters passed
  // as the width.
  EXPECT_EQ(secretarySignature({{"Company Secretary", 0, "John", std::string(80, 'S')}}, 75).size(), 75u);

  // The tax year named by its closing year runs from 6 April of the year before to 5 April of that
  // year: 2026 gives 6/4/2025 to 5/4/2026.
  EXPECT_EQ(taxYearDates(2026), std::make_pair(rt::makeDate(6, 4, 2025), rt::makeDate(5, 4, 2026)));
  EXPECT_EQ(taxYearDates(2024), std::make_pair(rt::makeDate(6, 4, 2023), rt::makeDate(5, 4, 2024)));
}

TEST(DividendRules, WaiverTypesAndLimits) {
  // Each case gives the type, percentage and money passed in, and the values normaliseWaiver must
  // leave in the same three variables, which it edits in place.
  struct Case {
    std::string type;
    const char *percent, *money;
    std::string wantType;
    const char *wantPercent, *wantMoney;
  };
  const Case cases[] = {
      {"P", "0", "5", "P", "100", "0"},     // a percentage of nothing is the whole
      {"P", "25", "0", "P", "25", "0"},
      {"M", "100", "12.5", "M", "0", "12.5"},  // switching to money clears the percentage
  };
  for (const auto& c : cases) {
    std::string type = c.type;
    Decimal p = Decimal::fromText(c.percent), m = Decimal::fromText(c.money);
    normaliseWaiver(type, p, m);
    EXPECT_EQ(type, c.wantType);
    EXPECT_EQ(p, Decimal::fromText(c.wantPercent)) << c.percent;
    EXPECT_EQ(m, Decimal::fromText(c.wantMoney)) << c.money;
  }
  // waiverProblem returns an empty string for an acceptable waiver and a message otherwise. A
  // percentage above 100 and a negative money value are refused, while a money value of exactly
  // zero is accepted at this level.
  EXPECT_EQ(waiverProblem("P", Decimal(100), {}), "");
  EXPECT_NE(waiverProblem("P", Decimal(101), {}), "");
  EXPECT_NE(waiverProblem("M", {}, Decimal::fromText("-0.01")), "");
  EXPECT_EQ(waiverProblem("M", {}, Decimal(0)), "");

  // defaultWaiverOf applies the same normalisation, so a 0 percentage waiver becomes 100.
  const DefaultWaiver d = defaultWaiverOf("P", Decimal(0), Decimal(0));
  EXPECT_EQ(d.percentage, Decimal(100));
}

TEST(DividendRules, AmountsInFiguresAndWords) {
  // moneyText groups thousands with commas and always shows two decimals. The padded form
  // left-fills with '*' to 12 characters: "1,234.05" has 8, so it gets four stars. A longer amount
  // is shown in full.
  EXPECT_EQ(moneyText(Decimal::fromText("1234.05")), "1,234.05");
  EXPECT_EQ(paddedMoneyText(Decimal::fromText("1234.05")), "****1,234.05");
  EXPECT_EQ(moneyText(Decimal::fromText("-5")), "-5.00");
  EXPECT_EQ(paddedMoneyText(Decimal::fromText("123456789.5")), "123,456,789.50");  // wider than 12: in full

  // The pounds are spelled out in words and the pence given in figures. Each digit column of the
  // pounds is its digit's word boxed in four stars on both sides. Columns above the highest digit
  // read Zero, so 1234 has Zero in the ten-thousands, hundred-thousands and millions columns.
  NetInWords a = netInWords(Decimal::fromText("1234.05"));
  EXPECT_EQ(a.pounds, "One Thousand Two Hundred Thirty Four");
  EXPECT_EQ(a.pence, "5");
  EXPECT_EQ(a.units, "****Four****");
  EXPECT_EQ(a.tens, "****Three****");
  EXPECT_EQ(a.hundreds, "****Two****");
  EXPECT_EQ(a.thousands, "****One****");
  EXPECT_EQ(a.tenThousands, "****Zero****");
  EXPECT_EQ(a.hundredThousands, "****Zero****");
  EXPECT_EQ(a.millions, "****Zero****");

  // At exactly one million only the millions column reads One and every lower column reads Zero.
  // Zero pence is shown here as "00".
  NetInWords m = netInWords(Decimal::fromText("1000000.00"));
  EXPECT_EQ(m.millions, "****One****");
  EXPECT_EQ(m.units, "****Zero****");
  EXPECT_EQ(m.hundredThousands, "****Zero****");
  EXPECT_EQ(m.pence, "00");

  // Below one pound the pounds in words are "Zero", not an empty string.
  NetInWords z = netInWords(Decimal::fromText("0.99"));
  EXPECT_EQ(z.pounds, "Zero");
  EXPECT_EQ(z.pence, "99");
}

TEST(DividendRules, NamesAndTheCompanyFolder) {
  // joinedName leaves out empty parts, so no double space appears. shareholderName adds " & " only
  // when a joint name is given. The CR and LF inside a joint name each become a space, which gives
  // the two spaces in "B  Jones".
  EXPECT_EQ(joinedName("Mr", "", "Smith"), "Mr Smith");
  EXPECT_EQ(shareholderName("Mr John Smith", "Mrs Jo Smith"), "Mr John Smith & Mrs Jo Smith");
  EXPECT_EQ(shareholderName("Mr John Smith", ""), "Mr John Smith");
  EXPECT_EQ(shareholderName("A Smith", "B\r\nJones"), "A Smith & B  Jones");
  // companyFolderName turns spaces and '&' into underscores and keeps brackets and dots. Names
  // that are empty, blank, "." or ".." become "_", and '/' is replaced, so "../x" stays one folder
  // name, ".._x". dividendMergeFile builds <root>/companies/<folder>/dividend.csv from it.
  EXPECT_EQ(companyFolderName("A & B (Holdings) Ltd."), "A___B_(Holdings)_Ltd.");
  for (const char* hostile : {".", "..", "", "  "}) EXPECT_EQ(companyFolderName(hostile), "_") << hostile;
  EXPECT_EQ(companyFolderName("../x"), ".._x");
  EXPECT_EQ(dividendMergeFile("/m", "A & B (Holdings) Ltd."), "/m/companies/A___B_(Holdings)_Ltd./dividend.csv");
}

// Every test starts with company 45 and three people who are members with folios 0001 to 0003,
// plus class 7 "Ordinary". The current-company globals are also set, since the forms and the merge
// read the company id, name and year-end text from them.
class Dividends : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    mfix::addCompany(45, "A & B (Holdings) Ltd.");
    mfix::addPerson(1, "Smith", "John");
    mfix::addPerson(2, "Jones", "Bob");
    mfix::addPerson(3, "Brown", "Mary");
    mfix::addMember(45, 1, "0001");
    mfix::addMember(45, 2, "0002");
    mfix::addMember(45, 3, "0003");
    mfix::addClass(7, 45, "Ordinary");
    tq::COID = "45";
    tq::COMP_NAME = "A & B (Holdings) Ltd.";
    tq::YEAR_END_TEXT = "31 March";
  }

  // Writes a dividend of company 45 on class 7, with the same paid and registered date, a tax rate
  // of 10 and the description "Interim <id>". EXPECT_EQ is used rather than ASSERT_EQ because
  // gtest's ASSERT macros can only be used in functions returning void.
  static int32_t addDividend(int32_t id, int32_t date, const char* rate = "1.00") {
    rt::TableUse use(DIVIDENDS);
    DIVIDENDS.clear();
    DIV.COID = 45;
    DIV.DIVIID = id;
    DIV.SHARETYPEID = 7;
    DIV.DATE = date;
    DIV.REGISTERED_DATE = date;
    DIV.RATE = Decimal::fromText(rate);
    DIV.TAXRATE = Decimal(10);
    DIV.DESCRIPTION = "Interim " + std::to_string(id);
    EXPECT_EQ(DIVIDENDS.add(), 0) << DIVIDENDS.errorText();
    return id;
  }
  // Fetches the member by folio and company, then stores the flag in MEM.N_1 along with the waiver
  // type, the percentage, the money and the ceased date. Insert_default_waivers reads these.
  static void setMemberWaiver(const std::string& folio, int32_t flag, const char* type, const char* percent,
                              const char* money, int32_t ceased = 0) {
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBERID = folio;
    MEM.COMPANYID = 45;
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
    MEM.N_1 = flag;
    MEM.WAIVERTYPE = type;
    MEM.WIAVER_PERCENT = Decimal::fromText(percent);
    MEM.MONETARYVALUE = Decimal::fromText(money);
    MEM.DATE_CEASED = ceased;
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  // Walks DIVI_WAIVERS along DIVIID_MEMBERCOIDKEY and copies the DIVW buffer after each next(), so
  // the result is ordered by dividend and then member link.
  static std::vector<DIVI_WAIVERS_RECORD> waivers() {
    rt::TableUse use(DIVI_WAIVERS);
    std::vector<DIVI_WAIVERS_RECORD> out;
    DIVI_WAIVERS.clear();
    DIVI_WAIVERS.set(DIVW.DIVIID_MEMBERCOIDKEY);
    while (DIVI_WAIVERS.next() == 0) out.push_back(DIVW);
    return out;
  }
  // Opens the dividend form on dividend `id` (0: a new one).
  static void openDividend(int32_t id, int request) {
    // For an existing dividend the record is loaded into DIV before the form opens. For a new one
    // only the company is set. The tests pass 1 to get the "New Dividend" window and 2 to get
    // "Amend Dividend".
    rt::TableUse use(DIVIDENDS);
    DIVIDENDS.clear();
    if (id) {
      DIV.DIVIID = id;
      ASSERT_EQ(DIVIDENDS.get(DIV.DIVIIDKEY), 0);
    } else {
      DIV.COID = 45;
    }
    tq::GLOBALREQUEST = request;
    tq::UpdateDividends();
  }
  // memberLink is the DIVW.MEMBER_CO_ID key part, the folio followed by "C" and the company id,
  // such as "0001C45". Without it the form opens on a new waiver of that dividend.
  static void openWaiver(int32_t dividend, int request, const std::string& memberLink = {}) {
    rt::TableUse use(DIVI_WAIVERS);
    DIVI_WAIVERS.clear();
    DIVW.DIVIID = dividend;
    if (!memberLink.empty()) {
      DIVW.MEMBER_CO_ID = memberLink;
      ASSERT_EQ(DIVI_WAIVERS.get(DIVW.DIVIID_MEMBERCOIDKEY), 0);
    }
    tq::GLOBALREQUEST = request;
    tq::UpdateDivi_Waivers();
  }
};

// Person 1 is given an address with ADDRESS2 left empty. Member 0001 is given joint-holder fields
// whose surname holds a comma and double quotes, so the CSV quoting is exercised.
TEST_F(Dividends, TheMailmergeFileIsWrittenByteForByte) {
  {
    rt::TableUse p(PERSON), m(MEMBERS);
    PERSON.clear();
    PER.PERSONID = 1;
    ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
    PER.TITLE = "Mr";
    PER.ADDRESS1 = "1 High St";
    PER.ADDRESS3 = "Flat 2";
    PER.ADDRESSTOWN = "Leeds";
    PER.ADDRESSPOSTCODE = "LS1 1AA";
    PER.ADDRESSCOUNTRY = "UK";
    ASSERT_EQ(PERSON.put(), 0);
    MEMBERS.clear();
    MEM.MEMBERID = "0001";
    MEM.COMPANYID = 45;
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
    MEM.USER_1 = "Mrs";
    MEM.USER_2 = "Jo";
    MEM.USER_3 = "Smith, \"Jo\"";
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  // The SORT work file, which holds member link, shares, net and tax credit per line, is placed in
  // the test's folder.
  FIL::SORT = folder() + "/sort.tps";
  {
    rt::TableUse s(SORT);
    auto line = [](const char* member, const char* shares, const char* net, const char* credit) {
      SORT.clear();
      SOR.S1 = member, SOR.S2 = shares, SOR.S3 = net, SOR.S4 = credit;
      ASSERT_EQ(SORT.add(), 0);
    };
    line("0001C45", "1000", "1234.05", "137.12");
    line("0002C45", "500", "0", "0");  // fully waived: no line
  }
  {
    rt::TableUse c(COMPANY), t(SHARETYPES);
    COMPANY.clear();
    COM.COMPANYID = 45;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    SHARETYPES.clear();
    SHA.SHARETYPEID = 7;
    ASSERT_EQ(SHARETYPES.get(SHA.SHARETYOEIDKEY), 0);
    // The merge takes the date paid, date registered, description, signature and tax rate from
    // these globals, and the company and class from the records just fetched.
    tq::WARRANT_PAY_DATE = rt::makeDate(1, 3, 2024);
    tq::TO_DATE = rt::makeDate(15, 2, 2024);
    tq::WARRANT_DESCRIPTION = "Final dividend";
    tq::WARRANT_SIGNED_BY = "J. Smith (Company Secretary)";
    tq::WARRANT_TAX_RATE = Decimal(10);
    tq::MERGEFILE = folder() + "/dividend.csv";
    DividendMergeResult r = writeDividendMergeLines();
    EXPECT_FALSE(r.failed) << r.error;
    // Only one line is exported, because the second SORT line has a net of 0.
    EXPECT_EQ(r.exported, 1);
  }
  // The header has 42 quoted column names joined by commas and ends in CRLF.
  const std::string header =
      "\"Member_Folio\",\"Member_Title\",\"Member_Forenames\",\"Member_Surname\",\"Joint_Member_Title\","
      "\"Joint_Member_Forenames\",\"Joint_Member_Surname\",\"Address_1\",\"Address_2\",\"Address_3\",\"Address_4\","
      "\"Address_5\",\"Company_Name_Abbrev\",\"Company_Name_Full\",\"Date_Paid\",\"Date_Regd\",\"Description\","
      "\"Signed_By\",\"Shareclass_description\",\"Divi_Per_Share\",\"Tax_Rate\",\"Number_Shares_Held\","
      "\"Net_Dividend_Figures\",\"Net_Dividend_*Padded\",\"Tax_Credit\",\"Net_Pounds_words\",\"Net_Pence_figures\","
      "\"Net_Units\",\"Net_Tens\",\"Net_Hundreds\",\"Net_Thousands\",\"Net_TenThousands\",\"Net_HundredThousands\","
      "\"Net_Millions\",\"Payee_Name\",\"Shareholder_Name\",\"Divi_Paid_To_Narrative\",\"BACS_Ref\",\"Sort_Code\","
      "\"Account_No\",\"Authorised Signatory Surname\",\"Authorised Signatory Forenames\"\r\n";
  // The non-empty address parts close up: ADDRESS1 and ADDRESS3 join as "1 High St, Flat 2", then
  // the town, an empty column, the postcode and the country. Embedded quotes are doubled. The
  // per-share figure equals the net 1234.05 over 1000 shares, to eight places. The tax rate
  // carries "%". The payee and shareholder names are the joint name with its doubled quotes.
  const std::string line =
      "\"0001\",\"Mr\",\"John\",\"Smith\",\"Mrs\",\"Jo\",\"Smith, \"\"Jo\"\"\",\"1 High St, Flat 2\",\"Leeds\",\"\","
      "\"LS1 1AA\",\"UK\",\"A & B (Holdings) Ltd.\",\"A & B (Holdings) Ltd.\",\"01/03/2024\",\"15/02/2024\","
      "\"Final dividend\",\"J. Smith (Company Secretary)\",\"Ordinary\",\"1.23405000\",\"10.00%\",\"1000\","
      "\"1,234.05\",\"****1,234.05\",\"137.12\",\"One Thousand Two Hundred Thirty Four\",\"5\",\"****Four****\","
      "\"****Three****\",\"****Two****\",\"****One****\",\"****Zero****\",\"****Zero****\",\"****Zero****\","
      "\"Mr John Smith & Mrs Jo Smith, \"\"Jo\"\"\",\"Mr John Smith & Mrs Jo Smith, \"\"Jo\"\"\",\"\",\"\",\"\",\"\","
      "\"\",\"\"\r\n";
  // Comparing the whole file checks that the header appears once, that every line ends in CRLF and
  // that there is no line for 0002.
  EXPECT_EQ(readFile(folder() + "/dividend.csv"), header + line);
}

// Opening a new dividend writes a record at once, so the count reads 2 while the form is open.
// After a confirmed Cancel the count is back to 1, so the record is removed.
TEST_F(Dividends, ANewDividendIsNumberedDefaultedAndLeavesNothingWhenCancelled) {
  addDividend(41, rt::makeDate(1, 1, 2024));
  run([] { openDividend(0, 1); },
      [](TestDriver& d) {
        int w = d.window("New Dividend");
        EXPECT_EQ(d.read(w, DF_DESCRIPTION), "Final dividend for the year ended 31 March xxxx");
        // Both dates default to today, shown in the "@d06b" picture.
        EXPECT_EQ(d.read(w, DF_DATE), rt::format(int64_t(rt::today()), "@d06b"));
        EXPECT_EQ(d.read(w, DF_REGISTERED), rt::format(int64_t(rt::today()), "@d06b"));
        // The waivers tab stays disabled while the dividend is new.
        EXPECT_FALSE(d.enabled(w, DF_WAIVERS_TAB));
        EXPECT_EQ(d.heading(w, DF_WAIVERS, 1), "\xC2\xBB" "Folio Ref.");  // the order it is shown in
        EXPECT_EQ(mfix::count(DIVIDENDS), 2);  // added at once, numbered 42
        d.type(w, DF_RATE, "0.5");
        d.answerInAdvance("Are you sure you want to cancel?", rt::BUTTON_YES);
        d.press(w, DF_CANCEL);
      });
  EXPECT_EQ(mfix::count(DIVIDENDS), 1);

  // Saved: the next number in the whole file; without a rate the save is refused.
  run([] { openDividend(0, 1); },
      [](TestDriver& d) {
        int w = d.window("New Dividend");
        // The first OK is refused because there is no rate. The second is refused because a tax
        // rate of 100.01 is out of range. The third succeeds with 100, the upper bound.
        d.press(w, DF_OK);
        EXPECT_TRUE(d.hasWindow("New Dividend"));
        d.type(w, DF_TAX, "100.01");
        d.type(w, DF_RATE, "0.5");
        d.press(w, DF_OK);
        EXPECT_TRUE(d.hasWindow("New Dividend"));
        d.type(w, DF_TAX, "100");
        d.press(w, DF_OK);
      });
  // shown() holds the messages of the run, and each is matched by its prefix alone.
  bool required = false, range = false;
  for (const auto& m : shown()) {
    required |= m.rfind("Cannot Save Record:", 0) == 0;
    range |= m.rfind("Range Error: The value of DIV:TaxRate must be between 0 and 100", 0) == 0;
  }
  EXPECT_TRUE(required);
  EXPECT_TRUE(range);
  rt::TableUse use(DIVIDENDS);
  DIVIDENDS.clear();
  DIV.DIVIID = 42;
  ASSERT_EQ(DIVIDENDS.get(DIV.DIVIIDKEY), 0);
  // Reading back dividend 42 shows that the values typed last are the ones saved.
  EXPECT_EQ(DIV.RATE.value(), Decimal::fromText("0.5"));
  EXPECT_EQ(DIV.TAXRATE.value(), Decimal(100));
}

// A second dividend whose class, both dates, rate, tax rate and description all match dividend 1
// is refused by the file's duplicate check. The form stays open, and after the cancel only the
// first dividend remains.
TEST_F(Dividends, AnIdenticalSecondDividendIsRefusedAsADuplicate) {
  addDividend(1, rt::makeDate(1, 1, 2024));
  run([] { openDividend(0, 1); },
      [](TestDriver& d) {
        int w = d.window("New Dividend");
        d.chooseValue(w, DF_CLASS, "Ordinary");
        d.type(w, DF_DATE, "01/01/2024");
        d.type(w, DF_REGISTERED, "01/01/2024");
        d.type(w, DF_RATE, "1");
        d.type(w, DF_TAX, "10");
        d.type(w, DF_DESCRIPTION, "Interim 1");
        d.press(w, DF_OK);
        EXPECT_TRUE(d.hasWindow("New Dividend"));
        d.answerInAdvance("Are you sure you want to cancel?", rt::BUTTON_YES);
        d.press(w, DF_CANCEL);
      });
  ASSERT_FALSE(shown().empty());
  EXPECT_EQ(shown()[0], "Creates Duplicate: This record cannot be added, as it would create a duplicate entry in the file");
  EXPECT_EQ(mfix::count(DIVIDENDS), 1);
}

// A change whose write fails asks "Record Update Error": No closes the form
// with the dividend as it was, and the caller is told it was not saved.
TEST_F(Dividends, AFailedChangeGivenUpAnswersCancelled) {
  addDividend(1, rt::makeDate(1, 1, 2024));
  addDividend(2, rt::makeDate(1, 1, 2024));
  // GLOBALRESPONSE is read as soon as UpdateDividends returns, while still inside the setup
  // lambda.
  int response = 0;
  run(
      [&] {
        openDividend(2, 2);
        response = tq::GLOBALRESPONSE;
      },
      [](TestDriver& d) {
        int w = d.window("Amend Dividend");
        d.type(w, DF_DESCRIPTION, "Interim 1");  // the same dividend as the first: the write is refused
        d.press(w, DF_OK);
        // settle() lets the form process the press. Up to five rounds answer every pending
        // message, No to the retry question and OK to anything else, and they stop once the retry
        // was seen. This keeps the script from waiting forever if the question never comes.
        d.settle();
        bool asked = false;
        for (int round = 0; round < 5 && !asked; ++round) {
          for (const auto& m : d.pendingMessages()) {
            const bool retry = m.title == "Record Update Error";
            asked |= retry;
            d.answer(m.text, retry ? rt::BUTTON_NO : rt::BUTTON_OK);
          }
          d.settle();
        }
        EXPECT_TRUE(asked);
        EXPECT_FALSE(d.hasWindow("Amend Dividend")) << "No closes the form";
      });
  EXPECT_EQ(response, 2) << "nothing was saved";
  rt::TableUse use(DIVIDENDS);
  DIVIDENDS.clear();
  DIV.DIVIID = 2;
  ASSERT_EQ(DIVIDENDS.get(DIV.DIVIIDKEY), 0);
  EXPECT_EQ(DIV.DESCRIPTION.clip(), "Interim 2");
}

TEST_F(Dividends, WaiversAskAboutZeroRefuseDuplicatesAndMoreThanTheWhole) {
  addDividend(1, rt::makeDate(1, 1, 2024));
  // A monetary waiver of 0 is asked about; Yes saves it.
  run([] { openWaiver(1, 1); },
      [](TestDriver& d) {
        int w = d.window("New Entry");
        // A new waiver starts at a 100.00 percentage. Choosing type M clears the percentage field
        // and disables it.
        EXPECT_EQ(d.read(w, WF_PERCENT), "100.00");
        d.type(w, WF_FOLIO, "0001");
        d.chooseValue(w, WF_TYPE, "M");
        EXPECT_EQ(d.read(w, WF_PERCENT), "");
        EXPECT_FALSE(d.enabled(w, WF_PERCENT));
        d.answerInAdvance("Are you sure you want to specify a waiver amount of zero?", rt::BUTTON_YES);
        d.press(w, WF_OK);
      });
  ASSERT_EQ(waivers().size(), 1u);
  // The waiver's member link is built from the folio typed and the current company: "0001C45".
  EXPECT_EQ(waivers()[0].MEMBER_CO_ID.clip(), "0001C45");

  // A second waiver of the same member on the same dividend.
  run([] { openWaiver(1, 1); },
      [](TestDriver& d) {
        int w = d.window("New Entry");
        d.type(w, WF_FOLIO, "0001");
        // Member 0001 already has a waiver on dividend 1, so the key DIVIID_MEMBERCOIDKEY would
        // repeat and the save is refused.
        d.press(w, WF_OK);
        EXPECT_TRUE(d.hasWindow("New Entry"));
        d.press(w, WF_CANCEL);
      });
  bool duplicate = false;
  for (const auto& m : shown()) duplicate |= m.rfind("Creates Duplicate:", 0) == 0;
  EXPECT_TRUE(duplicate);

  // 101 per cent waives more than the dividend: refused, nothing written.
  run([] { openWaiver(1, 1); },
      [](TestDriver& d) {
        int w = d.window("New Entry");
        d.type(w, WF_FOLIO, "0002");
        d.type(w, WF_PERCENT, "101");
        d.press(w, WF_OK);
        EXPECT_TRUE(d.hasWindow("New Entry"));
        d.press(w, WF_CANCEL);
      });
  // The earlier duplicate message is not the first in shown() here, so shown() only holds the
  // messages of the latest run.
  ASSERT_EQ(waivers().size(), 1u);
  ASSERT_FALSE(shown().empty());
  EXPECT_EQ(shown()[0], "Dividend Waiver: The percentage waived must be between 0 and 100.");
}

// Members 0001 and 0002 carry the flag and 0003 does not. 0002 has ceased but still gets a waiver.
// 0001's 0 percentage becomes 100 through the same normalisation as defaultWaiverOf. DIVWAIVERID
// names dividend 1 as the one that receives the waivers.
TEST_F(Dividends, DefaultWaiversAreAddedOnceForFlaggedMembersCeasedOrNot) {
  addDividend(1, rt::makeDate(1, 1, 2024));
  setMemberWaiver("0001", 1, "P", "0", "0");
  setMemberWaiver("0002", 1, "M", "0", "25.00", rt::makeDate(1, 1, 2020));
  setMemberWaiver("0003", 0, "P", "50", "0");
  tq::DIVWAIVERID = 1;
  run([] { tq::Insert_default_waivers(); }, [](TestDriver&) {});
  auto w = waivers();
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].MEMBER_CO_ID.clip(), "0001C45");
  EXPECT_EQ(w[0].PERCENTAGE.value(), Decimal(100));
  EXPECT_EQ(w[1].MEMBER_CO_ID.clip(), "0002C45");
  EXPECT_EQ(w[1].MONETARYVALUE.value(), Decimal(25));
  // A second run adds nothing and shows no message, so members that already have a waiver on the
  // dividend are skipped silently.
  run([] { tq::Insert_default_waivers(); }, [](TestDriver&) {});
  EXPECT_EQ(waivers().size(), 2u);
  EXPECT_TRUE(shown().empty());
}

TEST_F(Dividends, ThePreviousDividendsListCountsAndOffersTheDocuments) {
  run([] { tq::Dividends_prev_saved(); },
      [](TestDriver& d) {
        int w = d.window("Previous Dividends");
        // With no dividends the count is 0 and every document button is disabled except the
        // composite warrants.
        EXPECT_EQ(d.read(w, DL_COUNT), "0");
        for (int id : {DL_SCHEDULE, DL_WARRANTS1, DL_WARRANTS3, DL_WAIVER, DL_MAILMERGE, DL_HISTORY})
          EXPECT_FALSE(d.enabled(w, id)) << id;
        EXPECT_TRUE(d.enabled(w, DL_WARRANTSCOMPOSITE));
        d.press(w, DL_CLOSE);
      });
  addDividend(1, rt::makeDate(1, 3, 2024));
  addDividend(2, rt::makeDate(1, 1, 2024));
  run([] { tq::Dividends_prev_saved(); },
      [](TestDriver& d) {
        int w = d.window("Previous Dividends");
        EXPECT_EQ(d.read(w, DL_COUNT), "2");
        auto rows = d.rows(w, DL_LIST);
        ASSERT_EQ(rows.size(), 2u);
        // Rows are ordered by date paid, so dividend 2 (1 January) comes before dividend 1 (1
        // March). Cell 4 shows the rate with "£" and eight decimals.
        EXPECT_EQ(rows[0].cells[0].text, "01/01/2024");  // by date paid
        EXPECT_EQ(rows[0].cells[2].text, "Ordinary");
        EXPECT_EQ(rows[0].cells[4].text, "£1.00000000");
        EXPECT_TRUE(d.enabled(w, DL_SCHEDULE));
        // Delete asks first and takes the dividend's waivers with it.
        d.answerInAdvance("You've selected to delete the highlighted record.  Press OK to confirm deletion of this "
                          "record.",
                          rt::BUTTON_OK);
        d.press(w, DL_DELETE);
        // The count on the form is refreshed at once after the confirmed delete.
        EXPECT_EQ(d.read(w, DL_COUNT), "1");
        d.press(w, DL_CLOSE);
      });
  EXPECT_EQ(mfix::count(DIVIDENDS), 1);
}

// Cancel still writes both margins to the ini file, the typed left margin and the untouched top,
// and it sets CANCELFLAG to "Y".
TEST_F(Dividends, VoucherMarginsAreKeptEvenWhenCancelledAndTheAnnualYearSetsItsDates) {
  run([] { tq::Dividend_Warrant_Margins(); },
      [](TestDriver& d) {
        int w = d.window("Dividend Warrants Margin Adjustment");
        EXPECT_EQ(d.read(w, VM_TOP), "0.00");
        d.type(w, VM_LEFT, "-0.25");
        d.press(w, VM_CANCEL);
      });
  EXPECT_EQ(tq::CANCELFLAG.clip(), "Y");
  EXPECT_EQ(rt::getIni("Large Dividend Voucher Margins", "leftmargin", "", "tessalon.ini"), "-0.25");
  EXPECT_EQ(rt::getIni("Large Dividend Voucher Margins", "topmargin", "", "tessalon.ini"), "0.00");

  run([] { tq::Annual_Dividend_Warrants(); },
      [](TestDriver& d) {
        int w = d.window("Annual Dividend Warrants");
        // Typing the year fills the From and To dates with the tax year that ends in it, as
        // taxYearDates(2024) gives.
        d.type(w, VM_YEAR, "2024");
        EXPECT_EQ(d.read(w, VM_FROM), "06/04/2023");
        EXPECT_EQ(d.read(w, VM_TO), "05/04/2024");
        d.press(w, VM_CANCEL);
      });
  // The composite margins section is written even though this window was cancelled too.
  EXPECT_FALSE(rt::getIni("Composite Dividend Voucher Margins", "topmargin", "", "tessalon.ini").empty());
}

}  // namespace
