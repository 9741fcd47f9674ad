// The detailed check window driven headless: the date check of Refresh, the
// hand-over to the pre-October 2009 window, the rights, and a rebuild after an
// import that asks Companies House nothing more.
#include <gtest/gtest.h>

#include "chcheck_fixture.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "main/chcheck/chdata_xml_controls.h"
#include "main/common/form_rights.h"
#include "main/data_check_dispatch/RunCHDataCheck.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"

namespace {

using namespace tq::chcheck;

// The window is found by this exact title, so the date in it must match the date open() passes.
const char* kTitle = "Companies House Detailed Data Check as at 01/11/2010";

// Every test starts with the gateway running; TearDown clears any rights source a test set.
class WindowTest : public ChCheckTest {
 protected:
  void SetUp() override {
    ChCheckTest::SetUp();
    startGateway();
  }
  void TearDown() override {
    tq::setRightsSource({});
    ChCheckTest::TearDown();
  }
  void answerWith(const std::string& companyData) {
    // Each request gets an answer echoing its own transaction id and carrying the same company
    // data.
    gateway->answer([companyData](const std::string& body) {
      return companyDataAnswer(transactionIdOf(body), companyData);
    });
  }
  // Opens the check at 01/11/2010 on a thread of its own; the window's number.
  int open() {
    // RunCHDataCheck stays in its call while the window is open, so it runs on a thread; its
    // return lands in `result`. The window number is looked up by title after settling, giving 0
    // if it is not open.
    thread = rt::start([this](const rt::ThreadParameters&) {
      result = tq::RunCHDataCheck(7, "AB12CD", rt::makeDate(1, 11, 2010), 0, 0, 1);
    });
    settle();
    return driver().window(kTitle);
  }
  // Three rounds let a transfer started while settling in one round be waited for in the next.
  void settle() {
    for (int i = 0; i < 3; ++i) {
      rt::net::waitTransfersIdle();
      driver().settle();
    }
  }
  // Answers the message with this text that is waiting now.
  void answer(const std::string& text, unsigned button) {
    settle();
    auto pending = driver().pendingMessages();
    // Exactly one message must be waiting; settling afterwards lets the window act on the answer.
    ASSERT_EQ(pending.size(), 1u) << "waiting for: " << text;
    EXPECT_EQ(pending[0].text, text);
    driver().answer(pending[0].text, button);
    settle();
  }
  void close(int w) {
    // Closing ends RunCHDataCheck, so the thread must then finish.
    driver().press(w, CHD_CLOSE);
    ASSERT_TRUE(rt::waitThread(thread));
  }
  int thread = 0;
  // Stays -1 until RunCHDataCheck returns; it is atomic because the worker thread writes it.
  std::atomic<int32_t> result{-1};
};

TEST_F(WindowTest, RefreshWithoutADateAsksForOne) {
  addOfficer(21, 11, "Smith", "John");
  answerWith(matchingCompany() + directorElement("SMITH", "John"));
  int w = open();
  ASSERT_NE(w, 0) << ::testing::PrintToString(driver().titles());
  EXPECT_EQ(driver().read(w, CHD_TEXT_COMPANY), "Data matches");
  EXPECT_EQ(driver().read(w, CHD_TEXT_OFFICERS), "Data matches");
  EXPECT_EQ(driver().read(w, CHD_OVERALL_TEXT), "Data matches");
  EXPECT_EQ(driver().read(w, CHD_ROW_SAIL), "Sail Address:");
  // An empty date followed by Refresh must show the prompt and send no second request, leaving one
  // body at the gateway.
  driver().type(w, CHD_DATE, "");
  driver().press(w, CHD_REFRESH);
  answer("Please enter a valid date.", rt::BUTTON_OK);
  EXPECT_EQ(gateway->bodies().size(), 1u);
  close(w);
  // Here the data matched, and the call returns 1; the differing check in a later test returns 2.
  EXPECT_EQ(result, 1);
}

TEST_F(WindowTest, ADateBeforeOctober2009OpensTheEarlierWindow) {
  answerWith(matchingCompany());
  int w = open();
  ASSERT_NE(w, 0);
  // A date before October 2009 closes this window and opens the earlier one under its own title.
  // The earlier one asks again, with the v1-1 schema and the typed date.
  driver().type(w, CHD_DATE, "30/09/2009");
  driver().press(w, CHD_REFRESH);
  settle();
  int earlier = driver().window("Companies House Detailed Data Check as at 30/09/2009");
  ASSERT_NE(earlier, 0) << ::testing::PrintToString(driver().titles());
  EXPECT_FALSE(driver().hasWindow(kTitle));
  ASSERT_EQ(gateway->bodies().size(), 2u);
  EXPECT_NE(gateway->bodies()[1].find("<MadeUpDate>2009-09-30</MadeUpDate>"), std::string::npos);
  EXPECT_NE(gateway->bodies()[1].find("CompanyData-v1-1.xsd"), std::string::npos);
  EXPECT_EQ(driver().read(earlier, CHD_TAB_SAIL), "Location of Registers");
  close(earlier);
}

TEST_F(WindowTest, WithoutAllowUpdatesNothingThatChangesRecordsCanBePressed) {
  // Every rights query now answers 1, which this test expects to leave no update right, so each
  // control that changes records stays disabled on both officer rows.
  tq::setRightsSource([](std::string_view, std::string_view) { return 1u; });
  addOfficer(21, 11, "Smith", "John");
  answerWith("<CompanyName>ACME HOLDINGS LTD</CompanyName><CompanyCategory>BYSHR</CompanyCategory>"
             "<SailRecords><RecordType>DEB</RecordType></SailRecords>" +
             directorElement("NEWMAN", "Ann"));
  int w = open();
  ASSERT_NE(w, 0);
  EXPECT_EQ(driver().read(w, CHD_OVERALL_TEXT), "Own data does not match Companies House");
  for (int row : {1, 2}) {
    driver().chooseRow(w, CHD_OFFICERS, row);
    settle();
    for (int id : {CHD_O_IMPORT, CHD_O_UPDATE, CHD_O_RESIGN, CHD_O_DELETE, CHD_O_IMPORTNEW, CHD_COMPANY_UPDATE,
                   CHD_SAIL_UPDATE})
      EXPECT_FALSE(driver().enabled(w, id)) << "row " << row << " control " << id;
  }
  // Opening, refreshing and showing the XML change no records and stay enabled.
  EXPECT_TRUE(driver().enabled(w, CHD_O_OPEN)) << "the own officer can be opened";
  EXPECT_TRUE(driver().enabled(w, CHD_REFRESH));
  EXPECT_TRUE(driver().enabled(w, CHD_SHOWXML));

  tq::setRightsSource({});
  // After the rights source is cleared, a gain-focus event must make the window read the rights
  // again and enable the company update.
  driver().postEvent(w, {rt::EVENT_GAINFOCUS});
  settle();
  EXPECT_TRUE(driver().enabled(w, CHD_COMPANY_UPDATE));
  close(w);
  EXPECT_EQ(result, 2);
}

// Newman exists only at Companies House, so the import buttons are enabled and resign is not.
// After the confirmation the check rebuilds from the kept answer and now matches.
TEST_F(WindowTest, AnImportRebuildsTheCheckWithoutAskingAgain) {
  answerWith(matchingCompany() + directorElement("NEWMAN", "Ann"));
  int w = open();
  ASSERT_NE(w, 0);
  EXPECT_EQ(driver().read(w, CHD_TEXT_OFFICERS), "Own data does not match Companies House");
  ASSERT_TRUE(driver().enabled(w, CHD_O_IMPORT));
  EXPECT_TRUE(driver().enabled(w, CHD_O_IMPORTNEW));
  EXPECT_FALSE(driver().enabled(w, CHD_O_RESIGN));
  driver().press(w, CHD_O_IMPORT);
  answer("This process will import the highlighted Officer into your data.||Are you sure you want to continue?",
         rt::BUTTON_YES);
  // At the registered office: no question about a residential address.
  EXPECT_EQ(gateway->bodies().size(), 1u) << "the rebuild uses the kept answer";
  EXPECT_EQ(driver().read(w, CHD_TEXT_OFFICERS), "Data matches");
  EXPECT_FALSE(driver().enabled(w, CHD_O_IMPORT));

  // The tables are opened on the test thread to read what the import wrote.
  rt::TableUse d(DIRECTORS), p(PERSON);
  DIRECTORS.clear();
  DIR.DIRECTORID = 1;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.COMPANYID, 7);
  EXPECT_EQ(DIR.DIRECTORFLAG.clip(), "Director");
  // The test expects service address option 2 for an officer imported at the registered office.
  EXPECT_EQ(DIR.SERVICEADDRESSOPTION, 2);
  PERSON.clear();
  PER.PERSONID = DIR.PERSONID;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  EXPECT_EQ(PER.SURNAME.clip(), "Newman");
  EXPECT_NE(PER.NOTES.str().find("created automatically during import from Companies House"), std::string::npos);
  close(w);
}

