// The list of a person's change of particulars with the window's own row
// checks: which rows are listed on the date of change, which lines each check
// adds, which of them stop the row and which only warn.
#include <gtest/gtest.h>

#include <functional>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/multi288c.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "main/officer_forms/appointment_list.h"
#include "main/officer_forms/change_checks.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"

namespace {

using namespace tq;
using officer_forms::AppointmentListState;
using officer_forms::ChangeWindow;

class ChangeChecksTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    // The list member keeps MULTI288C in use for the whole test. TearDown releases it before the
    // base fixture tears down.
    list = std::make_unique<rt::TableUse>(MULTI288C);
    addPresenter(1);
    PRE.ADD1 = "1 Firm St";
    ASSERT_EQ(PRESENTERS.put(), 0);
    addCompany(1, "Alpha Ltd", "00000001", 1, "AB12CD");
    // The code "AB12CD" has six characters and is marked accepted, so the company passes its
    // authentication checks. This holds unless a case edits the code; the five-character case
    // shows both lines that this avoids.
    COM.EF_TAG_ACCEPTED = 1;
    ASSERT_EQ(COMPANY.put(), 0);
    PERSON.clear();
    PER.PERSONID = 50;
    PER.FORENAMES = "Jo";
    PER.SURNAME = "Bloggs";
    PER.NATIONAILTY = "British";
    PER.BUSINESS_OCCUPATION = "Baker";
    PER.DATE_BIRTH = rt::makeDate(1, 2, 1970);
    PER.ADDRESS1 = "1 Main St";
    PER.ADDRESSTOWN = "Leeds";
    PER.ADDRESSCOUNTRY = "United Kingdom";
    ASSERT_EQ(PERSON.add(), 0);
    // The listed appointments are those of GLO::PERSONID. Each one is judged current or not on
    // DATE_CHANGE, 1 June 2012. The name-change flag is the change being filed.
    GLO::PERSONID = 50;
    DATE_CHANGE = rt::makeDate(1, 6, 2012);
    F288_CHANGE_NAME = 1;
  }
  void TearDown() override {
    list.reset();
    // These globals live outside the tables. The case loops call TearDown and SetUp between cases,
    // so the person, the date and every change flag are reset here. Otherwise a flag set by one
    // case would still apply in the next.
    GLO::PERSONID = 0;
    F288_CHANGE_NAME = F288_CHANGE_LLP_STATUS = F288_09_CHANGE_EEA_REGNO = 0;
    OfficerFormsTest::TearDown();
  }
  // Adds an appointment of person 50 at company 1. Ids count up from lastId, so the first call in
  // a test gets id 1. The date test relies on this to match listed rows to cases. A left value of
  // 0 means no leaving date.
  void appointment(const char* flag, int32_t appointed, int32_t left = 0) {
    DIRECTORS.clear();
    DIR.DIRECTORID = ++lastId;
    DIR.COMPANYID = 1;
    DIR.PERSONID = 50;
    DIR.DIRECTORFLAG = flag;
    DIR.DATE_APPOINTED = appointed;
    DIR.DATE_LEFT = left;
    DIR.SERVICEADDRESSOPTION = 2;
    ASSERT_EQ(DIRECTORS.add(), 0);
  }
  // Makes company 1 an LLP and adds member M1 with items 1, 3 and 5 filled and PAD_10 "1". The
  // "items 1, 3 and 5 enabled pass" case shows that this set raises no line. `designated` fills
  // LLP_DESIGNATEDMEMBER.
  void member(uint8_t designated) {
    COMPANY.clear();
    COM.COMPANYID = 1;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.TYPECOMPANY = "LLP";
    ASSERT_EQ(COMPANY.put(), 0);
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = "M1";
    MEM.COMPANYID = 1;
    MEM.PERSONID = 50;
    MEM.DATE_ENTERED = rt::makeDate(1, 1, 2011);
    MEM.LLP_DESIGNATEDMEMBER = designated;
    MEM.PAD_1 = "LON";
    MEM.PAD_3 = "123";
    MEM.PAD_5 = "45A";
    MEM.PAD_10 = "1";
    ASSERT_EQ(MEMBERS.add(), 0);
  }
  // Changes a stored record through `change`.
  template <typename Table, typename Key>
  void edit(Table& table, const Key& key, const std::function<void()>& change) {
    // `change` runs between get and put, so it edits the record just loaded into the table's
    // global buffer. Only its edited fields differ from the stored row.
    ASSERT_EQ(table.get(key), 0);
    change();
    ASSERT_EQ(table.put(), 0);
  }
  void editPerson(const std::function<void()>& change) {
    PERSON.clear();
    PER.PERSONID = 50;
    edit(PERSON, PER.BYPERSONID, change);
  }
  void editPresenter(const std::function<void()>& change) {
    PRESENTERS.clear();
    PRE.ID = 1;
    edit(PRESENTERS, PRE.IDKEY, change);
  }
  void editCompany(const std::function<void()>& change) {
    COMPANY.clear();
    COM.COMPANYID = 1;
    edit(COMPANY, COM.COMPANYIDKEY, change);
  }
  void editMember(const std::function<void()>& change) {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = "M1";
    edit(MEMBERS, MEM.MEMBERCOMPANYIDKEY, change);
  }
  // Each call starts from fresh row checks and rebuilds the list for the CH window. Rows go into
  // MULTI288C, and the problem text and e-fileable count go into `state`.
  void build() {
    officer_forms::ChangeRowChecks checks;
    officer_forms::buildAppointmentList(ChangeWindow::CH, checks, false, state);
  }
  // Gives one digit per listed row, in table order, from each row's EFILEABLE. For example, "1"
  // means a single row that passed or only warned, and "0" means a stopped row.
  std::string flags() {
    std::string out;
    MULTI288C.clear();
    MULTI288C.set();
    while (MULTI288C.next() == 0) out += std::to_string(M288C.EFILEABLE);
    return out;
  }
  std::unique_ptr<rt::TableUse> list;
  AppointmentListState state;
  int32_t lastId = 0;
};

