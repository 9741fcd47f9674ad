// Form 88(2): the four extracts over a table of allotments, the body with
// its holdings per folio, the window's problems and a filing against the
// loopback gateway, and the data print-out's page order.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/person.h"
#include "main/annual_return/return_setup.h"
#include "main/annual_return/table_work.h"
#include "main/companyforms/body_882.h"
#include "main/companyforms/data_pdf_882.h"
#include "main/companyforms/efile_882_controls.h"
#include "main/companyforms/efile_882_window.h"
#include "main/companyforms/extracts_882.h"
#include "return_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/net/async_transfer.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq;
using namespace tq::companyforms;

// Fixture for Form 88(2) tests on top of ReturnTest. SetUp builds one company, three persons,
// three members, two share classes and nine movements. The period is set to March 2009. extract()
// rebuilds the four work tables from that data.
class Form882Test : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    VERNO = "1.0.7";
    USERLOGNAME = "";
    addCompanyWithPresenter("", "1234");
    person(1, "Smith", "John");
    person(2, "Brown", "Ann", 0, "2 Oak Rd", "Hull", "HU1 1AAXYZ");
    person(3, "Holdco Ltd", "", 0, "9 Dock Rd", "Leith", "EH6 1AA");
    {
      // Person 3 is flagged corporate, so the body test expects its holding under CorporateName
      // with no Person element.
      rt::TableUse people(PERSON);
      PER.PERSONID = 3;
      ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
      PER.CORPORATE_INDICATOR = 1;
      ASSERT_EQ(PERSON.put(), 0);
    }
    member("1", 1);
    member("2", 2);
    member("3", 3);
    {
      // The member row found by key "1C7" gets joint-holder names. The extract and body tests
      // expect them on folio 1 as "Mary" and "Smith" and as "John Smith & Mary Smith (jointly)".
      rt::TableUse members(MEMBERS);
      MEM.MEMBER_COMPANYID = "1C7";
      ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
      MEM.USER_2 = "Mary";
      MEM.USER_3 = "Smith";
      ASSERT_EQ(MEMBERS.put(), 0);
    }
    shareClass(10, "Ordinary", "0.50");
    // Class 11 has the non-numeric nominal "abc" and currency EUR. Its case below expects 10
    // shares but an aggregate nominal of 0.
    shareClass(11, "Deferred", "abc", "EUR");
    // Worked totals for class 10 in March: folio 1 gets 100 + 100 = 200 (movement 6 is after the
    // period and movement 7 is a "Transfer"). Folio 2 nets 50 - 50 = 0. Folio 3 gets 30. That
    // gives 230 shares over 2 members, and 230 × 0.50 = 115 nominal.
    movement(1, "1", 10, day(1, 3, 2009), 100);
    movement(2, "1", 10, day(2, 3, 2009), 100);
    movement(3, "2", 10, day(3, 3, 2009), 50);
    movement(4, "2", 10, day(4, 3, 2009), -50);  // nets to 0: no row
    movement(5, "3", 10, day(5, 3, 2009), 30);
    movement(6, "1", 10, day(1, 4, 2009), 999);  // after the period
    movement(7, "1", 10, day(6, 3, 2009), 70, "Transfer");
    movement(8, "2", 10, day(6, 3, 2009), 40);
    {
      rt::TableUse moves(MOVEMENTS);
      MOV.MOVEMENTID = 8;
      ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
      // Marking movement 8 as a subscriber movement keeps its 40 shares out of the expected totals
      // and leaves folio 2 without a row.
      MOV.SUBSCRIBER = 1;
      ASSERT_EQ(MOVEMENTS.put(), 0);
    }
    movement(9, "2", 11, day(6, 3, 2009), 10);
    FROM_DATE = day(1, 3, 2009);
    TO_DATE = day(31, 3, 2009);
    // The extract writes this paid value in its shortest form, "0.5", while the nominal keeps its
    // stored text "0.50".
    PAID_PER_SHARE = rt::Decimal::fromText("0.50");
  }
  // Each work table is emptied under exclusive read-write use before the extracts run. Without
  // this, rows from an earlier loop case would add to the next case's counts.
  void extract() {
    for (rt::Table* t : {static_cast<rt::Table*>(&EFILE_363A_SCAP1_CSV), static_cast<rt::Table*>(&EFILE_363A_SCAP2_CSV),
                         static_cast<rt::Table*>(&EFILE_363A_SCAP3_CSV),
                         static_cast<rt::Table*>(&EFILE_363A_SCAP4_CSV)}) {
      rt::TableUse use(*t, rt::AccessMode::ReadWriteExclusive);
      annual_return::emptyRows(*t);
    }
    Extract_ef882_currencies();
    Extract_ef882_members();
    Extract_ef882_sharetypes();
    Extract_ef882_movements();
  }
};

