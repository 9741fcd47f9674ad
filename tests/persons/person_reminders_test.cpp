// The reminders of a change of a person's particulars, on the tables.
#include <gtest/gtest.h>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/persons/person_reminders.h"
#include "persons_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

class PersonRemindersTest : public PersonsTest {
 protected:
  void SetUp() override {
    PersonsTest::SetUp();
    pfix::addCompany(1, "Alpha Ltd");
    pfix::addCompany(2, "Beta Ltd");
    pfix::addCompany(3, "Partners LLP", "LLP", true);  // a hidden LLP
    pfix::addPerson(1, "Smith", "John");
    pfix::addAppointment(1, 1, 1);
    pfix::addAppointment(2, 2, 1, "Company Secretary");
    pfix::addAppointment(3, 2, 1, "Director", rt::makeDate(1, 1, 2030));  // not yet appointed
    pfix::addMembership(3, 1, "9");
  }

  // Adds the reminders of `edit` dated `date`; returns "form:company:flags" per row.
  std::vector<std::string> remind(const std::function<void()>& edit, int32_t date) {
    rt::TableUse p(PERSON), d(DIRECTORS), m(MEMBERS), c(COMPANY), f(FILINGACTION);
    EXPECT_TRUE(pfix::readPerson(1));
    // The record as read is copied before the edit, so the call compares these opening values with
    // the edited buffer.
    const PERSON_RECORD opening = PER;
    edit();
    tq::AddedReminders added = tq::AddFilingAction_PersonChange(opening, date);
    std::vector<std::string> out;
    FILINGACTION.clear();
    FILINGACTION.set(FIA.BYFILINGACTIONID);
    // Every row of one change carries the same link text that the call returned.
    while (FILINGACTION.next() == 0) {
      EXPECT_EQ(FIA.LINKID_STRING.clip(), added.linkText);
      // The three digits are the address, service address and name change flags in that order, so
      // "001" marks a name change only.
      out.push_back(FIA.FORMNO.clip() + ":" + FIA.COMPANYNAME.clip() + ":" + std::to_string(FIA.FORM288C_ADDRESSCHANGE) +
                    std::to_string(FIA.FORMCH_09_CHANGE_SERVICE_ADDRESS) + std::to_string(FIA.FORM288C_NAMECHANGE));
    }
    return out;
  }
};

// The director forms go to Alpha, the secretary form to Beta and the LLP form to the hidden LLP;
// the appointment dated 2030 yields no row.
TEST_F(PersonRemindersTest, ANameChangeReachesSecretariesAndLlpMembersButNotFutureAppointments) {
  const auto rows = remind([] { PER.SURNAME = "Jones"; }, rt::makeDate(1, 6, 2024));
  EXPECT_EQ(rows, (std::vector<std::string>{"CH01:Alpha Ltd:001", "CH03:Beta Ltd:001", "LL CH01:Partners LLP:001"}));
}

TEST_F(PersonRemindersTest, AnAddressChangeSkipsSecretariesUnlessTheirServiceAddressIsTheResidentialOne) {
  // A date before 1 October 2009 selects the old form numbers, and only the LLP row remains.
  EXPECT_EQ(remind([] { PER.ADDRESS1 = "2 New Road"; }, rt::makeDate(30, 9, 2009)),
            (std::vector<std::string>{"LLP288c:Partners LLP:100"}));  // appointments began in 2010
  {
    rt::TableUse d(DIRECTORS), f(FILINGACTION);
    DIRECTORS.clear();
    DIR.DIRECTORID = 2;
    ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    // Option 1 makes the secretary's service address the residential one; the rows already written
    // are then deleted so the next call's rows are counted alone.
    DIR.SERVICEADDRESSOPTION = 1;
    ASSERT_EQ(DIRECTORS.put(), 0);
    FILINGACTION.clear();
    FILINGACTION.set();
    while (FILINGACTION.next() == 0) FILINGACTION.deleteRecord();
  }
  // Beta's secretary now gets CH03 with the service address flag (010) rather than the address
  // flag.
  EXPECT_EQ(remind([] { PER.ADDRESS1 = "2 New Road"; }, rt::makeDate(1, 6, 2024)),
            (std::vector<std::string>{"CH01:Alpha Ltd:100", "CH03:Beta Ltd:010", "LL CH01:Partners LLP:100"}));
}

// Occupation brings only Alpha's director row; the secretary and LLP rows that a name change
// brings are not produced.
TEST_F(PersonRemindersTest, OccupationAloneReachesDirectorsOnly) {
  EXPECT_EQ(remind([] { PER.BUSINESS_OCCUPATION = "Baker"; }, rt::makeDate(1, 6, 2024)),
            (std::vector<std::string>{"CH01:Alpha Ltd:000"}));
}

}  // namespace
