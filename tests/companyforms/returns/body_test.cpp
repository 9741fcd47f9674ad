// The bodies of the annual return AR01 and of the return of allotment SH01,
// each against one golden text and element by element where the cases
// differ: the statement of capital per currency and its number forms, the
// class names in braces, joint holders, shareholdings and transfers by
// company category, the inspection location and its registers, the officers
// (person, corporate, LLP member, secretary) and the allotment period.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/stc_currencies.h"
#include "main/companyforms/ar01_body.h"
#include "main/companyforms/sh01_body.h"
#include "return_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq::companyforms;
using rt::Decimal;

// Reads a golden file from RETURNS_GOLDEN. A missing file gives an empty string, so the comparison
// fails instead of throwing.
std::string golden(const std::string& name) {
  std::ifstream in(std::string(RETURNS_GOLDEN) + "/" + name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void expectGolden(const std::string& body, const std::string& name) {
  // With TQ_WRITE_GOLDEN set, the body is written first. The comparison that follows then passes,
  // and the file holds the new text.
  if (std::getenv("TQ_WRITE_GOLDEN")) std::ofstream(std::string(RETURNS_GOLDEN) + "/" + name, std::ios::binary) << body;
  EXPECT_EQ(body, golden(name)) << name;
}

// Returns the text of the first element at the slash path below n, or an empty string when there
// is none.
std::string text(pugi::xml_node n, const char* path) { return n.first_element_by_path(path).text().get(); }
bool has(pugi::xml_node n, const char* path) { return bool(n.first_element_by_path(path)); }
int count(pugi::xml_node parent, const char* name) {
  int n = 0;
  // Counts direct children with this name only, not deeper descendants.
  for (auto c = parent.child(name); c; c = c.next_sibling(name)) ++n;
  return n;
}

class ReturnBodyTest : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    // These tables stay open for the test, so rows added in SetUp and in each test are still there
    // when the body is built.
    for (rt::Table* t : std::initializer_list<rt::Table*>{&EFILE_363A_DIR_CSV, &EFILE_363A_SEC_CSV, &EFILE_363A_SCAP1_CSV,
                                                          &EFILE_363A_SCAP3_CSV, &EFILE_363A_SCAP4_CSV,
                                                          &SHARETYPECAPITAL, &STC_CURRENCIES, &SHARETYPEALLOTMENTS})
      held.push_back(std::make_unique<rt::TableUse>(*t));
    EFILE_COMPANY_CSV.clear();
    // The lower-case "sc" prefix is checked below: the header shows number 123456 and company type
    // SC.
    EFILE.COMPANYNUMBER = "sc123456";
    EFILE.COMPANYNAME = "Acme & Sons Ltd";
    EFILE.CACNO = "AB12CD";
    EFILE.ADD1 = "5 High St";
    EFILE.ADD3 = "Edinburgh";
    // The postcode has 10 characters; the body keeps the first 8, "EH1 1AAX".
    EFILE.ADD5 = "EH1 1AAXYZ";
    EFILE.ADDCOUNTRYISO = "GB-SCT";
    EFILE_363A_CSV.clear();
    EF363.ANNUALRETDATE = "01/06/2024";
    EF363.SIC1 = "7415";
    // SIC1 and SIC3 are set with SIC2 blank, and the body writes two SICCode elements.
    EF363.SIC3 = "9999";
    EF363.TYPECOMPANY = "2";
    capital();
  }
  void TearDown() override {
    held.clear();
    ReturnTest::TearDown();
  }
  void capital() {
    auto cur = [](const char* c, const char* n, const char* agg) {
      STC_CURRENCIES.clear();
      STCC.SHARECURRENCY = c;
      STCC.NUMBERSHARES = Decimal::fromText(n);
      STCC.AGGREGATENOMVAL = Decimal::fromText(agg);
      ASSERT_EQ(STC_CURRENCIES.add(), 0);
    };
    // Totals per currency; the GBP aggregate 1012.50 is written as 1012.5.
    cur("GBP", "1100", "1012.50");
    cur("EUR", "50", "50");
    auto line = [](const char* c, const char* cls, const char* paid, const char* unpaid, const char* n,
                   const char* agg) {
      SHARETYPECAPITAL.clear();
      STC.CURRENCY = c;
      STC.SHARETYPEDESCRIPTION = cls;
      STC.PAYABLE_PER_SHARE = Decimal(1);
      STC.PAID_PER_SHARE = Decimal::fromText(paid);
      STC.UNPAID_PER_SHARE = Decimal::fromText(unpaid);
      STC.NOSHARES = Decimal::fromText(n);
      STC.AGGREGATE_NOMINAL_VALUE = Decimal::fromText(agg);
      STC.RIGHTS = "One vote per share";
      ASSERT_EQ(SHARETYPECAPITAL.add(), 0);
    };
    // A blank currency is written as GBP. Paid 0.0100000 and unpaid 0.1250000 become 0.01 and
    // 0.125, with trailing zeros dropped.
    line("", "Preference", "0.0100000", "0.1250000", "100", "12.50");
    line("", "Ordinary (A)", "1", "0", "1000", "1000.00");
    // The square brackets in "Euro [B]" are written as braces, "Euro {B}".
    line("EUR", "Euro [B]", "1", "0", "50", "50");
  }
  void officers() {
    EFILE_363A_DIR_CSV.clear();
    EF363DIR.TITLE = "Mr";
    EF363DIR.FORENAMES = "Peter";
    EF363DIR.SURNAME = "Jones";
    // This director's service address is abroad, and the body gives France as the country of
    // residence.
    EF363DIR.ADD1 = "<ServAddr>";
    EF363DIR.DOB = "05/03/1960";
    EF363DIR.NATIONALITY = "British";
    EF363DIR.OCCUPATION = "Engineer";
    EF363DIR.SERVICEADDRESS1 = "1 Rue Neuve";
    EF363DIR.SERVICEADDRESSTOWN = "Paris";
    // With ISO code OTHER, the country name France is written as OtherForeignCountry.
    EF363DIR.SERVICEADDRESSCOUNTRYISO = "OTHER";
    EF363DIR.SERVICEADDRESSCOUNTRY = "France";
    ASSERT_EQ(EFILE_363A_DIR_CSV.add(), 0);
    EFILE_363A_DIR_CSV.clear();
    EF363DIR.SURNAME = "Holdco Ltd";
    EF363DIR.SERVICEADDRESS1 = "9 Dock Rd";
    EF363DIR.SERVICEADDRESSTOWN = "Leith";
    EF363DIR.SERVICEADDRESSCOUNTRYISO = "GB-SCT";
    // CORPORATEEEA "1" writes the registration number under EEA. CORPORATELAWGOVERNED is set but
    // does not appear there.
    EF363DIR.CORPORATEEEA = "1";
    EF363DIR.CORPORATEPLACEOFREGISTRATION = "Scotland";
    EF363DIR.CORPORATEREGNO = "SC1";
    EF363DIR.CORPORATELAWGOVERNED = "Scots law";
    ASSERT_EQ(EFILE_363A_DIR_CSV.add(), 0);
    EFILE_363A_SEC_CSV.clear();
    EF363SEC.FORENAMES = "Ann";
    EF363SEC.SURNAME = "Brown";
    // "<RegOffAddr>" marks the secretary's service address as the same as the registered office.
    EF363SEC.SERVICEADDRESS1 = "<RegOffAddr>";
    EF363SEC.PREVIOUS_FORENAMES = "Anne";
    EF363SEC.CORPORATE_INDICATOR = "0";
    ASSERT_EQ(EFILE_363A_SEC_CSV.add(), 0);
  }
  void holdings() {
    EFILE_363A_SCAP1_CSV.clear();
    EF363SCAP1.SHARECLASS = "Ordinary (A)";
    ASSERT_EQ(EFILE_363A_SCAP1_CSV.add(), 0);
    EFILE_363A_SCAP3_CSV.clear();
    EF363SCAP3.SURNAME = "Smith";
    EF363SCAP3.FORENAMES = "John";
    // The joint holder's names produce the amalgamated name "John Smith & Mary Smith (jointly)".
    EF363SCAP3.SURNAME_JOINT = "Smith";
    EF363SCAP3.FORENAMES_JOINT = "Mary";
    EF363SCAP3.SHARECLASS = "Ordinary (A)";
    EF363SCAP3.NUMBERSHARES = "750";
    EF363SCAP3.FOLIO = "1";
    EF363SCAP3.ADD1 = "1 Mill Lane";
    EF363SCAP3.ADD_TOWN = "York";
    EF363SCAP3.ADDCOUNTRYISO = "GB-ENG";
    EF363SCAP3.ADD_POSTCODE = "YO1 1AA";
    ASSERT_EQ(EFILE_363A_SCAP3_CSV.add(), 0);
    EFILE_363A_SCAP3_CSV.clear();
    EF363SCAP3.SURNAME = "Green";
    EF363SCAP3.SHARECLASS = "Ordinary (A)";
    EF363SCAP3.NUMBERSHARES = "250";
    EF363SCAP3.FOLIO = "2";
    EF363SCAP3.ADD_TOWN = "Hull";
    EF363SCAP3.ADD_POSTCODE = "HU1 1AA";
    ASSERT_EQ(EFILE_363A_SCAP3_CSV.add(), 0);
    auto move = [](const char* folio, const char* n, const char* type) {
      EFILE_363A_SCAP4_CSV.clear();
      EF363SCAP4.SHARECLASS = "Ordinary (A)";
      EF363SCAP4.FOLIO = folio;
      EF363SCAP4.NUMBERSHARES = n;
      EF363SCAP4.DATE = "03/02/2024";
      EF363SCAP4.TYPE = type;
      ASSERT_EQ(EFILE_363A_SCAP4_CSV.add(), 0);
    };
    // Of folio 1's two movements, only the transfer appears as a Transfers element, written as a
    // positive 250.
    move("1", "-250", "Transfer");
    move("1", "100", "Allotment");
    move("2", "250", "Transfer");
  }
  std::string ar01(int32_t envelope = 12) {
    BodyInput in;
    in.presenterName = "Presenter 1";
    in.packageReference = "0012";
    // An envelope of 0 gives an empty SubmissionNumber element, as the LLP test checks.
    in.submissionNumber = envelope;
    in.dateSigned = day(15, 6, 2024);
    return ar01Body(in);
  }
  pugi::xml_node annualReturn(pugi::xml_document& doc, const std::string& body) {
    EXPECT_TRUE(doc.load_string(body.c_str())) << body;
    // If the body does not parse, the chain returns an empty node, and later lookups read empty
    // text.
    return doc.child("FormSubmission").child("Form").child("AnnualReturn");
  }
  std::vector<std::unique_ptr<rt::TableUse>> held;
};

