// The changes the detailed check makes to the own records: the company
// details, the inspection location, and the delete and resignation of an
// officer, each written whole with its export-link row.
#include <gtest/gtest.h>

#include "chcheck_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_work/chdata_company.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/ASKFORDATE.h"
#include "main/chcheck/chcheck_actions.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"

namespace {

using namespace tq::chcheck;

// Fixture for the detailed check's write-back actions, working on company 7 and the tables
// ChCheckTest holds open.
class ActionsTest : public ChCheckTest {
 protected:
  // Builds a run for company 7 with a fixed check date and the company tab shown, answers it with
  // body wrapped as a company data answer for transaction 1, and runs the detailed check so the
  // run's comparison states are filled before an action is tried.
  CheckRun run(const std::string& body) {
    CheckRun r;
    r.companyId = 7;
    r.checkDate = rt::makeDate(1, 11, 2010);
    r.showCompanyTab = true;
    r.response = companyDataAnswer("1", body);
    RunCHDetailedCheck(r, false);
    return r;
  }
  // Looks up the export-link row by type and unique reference; true only when get finds it and
  // returns 0.
  bool exportRow(const std::string& type, const std::string& ref) {
    OZL_EXPORT.clear();
    OZLX.TYPE = type;
    OZLX.GUID_UNIQUEREF = ref;
    return OZL_EXPORT.get(OZLX.BYTYPEREF) == 0;
  }
  // Runs `action` on a thread of its own, answering its messages in order.
  std::vector<std::string> answering(std::function<void()> action, std::vector<unsigned> buttons) {
    std::vector<std::string> shown;
    int t = rt::start([&](const rt::ThreadParameters&) { action(); });
    // Polls up to 400 times at 20 ms, about eight seconds, settling the driver each round so
    // messages the action raises are answered while the thread runs.
    for (int i = 0; i < 400 && !rt::waitThread(t, std::chrono::milliseconds(20)); ++i) {
      driver().settle();
      for (auto& m : driver().pendingMessages()) {
        shown.push_back(m.title);
        // Buttons are used in order; once the list is empty every further message gets button 1.
        unsigned b = buttons.empty() ? 1 : buttons.front();
        if (!buttons.empty()) buttons.erase(buttons.begin());
        driver().answer(m.text, b);
      }
    }
    EXPECT_TRUE(rt::waitThread(t));
    return shown;
  }
};

// Each case gives the Companies House name and the expected stored name and memo: 50 B's are
// stored with only the first letter capital, while a 52-character name is cut to 50 in NAME and
// kept whole, in the same case, in CORRESPADDRESS.
TEST_F(ActionsTest, TheCompanyUpdateKeepsTheLongNameAndWritesItsExportRow) {
  struct Case {
    std::string chName, name, memo;
  } cases[] = {{std::string(50, 'B'), "B" + std::string(49, 'b'), ""},
               {"X" + std::string(51, 'A'), "X" + std::string(49, 'a'), "X" + std::string(51, 'a')}};
  for (const Case& c : cases) {
    CheckRun r = run("<CompanyName>" + c.chName + "</CompanyName><CompanyCategory>PLC</CompanyCategory>"
                     "<NextDueDate>2011-07-01</NextDueDate><RegisteredOfficeAddress><Premise>1</Premise><Street>High "
                     "St</Street><PostTown>York</PostTown><Postcode>YO1 1AA</Postcode><Country>GB-ENG</Country>"
                     "</RegisteredOfficeAddress><SICCodes><SICCode>99</SICCode><SICCode>11</SICCode></SICCodes>");
    EXPECT_FALSE(r.company.regOfficeDiffers);
    UpdateCompanyFromCH(r);
    COMPANY.clear();
    COM.COMPANYID = 7;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    EXPECT_EQ(COM.NAME.clip(), c.name);
    EXPECT_EQ(COM.CORRESPADDRESS.str(), c.memo);
    EXPECT_EQ(COM.TYPECOMPANY.clip(), "PLC");
    EXPECT_EQ(COM.NEXTARTODATE, rt::makeDate(1, 7, 2011));
    // The answer lists SIC 99 before 11, yet 11 is stored as the first code and 99 as the second.
    EXPECT_EQ(COM.SICODE.clip(), "11");
    EXPECT_EQ(COM.SICODE2.clip(), "99");
    EXPECT_EQ(COM.ADD1.clip(), "1 High St") << "the registered office agreed: left alone";
    EXPECT_TRUE(exportRow("C", "GUID-7"));
    EXPECT_EQ(r.company.state, kMatches) << "compared again after the update";
  }
}

TEST_F(ActionsTest, ARegisteredOfficeAtThePresenterIsLeftWithAMessage) {
  // With the registered-office flag set, a differing registered office is not written and the
  // action shows a message instead.
  COM.REG_OFFICE_FLAG = 1;
  ASSERT_EQ(COMPANY.put(), 0);
  CheckRun r = run("<CompanyName>ACME LTD</CompanyName><CompanyCategory>PLC</CompanyCategory>"
                   "<RegisteredOfficeAddress><Premise>9</Premise><Street>New Rd</Street><Country>GB-ENG</Country>"
                   "</RegisteredOfficeAddress>");
  ASSERT_TRUE(r.company.regOfficeDiffers);
  // The update shows a message, so it runs on a thread of its own, which first reads company 7
  // through its own table use.
  auto shown = answering([&] {
    rt::TableUse c(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 7;
    COMPANY.get(COM.COMPANYIDKEY);
    UpdateCompanyFromCH(r);
  }, {});
  EXPECT_EQ(shown, std::vector<std::string>{"Registered Office at Presenter"});
  COMPANY.clear();
  COM.COMPANYID = 7;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  EXPECT_EQ(COM.ADD1.clip(), "1 High St");
  EXPECT_EQ(COM.TYPECOMPANY.clip(), "PLC") << "the rest is written";

  // With the flag cleared the new address is written: the care-of name leads the first line, the
  // post town goes to ADD3, and the missing postcode leaves ADD5 empty.
  COM.REG_OFFICE_FLAG = 0;
  ASSERT_EQ(COMPANY.put(), 0);
  r = run("<CompanyName>ACME LTD</CompanyName><RegisteredOfficeAddress><CareofName>Agents</CareofName><Premise>9"
          "</Premise><Street>New Rd</Street><PostTown>Hull</PostTown><Country>GB-ENG</Country>"
          "</RegisteredOfficeAddress>");
  UpdateCompanyFromCH(r);
  EXPECT_EQ(COM.ADD1.clip(), "Agents 9 New Rd");
  EXPECT_EQ(COM.ADD3.clip(), "Hull");
  EXPECT_EQ(COM.ADD5.clip(), "");
}

TEST_F(ActionsTest, TheInspectionLocationUpdateSetsEveryRegister) {
  REGISTERS.clear();
  REG.COMPANYID = 7;
  REG.SAIL_REGMEM = 1;
  // The member register starts on with both filed values set, to show that a register absent from
  // the answer is cleared along with its filed fields.
  REG.SAIL_REGMEM_AD03_FILED = 5000;
  REG.SAIL_REGMEM_AD04_FILED = 6000;
  ASSERT_EQ(REGISTERS.add(), 0);
  CheckRun r = run(matchingCompany() + "<SailAddress><Premise>2</Premise><Street>Low Rd</Street><Country>GBR"
                   "</Country></SailAddress><SailRecords><RecordType>DEB</RecordType></SailRecords>");
  // The answer's inspection address and record list differ from the stored ones, so the state
  // starts as differing and the update turns it to matching.
  EXPECT_EQ(r.sail.state, kDiffers);
  UpdateSailFromCH(r);
  EXPECT_EQ(r.sail.state, kMatches);
  REGISTERS.clear();
  REG.COMPANYID = 7;
  ASSERT_EQ(REGISTERS.get(REG.COMPANYIDKEY), 0);
  EXPECT_EQ(REG.SAIL_ADD1.clip(), "2 Low Rd");
  EXPECT_EQ(REG.SAIL_COUNTRYISO.clip(), "GBR");
  EXPECT_EQ(REG.SAIL_REGMEM, 0);
  EXPECT_EQ(REG.SAIL_REGMEM_AD03_FILED, 0);
  EXPECT_EQ(REG.SAIL_REGMEM_AD04_FILED, 0);
  // DEB in SailRecords turns the debenture register on, with its AD03 filed flag set to 1.
  EXPECT_EQ(REG.SAIL_REGDEB, 1);
  EXPECT_EQ(REG.SAIL_REGDEB_AD03_FILED, 1);

  // A second run with no SailAddress or SailRecords at all turns the debenture register off again.
  r = run(matchingCompany());
  UpdateSailFromCH(r);
  REGISTERS.clear();
  REG.COMPANYID = 7;
  ASSERT_EQ(REGISTERS.get(REG.COMPANYIDKEY), 0);
  EXPECT_EQ(REG.SAIL_REGDEB, 0) << "no registers listed: every flag off";
  EXPECT_EQ(REG.SAIL_REGDEB_AD03_FILED, 0);
}

TEST_F(ActionsTest, DeletingAnOfficerAsksByKindAndNoKeepsIt) {
  addOfficer(21, 11, "Smith", "John");
  // Officer 22 carries the Company Secretary flag, so its delete question is titled for a
  // secretary, not a director.
  addOfficer(22, 12, "Jones", "Ann", "Company Secretary");
  struct Case {
    int id;
    unsigned answer;
    const char* title;
    bool gone;
  } cases[] = {{21, rt::BUTTON_NO, "Delete Director", false},
               {22, rt::BUTTON_NO, "Delete Secretary", false},
               {21, rt::BUTTON_YES, "Delete Director", true}};
  // The cases run in order on the same records: both No answers must keep their officers so the
  // final Yes can still delete officer 21.
  for (const Case& c : cases) {
    auto shown = answering([&] {
      CHDATA_OFFICERS.clear();
      CHDO.DIRECTORID = c.id;
      rt::TableUse com(COMPANY);
      DeleteCHOfficer();
    }, {c.answer});
    EXPECT_EQ(shown, std::vector<std::string>{c.title});
    DIRECTORS.clear();
    DIR.DIRECTORID = c.id;
    EXPECT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY) != 0, c.gone) << c.id;
  }
  // Officer 99 was never added, so the action refuses with a message and needs no buttons.
  auto shown = answering([] {
    CHDATA_OFFICERS.clear();
    CHDO.DIRECTORID = 99;
    DeleteCHOfficer();
  }, {});
  EXPECT_EQ(shown, std::vector<std::string>{"Can't delete Officer"});
}

}  // namespace

