// The form bodies of the company forms, each against one golden text and
// element by element where the forms differ: the split or whole company
// number, DateSigned or the Authority block, the country name or code, the
// extension details of AA01, the amounts of Form 123, the register lists of
// AD03 and AD04, the postcode cut to 8 and the placeholder of an authority
// request.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "main/companyforms/form_bodies.h"
#include "main/companyforms/form_rules.h"
#include "main/filing/form_submission.h"
#include "runtime/core/date.h"

namespace {

using namespace tq::companyforms;
using tq::filing::designationCode;

// The fields cover the edge cases the bodies handle: an ampersand in the name, an empty ADD2, and
// a 10-character postcode that bodies cut to "LS1 1AAX". Both a country name and an ISO code are
// set, so each form shows which one it sends.
EFILE_COMPANY_CSV_RECORD baseRow(const std::string& number = "SC123456") {
  EFILE_COMPANY_CSV_RECORD r{};
  r.COMPANYNUMBER = number;
  r.COMPANYNAME = "Acme & Sons Ltd";
  r.CACNO = "AB12CD";
  r.ADD1 = "5 High St";
  r.ADD2 = "";
  r.ADD3 = "Leeds";
  r.ADD4 = "West Yorkshire";
  r.ADD5 = "LS1 1AAXYZ";
  r.ADDCOUNTRY = "England";
  r.ADDCOUNTRYISO = "GB-ENG";
  return r;
}

// A submission of 123 appears as "000123", padded to six digits. Tests pass 0 and an empty
// telephone to build an authority request.
BodyInput input(int32_t submission = 123, const std::string& telephone = "01234 567890") {
  BodyInput in;
  in.presenterName = "Presenter 1";
  in.presenterTelephone = telephone;
  in.packageReference = "0012";
  in.submissionNumber = submission;
  in.dateSigned = rt::makeDate(15, 4, 2024);
  return in;
}

// A missing golden file reads as an empty string, so the comparison fails and names the file,
// rather than the test crashing.
std::string golden(const std::string& name) {
  std::ifstream in(std::string(COMPANYFORMS_GOLDEN) + "/" + name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The body equals its golden text; with TQ_WRITE_GOLDEN set the text is written instead.
void expectGolden(const std::string& body, const std::string& name) {
  // The text is written before the comparison, so on a writing run every golden test passes
  // against what it has just written.
  if (std::getenv("TQ_WRITE_GOLDEN")) {
    std::filesystem::create_directories(COMPANYFORMS_GOLDEN);
    std::ofstream(std::string(COMPANYFORMS_GOLDEN) + "/" + name, std::ios::binary) << body;
  }
  EXPECT_EQ(body, golden(name)) << name;
}

// A body that fails to parse is reported in full. The returned FormSubmission node is empty when
// absent, so later lookups yield empty text rather than failing.
pugi::xml_node parse(pugi::xml_document& doc, const std::string& body) {
  EXPECT_TRUE(doc.load_string(body.c_str())) << body;
  return doc.child("FormSubmission");
}

// A path that matches no element gives a null node, whose text is the empty string; has tells that
// case apart from an element that is present but empty.
std::string text(pugi::xml_node n, const char* path) { return n.first_element_by_path(path).text().get(); }
bool has(pugi::xml_node n, const char* path) { return bool(n.first_element_by_path(path)); }

class Bodies : public ::testing::Test {
 protected:
  // Both variables are cleared so the bodies are built without values from the calling
  // environment, and stay comparable with the golden texts.
  void SetUp() override {
    for (auto name : {"TESSALON_CH_SCHEMA_BASE", "TESSALON_CH_FORMS_NAMESPACE"}) unsetenv(name);
  }
};

// The lower-case "sc" prefix comes back as CompanyType "SC", leaving six digits as the number.
// AD01 sends the ISO code "GB-ENG", not the name, and in.cutOff stays false.
TEST_F(Bodies, AD01SplitsTheNumberAndSendsTheCountryCode) {
  auto row = baseRow("sc123456");
  auto in = input();
  const std::string body = bodyAD01(row, in);
  expectGolden(body, "ad01.xml");
  pugi::xml_document doc;
  auto f = parse(doc, body);
  EXPECT_EQ(text(f, "FormHeader/CompanyNumber"), "123456");
  EXPECT_EQ(text(f, "FormHeader/CompanyType"), "SC");
  EXPECT_EQ(text(f, "FormHeader/SubmissionNumber"), "000123");
  EXPECT_EQ(text(f, "DateSigned"), "2024-04-15");
  auto a = f.first_element_by_path("Form/ChangeRegisteredOfficeAddress/Address");
  EXPECT_EQ(text(a, "Country"), "GB-ENG");
  EXPECT_EQ(text(a, "Postcode"), "LS1 1AAX");
  EXPECT_FALSE(has(a, "Street"));
  EXPECT_FALSE(in.cutOff);
}

// A submission number of 0 gives an empty SubmissionNumber element. A number without a letter
// prefix is padded to eight digits, "1234" to "00001234", and gets no CompanyType. An empty
// telephone is sent as "None".
TEST_F(Bodies, AuthorityRequestsKeepTheSubmissionNumberEmpty) {
  auto row = baseRow("1234");
  auto in = input(0, "");
  const std::string body = bodyAD01(row, in);
  expectGolden(body, "ad01_authority.xml");
  EXPECT_NE(body.find("<SubmissionNumber />"), std::string::npos);
  pugi::xml_document doc;
  auto f = parse(doc, body);
  EXPECT_EQ(text(f, "FormHeader/CompanyNumber"), "00001234");
  EXPECT_FALSE(has(f, "FormHeader/CompanyType"));
  EXPECT_EQ(text(f, "FormHeader/ContactNumber"), "None");
}

// Form 287 keeps "SC123456" whole in the header. It has no top-level DateSigned; the date goes
// inside the Authority block with the designation's code. Its address carries the country name.
TEST_F(Bodies, Form287SendsTheWholeNumberTheAuthorityAndTheCountryName) {
  auto row = baseRow("SC123456");
  row.AUTHORISERDESIGNATION = "Receiver Manager";
  auto in = input();
  const std::string body = body287(row, in);
  expectGolden(body, "f287.xml");
  pugi::xml_document doc;
  auto f = parse(doc, body);
  EXPECT_EQ(text(f, "FormHeader/CompanyNumber"), "SC123456");
  EXPECT_FALSE(has(f, "FormHeader/CompanyType"));
  EXPECT_FALSE(has(f, "DateSigned"));
  EXPECT_EQ(text(f, "Authority/Designation"), "RECMGR");
  EXPECT_EQ(text(f, "Authority/DateSigned"), "2024-04-15");
  EXPECT_EQ(text(f, "Form/ChangeRegisteredOfficeAddress/Address/Country"), "England");
}

// Matching is exact in letter case but ignores trailing blanks. Anything unmatched, including
// "secretary" in lower case and the empty string, falls back to "DIR". "Receiver Manager" is
// matched apart from "Receiver".
TEST(Designation, EachHeldDesignationAndItsCode) {
  const struct {
    const char* held;
    const char* code;
  } cases[] = {{"Secretary", "SEC"},       {"Administrator", "ADM"}, {"Administrative Receiver", "ADMREC"},
               {"Receiver Manager", "RECMGR"}, {"Receiver", "REC"},   {"Director", "DIR"},
               {"secretary", "DIR"},       {"", "DIR"},              {"Secretary   ", "SEC"}};
  for (const auto& c : cases) EXPECT_EQ(designationCode(c.held), c.code) << c.held;
}

// The current date is 31 March 2025. A new date of 31 December 2024 is earlier and gives SHORT
// with no extension details; 30 June 2025 is later and gives EXTEND.
TEST_F(Bodies, AA01ShortensOrExtendsWithItsProvision) {
  const int32_t current = rt::makeDate(31, 3, 2025);
  {
    auto row = baseRow();
    auto in = input();
    const std::string body = bodyAA01(row, current, rt::makeDate(31, 12, 2024), in);
    expectGolden(body, "aa01_short.xml");
    pugi::xml_document doc;
    auto f = parse(doc, body).first_element_by_path("Form/ChangeAccountingReferenceDate");
    EXPECT_EQ(text(f, "AccountRefDate"), "2025-03-31");
    EXPECT_EQ(text(f, "ChangeToPeriod"), "SHORT");
    EXPECT_EQ(text(f, "AmendedAccountRefDate"), "2024-12-31");
    EXPECT_FALSE(has(f, "FiveYearExtensionDetails"));
  }
  {
    auto row = baseRow();
    row.OTHER_CHANGE = "STATE";
    row.OTHER_CHANGE_TEXT = "AB12";
    auto in = input();
    const std::string body = bodyAA01(row, current, rt::makeDate(30, 6, 2025), in);
    expectGolden(body, "aa01_state.xml");
    pugi::xml_document doc;
    auto f = parse(doc, body).first_element_by_path("Form/ChangeAccountingReferenceDate");
    EXPECT_EQ(text(f, "ChangeToPeriod"), "EXTEND");
    EXPECT_EQ(text(f, "FiveYearExtensionDetails/ExtensionReason"), "STATE");
    EXPECT_EQ(text(f, "FiveYearExtensionDetails/ExtensionAuthorisedCode"), "AB12");
  }
  {
    auto row = baseRow();
    row.OTHER_CHANGE = "ADMIN";
    // Only the STATE case above sends the authorised code; with ADMIN the reason alone is sent.
    row.OTHER_CHANGE_TEXT = "AB12";  // a code left over is not sent for another provision
    auto in = input();
    pugi::xml_document doc;
    auto f = parse(doc, bodyAA01(row, current, rt::makeDate(30, 6, 2025), in))
                 .first_element_by_path("Form/ChangeAccountingReferenceDate/FiveYearExtensionDetails");
    EXPECT_EQ(text(f, "ExtensionReason"), "ADMIN");
    EXPECT_FALSE(has(f, "ExtensionAuthorisedCode"));
  }
}

// Amounts lose trailing zeros: "1000.00" becomes "1000" and "500.50" becomes "500.5". The total is
// 1000 + 500.5 = 1500.5. The resolution and meeting types go out in capitals, and the row built
// from the values carries currency "GBP" and AUTHORISED_BY "1".
TEST_F(Bodies, Form123SendsTheAmountsAsPlainDecimalsAndTheTypesInCapitals) {
  FormValues v;
  v.dateResolution = rt::makeDate(1, 4, 2024);
  v.dateAuthorised = rt::makeDate(2, 4, 2024);
  v.typeResolution = "Special";
  v.typeMeeting = "Annual";
  v.authoriser = "Secretary";
  v.conditions = "Ranking pari passu";
  v.valuePerShare = rt::Decimal::fromText("1.00");
  v.currentCapital = rt::Decimal::fromText("1000.00");
  v.increase = rt::Decimal::fromText("500.50");
  v.newNumberShares = rt::Decimal::fromText("1500");
  const EFILE_123_CSV_RECORD f = form123Row(v);
  EXPECT_EQ(f.CURRENCY.clip(), "GBP");
  EXPECT_EQ(f.AUTHORISED_BY.clip(), "1");
  auto row = baseRow("123");
  row.AUTHORISERDESIGNATION = "Secretary";
  auto in = input();
  const std::string body = body123(row, f, in);
  expectGolden(body, "f123.xml");
  pugi::xml_document doc;
  auto root = parse(doc, body);
  EXPECT_EQ(text(root, "FormHeader/CompanyNumber"), "00000123");
  EXPECT_EQ(text(root, "Authority/Designation"), "SEC");
  auto g = root.first_element_by_path("Form/IncreaseNominalCapital");
  EXPECT_EQ(text(g, "ResolutionDate"), "2024-04-01");
  EXPECT_EQ(text(g, "NominalCapital"), "1000");
  EXPECT_EQ(text(g, "AmountOfIncrease"), "500.5");
  EXPECT_EQ(text(g, "Resolution/Capital/TotalNominalValue"), "1500.5");
  EXPECT_EQ(text(g, "Resolution/Capital/Currency"), "GBP");
  EXPECT_EQ(text(g, "Resolution/ResolutionType"), "SPECIAL");
  EXPECT_EQ(text(g, "Resolution/MeetingType"), "ANNUAL");
  EXPECT_EQ(text(g, "Resolution/Address/Postcode"), "LS1 1AAX");
}

// Both register forms run on one row with its country cleared. The seven-digit number is padded to
// "01234567", and the form's name doubles as FormIdentifier and as the child of Form.
TEST_F(Bodies, RegisterLocationsSendNoCountry) {
  for (bool members : {false, true}) {
    auto row = baseRow("1234567");
    row.ADDCOUNTRY = "";
    row.AUTHORISERDESIGNATION = "Secretary";
    auto in = input();
    const std::string body = bodyRegisterLocation(row, members, in);
    expectGolden(body, members ? "f353.xml" : "f190.xml");
    pugi::xml_document doc;
    auto root = parse(doc, body);
    const char* form = members ? "RegisterOfMembers" : "RegisterOfDebentureHolder";
    EXPECT_EQ(text(root, "FormHeader/FormIdentifier"), form);
    EXPECT_EQ(text(root, "FormHeader/CompanyNumber"), "01234567");
    auto f = root.child("Form").child(form);
    EXPECT_FALSE(has(f, "Address/Country"));
    EXPECT_EQ(text(f, "LegibleFormatInd"), "true");
  }
}

// AD02 sends the ISO code of the inspection address, here "GB-WLS" for Wales.
TEST_F(Bodies, AD02SendsTheCountryCodeOfTheInspectionLocation) {
  auto row = baseRow("SC123456");
  row.ADDCOUNTRY = "Wales";
  row.ADDCOUNTRYISO = "GB-WLS";
  auto in = input();
  const std::string body = bodyAD02(row, in);
  expectGolden(body, "ad02.xml");
  pugi::xml_document doc;
  auto root = parse(doc, body);
  EXPECT_EQ(text(root, "FormHeader/CompanyType"), "SC");
  EXPECT_EQ(text(root, "Form/SailAddress/Address/Country"), "GB-WLS");
}

// OTHER_CHANGE holds one character per register in the order of the second case's list of 13. In
// "0100000010000" the 2nd and 9th are set, giving DIR and DEB; all thirteen set gives every list
// in that order.
TEST_F(Bodies, RecordsMovedAreListedOneRegisterListEachInTableOrder) {
  {
    auto row = baseRow("1234");
    row.OTHER_CHANGE = "0100000010000";
    auto in = input();
    const std::string body = bodyRecordsMoved(row, false, false, in);
    expectGolden(body, "ad04.xml");
    pugi::xml_document doc;
    auto f = parse(doc, body).first_element_by_path("Form/RecordChangeOfLocation");
    EXPECT_EQ(text(f, "MoveToRegisteredOffice"), "true");
    EXPECT_FALSE(has(f, "MoveToSAILAddress"));
    std::vector<std::string> types;
    for (auto list : f.children("RegisterList")) types.push_back(list.child("RecordType").text().get());
    EXPECT_EQ(types, (std::vector<std::string>{"DIR", "DEB"}));
  }
  {
    auto row = baseRow("OC123456");
    row.OTHER_CHANGE = "1111111111111";
    auto in = input();
    const std::string body = bodyRecordsMoved(row, true, true, in);
    expectGolden(body, "ad03_llp.xml");
    pugi::xml_document doc;
    auto f = parse(doc, body).first_element_by_path("Form/RecordChangeOfLocation");
    EXPECT_EQ(text(f, "MoveToSAILAddress"), "true");
    std::vector<std::string> types;
    for (auto list : f.children("RegisterList")) types.push_back(list.child("RecordType").text().get());
    EXPECT_EQ(types, (std::vector<std::string>{"LLPMEMBERS", "DIR", "DIRCONTRACT", "DIRINDEM", "SEC", "RESMEET",
                                               "OWNSHRPURCH", "OWNSHRCAP", "DEB", "INVEST", "INTEREST", "CHARGEEWNI",
                                               "CHARGESC"}));
  }
}

}  // namespace