TEST_F(ReturnBodyTest, AnnualReturnOfAPrivateCompany) {
  officers();
  holdings();
  EFILE.SERVICEADDRESS1 = "2 Side St";
  EFILE.SERVICEADDRESSTOWN = "Leeds";
  EFILE.SERVICEADDRESSCOUNTRYISO = "GB-ENG";
  // The positions set in this flag string select the registers listed for the SAIL address; here
  // they give MEMBER, SEC and CHARGESC.
  EFILE.OTHER_CHANGE = "1000100000001";
  const std::string body = ar01();
  expectGolden(body, "ar01.xml");
  pugi::xml_document doc;
  const auto ar = annualReturn(doc, body);
  const auto head = doc.child("FormSubmission").child("FormHeader");
  EXPECT_EQ(text(head, "CompanyNumber"), "123456");
  EXPECT_EQ(text(head, "CompanyType"), "SC");
  EXPECT_EQ(text(head, "ContactNumber"), "None");
  EXPECT_EQ(text(ar, "CompanyCategory"), "BYSHR");
  EXPECT_FALSE(has(ar, "TradingOnRegulatedMarket"));
  EXPECT_EQ(count(ar.child("SICCodes"), "SICCode"), 2);
  EXPECT_EQ(text(ar, "RegisteredOfficeAddress/Postcode"), "EH1 1AAX");
  std::vector<std::string> kinds;
  for (auto l = ar.child("SailRegisterList"); l; l = l.next_sibling("SailRegisterList"))
    kinds.push_back(text(l, "RecordType"));
  EXPECT_EQ(kinds, (std::vector<std::string>{"MEMBER", "SEC", "CHARGESC"}));
  // Officers: a person living at the service address abroad, a corporate director, a secretary.
  auto officer = ar.child("Officer");
  EXPECT_EQ(text(officer, "Director/Person/CountryOfResidence"), "France");
  EXPECT_EQ(text(officer, "Director/Person/ServiceAddress/Address/OtherForeignCountry"), "France");
  EXPECT_EQ(text(officer, "Director/Person/DOB"), "1960-03-05");
  officer = officer.next_sibling("Officer");
  EXPECT_EQ(text(officer, "Director/Corporate/CompanyIdentification/EEA/RegistrationNumber"), "SC1");
  EXPECT_FALSE(has(officer, "Director/Corporate/CompanyIdentification/EEA/LawGoverned"));
  officer = officer.next_sibling("Officer");
  EXPECT_EQ(text(officer, "Secretary/Person/ServiceAddress/SameAsRegisteredOffice"), "true");
  EXPECT_EQ(text(officer, "Secretary/Person/PreviousNames/Forename"), "Anne");
  EXPECT_FALSE(has(officer, "Secretary/Person/PreviousNames/Surname"));
  EXPECT_FALSE(has(officer, "Secretary/Person/DOB"));
  // Statement of capital: EUR before GBP, the blank currency as GBP, the number forms.
  const auto soc = ar.child("StatementOfCapital");
  auto capitalNode = soc.child("Capital");
  EXPECT_EQ(text(capitalNode, "ShareCurrency"), "EUR");
  EXPECT_EQ(text(capitalNode, "Shares/ShareClass"), "Euro {B}");
  capitalNode = capitalNode.next_sibling("Capital");
  EXPECT_EQ(text(capitalNode, "ShareCurrency"), "GBP");
  EXPECT_EQ(text(capitalNode, "TotalAggregateNominalValue"), "1012.5");
  EXPECT_EQ(count(capitalNode, "Shares"), 2);
  const auto ordinary = capitalNode.child("Shares");
  EXPECT_EQ(text(ordinary, "ShareClass"), "Ordinary {A}");
  EXPECT_EQ(text(ordinary, "AggregateNominalValue"), "1000");
  const auto preference = ordinary.next_sibling("Shares");
  EXPECT_EQ(text(preference, "AmountPaidDuePerShare"), "0.01");
  EXPECT_EQ(text(preference, "AmountUnpaidPerShare"), "0.125");
  EXPECT_EQ(text(preference, "AggregateNominalValue"), "12.5");
  EXPECT_EQ(text(ar, "TypeOfMembersList"), "FULL");
  // Shareholdings: the joint name, the transfer as a positive number, no address without lines 1 and 2.
  const auto first = ar.child("Shareholdings");
  EXPECT_EQ(text(first, "Shareholders/Name/AmalgamatedName"), "John Smith & Mary Smith (jointly)");
  EXPECT_EQ(count(first, "Transfers"), 1);
  EXPECT_EQ(text(first, "Transfers/NumberSharesTransferred"), "250");
  EXPECT_EQ(text(first, "Transfers/DateOfTransfer"), "2024-02-03");
  const auto second = first.next_sibling("Shareholdings");
  EXPECT_EQ(text(second, "Shareholders/Name/Surname"), "Green");
  EXPECT_FALSE(has(second, "Shareholders/Address"));
}