TEST_F(ChangeChecksTest, OnlyAppointmentsCurrentOnTheDateOfChangeAreListed) {
  // Case trace: appointed on the day with no leaving date is listed. Appointed a day later is not
  // yet current. Leaving on the day itself ends the appointment. Leaving a day after is listed.
  // Leaving the day before is not. So ids 1 and 4 are listed, and the e-fileable count is 2.
  const int32_t day = DATE_CHANGE;
  struct Case {
    int32_t appointed, left;
    bool listed;
  } cases[] = {{day, 0, true},       {day + 1, 0, false}, {day - 10, day, false},
               {day - 10, day + 1, true}, {day - 10, day - 1, false}};
  for (const auto& c : cases) appointment("Director", c.appointed, c.left);
  build();
  std::vector<int32_t> listed;
  MULTI288C.clear();
  MULTI288C.set();
  while (MULTI288C.next() == 0) listed.push_back(M288C.DIRECTORID);
  std::vector<int32_t> want;
  for (size_t i = 0; i < std::size(cases); ++i)
    if (cases[i].listed) want.push_back(int32_t(i + 1));
  EXPECT_EQ(listed, want);
  EXPECT_EQ(state.problems, "");
  EXPECT_EQ(state.efileableCount, 2);
}

// Each case rebuilds the fixture, adds one director appointed in 2010 and applies its edit. The
// expected flag tells stopping lines ("0") from lines that only warn ("1"). The first case gets
// two lines but still flags "1".
TEST_F(ChangeChecksTest, EachCheckAddsItsLineAndStopsTheRowOrOnlyWarns) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::string lines;
    const char* flags;
  } cases[] = {
      {"a 10-digit presenter ID and a 10-character code only warn",
       [&] { editPresenter([] { PRE.CHEF_PRESENTERID = "1234567890"; PRE.CHEF_AUTHCODE = "AB12CD34EF"; }); },
       "Presenter ID \"1234567890\" format invalid - must be exactly 11 characters, all numeric.\r\n"
       "Presenter Auth Code format invalid - must be exactly 11 characters.\r\n",
       "1"},
      {"a blank presenter ID is missing and malformed",
       [&] { editPresenter([] { PRE.CHEF_PRESENTERID = ""; }); },
       "Presenter Presenter 1 has no Companies House Presenter ID.\r\n"
       "Presenter ID \"\" format invalid - must be exactly 11 characters, all numeric.\r\n",
       "0"},
      {"a presenter without XML has no account",
       [&] { editPresenter([] { PRE.EFILEMETHOD = ""; PRE.ADD1 = ""; }); },
       "Presenter Presenter 1 does not have an eFiling Method set.\r\n"
       "Presenter Presenter 1 does not have address line 1.\r\n"
       "Presenter Presenter 1 has no eFiling Account.\r\n",
       "0"},
      {"a blank code marked accepted passes", [&] { editCompany([] { COM.EF_TAG = ""; }); }, "", "1"},
      {"a five-character code", [&] { editCompany([] { COM.EF_TAG = "AB12C"; COM.EF_TAG_ACCEPTED = 0; }); },
       "Company Alpha Ltd Authentication Code must be 6 characters.\r\n"
       "Company Alpha Ltd Authentication Code not marked as accepted.\r\n",
       "0"},
      {"a director without occupation, nationality and birth date",
       [&] { editPerson([] { PER.BUSINESS_OCCUPATION = ""; PER.NATIONAILTY = ""; PER.DATE_BIRTH = 0; }); },
       "Director Jo Bloggs does not have an Occupation entered.\r\n"
       "Director Jo Bloggs does not have a Nationality entered.\r\n"
       "Director Jo Bloggs does not have a Date of Birth entered.\r\n",
       "0"},
      {"an individual without forename or address",
       [&] { editPerson([] { PER.FORENAMES = ""; PER.ADDRESSTOWN = ""; }); },
       "Director/Secretary Bloggs does not have a Forename entered.\r\n"
       "Director/Secretary: Bloggs,  - Residential Address \"Town\" is blank.\r\n",
       "0"},
      {"a corporate director outside the EEA without a legal form",
       [&] {
         editPerson([] {
           PER.CORPORATE_INDICATOR = 1;
           PER.COMPANY_PERSON_SURNAME = "Lee";
           PER.COMPANY_PERSON_FORENAMES = "Ann";
           PER.CORPORATELAWGOVERNED = "Delaware";
           PER.ADDRESS1 = "";
         });
       },
       "Director/Secretary Bloggs is a Company not within the EEA, so must have \"Governing Law\" and \"Legal "
       "Form\".\r\n"
       "Director/Secretary: Bloggs - Registered Office Address line 1 is blank.\r\n",
       "0"},
      {"a separate service address with blank lines",
       [&] {
         DIRECTORS.clear();
         DIR.DIRECTORID = 1;
         edit(DIRECTORS, DIR.DIRECTORIDKEY, [] { DIR.SERVICEADDRESSOPTION = 3; DIR.SERVICEADDRESSTOWN = "Leeds"; });
       },
       "Director/Secretary: Bloggs, Jo - Service Address line 1 is blank.\r\n"
       "Director/Secretary: Bloggs, Jo - Service Address \"Country\" is blank.\r\n",
       "0"},
      {"a person that cannot be read stops the row",
       [&] {
         // Deletes person 50 while appointment 1 still refers to it, so the row's person read
         // fails.
         DIRECTORS.clear();
         DIR.DIRECTORID = 1;
         edit(DIRECTORS, DIR.DIRECTORIDKEY, [] { DIR.PERSONID = 50; });
         PERSON.clear();
         PER.PERSONID = 50;
         ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
         ASSERT_EQ(PERSON.deleteRecord(), 0);
       },
       "Error getting Person: ", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Resets the whole fixture per case so one case's edits cannot reach the next. lastId is
    // zeroed so the loop's appointment is again id 1.
    TearDown();
    SetUp();
    lastId = 0;
    appointment("Director", rt::makeDate(1, 1, 2010));
    c.setUp();
    build();
    // The read-error line goes on past its fixed start, so only its prefix is compared. Every
    // other case must match the full text.
    if (std::string(c.what).rfind("a person that", 0) == 0)
      EXPECT_EQ(state.problems.rfind(c.lines, 0), 0u) << state.problems;
    else
      EXPECT_EQ(state.problems, c.lines);
    EXPECT_EQ(flags(), c.flags);
  }
}

