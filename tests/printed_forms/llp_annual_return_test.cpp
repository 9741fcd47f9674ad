// The LLP annual return LL AR01: the members at the return date and their
// pages, and the four part files.
#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/work_files/armain.h"
#include "dictionary/tables/work_files/cert.h"
#include "forms_fixture.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/llp_return_rules.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// Each page is written as the member number, then "a" or "b" for the first or second band, then
// "+" on a continuation page, then a blank. Member 3 in the second band of a continuation page
// reads "3b+ ".
std::string plan(const std::vector<f::MemberPage>& pages) {
  std::string s;
  for (const f::MemberPage& p : pages)
    s += std::to_string(p.member) + (p.secondBand ? "b" : "a") + (p.continuation ? "+" : "") + " ";
  return s;
}

}  // namespace

// A member counts only when entered on or before the return date and not ceased on or before it.
// Entering the day after excludes them, and so does ceasing on the date itself; ceasing the day
// after still counts, and a zero ceased date means still a member.
TEST(LlpReturnRules, MembersAtTheDateAndTheirPages) {
  const int32_t ar = date(5, 3, 2011);
  struct Case {
    int32_t entered, ceased;
    bool counts;
  } cases[] = {{ar, 0, true}, {ar + 1, 0, false}, {ar - 100, ar, false}, {ar - 100, ar + 1, true}};
  for (const Case& c : cases) EXPECT_EQ(f::memberAtReturnDate(c.entered, c.ceased, ar), c.counts) << c.entered;
  // Without the flag, the first page holds two bands. Zero members still give one page with both
  // bands empty (member 0), and a third member moves to the second band of a continuation page.
  EXPECT_EQ(plan(f::memberPages(0, false)), "0a 0b ");
  EXPECT_EQ(plan(f::memberPages(1, false)), "1a 0b ");
  EXPECT_EQ(plan(f::memberPages(3, false)), "1a 2b 3b+ ");
  // With the flag, every member takes a first band. One member is followed by an empty first band,
  // and the third member starts a continuation page.
  EXPECT_EQ(plan(f::memberPages(1, true)), "1a 0a ");
  EXPECT_EQ(plan(f::memberPages(3, true)), "1a 2a 3a+ ");
  // The parts are joined with blanks even when some are empty, so "Mr", "", "Smith", "" gives "Mr
  // Smith ". Only all-empty parts give an empty name.
  EXPECT_EQ(f::formerName("Mr", "", "Smith", ""), "Mr  Smith ");
  EXPECT_EQ(f::formerName("", "", "", ""), "");
  // The return date prints as dd/mm/yyyy, here 05/03/2011.
  EXPECT_EQ(f::llpReturnIdentification(ar, "Example Services LLP", "OC300001"),
            "Form LL AR01 dated 05/03/2011 for Example Services LLP (LLP No.OC300001)");
}

