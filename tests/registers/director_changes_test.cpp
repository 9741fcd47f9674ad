// Section 3, the list of directors and secretaries with their interests in shares.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "registers_fixture.h"
#include "reports/registers/director_changes.h"
#include "runtime/storage/open_protocol.h"

namespace {

// The filed-as name stored here is what orders the officers in the printed list.
void addFiledAppointment(int32_t id, int32_t person, const std::string& role, const std::string& filedAs) {
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  DIR.COMPANYID = kCompany;
  DIR.PERSONID = person;
  DIR.DIRECTORFLAG = role;
  DIR.FILEDAS = filedAs;
  DIR.DATE_APPOINTED = RegistersTest::day(1, 1, 2010);
  ASSERT_EQ(DIRECTORS.add(), 0);
}

// The interest names its member by the text "M" plus the member number, the same form that prints
// as the folio, such as "M12:".
void addInterest(int32_t appointment, int32_t member, int32_t from, const std::string& narrative) {
  rt::TableUse use(DIRINTEREST);
  DIRINTEREST.clear();
  DIRINT.DIRECTORID = appointment;
  DIRINT.MEMBER_COMPANYID = "M" + std::to_string(member);
  DIRINT.FROMDATE = from;
  DIRINT.NARRATIVE = narrative;
  ASSERT_EQ(DIRINTEREST.add(), 0);
}

class DirectorChangesTest : public RegistersTest {
 protected:
  // Returns "" when no part was written, so cancelled runs can be compared with an empty string.
  std::string run() {
    tq::PRINT_DIRECTOR_CHANGES();
    return partExists("Print_director_changes.pdf") ? pdfText(partFile("Print_director_changes.pdf")) : "";
  }
};

// Forenames are trimmed and cut to the first initial ("  John Paul" gives "J"), and a zero end
// date leaves the period open after ">"; with the flag false, the heading gives the period's two
// dates.
TEST(InterestDetails, FolioTitleInitialSurnameAndPeriod) {
  EXPECT_EQ(tq::registers::interestDetails("M12", "Mr", "  John Paul", "Smith", RegistersTest::day(1, 3, 2020), 0),
            "M12: Mr J Smith (01/03/2020 > )");
  EXPECT_EQ(tq::registers::holdingOfficePeriod(RegistersTest::day(1, 1, 2020), RegistersTest::day(31, 12, 2020), false),
            "Holding Office at any time during the period: 01/01/2020 to 31/12/2020");
}

TEST_F(DirectorChangesTest, OfficersWithTheirInterests) {
  addCompany(kCompany, "FIXTURE HOLDINGS LIMITED", [] { COM.TYPECOMPANY = "Private Limited"; });
  addPerson(1, "Mr", "John", "Smith");
  addPerson(2, "", "Jane", "Brown");
  addMember(12, "M12", 1);
  addFiledAppointment(1, 1, "Director", "Smith John");
  addFiledAppointment(2, 2, "Company Secretary", "Brown Jane");
  addInterest(1, 12, day(1, 3, 2020), "Beneficial");
  addInterest(1, 12, day(1, 3, 2018), "Held as trustee");
  // FLAG 1 selects the heading that ignores appointment and resignation dates.
  tq::FLAG = 1;
  std::string text = run();
  EXPECT_NE(text.find("Holding Office regardless of dates of appointment/resignation"), std::string::npos) << text;
  EXPECT_NE(text.find("Jane Brown (Company Secretary)"), std::string::npos);
  // Ordering is by filed-as name, "Brown Jane" before "Smith John", not by the printed name.
  EXPECT_LT(text.find("Jane Brown"), text.find("Mr John Smith")) << "by filed-as name";
  // The interests were added newest first but must print oldest from-date first.
  size_t older = text.find("M12: Mr J Smith (01/03/2018 > )"), newer = text.find("M12: Mr J Smith (01/03/2020 > )");
  ASSERT_NE(older, std::string::npos);
  EXPECT_LT(older, newer);
  EXPECT_NE(text.find("Held as trustee"), std::string::npos);
  EXPECT_NE(text.find("None"), std::string::npos) << "the secretary has no interests";
  EXPECT_NE(text.find("3.1"), std::string::npos);

  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = kCompany;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.TYPECOMPANY = "Private Limited by Guarantee";
    ASSERT_EQ(COMPANY.put(), 0);
  }
  text = run();
  EXPECT_EQ(text.find("Interests in Shares:"), std::string::npos);
  EXPECT_EQ(text.find("M12:"), std::string::npos);

  // A cancel answer leaves no part and sets GLOBALRESPONSE to 2; the flag is put back to "N"
  // afterwards.
  tq::CANCELFLAG = "Y";
  EXPECT_EQ(run(), "");
  EXPECT_EQ(tq::GLOBALRESPONSE, 2);
  tq::CANCELFLAG = "N";
}

}  // namespace