TEST_F(ReturnBodyTest, CategoryDecidesMarketShareholdingsAndRegisterKinds) {
  holdings();
  EFILE.SERVICEADDRESS1 = "2 Side St";
  // A single flag together with a SAIL address gives one register, whose record type depends on
  // the category.
  EFILE.OTHER_CHANGE = "1000000000000";
  // Each case sets the company type and made-up date. It expects the category, the market element
  // or its absence, whether Shareholdings appears, and the members-list type.
  struct Case {
    const char* code;
    const char* date;
    const char* category;
    const char* market;  // nullptr: no element
    bool shareholdings;
    const char* list;
  } cases[] = {
      {"1", "30/09/2008", "PLC", nullptr, true, "FULLPLC"}, {"1", "01/10/2008", "PLC", "0", true, "FULLPLC"},
      {"9", "01/06/2024", "PLC", "1", true, "FULLPLC"},     {"3", "01/06/2024", "BYGUAR", nullptr, false, "FULL"},
      {"5", "01/06/2024", "BYGUAREXUNDSEC60", nullptr, false, "FULL"},
      {"7", "01/06/2024", "UNLCWOSHRCAP", nullptr, false, "FULL"},
      {"8", "01/06/2024", "LLP", nullptr, false, "FULL"},
  };
  // Code 1 made up on 30/09/2008 writes no market element, while 01/10/2008 writes 0, so the
  // element depends on the date as well as the type.
  for (const auto& c : cases) {
    EF363.TYPECOMPANY = c.code;
    EF363.ANNUALRETDATE = c.date;
    pugi::xml_document doc;
    const auto ar = annualReturn(doc, ar01());
    EXPECT_EQ(text(ar, "CompanyCategory"), c.category) << c.code;
    EXPECT_EQ(has(ar, "TradingOnRegulatedMarket"), c.market != nullptr) << c.code << c.date;
    if (c.market) {
      EXPECT_EQ(text(ar, "TradingOnRegulatedMarket"), c.market);
    }
    EXPECT_EQ(has(ar, "Shareholdings"), c.shareholdings) << c.code;
    EXPECT_TRUE(has(ar, "StatementOfCapital")) << c.code;
    EXPECT_EQ(text(ar, "TypeOfMembersList"), c.list) << c.code;
    // Code 8 lists LLPMEMBERS, where every other case lists MEMBER.
    EXPECT_EQ(text(ar, "SailRegisterList/RecordType"), std::string(c.code) == "8" ? "LLPMEMBERS" : "MEMBER");
  }
}