namespace {

using namespace tq::chcheck;

// Adds a helper that runs a detailed check and an officer action together on one worker thread.
class OfficerUpdateTest : public ActionsTest {
 protected:
  // On a thread of its own: a check run, the first officer row, then `action`.
  std::vector<std::string> onFirstOfficer(const std::string& body, std::function<void(CheckRun&)> action,
                                          std::vector<unsigned> buttons) {
    return answering([this, body, action] {
      // The array holds a TableUse of each table the check and the action touch, for as long as
      // the worker runs.
      rt::TableUse tables[] = {rt::TableUse(COMPANY),         rt::TableUse(DIRECTORS),
                               rt::TableUse(PERSON),      rt::TableUse(REGISTERS),
                               rt::TableUse(OZL_EXPORT),      rt::TableUse(CHDATA_COMPANY),
                               rt::TableUse(CHDATA_OFFICERS), rt::TableUse(CHDATA_SHAREHOLDINGS)};
      COMPANY.clear();
      COM.COMPANYID = 7;
      COMPANY.get(COM.COMPANYIDKEY);
      CheckRun r = run(body);
      // Moves to the first officer row the check has just stored, the row the action works on.
      CHDATA_OFFICERS.set(-1);
      CHDATA_OFFICERS.next();
      action(r);
    }, std::move(buttons));
  }
};

TEST_F(OfficerUpdateTest, ADifferingAddressAsksWhereItGoesAndCancelWritesNothing) {
  addOfficer(21, 11, "Smith", "John");
  // The stored residential address differs from the answer's service address and option 1 is
  // stored, so the update must ask where the new address goes.
  PER.ADDRESS1 = "2 Low Rd";
  ASSERT_EQ(PERSON.put(), 0);
  DIR.SERVICEADDRESSOPTION = 1;
  ASSERT_EQ(DIRECTORS.put(), 0);
  const std::string body = matchingCompany() +
                           "<Director><Person><Title>Dr</Title><Forename>John</Forename><Surname>SMITH</Surname>"
                           "</Person><ServiceAddress><Premise>7</Premise><Street>Far Lane</Street><PostTown>Leeds"
                           "</PostTown><Country>GB-ENG</Country></ServiceAddress><DOB>1960-03-02</DOB><Nationality>"
                           "British</Nationality><Occupation>Engineer</Occupation></Director>";
  // Button 3 on the Service Address question cancels: the director keeps option 1 and no director
  // export row is written.
  auto shown = onFirstOfficer(body, [](CheckRun& r) { UpdateCHOfficer(r); }, {3});
  EXPECT_EQ(shown, std::vector<std::string>{"Service Address"});
  DIRECTORS.clear();
  DIR.DIRECTORID = 21;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.SERVICEADDRESSOPTION, 1);
  EXPECT_FALSE(exportRow("D", "DIR-21"));