TEST_F(ChangeChecksTest, ASecretaryIsNotAskedForADirectorsParticulars) {
  // These are the same three blanks that give three stopping lines in the director case. Flagged
  // as secretary, the row gets no line and flags "1".
  editPerson([] { PER.BUSINESS_OCCUPATION = ""; PER.NATIONAILTY = ""; PER.DATE_BIRTH = 0; });
  appointment("Company Secretary", rt::makeDate(1, 1, 2010));
  build();
  EXPECT_EQ(state.problems, "");
  EXPECT_EQ(flags(), "1");
}

// Case trace: with status 0 the blank PAD_10 and the bad item 3 are ignored. Clearing item 5 while
// filling item 2 leaves two counted items, giving the "less than 3" line. "L0N" holds a digit,
// "12A" a letter, and item 6 makes four items, giving three lines.
TEST_F(ChangeChecksTest, AMembersAuthenticationIsTestedOnlyForAChangeOfDesignation) {
  struct Case {
    const char* what;
    uint8_t status;
    std::function<void()> setUp;
    std::string lines;
    const char* flags;
  } cases[] = {
      {"no change of designation ignores the items", 0, [&] { editMember([] { MEM.PAD_10 = ""; MEM.PAD_3 = "12x"; }); },
       "", "1"},
      {"items 1, 3 and 5 enabled pass", 1, [] {}, "", "1"},
      {"a two-character item", 1, [&] { editMember([] { MEM.PAD_5 = "45"; }); },
       "LLP Member Jo Bloggs has Personal Authentication Data entries that are not 3 characters.\r\n", "0"},
      {"item 2 counts for nothing", 1, [&] { editMember([] { MEM.PAD_2 = "ABC"; MEM.PAD_5 = ""; }); },
       "LLP Member Jo Bloggs has less than 3 Personal Authentication Data entries.\r\n", "0"},
      {"letters and digits where they belong", 1,
       [&] { editMember([] { MEM.PAD_1 = "L0N"; MEM.PAD_3 = "12A"; MEM.PAD_6 = "999"; }); },
       "LLP Member Jo Bloggs Personal Authentication Data \"Town of Birth\" must be letters only.\r\n"
       "LLP Member Jo Bloggs Personal Authentication Data \"Telephone Number\" must be numbers only.\r\n"
       "LLP Member Jo Bloggs has more than 3 Personal Authentication Data entries.\r\n",
       "0"},
      {"not enabled", 1, [&] { editMember([] { MEM.PAD_10 = "0"; }); },
       "LLP Member Jo Bloggs does not have Personal Authentication Data enabled.\r\n", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // Each case starts from a non-designated member, so status 1 is a change of designation.
    member(0);
    // The case's status goes into F288_CHANGE_LLP_STATUS before its edit and the build.
    F288_CHANGE_LLP_STATUS = c.status;
    c.setUp();
    build();
    EXPECT_EQ(state.problems, c.lines);
    EXPECT_EQ(flags(), c.flags);
  }
}

TEST_F(ChangeChecksTest, ACorporateMembersDesignationTravelsOnlyWithItsCompanyDetails) {
  // This is a corporate person inside the EEA with registration details. Only the designation
  // change is flagged at first, which stops the row.
  editPerson([] {
    PER.CORPORATE_INDICATOR = 1;
    PER.COMPANY_PERSON_SURNAME = "Lee";
    PER.COMPANY_PERSON_FORENAMES = "Ann";
    PER.CORPORATEEEA = 1;
    PER.CORPORATEPLACEOFREGISTRATION = "Paris";
    PER.CORPORATEREGNO = "FR1";
  });
  member(1);
  F288_CHANGE_LLP_STATUS = 1;
  build();
  EXPECT_NE(state.problems.find("LLP Member Bloggs is a Company: becoming a Designated Member can only be eFiled "
                                "together with a change of its company details"),
            std::string::npos)
      << state.problems;
  EXPECT_EQ(flags(), "0");

  // Adding the EEA registration number change to the same run lets the row pass. The second
  // build's empty problem text shows each build starts its lines afresh.
  F288_09_CHANGE_EEA_REGNO = 1;
  build();
  EXPECT_EQ(state.problems, "");
  EXPECT_EQ(flags(), "1");

  // Clearing the designation turns the change into ceasing. This stops the row even with the
  // registration number change still flagged.
  editMember([] { MEM.LLP_DESIGNATEDMEMBER = 0; });
  build();
  EXPECT_NE(state.problems.find("ceasing to be a Designated Member cannot be eFiled for a corporate member"),
            std::string::npos);
  EXPECT_EQ(flags(), "0");
}

}  // namespace