// Sixty holdings at Companies House: the members' list holds a page of them,
// its last page ends with the last holder, and the count behind "Import All"
// takes them all.
TEST_F(WindowTest, TheHoldingsListReadsAPageAtATime) {
  std::string holdings;
  for (int i = 1; i <= 60; ++i) {
    // Numbers are padded to two digits, giving "Holder01" to "Holder60".
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    holdings += "<Shareholdings><ShareClass>ORD</ShareClass><NumberHeld>1</NumberHeld><Shareholders><Forename>Ann"
                "</Forename><Surname>Holder" + n + "</Surname></Shareholders></Shareholdings>";
  }
  answerWith(matchingCompany() + holdings);
  int w = open();
  ASSERT_NE(w, 0);
  const size_t page = driver().rows(w, CHD_MEMBERS).size();
  EXPECT_GT(page, 0u);
  EXPECT_LT(page, 60u);
  // cell() counts rows and columns from 1, while `cells` below is indexed from 0, so both read the
  // same column.
  EXPECT_EQ(driver().cell(w, CHD_MEMBERS, 1, 4), "Holder01");
  driver().scroll(w, CHD_MEMBERS, rt::EVENT_SCROLLBOTTOM);
  settle();
  const auto rows = driver().rows(w, CHD_MEMBERS);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().cells[3].text, "Holder60");
  // Rows are counted from 1, so rows.size() chooses the last row, whose holder must show in the
  // detail field.
  driver().chooseRow(w, CHD_MEMBERS, int(rows.size()));
  settle();
  EXPECT_NE(driver().read(w, CHD_M_CH_SURNAME).find("Holder60"), std::string::npos);
  // Import All must be enabled with the last page loaded, counting all 60 holdings and not only
  // the rows on screen.
  EXPECT_TRUE(driver().enabled(w, CHD_M_IMPORTALL));
  close(w);
}

}  // namespace
