// Other directorships kept consistent when a company is added, changed or deleted.
#include <gtest/gtest.h>

#include "chcheck_fixture.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "main/chdata/other_directorships.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq;
using namespace tq::chdata;

// Fixture that keeps the other-directorships and events tables open for each test; rows are added
// through the helpers below, and the company under test is company 7.
class OtherDirectorshipsTest : public ChCheckTest {
 protected:
  void SetUp() override {
    ChCheckTest::SetUp();
    others_ = std::make_unique<rt::TableUse>(OTHERDIRECTORSHIPS);
    events_ = std::make_unique<rt::TableUse>(EVENTS);
  }
  void TearDown() override {
    // The two table uses are released before the base fixture's teardown, the reverse of the order
    // SetUp opened them.
    others_.reset();
    events_.reset();
    ChCheckTest::TearDown();
  }
  // Adds one 'External' other-directorship row for a person with fixed dates; the first test
  // checks that these dates become the new director's appointed and left dates.
  void external(int personId, const std::string& company, const std::string& comments = "") {
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = personId;
    OTH.COMPANY_NAME = company;
    OTH.FROM_DATE = rt::makeDate(1, 2, 2003);
    OTH.TO_DATE = rt::makeDate(3, 4, 2005);
    OTH.COMMENTS = comments;
    ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
  }
  void person(int id, const std::string& surname, const std::string& forenames) {
    PERSON.clear();
    PER.PERSONID = id;
    PER.SURNAME = surname;
    PER.FORENAMES = forenames;
    ASSERT_EQ(PERSON.add(), 0);
  }
  // Loads company 7 into the company buffer and sets COID to match; the run reads the company from
  // the buffer, so the test reloads it after adding its rows.
  void readCompany() {
    COMPANY.clear();
    COM.COMPANYID = 7;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COID = "7";
  }

 private:
  std::unique_ptr<rt::TableUse> others_, events_;
};

TEST_F(OtherDirectorshipsTest, AnExternalDirectorshipOfTheCompanyBecomesAnAppointment) {
  readCompany();
  // With nothing to convert, this mode returns an empty log before any rows exist.
  EXPECT_EQ(applyOtherDirectorships(2), "") << "nothing to convert: no window, no event";
  person(30, "Jones", "Ann");
  external(30, "ACME LTD", "met at AGM");
  external(30, "Other Co Ltd");
  addOfficer(21, 11, "Smith", "John", "Company Secretary");
  // Lower case still matches the company, and the log reports this person as already a director,
  // so no second appointment is made.
  external(11, "acme ltd");  // already its secretary
  readCompany();
  const std::string log = applyOtherDirectorships(1);
  EXPECT_EQ(log,
            "Acme Ltd was listed as an 'External' Other Directorship of Ann Jones, so this person has been added as a "
            "Director of that company, and the 'External' Other Directorship has been converted to 'Internal'.  "
            "Please check the updated list of directors in Acme Ltd.\r\n\r\n"
            "Acme Ltd was listed as an 'External' Other Directorship of John Smith, but this person is already listed "
            "as a Director of that company.  The 'External' Other Directorship has been converted to "
            "'Internal'.\r\n\r\n");
  // Three rows were added, and both rows naming the company were converted and gone, leaving only
  // 'Other Co Ltd'.
  EXPECT_EQ(OTHERDIRECTORSHIPS.records(), 1) << "only the other company's row is left";
  DIRECTORS.clear();
  // The new appointment takes id 22, the next one after officer 21.
  DIR.DIRECTORID = 22;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.PERSONID, 30);
  EXPECT_EQ(DIR.COMPANYID, 7);
  EXPECT_EQ(DIR.DIRECTORFLAG.clip(), "Director");
  EXPECT_EQ(DIR.DATE_APPOINTED, rt::makeDate(1, 2, 2003));
  EXPECT_EQ(DIR.DATE_LEFT, rt::makeDate(3, 4, 2005));
  EXPECT_EQ(DIR.FILEDAS.clip(), "Jones Ann");
  // The directorship's comments are appended to the director's notes under a heading.
  EXPECT_NE(DIR.NOTES.str().find("\r\n\r\nComments from Other Directorship entry:\r\nmet at AGM"), std::string::npos);
}

TEST_F(OtherDirectorshipsTest, TheWholeRunShowsTheLogAndFilesOneEvent) {
  person(30, "Jones", "Ann");
  external(30, "Acme Ltd");
  readCompany();
  rt::ui::TestDriver d;
  // The run opens the company table on its own thread and loads company 7 there, while this thread
  // drives the log window the run shows.
  int t = rt::start([](const rt::ThreadParameters&) {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 7;
    COMPANY.get(COM.COMPANYIDKEY);
    ValidateOtherDirectorships(2);
  });
  d.settle();
  // Closing the log window lets the run finish and file its event, so the thread's end is checked
  // only after this.
  d.press(d.window("Information"), ODL_CLOSE);
  d.settle();
  EXPECT_TRUE(threadEnds(t));
  ASSERT_EQ(EVENTS.records(), 1);
  EVENTS.set(-1);
  ASSERT_EQ(EVENTS.next(), 0);
  EXPECT_EQ(EVE.COMPANYID, 7);
  EXPECT_EQ(EVE.DESCRIPTION.clip(),
            "Automated changes to Directors and Other Directorships, arising from the company name being changed to "
            "Acme Ltd");
  EXPECT_NE(EVE.NOTE.str().find("converted to 'Internal'"), std::string::npos);
}

TEST_F(OtherDirectorshipsTest, ADeletedCompanyBecomesAnExternalDirectorshipOfItsDirectors) {
  addOfficer(21, 11, "Smith", "John");
  // An officer who has already left still gets the external row.
  addOfficer(22, 12, "Brown", "Bob", "Director", 0, rt::makeDate(1, 1, 2009));  // left: included
  addOfficer(23, 13, "Green", "Gail", "Company Secretary");
  readCompany();
  const std::string log = applyOtherDirectorships(3);
  EXPECT_EQ(log, "All people who were Directors of Acme Ltd, which has now been deleted, now have Acme Ltd added as "
                 "an 'External' Other Directorship.\r\n\r\n");
  // Of three officers, only the two directors get a row; the secretary, person 13, is left out.
  ASSERT_EQ(OTHERDIRECTORSHIPS.records(), 2);
  OTHERDIRECTORSHIPS.set(-1);
  while (OTHERDIRECTORSHIPS.next() == 0) {
    EXPECT_EQ(OTH.COMPANY_NAME.clip(), "Acme Ltd");
    EXPECT_EQ(OTH.COMPANY_NUMBER.clip(), COM.REGNO.clip());
    EXPECT_EQ(OTH.S_1.clip(), "External");
    EXPECT_NE(OTH.PERSONID, 13);
  }
}

}  // namespace