TEST_F(ReturnBodyTest, LlpMembersNoSailWithoutAddressAndAnAuthorityRequest) {
  EF363.TYPECOMPANY = "8";
  EFILE.OTHER_CHANGE = "1111111111111";  // flags without a SAIL address are not written
  EFILE_363A_DIR_CSV.clear();
  EF363DIR.FORENAMES = "Ann";
  EF363DIR.SURNAME = "Brown";
  // OCCUPATION "Designated" sets DesignatedInd to true, and that element comes first inside
  // Member.
  EF363DIR.OCCUPATION = "Designated";
  EF363DIR.NATIONALITY = "British";
  EF363DIR.ADDCOUNTRYISO = "GB-ENG";
  // A premise that starts with "<RegOffAddr>" but has more text is written as a literal address
  // line, not as the same-as-registered-office flag.
  EF363DIR.SERVICEADDRESS1 = "<RegOffAddr>x";
  ASSERT_EQ(EFILE_363A_DIR_CSV.add(), 0);
  EFILE_363A_DIR_CSV.clear();
  EF363DIR.FORENAMES = "Bob";
  EF363DIR.SURNAME = "Black";
  // Bob Black has no "Designated" occupation, so his DesignatedInd is false.
  ASSERT_EQ(EFILE_363A_DIR_CSV.add(), 0);
  pugi::xml_document doc;
  const std::string body = ar01(0);
  EXPECT_NE(body.find("<SubmissionNumber />"), std::string::npos);
  const auto ar = annualReturn(doc, body);
  EXPECT_FALSE(has(ar, "SailAddress"));
  EXPECT_FALSE(has(ar, "SailRegisterList"));
  EXPECT_EQ(text(ar, "TypeOfMembersList"), "NONE");
  const auto member = ar.child("Officer").child("Member");
  EXPECT_EQ(member.first_child().name(), std::string("DesignatedInd"));
  EXPECT_EQ(text(member, "DesignatedInd"), "true");
  EXPECT_FALSE(has(member, "Person/Nationality"));
  EXPECT_EQ(text(member, "Person/CountryOfResidence"), "GB-ENG");
  EXPECT_EQ(text(member, "Person/ServiceAddress/Address/Premise"), "<RegOffAddr>x");
  EXPECT_EQ(text(ar.child("Officer").next_sibling("Officer"), "Member/DesignatedInd"), "false");
  EXPECT_FALSE(has(ar, "Officer/Secretary"));
}