TEST_F(FormsTest, LlpAnnualReturnParts) {
  // Points the work file under the test root, so it is removed in TearDown.
  FIL::ARMAIN = root() + "/temp/armain.tps";
  {
    // The work records are added before the parts run: the return's number, one empty certificate
    // row and a registers record with a SAIL that holds the members' register.
    rt::TableUse m(ARMAIN), c(CERT), r(REGISTERS);
    ARMAIN.clear();
    ARM.REGNO = "OC123456";
    ASSERT_EQ(ARMAIN.add(), 0);
    CERT.clear();
    ASSERT_EQ(CERT.add(), 0);
    REGISTERS.clear();
    REG.COMPANYID = 2;
    REG.SAIL_ADD1 = "3 Archive Way";
    REG.SAIL_POSTCODE = "AB12 3CD";
    REG.SAIL_REGMEM = 1;
    ASSERT_EQ(REGISTERS.add(), 0);
  }
  {
    // A member who left before the return date does not count.
    rt::TableUse m(MEMBERS);
    // M9 ceased on 1 February 2011, before the 5 March 2011 return date, so the rule above leaves
    // it out of the return.
    MEMBERS.clear();
    MEM.COMPANYID = 2;
    MEM.PERSONID = 20;
    MEM.MEMBER_COMPANYID = "M9";
    MEM.DATE_ENTERED = date(1, 1, 2010);
    MEM.DATE_CEASED = date(1, 2, 2011);
    ASSERT_EQ(MEMBERS.add(), 0);
  }
  tq::COID = "2";
  tq::ARDATE = date(5, 3, 2011);
  tq::ARLONGCONAME = "ACME LLP";
  rt::TableUse c(COMPANY), p(PRESENTERS);
  COMPANY.clear();
  COM.COMPANYID = 2;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  COM.PRESENTER_ID = 7;
  COM.ADD1 = "1 High Street";
  // ADD5 carries text that must not reach part 1, as the check for "EXTRA" shows.
  COM.ADD5 = "AB12 3CD EXTRA";
  ASSERT_EQ(COMPANY.put(), 0);
  // The presenter is loaded into the buffer so the part 3 check can show that the buffer still
  // holds the name after printing without it.
  PRESENTERS.clear();
  PRE.ID = 7;
  ASSERT_EQ(PRESENTERS.get(PRESENTERS_RECORD::IDKEY), 0);

  f::FormOutcome one = tq::FORM_LLAR01_PART1();
  ASSERT_TRUE(fs::exists(one.pdf));
  EXPECT_EQ(fs::path(one.pdf).filename(), "LLAR01_1.pdf");
  EXPECT_EQ(pdfPages(one.pdf), 2);
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(), "Form LL AR01 dated 05/03/2011 for ACME LLP (LLP No.OC123456)");
  std::string text = pdfText(one.pdf);
  for (const char* s : {"Annual Return of a Limited Liability Partnership (LLP)", "LLP details", "Return dates",
                        "1 High Street", "3 Archive Way", "Location of LLP records", "05/10 Version 4.0",
                        "04/11 Version 4.1"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(text.find("EXTRA"), std::string::npos);

  // Individuals: John Smith (M1); the corporate members C1 and c1.
  f::FormOutcome people = tq::FORM_LLAR01_PART2_1();
  // Only M1 is an individual member at the date, so part 2.1 gives the member page and a blank
  // page.
  ASSERT_TRUE(fs::exists(people.pdf));
  EXPECT_EQ(pdfPages(people.pdf), 2);  // the member and a blank page
  text = pdfText(people.pdf);
  for (const char* s : {"Officers of the LLP", "Member details", "Smith", "Smyth"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_NE(text.find("2 Home Road"), std::string::npos);  // service address: the person's own
  EXPECT_EQ(text.find("- continuation page"), std::string::npos);
  f::FormOutcome bodies = tq::FORM_LLAR01_PART2_2();
  // The two corporate rows, C1 and c1, fit without a continuation page.
  EXPECT_EQ(pdfPages(bodies.pdf), 2);
  text = pdfText(bodies.pdf);
  for (const char* s : {"Corporate member details", "Widget Holdings GmbH", "Handelsregister Berlin", "GmbH",
                        "German law"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(text.find("- continuation page"), std::string::npos);

  // Part 3: the presenter blanked when not asked for, the buffers whole after.
  tq::PRESENTER_FLAG = 0;
  // With PRESENTER_FLAG 0 the presenter's name stays off part 3.
  f::FormOutcome three = tq::FORM_LLAR01_PART3();
  ASSERT_TRUE(fs::exists(three.pdf));
  EXPECT_EQ(fs::path(three.pdf).filename(), "LLAR01_3.pdf");
  EXPECT_EQ(pdfPages(three.pdf), 2);
  text = pdfText(three.pdf);
  EXPECT_NE(text.find("This must be completed by all LLPs."), std::string::npos);
  EXPECT_NE(text.find("A fee is payable on this form."), std::string::npos);
  EXPECT_EQ(text.find("Pat Presenter"), std::string::npos);
  EXPECT_EQ(PRE.NAME.clip(), "Pat Presenter & Co");
}