// Case 2 ends on 2 March, so only movements 1 and 2 count: 200 shares and 100 nominal. A zero
// to-date matches nothing. A zero from-date gives the same result as the full period. Class 0
// matches nothing.
TEST_F(Form882Test, ExtractsGroupTheAllotmentsOfTheClassInThePeriod) {
  struct Case {
    int32_t classId, from, to;
    int members, classes;
    const char* shares;
    const char* aggregate;
    const char* currency;
  } cases[] = {
      {10, day(1, 3, 2009), day(31, 3, 2009), 2, 1, "230", "115", "GBP"},
      {10, day(1, 3, 2009), day(2, 3, 2009), 1, 1, "200", "100", "GBP"},
      {10, day(1, 3, 2009), 0, 0, 0, "0", "0", ""},  // nothing is dated on or before day 0
      {10, 0, day(31, 3, 2009), 2, 1, "230", "115", "GBP"},
      {11, day(1, 3, 2009), day(31, 3, 2009), 1, 1, "10", "0", "EUR"},  // nominal not a number
      {0, day(1, 3, 2009), day(31, 3, 2009), 0, 0, "0", "0", ""},
  };
  for (const auto& c : cases) {
    SHARETYPEID_88_2 = c.classId;
    FROM_DATE = c.from;
    TO_DATE = c.to;
    extract();
    EXPECT_EQ(EF363A_NOMEMBERS, c.members) << c.classId << " " << c.to;
    EXPECT_EQ(EF363A_NOSHARETYPES, c.classes);
    EXPECT_EQ(EF363A_TOTAL_NOSHARES.value().toString(), c.shares);
    // When no class is found, the currency count is zero rather than one.
    if (c.classes) {
      // The aggregate is rounded to whole units before comparison, so "115" is expected rather
      // than a form with decimal places.
      EXPECT_EQ(EF363A_TOTAL_AGGNOMINAL.value().round(0).toString(0), c.aggregate);
      EXPECT_EQ(EF363A_NOCURRENCIES.value().toString(), "1");
    } else {
      EXPECT_TRUE(EF363A_NOCURRENCIES.value().isZero());
    }
  }
  SHARETYPEID_88_2 = 10;
  FROM_DATE = day(1, 3, 2009);
  TO_DATE = day(31, 3, 2009);
  extract();
  // The rows are read back in folio order. Folio 1 comes first with the joint names, then folio 3,
  // and folio 2 never appears.
  rt::TableUse s3(EFILE_363A_SCAP3_CSV), s1(EFILE_363A_SCAP1_CSV), s4(EFILE_363A_SCAP4_CSV);
  EFILE_363A_SCAP3_CSV.set();
  ASSERT_EQ(EFILE_363A_SCAP3_CSV.next(), 0);
  EXPECT_EQ(EF363SCAP3.FOLIO.clip(), "1");
  EXPECT_EQ(EF363SCAP3.NUMBERSHARES.clip(), "200");
  EXPECT_EQ(EF363SCAP3.SURNAME_JOINT.clip(), "Smith");
  EXPECT_EQ(EF363SCAP3.FORENAMES_JOINT.clip(), "Mary");
  ASSERT_EQ(EFILE_363A_SCAP3_CSV.next(), 0);
  EXPECT_EQ(EF363SCAP3.FOLIO.clip(), "3");
  EXPECT_NE(EFILE_363A_SCAP3_CSV.next(), 0);
  EFILE_363A_SCAP1_CSV.set();
  ASSERT_EQ(EFILE_363A_SCAP1_CSV.next(), 0);
  EXPECT_EQ(EF363SCAP1.AGGREGATENOMVAL.clip(), "115");
  EXPECT_EQ(EF363SCAP1.PAID_PER_SHARE.clip(), "0.5");
  EXPECT_EQ(EF363SCAP1.NOMINAL_PER_SHARE.clip(), "0.50");
  int movements = 0;
  EFILE_363A_SCAP4_CSV.set();
  while (EFILE_363A_SCAP4_CSV.next() == 0) ++movements;
  // Movements 6 to 9 are left out: one is after the period, one is a transfer, one is a subscriber
  // movement and one is in class 11.
  EXPECT_EQ(movements, 5);  // 1, 2, 3, 4 and 5
}

