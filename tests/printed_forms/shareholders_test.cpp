// The annual return's shareholders: the front page's boxes, which list is
// filled in, the holders' names and lines, and the parts 4 and 5 files.
#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/work_files/artmp.h"
#include "dictionary/tables/work_files/cert.h"
#include "forms_fixture.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/shareholder_list.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// The parse result is dereferenced without a check, so only well-formed number literals are passed
// in.
rt::Decimal dec(const char* s) { return *rt::Decimal::parse(s); }

// Clears all five members-list choices, then sets at most one of them to "1". The empty string
// leaves all of them blank.
void choose(const char* which) {
  tq::ARLISTONPAPER = tq::ARLISTOTHER = tq::ARCHANGESONPAPER = tq::ARCHANGESOTHER = tq::ARNOCHANGES = "";
  const std::string w = which;
  if (w == "list paper") tq::ARLISTONPAPER = "1";
  if (w == "list other") tq::ARLISTOTHER = "1";
  if (w == "changes paper") tq::ARCHANGESONPAPER = "1";
  if (w == "changes other") tq::ARCHANGESOTHER = "1";
  if (w == "none") tq::ARNOCHANGES = "1";
}

// Joins the six box strings in the order the case comment below lists, so "010010" reads box by
// box.
std::string boxes(const f::FrontPageBoxes& b) {
  return b.fullListPrivate + b.fullListTraded + b.changesEnclosed + b.noChanges + b.listOnPaper + b.listOtherFormat;
}

// Builds a row whose class description is "Ordinary" followed by the class number. The holder's
// name defaults to John Smith.
f::ShareholderRow row(const char* member, int32_t cls, const char* narrative, int32_t when, const char* shares,
                      const char* name = "John Smith") {
  return {member, cls, "Ordinary " + std::to_string(cls), narrative, when, dec(shares), name, ""};
}

// The extracts stand aside: each test fills ARTMP itself.
int extractsCalled = 0;
// Replaces the three extract procedures with counters, so the rows each test adds to ARTMP are
// left as they are and the number of extract runs can be checked.
void quietExtracts() {
  extractsCalled = 0;
  for (const char* name : {"EXTRACT_363", "EXTRACT_363_MEMBERSWITHCHANGES", "EXTRACT_363_CHANGES"})
    tq::registerProcedure(name, [](const rt::ThreadParameters&) { ++extractsCalled; });
}

// Adds one ARTMP row for John Smith at 2 Home Road, Bristol. The member id and the member company
// id both take the given coid.
void addMovement(const char* memberName, const char* coid, int32_t cls, const char* narrative, int32_t when,
                 const char* shares) {
  ARTMP.clear();
  ART.MEMBER_NAME = memberName;
  ART.MEMBERID = coid;
  ART.MEMBE_COMPANYRID = coid;
  ART.SHARE_DESCR = "Ordinary";
  ART.SHARETYPEID = cls;
  ART.TRANS_DATE = when;
  ART.NO_SHARES = dec(shares);
  ART.NARRATIVE = narrative;
  ART.TITLE = "Mr";
  ART.FORENAMES = "John";
  ART.SURNAME = "Smith";
  ART.ADD1 = "2 Home Road";
  ART.ADD3 = "Bristol";
  ASSERT_EQ(ARTMP.add(), 0);
}

}  // namespace

// Traced: a traded company with the list on paper ticks the full-traded and on-paper boxes and
// fills G4. A private one ticks full-private and fills G3. The other-format choices fill neither
// list, "none" ticks only its own box, and no choice ticks nothing.
TEST(ShareholderRules, FrontPageBoxesAndWhichListIsFilledIn) {
  struct Case {
    const char* choice;
    bool traded;
    const char* boxes;  // full private, full traded, changes, none, on paper, other format
    bool g3, g4;
  } cases[] = {{"list paper", true, "010010", false, true},   {"list paper", false, "100010", true, false},
               {"list other", false, "100001", false, false}, {"changes paper", false, "001010", true, false},
               {"changes other", true, "001001", false, false}, {"none", false, "000100", false, false},
               {"", false, "000000", false, false}};
  for (const Case& c : cases) {
    choose(c.choice);
    const f::MembersChoice m = f::MembersChoice::fromGlobals();
    EXPECT_EQ(boxes(f::frontPageBoxes(m, c.traded)), c.boxes) << c.choice << c.traded;
    EXPECT_EQ(f::listFilledIn(m, c.traded, false), c.g3) << c.choice << c.traded;
    EXPECT_EQ(f::listFilledIn(m, c.traded, true), c.g4) << c.choice << c.traded;
  }
  // A type with trailing spaces still counts when the flag is 1. Lower-case "plc" and a flag of 0
  // do not count.
  EXPECT_TRUE(f::tradedPublicCompany("PLC  ", 1));
  EXPECT_FALSE(f::tradedPublicCompany("plc", 1));
  EXPECT_FALSE(f::tradedPublicCompany("PLC", 0));
  struct Name {
    const char *title, *forenames, *surname, *want;
  } names[] = {{"Mr", "John", "Smith", "Mr John Smith"},
               {"", "John", "Smith", "John Smith"},
               {"Mr", "", "Smith", "MrSmith"},
               {"", "", "Smith", "Smith"},
               {"", "", "", ""}};
  // Title and forenames are each followed by a space only in some cases: with no forenames, the
  // title runs straight into the surname, as in "MrSmith".
  for (const Name& n : names) EXPECT_EQ(f::holderName(n.title, n.forenames, n.surname), n.want);
}

