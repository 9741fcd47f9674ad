// The form body of an e-filed 363a, element by element, against one golden text.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <pugixml.hpp>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "main/annual_return/xml_body.h"
#include "return_fixture.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq;

// Fixture for Efile_363a_XML: it fills the global record buffers (GLO, PRE, EFILE, EF363) that the
// body is built from, on top of the ReturnTest state.
class XmlBodyTest : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    GLO::XML_PACKAGEREF = "PKG0001";
    PRESENTERS.clear();
    PRE.NAME = "Firm & Co";
    // Left empty so that the header's ContactNumber comes out as "None".
    PRE.TELEPHONE = "";
    EFILE_COMPANY_CSV.clear();
    // The body pads this to eight digits, 1234 -> 00001234, and writes the padded number back into
    // EFILE; the first test checks both.
    EFILE.COMPANYNUMBER = "1234";
    EFILE.COMPANYNAME = "Acme Ltd";
    EFILE.CACNO = "AB12CD";
    EFILE.ADD1 = "5 High St";
    EFILE.ADD3 = "Leeds";
    // Ten characters long; the registered office postcode keeps only the first eight, "LS1 1AAX".
    EFILE.ADD5 = "LS1 1AAXYZ";
    EFILE.ADDCOUNTRY = "England";
    // Comes out in the Authority block as the designation "SEC".
    EFILE.AUTHORISERDESIGNATION = "Secretary";
    EFILE_363A_CSV.clear();
    // Day-first input, written as 2009-03-15; a made-up date from 01/10/2008 on selects the v1-4
    // schema and adds TradingOnRegulatedMarket.
    EF363.ANNUALRETDATE = "15/03/2009";
    // Type 1 gives the category PLC, with TradingOnRegulatedMarket 0 under the v1-4 schema.
    EF363.TYPECOMPANY = "1";
    // SIC2 is left empty; only the codes that are filled appear, as 7415 then 7487.
    EF363.SIC1 = "7415";
    EF363.SIC3 = "7487";
  }
  // Opens `table` for the scope, clears the record buffer `r`, lets `fill` set its fields and adds
  // one row. A failing ASSERT here returns only from this helper, so the calling test goes on.
  template <class T, class R>
  static void add(T& table, R& r, const std::function<void(R&)>& fill) {
    rt::TableUse use(table);
    table.clear();
    fill(r);
    ASSERT_EQ(table.add(), 0);
  }
  void fillFiles() {
    // Two share classes: "Ordinary" with an empty currency and "Euro A" in EUR. They become the
    // IssuedShares entries under each currency.
    add(EFILE_363A_SCAP1_CSV, EF363SCAP1, std::function<void(EFILE_363A_SCAP1_CSV_RECORD&)>([](auto& r) {
          r.SHARECLASS = "Ordinary";
          r.SHARECURRENCY = "";
          r.NUMBERSHARES = "100";
          r.AGGREGATENOMVAL = "100.00";
        }));
    add(EFILE_363A_SCAP1_CSV, EF363SCAP1, std::function<void(EFILE_363A_SCAP1_CSV_RECORD&)>([](auto& r) {
          r.SHARECLASS = "Euro A";
          r.SHARECURRENCY = "EUR";
          r.NUMBERSHARES = "5";
          r.AGGREGATENOMVAL = "10.00";
        }));
    // Totals per currency. Each is expected to give one IssuedShareCapital block, EUR and then
    // GBP.
    add(EFILE_363A_SCAP2_CSV, EF363SCAP2, std::function<void(EFILE_363A_SCAP2_CSV_RECORD&)>([](auto& r) {
          r.NUMBERSHARES = "5";
          r.AGGREGATENOMVAL = "10.00";
          r.SHARECURRENCY = "EUR";
        }));
    add(EFILE_363A_SCAP2_CSV, EF363SCAP2, std::function<void(EFILE_363A_SCAP2_CSV_RECORD&)>([](auto& r) {
          r.NUMBERSHARES = "100";
          r.AGGREGATENOMVAL = "100.00";
          r.SHARECURRENCY = "GBP";
        }));
    // A joint holding on folio 1. The two names combine into "John Smith & Mary Smith (jointly)",
    // and the row has no address fields, so no Address element is written.
    add(EFILE_363A_SCAP3_CSV, EF363SCAP3, std::function<void(EFILE_363A_SCAP3_CSV_RECORD&)>([](auto& r) {
          r.SURNAME = "Smith";
          r.FORENAMES = "John";
          r.SURNAME_JOINT = "Smith";
          r.FORENAMES_JOINT = "Mary";
          r.SHARECLASS = "Ordinary";
          r.NUMBERSHARES = "60";
          r.FOLIO = "1";
        }));
    // The folio 2 holding. Because person 2 is marked corporate below, it appears as CorporateName
    // rather than as a Person.
    add(EFILE_363A_SCAP3_CSV, EF363SCAP3, std::function<void(EFILE_363A_SCAP3_CSV_RECORD&)>([](auto& r) {
          r.SURNAME = "Holdings plc";
          r.SHARECLASS = "Ordinary";
          r.NUMBERSHARES = "40";
          r.ADD1 = "9 Dock Rd";
          r.ADD_TOWN = "Hull";
          r.FOLIO = "2";
        }));
    // Three transfers on folio 1: two for Ordinary and one for Euro A. The Ordinary holding gets
    // only its own two, with -10 written as 10.
    for (const char* cls : {"Ordinary", "Ordinary", "Euro A"})
      add(EFILE_363A_SCAP4_CSV, EF363SCAP4, std::function<void(EFILE_363A_SCAP4_CSV_RECORD&)>([cls](auto& r) {
            r.SHARECLASS = cls;
            r.FOLIO = "1";
            r.NUMBERSHARES = "-10";
            r.DATE = "03/04/2008";
            r.TYPE = "Transfer";
          }));
    // A full director. DOB 05/03/1960 comes out as 1960-03-05.
    add(EFILE_363A_DIR_CSV, EF363DIR, std::function<void(EFILE_363A_DIR_CSV_RECORD&)>([](auto& r) {
          r.TITLE = "Mr";
          r.SURNAME = "Jones";
          r.FORENAMES = "Peter";
          r.DOB = "05/03/1960";
          r.NATIONALITY = "British";
          r.OCCUPATION = "Engineer";
          r.ADD1 = "2 Quay";
          r.ADD_POSTCODE = "YO1 1AA";
        }));
    // A director with only a surname. It is written as CorporateName and still carries an Address
    // element.
    add(EFILE_363A_DIR_CSV, EF363DIR, std::function<void(EFILE_363A_DIR_CSV_RECORD&)>([](auto& r) {
          r.SURNAME = "Nominees Ltd";
        }));
    add(EFILE_363A_SEC_CSV, EF363SEC, std::function<void(EFILE_363A_SEC_CSV_RECORD&)>([](auto& r) {
          r.SURNAME = "Lee";
          r.FORENAMES = "Bo";
          r.ADD1 = "3 Lane";
        }));
    // Folio 2 is a corporate member.
    person(2, "Holdings plc", "");
    {
      // Person 2 must already exist for the get by PERSONID. The record is read back, flagged
      // corporate and stored with put.
      rt::TableUse use(PERSON);
      PER.PERSONID = 2;
      ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
      PER.CORPORATE_INDICATOR = 1;
      ASSERT_EQ(PERSON.put(), 0);
    }
    member("2", 2);
    person(1, "Smith", "John");
    member("1", 1);
  }
};

