// The register entries printed from the officer and member forms, and the
// combined register's list of members of a company without shares.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/person.h"
#include "people_fixture.h"
#include "reports/registers/memberlist_noholdings.h"
#include "reports/registers/person_reports.h"
#include "reports/registers/single_registers.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace {

// Every test starts outside insert mode, with no cancel flag and other directorships not omitted.
// TearDown also clears the officer and member ids that the reports read.
class SingleRegistersTest : public PeopleReportsTest {
 protected:
  void SetUp() override {
    PeopleReportsTest::SetUp();
    tq::INSERTMODE = 0;
    tq::CANCELFLAG = "";
    GLO::OMITOTHERDIRS = 0;
  }
  void TearDown() override {
    tq::INSERTMODE = 0;
    GLO::OMITOTHERDIRS = 0;
    tq::DIRID = 0;
    tq::MEMCOID = "";
    PeopleReportsTest::TearDown();
  }
};

TEST_F(SingleRegistersTest, AnUnsavedRecordIsRefused) {
  // These four reports print from a form's current record. The person detail report is wrapped in
  // a captureless lambda so it converts to the plain function pointer.
  const std::pair<const char*, void (*)()> reports[] = {
      {"officer's entry", tq::PRINT_REG_DIR_SINGLE},
      {"interests schedule", tq::PRINT_SINGLE_DIR_INT},
      {"member's entry", tq::PRINT_SINGLE_REG_MEMB},
      {"person detail", [] { tq::REPORTPERSONDETAIL("1"); }},
  };
  addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
  addPersonWith(1, "Mr", "Adam", "Ash");
  addAppointment(1, 1, "Director");
  addMember(1, "A1", 1);
  tq::DIRID = 1;
  tq::MEMCOID = "M1";
  // Insert mode is set again and the messages are cleared for each report, so each refusal is seen
  // on its own and none of the four files anything.
  for (const auto& [what, report] : reports) {
    rt::headless::clearMessages();
    tq::INSERTMODE = 1;
    report();
    EXPECT_TRUE(filed.empty()) << what;
    EXPECT_EQ(messages(), std::vector<std::string>{"Save Record First: Before you can print this report you must "
                                                   "first save the new record"})
        << what;
  }
}

// Member 1 has no folio and ceased in 2005, yet it is printed. Forty movements of 10 shares on
// forty days fill more than one page and add up to the class total of 400.
TEST_F(SingleRegistersTest, MemberEntryPagesResidentialAddressAndFiling) {
  addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
  addPersonWith(1, "Mr", "Adam", "Ash");
  addMember(1, "", 1, day(1, 1, 2001), day(1, 1, 2005));  // no folio, ceased long ago: still printed
  addShareType(1, "Ordinary");
  for (int i = 0; i < 40; ++i) addMovement(1, 1, day(1, 1, 2001) + i, 10, "T" + std::to_string(i));
  tq::MEMCOID = "m1";  // case ignored
  // Answers Yes to the question of whether residential addresses go in, which brings in the
  // "Residential Address:" lines.
  rt::headless::scriptAnswer(rt::BUTTON_YES);
  tq::PRINT_SINGLE_REG_MEMB();
  ASSERT_EQ(filed.size(), 1u) << ::testing::PrintToString(messages());
  std::string text = filedText();
  EXPECT_NE(text.find("Page 1"), std::string::npos) << text;
  EXPECT_NE(text.find("Page 2"), std::string::npos);
  EXPECT_NE(text.find("Residential Address:"), std::string::npos);
  EXPECT_NE(text.find("Surname:"), std::string::npos);
  // For this member, a person with forenames, the name label is plain "Surname:".
  EXPECT_EQ(text.find("or Company Name:"), std::string::npos);
  EXPECT_NE(text.find("400"), std::string::npos) << "the class total";
  // The entry is filed against the company, the person and the upper-case member id, whatever case
  // MEMCOID was given in.
  EXPECT_EQ(filed[0].against.company, kCompany);
  EXPECT_EQ(filed[0].against.person, 1);
  EXPECT_EQ(filed[0].against.member, "M1");
  EXPECT_EQ(rt::headless::shownMessages().front().text, "Include details of Residential Addresses in the report?");

  filed.clear();
  tq::PRINT_SINGLE_REG_MEMB();  // the default answer: No
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_EQ(filedText().find("Residential Address:"), std::string::npos);
}