TEST(ShareholderRules, LinesOfAList) {
  const int32_t from = date(1, 1, 2011), to = date(31, 12, 2011);
  std::vector<f::ShareholderRow> rows = {
      row("M1", 1, "Allotment", date(1, 1, 2010), "100"),
      row("M1", 1, "Transfer", date(5, 5, 2011), "-40"),     // out in the period: a line
      row("M1", 1, "Transfer", date(6, 6, 2011), "10"),      // in: no line
      row("M1", 1, "Transfer", date(1, 1, 2012), "-70"),     // after the date: neither line nor holding
      row("M1", 2, "Allotment", date(1, 1, 2010), "5"),      // a second class: its own total
      row("M2", 1, "Transfer", date(2, 2, 2011), "-20", "Mary Jones"),
      row("M2", 1, "Allotment", date(1, 1, 2010), "20", "Mary Jones")};
  // Traced for M1, class 1: 100 − 40 + 10 = 70. The −70 in 2012 is outside the period, so it is
  // neither a line nor part of the holding. The outgoing −40 becomes a transfer line showing 40
  // with its date, and the incoming 10 gives no line. Class 2 holds 5. For M2, 20 − 20 gives a
  // holding of 0.
  std::vector<f::ShareholderLine> lines = f::shareholderLines(rows, from, to, false);
  std::vector<std::string> got;
  for (const f::ShareholderLine& l : lines)
    got.push_back(std::string(l.kind == f::LineKind::Transfer ? "T " : "H ") + l.name + "|" +
                  rt::clip(rt::left(l.shares)) + "|" + l.date);
  EXPECT_EQ(got, (std::vector<std::string>{"T John Smith|40|05/05/2011", "H John Smith|70|", "H John Smith|5|",
                                           "T Mary Jones|20|02/02/2011", "H Mary Jones|0|"}));
  // The traded list heads each member with its name and leaves it off the lines.
  lines = f::shareholderLines(rows, from, to, true);
  // Seven lines: a heading, the transfer and the two holdings for John Smith, then a heading, the
  // transfer and the holding for Mary Smith's row set. Headings sit at indexes 0 and 4.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].kind, f::LineKind::Heading);
  EXPECT_EQ(lines[0].name, "John Smith");
  EXPECT_EQ(lines[1].name, "");
  EXPECT_EQ(lines[4].kind, f::LineKind::Heading);
  // Thirteen line heights a page; a heading takes three.
  std::vector<f::ShareholderLine> many(14, f::ShareholderLine{});
  EXPECT_EQ(f::shareholderPages(many).size(), 2u);
  EXPECT_EQ(f::shareholderPages(many)[1].size(), 1u);
  std::vector<f::ShareholderLine> withHeading(11, f::ShareholderLine{});
  withHeading.push_back({f::LineKind::Heading});
  EXPECT_EQ(f::shareholderPages(withHeading).size(), 2u);
  EXPECT_EQ(f::shareholderPages({}).size(), 1u);
}