// Compares the whole body with the golden file byte for byte, then re-reads chosen elements so
// that a mismatch points at the field concerned.
TEST_F(XmlBodyTest, TheWholeBodyMatchesItsGoldenText) {
  fillFiles();
  // Submission number 37 is written as six digits, "000037".
  const std::string body = Efile_363a_XML(37, day(20, 4, 2009));
  EXPECT_EQ(EFILE.COMPANYNUMBER.clip(), "00001234");
  const std::string golden = readWholeFile(std::string(ANNUAL_RETURN_GOLDEN) + "/form363a_body.xml");
  EXPECT_EQ(body, golden);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(body.c_str()));
  auto header = doc.child("FormSubmission").child("FormHeader");
  EXPECT_STREQ(header.child_value("CompanyNumber"), "00001234");
  EXPECT_STREQ(header.child_value("SubmissionNumber"), "000037");
  EXPECT_STREQ(header.child_value("ContactName"), "Firm & Co");
  EXPECT_STREQ(header.child_value("ContactNumber"), "None");
  EXPECT_STREQ(doc.child("FormSubmission").child("Authority").child_value("Designation"), "SEC");
  auto ar = doc.child("FormSubmission").child("Form").child("AnnualReturn");
  EXPECT_NE(std::string(ar.attribute("xsi:schemaLocation").value()).find("/v1-1/schema/forms/AnnualReturn-v1-4.xsd"),
            std::string::npos);
  EXPECT_STREQ(ar.child_value("CompanyCategory"), "PLC");
  EXPECT_STREQ(ar.child_value("TradingOnRegulatedMarket"), "0");
  EXPECT_STREQ(ar.child_value("MadeUpDate"), "2009-03-15");
  EXPECT_STREQ(ar.child_value("TypeOfMembersList"), "FULL");
  EXPECT_STREQ(ar.child("RegisteredOfficeAddress").child_value("Postcode"), "LS1 1AAX") << "cut to 8";
  EXPECT_TRUE(ar.child("RegisterMembersAddress").empty());
  std::vector<std::string> capital;
  // Builds one line per IssuedShareCapital: its currency followed by the class of each
  // IssuedShares, e.g. "EUR Euro A".
  for (auto isc : ar.children("IssuedShareCapital")) {
    std::string line = isc.child_value("Currency");
    for (auto is : isc.children("IssuedShares")) line += std::string(" ") + is.child_value("ShareClass");
    capital.push_back(line);
  }
  EXPECT_EQ(capital, (std::vector<std::string>{"EUR Euro A", "GBP Ordinary"}));
  auto first = ar.child("ShareHolding");
  EXPECT_EQ(std::distance(first.children("ShareTransfer").begin(), first.children("ShareTransfer").end()), 2)
      << "only the transfers of its own class";
  EXPECT_STREQ(first.child("ShareTransfer").child_value("NumShares"), "10");
  EXPECT_STREQ(first.child("ShareHolder").child("Person").child_value("AmalgamatedName"),
               "John Smith & Mary Smith (jointly)");
  EXPECT_TRUE(first.child("ShareHolder").child("Address").empty());
  auto second = first.next_sibling("ShareHolding");
  EXPECT_STREQ(second.child("ShareHolder").child_value("CorporateName"), "Holdings plc");
  auto officers = ar.child("Officers");
  EXPECT_STREQ(officers.child("Director").child("Person").child_value("DOB"), "1960-03-05");
  EXPECT_STREQ(officers.child("Director").next_sibling("Director").child_value("CorporateName"), "Nominees Ltd");
  EXPECT_FALSE(officers.child("Director").next_sibling("Director").child("Address").empty());
  std::vector<std::string> sics;
  for (auto c : ar.child("SICCodes").children("SICCode")) sics.push_back(c.child_value());
  EXPECT_EQ(sics, (std::vector<std::string>{"7415", "7487"}));
}