// Director 1 holds posts at kCompany, at company 20 until 2016, at 21 from 2030 and at the
// archived 22, and once held one outside at OUTSIDE OLD LTD. With OMITOTHERDIRS set, the entry
// still lists every other directorship, past and future, except the archived company's.
TEST_F(SingleRegistersTest, OfficerEntryListsEveryOtherDirectorship) {
  addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
  addCompany(20, "LONG AGO LTD");
  addCompany(21, "FUTURE LTD");
  addCompany(22, "HIDDEN LTD", [] { COM.ARCHIVE_FLAG = 1; });
  addPersonWith(1, "Mr", "Adam", "Ash");
  addAppointment(1, 1, "Director", day(1, 1, 2000));
  addAppointment(2, 1, "Director", day(1, 1, 2000), day(1, 1, 2016), 20);
  addAppointment(3, 1, "Director", day(1, 1, 2030), 0, 21);
  addAppointment(4, 1, "Director", day(1, 1, 2000), 0, 22);
  addOutsideDirectorship(1, "OUTSIDE OLD LTD", day(1, 1, 1990), day(1, 1, 1995));
  GLO::OMITOTHERDIRS = 1;
  tq::DIRID = 1;
  tq::PRINT_REG_DIR_SINGLE();
  ASSERT_EQ(filed.size(), 1u) << ::testing::PrintToString(messages());
  std::string text = filedText();
  EXPECT_NE(text.find("Other Directorships (regardless of date):"), std::string::npos) << text;
  for (const char* name : {"LONG AGO LTD", "FUTURE LTD", "OUTSIDE OLD LTD"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
  EXPECT_EQ(text.find("HIDDEN LTD"), std::string::npos) << "archived";
  EXPECT_EQ(text.find("Not printed"), std::string::npos);
  EXPECT_EQ(text.find("Residential Address:"), std::string::npos) << "answered No";
  EXPECT_EQ(filed[0].against.director, 1);
  EXPECT_EQ(filed[0].against.person, 1);

  filed.clear();
  rt::headless::clearMessages();
  // An officer id with no appointment prints nothing and shows the no-information message with the
  // information icon.
  tq::DIRID = 99;
  tq::PRINT_REG_DIR_SINGLE();
  EXPECT_TRUE(filed.empty());
  EXPECT_EQ(messages().back(),
            "No Report Information: There is no information for this report - nothing will be printed");
  EXPECT_EQ(rt::headless::shownMessages().back().icon, rt::Icon::Information);
}

// Director 1's interest is held through member M5, whose person is director 2, Eve.
TEST_F(SingleRegistersTest, InterestsThroughASpouseShowTheDirectorsOwnName) {
  addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
  addPersonWith(1, "Mr", "Adam", "Ash");
  addPersonWith(2, "Mrs", "Eve", "Ash");
  addAppointment(1, 1, "Director");
  addAppointment(2, 2, "Director");
  addMember(5, "F5", 2);
  {
    rt::TableUse use(DIRINTEREST);
    DIRINTEREST.clear();
    DIRINT.DIRECTORID = 1;
    DIRINT.MEMBER_COMPANYID = "M5";
    DIRINT.FROMDATE = day(3, 4, 2020);
    DIRINT.NARRATIVE = "Spouse";
    ASSERT_EQ(DIRINTEREST.add(), 0);
  }
  tq::DIRID = 1;
  tq::PRINT_SINGLE_DIR_INT();
  ASSERT_EQ(filed.size(), 1u);
  std::string text = filedText();
  EXPECT_NE(text.find("Adam"), std::string::npos) << text;
  // The member is shown as folio, colon and the member's own name, while the entry names the
  // director, Adam.
  EXPECT_NE(text.find("F5: Eve Ash"), std::string::npos);
  EXPECT_NE(text.find("03/04/2020"), std::string::npos);
  EXPECT_NE(text.find("Spouse"), std::string::npos);
  EXPECT_EQ(filed[0].against.director, 1);
  filed.clear();
  // Director 2 has no interest record of her own, so nothing is filed.
  tq::DIRID = 2;
  tq::PRINT_SINGLE_DIR_INT();
  EXPECT_TRUE(filed.empty());
  EXPECT_EQ(messages().back(),
            "No Report Information: There is no information for this report - nothing will be printed");
}

// An LLP with three members: Ann is current, Bob ceases on tq::TO_DATE and Cat joins ten days
// after it.
TEST_F(SingleRegistersTest, MembersOfACompanyWithoutShares) {
  addCompany(kCompany, "FIXTURE LLP", [] { COM.TYPECOMPANY = "LLP"; });
  addPersonWith(1, "", "Ann", "Able");
  addPersonWith(2, "", "Bob", "Baker");
  addPersonWith(3, "", "Cat", "Cole");
  addMember(1, "A1", 1, day(1, 1, 2019));
  addMember(2, "A2", 2, day(1, 1, 2019), tq::TO_DATE);       // ceased on the date
  addMember(3, "A3", 3, tq::TO_DATE + 10);                   // joined after the date
  {
    // Marks M1 as designated and sets USER_3, which the list prints on a second line as "& Smith".
    rt::TableUse use(MEMBERS);
    MEM.MEMBER_COMPANYID = "M1";
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
    MEM.LLP_DESIGNATEDMEMBER = 1;
    MEM.USER_3 = "Smith";
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  tq::PRINT_MEMBERLIST_NOHOLDINGS();
  ASSERT_TRUE(partExists("Print_shareholder_balances.pdf"));
  std::string text = pdfText(partFile("Print_shareholder_balances.pdf"));
  EXPECT_NE(text.find("List of Members"), std::string::npos) << text;
  EXPECT_NE(text.find("Ann Able"), std::string::npos);
  EXPECT_NE(text.find("& Smith"), std::string::npos);
  EXPECT_NE(text.find("Designated"), std::string::npos);
  // A member who ceased on the date is left out, while one who joined after it is listed.
  EXPECT_EQ(text.find("Baker"), std::string::npos) << "ceased on the date";
  EXPECT_NE(text.find("Cat Cole"), std::string::npos) << "joined after the date";
  EXPECT_NE(text.find("7.1"), std::string::npos) << "section page numbers";
  // Setting M_FLAG brings the ceased member Baker back in.
  tq::M_FLAG = 1;
  tq::PRINT_MEMBERLIST_NOHOLDINGS();
  EXPECT_NE(pdfText(partFile("Print_shareholder_balances.pdf")).find("Baker"), std::string::npos);
  tq::REGISTER_PRINT_7 = 0;
  tq::PRINT_MEMBERLIST_NOHOLDINGS();
  EXPECT_FALSE(partExists("Print_shareholder_balances.pdf")) << "switched off: no part file";
}

// Forenames are trimmed before the surname is joined, and a third part goes on a new line after CR
// LF and three spaces. "Designated" shows only for an LLP member with the flag set.
TEST(MemberListRules, NamesAndDesignation) {
  using namespace tq::registers;
  EXPECT_EQ(memberCombinedName("Ann ", "Able", ""), "Ann Able");
  EXPECT_EQ(memberCombinedName("", "Acme Ltd", "& Smith"), "Acme Ltd\r\n   & Smith");
  EXPECT_EQ(designatedText("LLP", true), "Designated");
  EXPECT_EQ(designatedText("Private company limited by Guarantee", true), "");
  EXPECT_EQ(designatedText("LLP", false), "");
}

}  // namespace
