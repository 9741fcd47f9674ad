// Section 5, the directors' interests in shares as at TO_DATE.
#include <gtest/gtest.h>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "registers_fixture.h"
#include "reports/registers/director_interests.h"
#include "runtime/storage/open_protocol.h"

namespace {

// A zero leaving date means still in office; each filed-as name is "Officer " plus the id, so
// officers sort by id.
void appoint(int32_t id, int32_t person, const std::string& role, int32_t left = 0, const std::string& notes = "") {
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  DIR.COMPANYID = kCompany;
  DIR.PERSONID = person;
  DIR.DIRECTORFLAG = role;
  DIR.FILEDAS = "Officer " + std::to_string(id);
  DIR.DATE_LEFT = left;
  DIR.DIRINTNOTES = notes;
  ASSERT_EQ(DIRECTORS.add(), 0);
}

// A zero to-date leaves the interest open-ended.
void interest(int32_t appointment, int32_t member, int32_t from, int32_t to, const std::string& nature) {
  rt::TableUse use(DIRINTEREST);
  DIRINTEREST.clear();
  DIRINT.DIRECTORID = appointment;
  DIRINT.MEMBER_COMPANYID = "M" + std::to_string(member);
  DIRINT.FROMDATE = from;
  DIRINT.TODATE = to;
  DIRINT.NARRATIVE = nature;
  ASSERT_EQ(DIRINTEREST.add(), 0);
}

TEST(InterestRules, CoverAndNarrative) {
  using namespace tq::registers;
  // An interest covers a date when it starts on or before that date and either has no end (0) or
  // ends on or after it.
  EXPECT_TRUE(interestCovers(100, 0, 200));
  EXPECT_TRUE(interestCovers(100, 200, 200)) << "ends on the date";
  EXPECT_FALSE(interestCovers(100, 199, 200));
  EXPECT_FALSE(interestCovers(201, 0, 200));
  // Dates print without leading zeros, and an open end leaves the space after "->" empty, followed
  // by CRLF and the nature.
  EXPECT_EQ(interestNarrative(RegistersTest::day(1, 3, 2020), 0, "Beneficial"), "(1/3/2020 -> )\r\nBeneficial");
  // The narrative is capped at 50 characters: an 80-character nature with no dates gives 50.
  EXPECT_EQ(interestNarrative(0, 0, std::string(80, 'x')).size(), 50u);
}

class DirectorInterestsTest : public RegistersTest {};

TEST_F(DirectorInterestsTest, BalancesAsAtToDate) {
  // The report's work file is pointed into the test root's temp folder.
  FIL::DIRINTTP = root() + "/temp/dirinttp.tps";
  addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
  addShareType(1, "Ordinary");
  addShareType(2, "Preference");
  addPerson(1, "Mr", "Adam", "Ash");
  addPerson(2, "Ms", "Beth", "Birch");
  addPerson(3, "", "Carl", "Cedar");
  addPerson(4, "", "Dora", "Dogwood");
  addMember(1, "F1", 1);
  addMember(2, "F2", 2);
  appoint(1, 1, "Director");
  // The secretary's interests are not listed, but the notes still print as a block of their own.
  appoint(2, 2, "Company Secretary", 0, "Secretary's note on interests");
  appoint(3, 3, "Director", day(31, 12, 2020), "Left on the to date");
  appoint(4, 4, "Director");
  // Member 1's Ordinary balance at TO_DATE is 1000 − 200 = 800; the 5000 allotted after TO_DATE
  // and the unregistered 70 must not count, so neither "5,800" nor "870" may appear.
  addMovement(1, 1, day(1, 1, 2019), 1000, "A1");
  addMovement(1, 1, day(1, 6, 2020), -200, "T1", false, kCompany, "Transfer");
  addMovement(1, 1, day(1, 1, 2021), 5000, "A2");        // after TO_DATE
  addMovement(1, 1, day(2, 6, 2020), 70, "T2", true);    // unregistered
  // Member 1 also holds 30 Preference shares, so a second class prints under the same director.
  addMovement(1, 2, day(1, 1, 2019), 30, "P1");
  interest(1, 1, day(1, 1, 2019), 0, "Beneficial");
  interest(2, 1, day(1, 1, 2019), 0, "Secretary's");      // a secretary: left out
  interest(3, 1, day(1, 1, 2019), 0, "Left");             // left on TO_DATE: left out
  interest(4, 1, day(1, 1, 2019), day(30, 12, 2020), "Ended the day before");
  tq::PRINT_DIR_INT_BALS();
  std::string text = pdfText(partFile("Print_dir_int_bals.pdf"));
  EXPECT_NE(text.find("Register of Directors Interests"), std::string::npos) << text;
  EXPECT_NE(text.find("Mr Adam Ash"), std::string::npos);
  EXPECT_NE(text.find("800"), std::string::npos) << "1,000 allotted, 200 transferred away";
  EXPECT_EQ(text.find("5,800"), std::string::npos);
  EXPECT_EQ(text.find("870"), std::string::npos);
  EXPECT_NE(text.find("Preference"), std::string::npos) << "the member's other class";
  EXPECT_NE(text.find("Beneficial"), std::string::npos);
  EXPECT_NE(text.find("Secretary's note on interests"), std::string::npos) << "notes-only block";
  EXPECT_EQ(text.find("Cedar"), std::string::npos);
  EXPECT_EQ(text.find("Dogwood"), std::string::npos) << "interest ended before TO_DATE";
  EXPECT_NE(text.find("5.1"), std::string::npos);
  // With section 5's print switch off, no part is written.
  tq::REGISTER_PRINT_5 = 0;
  tq::PRINT_DIR_INT_BALS();
  EXPECT_FALSE(partExists("Print_dir_int_bals.pdf"));
}

}  // namespace
