// The other directorships listed on the pre-2009 forms: the limit of 50, the
// five-year boundary day, repeats, numbers as filed, and the companies kept
// here that the options leave out.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "main/officer_forms/other_directorships.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"

namespace {

using namespace tq;
namespace of = tq::officer_forms;

// Person 50 with appointment 1 at company 1, made on 1/6/2008 and kept in filed, is the
// appointment whose other directorships are collected; options start at their defaults.
class OtherDirectorshipsTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    others = std::make_unique<rt::TableUse>(OTHERDIRECTORSHIPS);
    PERSON.clear();
    PER.PERSONID = 50;
    PER.SURNAME = "Bloggs";
    ASSERT_EQ(PERSON.add(), 0);
    addCompany(1, "Filing Ltd", "00000001", 0);
    filed = appointment(1, 1, rt::makeDate(1, 6, 2008));
  }
  void TearDown() override {
    others.reset();
    OfficerFormsTest::TearDown();
  }
  DIRECTORS_RECORD appointment(int id, int companyId, int32_t appointed, int32_t left = 0,
                               const char* flag = "Director") {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    DIR.COMPANYID = companyId;
    DIR.PERSONID = 50;
    DIR.DIRECTORFLAG = flag;
    DIR.DATE_APPOINTED = appointed;
    DIR.DATE_LEFT = left;
    EXPECT_EQ(DIRECTORS.add(), 0);
    return DIR;
  }
  // Outside directorships default to starting on 1/1/2000 with a to-date of 0.
  void outside(const std::string& name, const std::string& number, int32_t from = rt::makeDate(1, 1, 2000),
               int32_t to = 0) {
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = 50;
    OTH.COMPANY_NAME = name;
    OTH.COMPANY_NUMBER = number;
    OTH.FROM_DATE = from;
    OTH.TO_DATE = to;
    ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
  }
  static std::vector<std::string> numbers(const of::OtherDirectorships& o) {
    std::vector<std::string> out;
    for (auto& r : o.rows) out.push_back(r.COMPANYNUMBER.clip());
    return out;
  }
  std::unique_ptr<rt::TableUse> others;
  DIRECTORS_RECORD filed{};
  of::OtherDirectorshipOptions options;
};

// 51 qualifying directorships give 50 rows, counted 51 and skipped 1; a skip count of 0 gives an
// empty limit line, and the first number 1001 is filed as "00001001".
TEST_F(OtherDirectorshipsTest, FiftyOneQualifyingGiveFiftyRowsAndTheLimitLine) {
  for (int i = 1; i <= 51; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Company %02d Ltd", i);
    outside(name, std::to_string(1000 + i));
  }
  const auto a = of::collectFor288a(filed, options);
  EXPECT_EQ(a.rows.size(), 50u);
  EXPECT_EQ(a.counted, 51);
  EXPECT_EQ(a.skipped, 1);
  EXPECT_EQ(of::otherDirectorshipLimitLine(a.skipped),
            "Companies House Limit of 50 exceeded. 1 Other Directorships omitted.");
  EXPECT_EQ(of::otherDirectorshipLimitLine(0), "");
  EXPECT_EQ(a.rows.front().COMPANYNUMBER.clip(), "00001001");

  // The same limit holds for Form 288c, given person 50 and the change date.
  const auto c = of::collectFor288c(filed, 50, rt::makeDate(1, 6, 2008), options);
  EXPECT_EQ(c.rows.size(), 50u);
  EXPECT_EQ(c.counted, 51);
}

// With the day 1/6/2008, the cut-off is 1/6/2003. An entry that ended on the cut-off or started
// after the day is left out, while one that ended the day after the cut-off or started on the day
// itself stays in.
TEST_F(OtherDirectorshipsTest, TheFiveYearBoundaryDay) {
  const int32_t day = rt::makeDate(1, 6, 2008), cutOff = rt::makeDate(1, 6, 2003);
  EXPECT_EQ(of::fiveYearsBefore(day), cutOff);
  outside("Ended On The Day Ltd", "111", rt::makeDate(1, 1, 2000), cutOff);
  outside("Ended The Day After Ltd", "222", rt::makeDate(1, 1, 2000), cutOff + 1);
  outside("Started After Ltd", "333", day + 1);
  outside("Started On The Day Ltd", "444", day);
  EXPECT_EQ(numbers(of::collectFor288a(filed, options)), (std::vector<std::string>{"00000222", "00000444"}));
  EXPECT_EQ(numbers(of::collectFor288c(filed, 50, day, options)), (std::vector<std::string>{"00000222", "00000444"}));
}