// Each case sets the made-up date and company type. The date decides the schema (30/09/2008 ->
// v1-3, 01/10/2008 -> v1-4). Type 9 trades on a regulated market, and type 3 gives BYGUARWOSHRCAP
// with no trading element.
TEST_F(XmlBodyTest, DatesTypesAndEmptyFiles) {
  struct Case {
    const char* madeUp;
    const char* type;
    int envelope;
    const char* schema;
    const char* category;
    const char* trading;  // nullptr: no element
  } cases[] = {
      {"30/09/2008", "1", 0, "AnnualReturn-v1-3.xsd", "PLC", nullptr},
      {"01/10/2008", "1", 0, "AnnualReturn-v1-4.xsd", "PLC", "0"},
      {"01/10/2008", "9", 1, "AnnualReturn-v1-4.xsd", "PLC", "1"},
      {"15/03/2009", "3", 1, "AnnualReturn-v1-4.xsd", "BYGUARWOSHRCAP", nullptr},
  };
  // fillFiles is not called here, so the members list is NONE, with no capital or holdings, while
  // an Officers element is still written.
  for (const Case& c : cases) {
    EF363.ANNUALRETDATE = c.madeUp;
    EF363.TYPECOMPANY = c.type;
    // Already eight characters, so it is only upper-cased, to SC123456.
    EFILE.COMPANYNUMBER = "sc123456";
    const std::string body = Efile_363a_XML(c.envelope, day(1, 5, 2009));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(body.c_str())) << body;
    auto ar = doc.child("FormSubmission").child("Form").child("AnnualReturn");
    EXPECT_NE(std::string(ar.attribute("xsi:schemaLocation").value()).find(c.schema), std::string::npos) << c.madeUp;
    EXPECT_STREQ(ar.child_value("CompanyCategory"), c.category);
    EXPECT_EQ(ar.child("TradingOnRegulatedMarket").empty(), c.trading == nullptr) << c.madeUp << c.type;
    if (c.trading) {
      EXPECT_STREQ(ar.child_value("TradingOnRegulatedMarket"), c.trading);
    }
    EXPECT_STREQ(ar.child_value("TypeOfMembersList"), "NONE");
    EXPECT_TRUE(ar.child("IssuedShareCapital").empty());
    EXPECT_TRUE(ar.child("ShareHolding").empty());
    EXPECT_FALSE(ar.child("Officers").empty());
    EXPECT_STREQ(doc.child("FormSubmission").child("FormHeader").child_value("CompanyNumber"), "SC123456");
    // An envelope number of 0 leaves SubmissionNumber as an empty element.
    if (c.envelope == 0) {
      EXPECT_NE(body.find("<SubmissionNumber />"), std::string::npos);
    }
  }
}

}  // namespace