  // Button 2 takes the answer's address as the director's own service address, option 3; the No
  // answers the question that follows.
  shown = onFirstOfficer(body, [](CheckRun& r) { UpdateCHOfficer(r); }, {2, rt::BUTTON_NO});
  // DIR.DIRECTORID is still 21 from the read above, so the director is read again without
  // clearing.
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.SERVICEADDRESSOPTION, 3);
  EXPECT_EQ(DIR.SERVICEADDRESS1.clip(), "7 Far Lane");
  EXPECT_EQ(DIR.SERVICEADDRESSTOWN.clip(), "Leeds");
  EXPECT_EQ(DIR.SERVICEADDRESSCOUNTRYISO.clip(), "GB-ENG");
  PERSON.clear();
  PER.PERSONID = 11;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  EXPECT_EQ(PER.TITLE.clip(), "Dr");
  EXPECT_EQ(PER.ADDRESS1.clip(), "2 Low Rd") << "(b) leaves the residential address";
  // Both the person and the director get export rows once the update is written.
  EXPECT_TRUE(exportRow("P", "PER-11"));
  EXPECT_TRUE(exportRow("D", "DIR-21"));
}

}  // namespace

namespace {

using namespace tq::chcheck;

TEST_F(ActionsTest, ResigningAsksForTheDateAndNoDateChangesNothing) {
  addOfficer(21, 11, "Smith", "John");
  // The first pass closes the date window, the second accepts the date it offers.
  for (bool give : {false, true}) {
    std::vector<std::string> shown;
    int t = rt::start([](const rt::ThreadParameters&) {
      rt::TableUse d(DIRECTORS), p(PERSON), c(COMPANY);
      CHDATA_OFFICERS.clear();
      CHDO.DIRECTORID = 21;
      ResignCHOfficer();
    });
    bool dateAnswered = false;
    for (int i = 0; i < 400 && !rt::waitThread(t, std::chrono::milliseconds(20)); ++i) {
      driver().settle();
      // The date window is handled once; after that only messages are answered, No Date Entered
      // with OK and every other with Yes.
      if (!dateAnswered && driver().hasWindow("Enter Date")) {
        const int w = driver().window("Enter Date");
        if (give) driver().press(w, tq::ASKFORDATE_OK);
        else driver().closeWindow(w);
        dateAnswered = true;
        continue;
      }
      for (auto& m : driver().pendingMessages()) {
        shown.push_back(m.title);
        driver().answer(m.text, m.title == "No Date Entered" ? rt::BUTTON_OK : rt::BUTTON_YES);
      }
    }
    ASSERT_TRUE(rt::waitThread(t));
    DIRECTORS.clear();
    DIR.DIRECTORID = 21;
    ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    if (!give) {
      EXPECT_EQ(shown, std::vector<std::string>{"No Date Entered"});
      // Closing the date window leaves the director with no leaving date.
      EXPECT_EQ(DIR.DATE_LEFT, 0);
    } else {
      EXPECT_EQ(shown, (std::vector<std::string>{"Resign Officer", "Resignation of Director/Secretary"}));
      // The date the window offers is today, stored both as the leaving date and as the filed
      // date.
      EXPECT_EQ(DIR.DATE_LEFT, rt::today());
      EXPECT_EQ(DIR.DATE_LEFT_FILED, rt::today());
    }
  }
}

}  // namespace