// Digit-only numbers are padded with zeros to eight; letters are upper-cased without padding;
// anything longer is cut to eight characters; an empty number stays empty.
TEST_F(OtherDirectorshipsTest, NumbersAreFiledPaddedUpperCasedAndCutAndRepeatsOnce) {
  struct Case {
    const char* stored;
    const char* filed;
  } cases[] = {{"1234", "00001234"}, {"123456", "00123456"}, {"sc12ab", "SC12AB"}, {"ab123456789", "AB123456"},
               {"12345678", "12345678"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(of::otherDirectorshipNumber(c.stored), c.filed) << c.stored;

  // Two entries with the same name and number give one row but still count twice, and nothing is
  // skipped.
  outside("Beta Ltd", "777");
  outside("Beta Ltd", "777", rt::makeDate(1, 1, 2001));
  const auto a = of::collectFor288a(filed, options);
  EXPECT_EQ(numbers(a), (std::vector<std::string>{"00000777"}));
  EXPECT_EQ(a.counted, 2);
  EXPECT_EQ(a.skipped, 0);
  const auto c = of::collectFor288c(filed, 50, rt::makeDate(1, 6, 2008), options);
  EXPECT_EQ(numbers(c), (std::vector<std::string>{"00000777"}));
  EXPECT_EQ(c.counted, 2);
}

// Companies kept here are listed after the outside entry. Archived Ltd never appears. Group Ltd
// needs includeGroup once the options name its group, and Dormant Ltd needs includeDormant. The
// secretary appointment at company 2 adds no second row, and the filing company 1 itself is never
// listed.
TEST_F(OtherDirectorshipsTest, CompaniesKeptHereFollowTheOptionsAndComeAfterTheRecordedOnes) {
  outside("Outside Ltd", "555");
  struct Kept {
    int id;
    const char* name;
    const char* number;
    const char* group;
    bool dormant, archived;
  } kept[] = {{2, "Plain Ltd", "2", "", false, false},
              {3, "Group Ltd", "3", "G1", false, false},
              {4, "Dormant Ltd", "4", "", true, false},
              {5, "Archived Ltd", "5", "", false, true}};
  int id = 10;
  for (const auto& k : kept) {
    addCompany(k.id, k.name, k.number, 0);
    COM.GROUPNAME = k.group;
    COM.DORMANT_FLAG = k.dormant;
    COM.ARCHIVE_FLAG = k.archived;
    ASSERT_EQ(COMPANY.put(), 0);
    appointment(++id, k.id, rt::makeDate(1, 1, 2005));
  }
  appointment(++id, 2, rt::makeDate(1, 1, 2005), 0, "Company Secretary");
  options.groupName = "G1";
  EXPECT_EQ(numbers(of::collectFor288c(filed, 50, rt::makeDate(1, 6, 2008), options)),
            (std::vector<std::string>{"00000555", "00000002"}));
  options.includeGroup = options.includeDormant = true;
  EXPECT_EQ(numbers(of::collectFor288c(filed, 50, rt::makeDate(1, 6, 2008), options)),
            (std::vector<std::string>{"00000555", "00000002", "00000003", "00000004"}));
  // Form 288a lists a kept company's number as it is stored.
  EXPECT_EQ(numbers(of::collectFor288a(filed, options)), (std::vector<std::string>{"00000555", "2", "3", "4"}));
}

// A secretary appointment lists nothing; nor does a person marked EXCLUDEFROMOTHERDIRS, whose
// count stays 0.
TEST_F(OtherDirectorshipsTest, ASecretaryOrAnExcludedPersonListsNothing) {
  outside("Outside Ltd", "555");
  auto secretary = filed;
  secretary.DIRECTORFLAG = "Company Secretary";
  EXPECT_TRUE(of::collectFor288c(secretary, 50, rt::makeDate(1, 6, 2008), options).rows.empty());
  EXPECT_TRUE(of::collectFor288a(secretary, options).rows.empty());
  PERSON.clear();
  PER.PERSONID = 50;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  PER.EXCLUDEFROMOTHERDIRS = 1;
  ASSERT_EQ(PERSON.put(), 0);
  EXPECT_TRUE(of::collectFor288c(filed, 50, rt::makeDate(1, 6, 2008), options).rows.empty());
  EXPECT_EQ(of::collectFor288a(filed, options).counted, 0);
}

}  // namespace
