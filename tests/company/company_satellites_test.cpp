// The company form's satellite windows and the Companies House check: the
// dates window's colours, the long name, and the check through the gateway
// against the loopback HTTPS stand-in.
#include <gtest/gtest.h>

#include <atomic>

#include "company_fixture.h"
#include "gateway_standin.h"
#include "dictionary/globals/ch_data.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/subscription.h"
#include "main/company/company_controls.h"
#include "main/company/dates_contacts.h"
#include "main/company/satellites.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/kit_view.h"
#include "tests/support/thread_end.h"

namespace {

using rt::ui::TestDriver;

// Clicks the task of the form's task panel with this title.
void clickTask(TestDriver& d, int w, const std::string& title) {
  auto view = std::dynamic_pointer_cast<const rt::ui::TaskPanelView>(d.kit(w, tq::coform::XPTASKPANEL));
  ASSERT_TRUE(view);
  for (const auto& h : view->headers)
    for (const auto& t : h.tasks)
      if (t.title == title) {
        d.clickItem(w, tq::coform::XPTASKPANEL, h.id, t.id);
        return;
      }
  FAIL() << "no task " << title;
}

// Lets the form's requests to the stand-in run to their end: each waits for
// its answer in a wait window of its own, a repeat after 503 in another.
void settleRequests(TestDriver& d) {
  for (int i = 0; i < 3; ++i) {
    rt::net::waitTransfersIdle();
    d.settle();
  }
}

// Runs `body` on a thread of its own with COMPANY open and company `id` read, and `script` against it.
void onFormThread(int32_t id, std::function<void()> body, std::function<void(TestDriver&)> script) {
  TestDriver d;
  int t = rt::start([&](const rt::ThreadParameters&) {
    rt::TableUse use(COMPANY);
    cofixture::readCompany(id);
    body();
  });
  d.settle();
  script(d);
  d.settle();
  EXPECT_TRUE(threadEnds(t));
}

TEST_F(CompanyFormTest, DatesWindowColoursOverdueDatesRed) {
  cofixture::addCompany(1, "Dated Ltd", "01234567");
  int32_t today = rt::today();
  {
    rt::TableUse use(COMPANY);
    ASSERT_TRUE(cofixture::readCompany(1));
    COM.DATE_LAST_ACS = today - 366;  // over 365 days ago: red
    COM.DATE_LAST_AR = today - 10;    // within its 365 days: white
    COM.N1 = 0;                        // an empty next-accounts date is white
    COM.NEXTARDUEDATE = 0;             // an empty next-return date is always red
    COM.DATE1 = today + 13;            // a period of -14: red 13 days before it falls
    ASSERT_EQ(COMPANY.put(), 0);
  }
  tq::ACTION1 = 365;
  tq::ACTION2 = 30;
  tq::ACTION3 = 365;
  tq::ACTION4 = 30;
  tq::DRED1 = -14;
  onFormThread(1, [] { tq::DatesAndContacts(1); }, [&](TestDriver& d) {
    int w = d.window("Dates and Contacts");
    auto bg = [&](int id) { return d.state(w).controls.at(id).bg; };
    EXPECT_EQ(bg(tq::dates::DATE_LAST_ACS), 0x0000FF);
    EXPECT_EQ(bg(tq::dates::DATE_LAST_AR), 0xFFFFFF);
    EXPECT_EQ(bg(tq::dates::N1), 0xFFFFFF);
    EXPECT_EQ(bg(tq::dates::NEXTARDUEDATE), 0x0000FF);
    EXPECT_EQ(bg(tq::dates::USER_DATE1), 0x0000FF);
    EXPECT_EQ(bg(tq::dates::USER_DATE1 + 1), 0xFFFFFF);
    // View only: the dates cannot be typed and the calendars are off.
    EXPECT_THROW(d.type(w, tq::dates::DATE_LAST_ACS, "01/01/2000"), std::runtime_error);
    EXPECT_FALSE(d.enabled(w, tq::dates::CALENDAR1));
    d.press(w, tq::dates::OK);
  });
}

TEST_F(CompanyFormTest, LongNameFillsABlankAbbreviatedName) {
  cofixture::addCompany(1, "Short Ltd", "01234567");
  std::string longName(70, 'L');
  std::string name;
  onFormThread(1, [&] {
    tq::LongCompanyName();
    name = COM.NAME.clip();
  }, [&](TestDriver& d) {
    int w = d.window("Long Company Name");
    d.type(w, 2, "");
    d.type(w, 3, longName);
    d.closeWindow(w);
  });
  EXPECT_EQ(name, std::string(50, 'L'));
}

// The practice's own data-service account, last number `last`.
void useOwnAccount(int32_t last) {
  rt::TableUse use(SUBSCRIPTION);
  SUBSCRIPTION.clear();
  SUB.USEOWNXMLACCOUNT = 1;
  SUB.XMLUSERID = "SENDER";
  SUB.XMLPASSWORD = "s3cret";
  SUB.XMLLASTINSTRUCTIONID = last;
  ASSERT_EQ(SUBSCRIPTION.add(), 0);
}

std::string detailsAnswer(const std::string& id, const std::string& error = {}) {
  if (!error.empty()) return dataServiceError(id, "CompanyDetails", error);
  return dataServiceAnswer(id, "CompanyDetails",
                           "<CompanyName>CHECKED LIMITED</CompanyName><CompanyNumber>00012345</CompanyNumber>");
}

TEST_F(CompanyFormTest, CompaniesHouseCheckRequestsOnceAndRecordsTheStatus) {
  cofixture::addCompany(1, "Checked Ltd", "12345");
  useOwnAccount(41);
  GatewayStandIn gateway(folder());
  // The first answer says the identifier was used already; the form asks once more at once.
  std::atomic<int> posts{0};
  gateway.answer([&posts](const std::string& body) {
    return detailsAnswer(transactionIdOf(body), posts++ == 0 ? "503" : "");
  });
  GLO::CHDATAMODULE = 1;
  std::atomic<int> comparisons{0};
  tq::registerProcedure("CHLiveDataCheck", [&](const rt::ThreadParameters& p) {
    if (p.p1 == "0") ++comparisons;
    if (p.p1 == "2") tq::GLOBALRESPONSE = 20;  // only non-critical differences
  });
  int response = runForm(2, 1, [&](TestDriver& d, int w) {
    clickTask(d, w, "Companies House Data Check");
    settleRequests(d);
    clickTask(d, w, "Companies House Data Check");  // the response held is used again
    settleRequests(d);
    d.press(w, tq::coform::CANCEL);
  });
  GLO::CHDATAMODULE = 0;
  EXPECT_EQ(response, 2);
  auto bodies = gateway.bodies();
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(transactionIdOf(bodies[1]), "100000000001000000000043");
  EXPECT_NE(bodies[1].find("<CompanyNumber>00012345</CompanyNumber>"), std::string::npos);
  EXPECT_EQ(comparisons, 2);
  EXPECT_EQ(GLO::CH_DATA.COMPANYNAME.clip(), "CHECKED LIMITED");
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(cofixture::readCompany(1));
  EXPECT_EQ(COM.CHDATAFLAG, 20);  // written by the check, kept after Cancel
  EXPECT_EQ(COM.DATECHECKED, rt::today());
}

TEST_F(CompanyFormTest, CompaniesHouseCheckShowsTheGatewayError) {
  cofixture::addCompany(1, "Missing Ltd", "12345");
  useOwnAccount(0);
  GatewayStandIn gateway(folder());
  gateway.answer([](const std::string& body) { return detailsAnswer(transactionIdOf(body), "600"); });
  GLO::CHDATAMODULE = 1;
  tq::registerProcedure("CHLiveDataCheck", [](const rt::ThreadParameters&) {});
  runForm(2, 1, [&](TestDriver& d, int w) {
    clickTask(d, w, "Companies House Data Check");
    settleRequests(d);
    EXPECT_EQ(answerTitled(d, "XML Gateway Errorcode 600", rt::BUTTON_OK), "Company not found at Companies House.");
    d.settle();
    d.press(w, tq::coform::CANCEL);
  });
  GLO::CHDATAMODULE = 0;
  EXPECT_EQ(gateway.bodies().size(), 1u);
}

TEST_F(CompanyFormTest, CompaniesHouseCheckReadsARealShapedAnswerAndNeverACutOne) {
  struct Case {
    const char* what;
    bool cut;
  } cases[] = {{"the answer cut short", true}, {"the whole answer", false}};
  useOwnAccount(0);
  GatewayStandIn gateway(folder());
  for (const Case& c : cases) {
    cofixture::addCompany(c.cut ? 1 : 2, c.cut ? "Smith & Jones LLP" : "Jones & Smith LLP",
                          c.cut ? "SO301234" : "NC000123");
    gateway.answer([&c](const std::string& body) {
      const std::string whole = answerFixture("company_details.xml", transactionIdOf(body));
      return c.cut ? whole.substr(0, whole.find("<SicText>")) : whole;
    });
    GLO::CHDATAMODULE = 1;
    GLO::CH_DATA = {};
    GLO::CH_DATA.COMPANYNAME = "KEPT";
    std::atomic<int> comparisons{0};
    tq::registerProcedure("CHLiveDataCheck", [&](const rt::ThreadParameters& p) {
      if (p.p1 == "0") ++comparisons;
    });
    runForm(2, c.cut ? 1 : 2, [&](TestDriver& d, int w) {
      clickTask(d, w, "Companies House Data Check");
      settleRequests(d);
      if (c.cut) {
        EXPECT_EQ(answerTitled(d, "XML Gateway Errorcode 999998", rt::BUTTON_OK).rfind("Could not communicate", 0), 0u);
      }
      d.settle();
      d.press(w, tq::coform::CANCEL);
    });
    GLO::CHDATAMODULE = 0;
    rt::TableUse use(COMPANY);
    ASSERT_TRUE(cofixture::readCompany(c.cut ? 1 : 2));
    if (c.cut) {
      EXPECT_EQ(comparisons, 0) << c.what;
      EXPECT_EQ(GLO::CH_DATA.COMPANYNAME.clip(), "KEPT") << c.what << ": nothing is filled";
      EXPECT_EQ(COM.DATECHECKED, 0) << c.what << ": no status is recorded";
    } else {
      EXPECT_EQ(comparisons, 1) << c.what;
      EXPECT_EQ(GLO::CH_DATA.COMPANYNUMBER.clip(), "SO301234");
      EXPECT_EQ(GLO::CH_DATA.SICCODESSICTEXT1.clip(), "69201 - Accounting and auditing activities");
      EXPECT_EQ(GLO::CH_DATA.INLIQUIDATION, 1);
    }
  }
}

TEST_F(CompanyFormTest, CompaniesHouseCheckRefusesANumberOfTheWrongFormat) {
  cofixture::addCompany(1, "Badly Numbered Ltd", "12-34567");
  GLO::CHDATAMODULE = 1;
  tq::registerProcedure("CHLiveDataCheck", [](const rt::ThreadParameters&) {});
  runForm(2, 1, [&](TestDriver& d, int w) {
    clickTask(d, w, "Companies House Data Check");
    EXPECT_EQ(answerTitled(d, "Company Registration Number", rt::BUTTON_OK),
              "The Company Registration Number: 12-34567 is not in the correct format.");
    d.settle();
    d.press(w, tq::coform::CANCEL);
  });
  GLO::CHDATAMODULE = 0;
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(cofixture::readCompany(1));
  EXPECT_EQ(COM.CHDATAFLAG, 3);  // "Company No. Not Found"
}

}  // namespace