// The body is compared byte for byte with a golden XML file and then parsed to check key fields.
// Setting TQ_WRITE_GOLDEN rewrites the golden file before it is read back, so that run passes by
// construction.
TEST_F(Form882Test, BodyHoldsOneHoldingPerFolio) {
  SHARETYPEID_88_2 = 10;
  extract();
  rt::TableUse work(EFILE_COMPANY_CSV), s1(EFILE_363A_SCAP1_CSV), s2(EFILE_363A_SCAP2_CSV),
      s3(EFILE_363A_SCAP3_CSV);
  EFILE_COMPANY_CSV.clear();
  EFILE.COMPANYNUMBER = "1234";
  EFILE.COMPANYNAME = "Acme Ltd";
  EFILE.DATEFROM = "01/03/2009";
  // DATEFROM equals DATETO here, and the body then carries only StartPeriodSharesAllotted, as
  // checked below.
  EFILE.DATETO = "01/03/2009";
  EFILE.AUTHORISERDESIGNATION = "Receiver Manager";
  BodyInput in;
  in.presenterName = "Presenter 1";
  in.dateSigned = day(10, 4, 2009);
  const std::string body = body882(in);
  const std::string golden = std::string(RETURNS_GOLDEN) + "/form882.xml";
  if (std::getenv("TQ_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << body;
  std::stringstream expected;
  expected << std::ifstream(golden, std::ios::binary).rdbuf();
  EXPECT_EQ(body, expected.str());
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(body.c_str())) << body;
  const auto sub = doc.child("FormSubmission");
  // The company number "1234" is padded to eight digits. The designation "Receiver Manager" is
  // written as the code "RECMGR".
  EXPECT_EQ(std::string(sub.first_element_by_path("FormHeader/CompanyNumber").text().get()), "00001234");
  EXPECT_EQ(std::string(sub.first_element_by_path("Authority/Designation").text().get()), "RECMGR");
  EXPECT_EQ(std::string(sub.first_element_by_path("FormHeader/SubmissionNumber").text().get()), "");
  const auto r = sub.child("Form").child("ReturnOfAllotmentShares");
  EXPECT_TRUE(r.child("StartPeriodSharesAllotted"));
  EXPECT_FALSE(r.child("EndPeriodSharesAllotted"));
  EXPECT_EQ(std::string(r.first_element_by_path("IssuedShareCapital/Currency").text().get()), "GBP");
  EXPECT_EQ(std::string(r.first_element_by_path("IssuedShareCapital/IssuedShares/AggregrateNominalValue").text().get()),
            "115");
  const auto first = r.child("ShareHolding");
  EXPECT_EQ(std::string(first.first_element_by_path("ShareHolder/Person/AmalgamatedName").text().get()),
            "John Smith & Mary Smith (jointly)");
  // Only two holdings are expected: the joint personal folio 1 and the corporate folio 3.
  const auto second = first.next_sibling("ShareHolding");
  EXPECT_EQ(std::string(second.first_element_by_path("ShareHolder/CorporateName").text().get()), "Holdco Ltd");
  EXPECT_FALSE(second.first_element_by_path("ShareHolder/Person"));
  EXPECT_FALSE(second.next_sibling("ShareHolding"));
}

// problems882 builds a CRLF-separated list. A default input gives two lines. A type without share
// capital adds its own line after the missing-data lines. The second half drives the window
// against the loopback gateway and files class 10.
TEST_F(Form882Test, WindowListsProblemsThenFilesTheChosenClass) {
  Problems882 fresh;
  EXPECT_EQ(problems882(fresh), "No Share Class selected.\r\nNo shares have been issued for the period specified.\r\n");
  Problems882 none;
  none.shareTypeId = 10;
  none.from = 1;
  none.typeText = "Private Unlimited Company without Share Capital";
  EXPECT_EQ(problems882(none),
            "No 'To Date' entered.\r\nNo Share Classes\r\nNo Currencies\r\nNo Members\r\nNo Shares Allotted\r\n"
            "No shares have been issued for the period specified.\r\n"
            "Cannot file a Return of Allotments for a company without Share Capital.\r\n");

  startGateway();
  // The gateway acknowledges each submission with the transaction id taken from the body it
  // receives.
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  GLO::STATFORMTHREADRUNNING = 1;
  startProcedure(proc::Efile_882);
  driver().settle();
  const int w = driver().window("E-File Form 88(2)");
  // Filing and printing stay disabled until a class with allotments is chosen. Grid row 1 shows
  // "Deferred", so row 2 is chosen.
  EXPECT_FALSE(driver().enabled(w, F882_EFILE));
  EXPECT_FALSE(driver().enabled(w, F882_PRINT));
  EXPECT_EQ(driver().read(w, F882_MEMBERS), "0");
  EXPECT_EQ(driver().cell(w, F882_CLASSES, 1, 1), "Deferred");
  driver().chooseRow(w, F882_CLASSES, 2);
  driver().settle();
  EXPECT_EQ(driver().read(w, F882_MEMBERS), "2");
  EXPECT_EQ(driver().read(w, F882_SHARES), "230");
  EXPECT_TRUE(driver().enabled(w, F882_EFILE)) << shown();
  driver().press(w, F882_EFILE);
  // The loop waits for transfers, settles and answers the first pending message with OK until the
  // window closes. The 1000-round limit stops a window that never closes, and the assertions below
  // then report it.
  for (int round = 0; round < 1000 && driver().hasWindow("E-File Form 88(2)"); ++round) {
    rt::net::waitTransfersIdle();
    driver().settle();
    auto pending = driver().pendingMessages();
    if (!pending.empty()) driver().answer(pending[0].text, rt::BUTTON_OK);
  }
  auto log = loggedInstructions();
  // A single logged instruction and a single gateway body show that the filing ran once.
  ASSERT_EQ(log.size(), 1u) << shown();
  EXPECT_EQ(log[0].form, "88(2)");
  EXPECT_NE(log[0].details.find("No. Members: 2\r\n\r\nNo. Share Types: 1\r\n\r\nNo. Share Currencies: 1\r\n\r\nNo. "
                                "Shares Issued: 230"),
            std::string::npos);
  ASSERT_EQ(gateway->bodies().size(), 1u);
  EXPECT_NE(gateway->bodies()[0].find("<FormIdentifier>ReturnOfAllotmentShares</FormIdentifier>"), std::string::npos);
  EXPECT_EQ(workRow().formRef, "88(2)");
}

// The print hook is replaced to capture the generated PDF's file name. The test then checks that
// the shareholder, share class and currency sections appear in that order.
TEST_F(Form882Test, DataPrintOutJoinsShareholdersSharesAndCurrencies) {
  SHARETYPEID_88_2 = 10;
  extract();
  EFILE_CONUMBER = "1234";
  EFILE_CONAME = "Acme Ltd";
  std::string printed;
  auto saved = annual_return::hooks();
  annual_return::hooks().printOptions = [&](int32_t, uint8_t) { printed = PDF_FILENAME.clip(); };
  Efile882DataPDF();
  // The hooks are restored before any ASSERT so that an early return cannot leave the replaced
  // hook for later tests.
  annual_return::hooks() = saved;
  ASSERT_FALSE(printed.empty());
  const std::string text = pdfText(printed);
  const auto holders = text.find("Shareholders"), shares = text.find("Share Classes"),
             currencies = text.find("Share Currencies");
  ASSERT_NE(holders, std::string::npos) << text;
  ASSERT_NE(shares, std::string::npos);
  ASSERT_NE(currencies, std::string::npos);
  EXPECT_LT(holders, shares);
  EXPECT_LT(shares, currencies);
}

}  // namespace