TEST_F(ReturnBodyTest, ReturnOfAllotment) {
  // Seven digits are padded to 01234567 in the header, and SH01 writes no CompanyType.
  EFILE.COMPANYNUMBER = "1234567";
  EFILE.DATEFROM = "02/05/2024";
  EFILE.DATETO = "10/05/2024";
  auto allot = [](int id, const char* cls, const char* payable, const char* paid, const char* n,
                  const char* consideration) {
    SHARETYPEALLOTMENTS.clear();
    STA.SHARETYPEALLOTMENTID = id;
    STA.SHARETYPEDESCRIPTION = cls;
    STA.PAYABLE_PER_SHARE = Decimal::fromText(payable);
    STA.PAID_PER_SHARE = Decimal::fromText(paid);
    STA.NOSHARES = Decimal::fromText(n);
    // Every allotment has a nominal value of 0.01 per share, written as ShareValue 0.01.
    STA.NOMINALVALUE_PERSHARE = Decimal::fromText("0.0100000");
    STA.NONCASHCONSIDERATIONTEXT = consideration;
    ASSERT_EQ(SHARETYPEALLOTMENTS.add(), 0);
  };
  // Allotment 2, payable 1.00, is written first and carries its two-line consideration. Allotment
  // 1's consideration is whitespace only, so it writes no Consideration element.
  allot(1, "Ordinary (A)", "0.50", "0.50", "100", " \r\n ");
  allot(2, "Ordinary (A)", "1.00", "1.00", "200", "Land at\r\nYork");
  BodyInput in;
  in.presenterName = "Presenter 1";
  in.presenterTelephone = "0113 000";
  in.submissionNumber = 7;
  in.dateSigned = day(15, 6, 2024);
  const std::string body = sh01Body(in);
  expectGolden(body, "sh01.xml");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(body.c_str())) << body;
  EXPECT_EQ(text(doc.child("FormSubmission"), "FormHeader/CompanyNumber"), "01234567");
  EXPECT_FALSE(has(doc.child("FormSubmission"), "FormHeader/CompanyType"));
  const auto r = doc.child("FormSubmission").child("Form").child("ReturnofAllotmentShares");
  EXPECT_EQ(text(r, "StartPeriodSharesAllotted"), "2024-05-02");
  EXPECT_EQ(text(r, "EndPeriodSharesAllotted"), "2024-05-10");
  // The statement of capital opens with EUR, taken from the currency totals added in SetUp.
  EXPECT_EQ(text(r, "StatementOfCapital/Capital/ShareCurrency"), "EUR");
  const auto first = r.child("Allotment");
  EXPECT_EQ(text(first, "AmountPaidDuePerShare"), "1");  // payable 1.00 before 0.50
  EXPECT_EQ(text(first, "ShareCurrency"), "GBP");
  EXPECT_EQ(text(first, "ShareValue"), "0.01");
  EXPECT_TRUE(has(first, "Consideration"));
  EXPECT_FALSE(has(first.next_sibling("Allotment"), "Consideration"));

  // When the period ends on its first day, only the start date is written.
  EFILE.DATETO = "02/05/2024";
  const std::string oneDay = sh01Body(in);
  ASSERT_TRUE(doc.load_string(oneDay.c_str()));
  const auto r1 = doc.child("FormSubmission").child("Form").child("ReturnofAllotmentShares");
  EXPECT_TRUE(has(r1, "StartPeriodSharesAllotted"));
  EXPECT_FALSE(has(r1, "EndPeriodSharesAllotted"));
}

}  // namespace
