// The person reports: one person's details with appointments, outside
// directorships and memberships, the list of all persons, and the merge narrative.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/person.h"
#include "people_fixture.h"
#include "reports/registers/person_reports.h"

namespace {

// PRINTONLYDUPLICATES is a global that one test turns on, so it is reset before each teardown.
class PersonReportsTest : public PeopleReportsTest {
 protected:
  void TearDown() override {
    GLO::PRINTONLYDUPLICATES = 0;
    PeopleReportsTest::TearDown();
  }
};

// One corporate person has a directorship of every sort: ended, current, at an unreadable company,
// at an archived company, outside the software, and a membership. The test checks which section
// each one prints under.
TEST_F(PersonReportsTest, DetailListsEveryKindOfAppointment) {
  addCompany(1, "ALPHA LTD");
  addCompany(2, "BRAVO LTD");
  addCompany(3, "ARCHIVED LTD", [] { COM.ARCHIVE_FLAG = 1; });
  addPersonWith(1, "Mr", "", "Smith", [] {
    PER.CORPORATE_INDICATOR = 1;
    PER.COMPANY_PERSON_SURNAME = "Signer";
  });
  addAppointment(1, 1, "Director", day(1, 1, 2010), day(1, 1, 2015), 1);
  addAppointment(2, 1, "Company Secretary", day(2, 2, 2011), 0, 2);
  addAppointment(3, 1, "Assistant Secretary", day(3, 3, 2012), 0, 99);  // company unreadable: blanks
  // Company 3 is archived, so this directorship must not print, although it has no end date.
  addAppointment(4, 1, "Director", day(1, 1, 2010), 0, 3);
  addOutsideDirectorship(1, "OUTSIDE LTD", day(4, 4, 2004), day(5, 5, 2005));
  addMember(1, "A1", 1, day(6, 6, 2016), 0, 1);
  // The person id is passed as text. The copy is filed against the person, with company 0.
  tq::REPORTPERSONDETAIL("1");
  ASSERT_EQ(filed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(filed[0].against.person, 1);
  EXPECT_EQ(filed[0].against.company, 0);
  std::string text = filedText();
  EXPECT_NE(text.find("Smith"), std::string::npos) << text;
  EXPECT_NE(text.find("This \"person\" is a company"), std::string::npos);
  EXPECT_NE(text.find("Signer"), std::string::npos);
  // The four headings must come in this order (directorships, outside, secretaryships,
  // memberships), which lets each company be placed by comparing positions.
  const size_t dirs = text.find("Directorships administered within the software:"),
               outside = text.find("Directorships NOT administered within the software:"),
               secs = text.find("Secretaryships administered within the software:"),
               mems = text.find("Memberships administered within the software:");
  ASSERT_TRUE(dirs != std::string::npos && outside != std::string::npos && secs != std::string::npos &&
              mems != std::string::npos);
  const size_t alpha = text.find("ALPHA LTD"), bravo = text.find("BRAVO LTD");
  EXPECT_TRUE(dirs < alpha && alpha < outside) << "an ended directorship still prints";
  EXPECT_NE(text.find("01/01/2015"), std::string::npos);
  EXPECT_TRUE(outside < text.find("OUTSIDE LTD") && text.find("OUTSIDE LTD") < secs);
  EXPECT_TRUE(secs < bravo && bravo < mems);
  EXPECT_EQ(text.find("ARCHIVED"), std::string::npos);
  const size_t third = text.find("03/03/2012");
  ASSERT_NE(third, std::string::npos);
  // Takes the text of the line before the 03/03/2012 date. Company 99 has no row, so the line
  // should carry no company name at all, and none taken from a previous row.
  const std::string thirdLine = text.substr(text.rfind('\n', third) + 1, third - text.rfind('\n', third) - 1);
  EXPECT_EQ(thirdLine.find("LTD"), std::string::npos) << "no other company's name: " << thirdLine;
  EXPECT_NE(text.find("ALPHA LTD", mems), std::string::npos) << "the membership";
}

TEST_F(PersonReportsTest, DetailOfAnIndividualAndOfNobody) {
  addPersonWith(2, "", "Jane", "Doe");
  // A "Y" left in CANCELFLAG must not stop this report, which still files one copy.
  tq::CANCELFLAG = "Y";  // left by some other window's Cancel
  tq::REPORTPERSONDETAIL("2");
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_EQ(filedText().find("This \"person\" is a company"), std::string::npos);
  // Person 77 does not exist: no new copy is filed, and the no-information message is shown
  // instead.
  tq::REPORTPERSONDETAIL("77");
  EXPECT_EQ(filed.size(), 1u);
  EXPECT_EQ(messages().back(),
            "No Report Information: There is no information for this report - nothing will be printed");
}

TEST_F(PersonReportsTest, ListOfPersonsAndDuplicatesOnly) {
  // Only Ann is flagged as a possible duplicate, so the duplicates-only run must keep her and drop
  // Bob.
  addPersonWith(1, "", "Ann", "Able", [] { PER.POSSIBLEDUPLICATE = 1; });
  addPersonWith(2, "", "Bob", "Baker");
  tq::REPORTPERSON();
  ASSERT_EQ(filed.size(), 1u);
  std::string text = filedText();
  EXPECT_NE(text.find("Ann Able"), std::string::npos);
  EXPECT_NE(text.find("Bob Baker"), std::string::npos);
  EXPECT_EQ(text.find("Possible Duplicates Only"), std::string::npos);
  GLO::PRINTONLYDUPLICATES = 1;
  tq::REPORTPERSON();
  ASSERT_EQ(filed.size(), 2u);
  text = filedText();
  EXPECT_NE(text.find("Possible Duplicates Only"), std::string::npos);
  EXPECT_EQ(text.find("Bob Baker"), std::string::npos);
}

TEST_F(PersonReportsTest, MergeNarrativeLineByLineOverThePages) {
  addCertRecord();
  // The CRLF in the narrative splits it into two printed lines, which is why "First line" must end
  // its own line.
  tq::PRINTMERGENARRATIVE("First line\r\nSecond line");
  ASSERT_EQ(filed.size(), 1u);
  std::string text = filedText();
  EXPECT_LT(text.find("First line"), text.find("Second line"));
  EXPECT_NE(text.find("First line\n"), std::string::npos) << text;
  std::string longText;
  // 150 lines force the narrative past one page. The check on the last line shows that nothing is
  // lost at the page breaks.
  for (int i = 1; i <= 150; ++i) longText += "Moved record " + std::to_string(i) + "\r\n";
  tq::PRINTMERGENARRATIVE(longText);
  ASSERT_EQ(filed.size(), 2u);
  EXPECT_GE(pdfPages(filed[1].pdf), 2);
  EXPECT_NE(filedText().find("Moved record 150"), std::string::npos);
}

}  // namespace