TEST_F(FormsTest, ShareholderPartsAndSignature) {
  quietExtracts();
  // Points the ARTMP work file at the test's temporary folder before any rows are added to it.
  FIL::ARTMP = root() + "/temp/artmp.tps";
  {
    rt::TableUse c(CERT);
    CERT.clear();
    ASSERT_EQ(CERT.add(), 0);
  }
  tq::COID = "1";
  tq::FROM_DATE = date(1, 1, 2011);
  tq::TO_DATE = date(31, 12, 2011);
  tq::ARCOMPANYNAME = "Form AR01 dated 31/12/2011 for ACME WIDGETS LIMITED (Company No.01234567)";
  {
    rt::TableUse m(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = "M1";
    ASSERT_EQ(MEMBERS.get(MEMBERS_RECORD::MEMBERCOMPANYIDKEY), 0);
    // The member's user fields hold a second holder, so the private list is expected to show "Mr
    // John Smith & Mrs Mary Smith" and STOCK_FROM_NAME2 to hold the "&" part.
    MEM.USER_1 = "Mrs";
    MEM.USER_2 = "Mary";
    MEM.USER_3 = "Smith";
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  {
    rt::TableUse w(ARTMP);
    // 100 allotted, then 40 transferred out on 5 May 2011, leaves the holding of 60 that the list
    // prints.
    addMovement("SMITHJOHN", "M1", 1, "Allotment", date(1, 1, 2010), "100");
    addMovement("SMITHJOHN", "M1", 1, "Transfer", date(5, 5, 2011), "-40");
  }
  // A private company with the full list on paper: G3 filled in, G4 empty.
  choose("list paper");
  rt::TableUse c(COMPANY), p(PRESENTERS);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  f::FormOutcome front = tq::FORM_AR01_PART4_FRONTPAGE();
  ASSERT_TRUE(fs::exists(front.pdf));
  EXPECT_EQ(fs::path(front.pdf).filename(), "AR01_4_1.pdf");
  EXPECT_NE(pdfText(front.pdf).find("List of past and present shareholders"), std::string::npos);

  f::FormOutcome g3 = tq::FORM_AR01_PART4_PRIVATE();
  EXPECT_EQ(extractsCalled, 1);
  ASSERT_TRUE(fs::exists(g3.pdf));
  EXPECT_EQ(fs::path(g3.pdf).filename(), "AR01_4_2.pdf");
  std::string text = pdfText(g3.pdf);
  for (const char* s : {"Full List", "Mr John Smith & Mrs Mary Smith", "05/05/2011", "60",
                        "Private or non-traded public companies", "04/11 Version 4.1"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(tq::STOCK_FROM_NAME2.clip(), "& Mrs Mary Smith");

  // The traded list for this private company with a paper list is not filled in: one page, and no
  // holder names.
  f::FormOutcome g4 = tq::FORM_AR01_PART4_TRADEDPLC();
  ASSERT_TRUE(fs::exists(g4.pdf));
  EXPECT_EQ(pdfPages(g4.pdf), 1);
  text = pdfText(g4.pdf);
  EXPECT_NE(text.find("Traded public companies - list of past and present shareholders"), std::string::npos);
  EXPECT_EQ(text.find("Mary Smith"), std::string::npos);

  // Each list runs the extract; with no changes neither does, and both print empty.
  EXPECT_EQ(extractsCalled, 2);
  choose("none");
  f::FormOutcome none = tq::FORM_AR01_PART4_PRIVATE();
  EXPECT_EQ(extractsCalled, 2);
  EXPECT_EQ(pdfText(none.pdf).find("Mary Smith"), std::string::npos);

  // A company that cannot be read ends the list: said so, no part file.
  tq::COID = "99";
  rt::headless::clearMessages();
  f::FormOutcome missing = tq::FORM_AR01_PART4_PRIVATE();
  EXPECT_FALSE(fs::exists(missing.pdf));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("Annual Return: The company of this annual return could not be read", 0), 0u);
  tq::COID = "1";
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);

  // Part 5 prints the caller's presenter, blanked unless asked for, and
  // leaves the buffers whole again.
  PRESENTERS.clear();
  // Presenter 7 is read into the buffer that part 5 prints from.
  PRE.ID = 7;
  ASSERT_EQ(PRESENTERS.get(PRESENTERS_RECORD::IDKEY), 0);
  struct Case {
    uint8_t flag;
    bool shown;
  } cases[] = {{1, true}, {0, false}};
  for (const Case& k : cases) {
    tq::PRESENTER_FLAG = k.flag;
    f::FormOutcome five = tq::FORM_AR01_PART5();
    ASSERT_TRUE(fs::exists(five.pdf));
    EXPECT_EQ(fs::path(five.pdf).filename(), "AR01_5.pdf");
    EXPECT_EQ(pdfPages(five.pdf), 2);
    text = pdfText(five.pdf);
    EXPECT_NE(text.find("This must be completed by all companies."), std::string::npos);
    // The presenter's name appears only when the flag is 1. Afterwards the presenter and company
    // buffers still hold the values read before.
    EXPECT_EQ(text.find("Pat Presenter") != std::string::npos, k.shown);
    EXPECT_EQ(PRE.NAME.clip(), "Pat Presenter & Co");
    EXPECT_EQ(COM.NAME.clip(), "ACME WIDGETS LIMITED");
  }
}
