// The pre-2009 bodies (288a, 288b, 288c): the whole company number, the
// signatory's capacity, the other directorships, the other change; one golden
// text byte for byte per body.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>

#include "main/officer_forms/body_rules.h"
#include "runtime/core/date.h"

namespace {

namespace of = tq::officer_forms;
using Names = std::vector<std::string>;
// Every body call in this file gets this context, and the golden header shows where each value
// lands: "Firm" becomes ContactName, "0113 000" becomes ContactNumber and "PKG" becomes
// PackageReference.
const of::BodyContext kPre2009Context{"Firm", "0113 000", "PKG"};

// Collects the element names of the direct children in document order. Tests compare the whole
// list, so a single check pins which elements appear, how often, and in what order. Nested
// elements are checked by calling it again on a child.
std::vector<std::string> childNames(pugi::xml_node n) {
  std::vector<std::string> out;
  for (auto c : n.children()) out.push_back(c.name());
  return out;
}

// Builds a fully filled officer record that only varies by appointment type. The golden tests show
// that dates are read day first ("01/02/2008" becomes 2008-02-01) and that the lower-case company
// number comes out upper-cased. The three PAD code/data pairs become the three Signature
// PersonDetails entries, in order.
EFILE_COMPANY_CSV_RECORD officerRow(const char* type) {
  // The record starts value-initialised, so fields not set below (previous names, change flags,
  // corporate signatory) keep their defaults, and each test sets only the extras it needs.
  EFILE_COMPANY_CSV_RECORD r{};
  r.COMPANYNUMBER = "sc123456";
  r.COMPANYNAME = "Acme Ltd";
  r.CACNO = "AB12CD";
  r.AUTHORISERDESIGNATION = "Secretary";
  r.APPOINTMENT_DATE = "01/02/2008";
  r.DATE_TERMINATION = "03/04/2008";
  r.DATE_CHANGE = "05/06/2008";
  // The tests use "0" for Director, "1" for Secretary and "4" for the joint DirSec element. An
  // empty type gives Director on the termination body.
  r.APPOINTMENT_TYPE = type;
  r.CORPORATE_INDICATOR = "0";
  r.DIRECTOR_TITLE = "Mr";
  r.DIRECTOR_FORENAMES = "John";
  r.DIRECTOR_SURNAME = "Smith";
  r.DIRECTOR_DOB = "07/03/1965";
  r.NATIONALITY = "British";
  r.OCCUPATION = "Engineer";
  r.DIRECTOR_ADD1 = "2 Low Rd";
  r.DIRECTOR_TOWN = "York";
  r.DIRECTOR_COUNTRY = "England";
  r.DIRECTOR_POSTCODE = "YO1 1AA";
  // The codes keep a trailing blank, and the golden 288a still maps each one to a
  // PersonalAttribute.
  r.PAD_CODE1 = "1 ";
  r.PAD_DATA1 = "LON";
  r.PAD_CODE2 = "3 ";
  r.PAD_DATA2 = "123";
  r.PAD_CODE3 = "9 ";
  r.PAD_DATA3 = "BOB";
  return r;
}

// Turns (number, name) pairs into other-directorship rows in the given order, because the bodies
// are expected to keep file order. Only the two fields that appear in the output are set.
std::vector<EFILE_OTHERDIR_CSV_RECORD> others(std::initializer_list<std::pair<const char*, const char*>> rows) {
  std::vector<EFILE_OTHERDIR_CSV_RECORD> out;
  for (auto [number, name] : rows) {
    EFILE_OTHERDIR_CSV_RECORD o{};
    o.COMPANYNUMBER = number;
    o.COMPANYNAME = name;
    out.push_back(o);
  }
  return out;
}

// Parses a generated body and returns its FormSubmission root. EXPECT rather than ASSERT lets the
// test carry on after a parse failure, with the parser's message and the raw body printed. The
// null node that results then yields empty names and values, so every later check fails instead of
// the test stopping early.
pugi::xml_node parseSubmission(pugi::xml_document& doc, const std::string& body) {
  auto ok = doc.load_string(body.c_str());
  EXPECT_TRUE(ok) << ok.description() << "\n" << body;
  return doc.child("FormSubmission");
}

TEST(Pre2009Body, TheHeaderCarriesTheWholeNumberAndTheSignatorysCapacity) {
  // Maps the signatory's designation text to the Authority code. The cases show that trailing
  // blanks are ignored ("Administrative Receiver  "), that matching is case-sensitive ("receiver"
  // is not taken as Receiver), and that anything unmatched, including an empty designation, falls
  // back to DIR.
  struct Case {
    const char* designation;
    const char* code;
  } cases[] = {{"Secretary", "SEC"},          {"Administrator", "ADM"},
               {"Administrative Receiver  ", "ADMREC"}, {"Receiver Manager", "RECMGR"},
               {"Receiver", "REC"},           {"Director", "DIR"},
               {"", "DIR"},                   {"receiver", "DIR"}};
  for (const auto& c : cases) {
    auto r = officerRow("1");
    r.AUTHORISERDESIGNATION = c.designation;
    pugi::xml_document doc;
    // The 3 is the submission number, which the golden header prints as 000003. makeDate takes
    // day, month and year, so 10/4/2008 signs as 2008-04-10.
    auto fs = parseSubmission(doc, of::form288bBody(r, 3, rt::makeDate(10, 4, 2008), kPre2009Context));
    EXPECT_EQ(childNames(fs), (Names{"FormHeader", "Authority", "Form"}));
    EXPECT_EQ(childNames(fs.child("Authority")), (Names{"Designation", "DateSigned"}));
    EXPECT_STREQ(fs.child("Authority").child_value("Designation"), c.code) << c.designation;
    EXPECT_STREQ(fs.child("Authority").child_value("DateSigned"), "2008-04-10");
    EXPECT_STREQ(fs.child("FormHeader").child_value("CompanyNumber"), "SC123456");
    // Pre-2009 headers carry no CompanyType element at all.
    EXPECT_FALSE(fs.child("FormHeader").child("CompanyType"));
  }
  // A purely numeric company number is left-padded with zeros to eight characters: "1234" becomes
  // "00001234". A zero signing date is passed here because only the number is checked.
  auto r = officerRow("1");
  r.COMPANYNUMBER = "1234";
  pugi::xml_document doc;
  EXPECT_STREQ(parseSubmission(doc, of::form288bBody(r, 3, 0, kPre2009Context)).child("FormHeader").child_value("CompanyNumber"),
               "00001234");
}

TEST(Pre2009Body, AnAppointmentListsADirectorsOtherDirectorshipsInFileOrder) {
  // A director record with PREVIOUS_SURNAME set, so that PreviousName appears. The golden 288a
  // leaves it unset and has no such element.
  auto r = officerRow("0");
  r.PREVIOUS_SURNAME = "Jones";
  pugi::xml_document doc;
  // The numbers show the padding rule: digits only ("12345") are zero-padded to eight. A number
  // with letters is upper-cased ("sc0042" becomes "SC0042") but not padded, and "XY1" stays as it
  // is.
  auto oa = parseSubmission(doc, of::form288aBody(r, others({{"12345", "Beta Ltd"}, {"sc0042", "Gamma Ltd"}, {"XY1", "Delta"}}),
                                        3, 0, kPre2009Context))
                .child("Form").child("OfficerAppointment");
  EXPECT_EQ(childNames(oa), (Names{"AppointmentDate", "Signature", "Director"}));
  // One PersonDetails per PAD pair, three here, all placed before the Director element.
  EXPECT_EQ(childNames(oa.child("Signature")), (Names{"PersonDetails", "PersonDetails", "PersonDetails"}));
  auto d = oa.child("Director");
  // OtherDirectorships repeats once per supplied row and always follows Person.
  EXPECT_EQ(childNames(d),
            (Names{"Address", "Person", "OtherDirectorships", "OtherDirectorships", "OtherDirectorships"}));
  EXPECT_STREQ(d.child("Address").child_value("Country"), "England");
  EXPECT_EQ(childNames(d.child("Person")),
            (Names{"Title", "Surname", "Forename", "DOB", "Nationality", "Occupation", "PreviousName"}));
  // Only the previous surname was set, so PreviousName holds Surname alone, and it is appended as
  // the last child of Person.
  EXPECT_EQ(childNames(d.child("Person").child("PreviousName")), (Names{"Surname"}));
  std::vector<std::string> numbers;
  for (auto o : d.children("OtherDirectorships")) numbers.push_back(o.child_value("CompanyNumber"));
  EXPECT_EQ(numbers, (Names{"00012345", "SC0042", "XY1"}));

  // A secretary appointment given an other-directorship row still has no OtherDirectorships. Its
  // Person also stops at Title, Surname and Forename, with no DOB, Nationality or Occupation.
  auto s = officerRow("1");
  pugi::xml_document doc2;
  auto sec = parseSubmission(doc2, of::form288aBody(s, others({{"12345", "Beta Ltd"}}), 3, 0, kPre2009Context))
                 .child("Form").child("OfficerAppointment").child("Secretary");
  EXPECT_EQ(childNames(sec), (Names{"Address", "Person"}));
  EXPECT_EQ(childNames(sec.child("Person")), (Names{"Title", "Surname", "Forename"}));

  // For a corporate officer, DIRECTOR_SURNAME carries the body's name and the CORPORATE_AUTH names
  // carry the signatory. The output replaces Person with a Corporate element whose children put
  // the signatory's forename and surname before CorporateName.
  auto c = officerRow("0");
  c.CORPORATE_INDICATOR = "1";
  c.DIRECTOR_SURNAME = "Holdings plc";
  c.CORPORATE_AUTH_FORENAME = "Ann";
  c.CORPORATE_AUTH_SURNAME = "Lee";
  pugi::xml_document doc3;
  auto corp = parseSubmission(doc3, of::form288aBody(c, {}, 3, 0, kPre2009Context)).child("Form").child("OfficerAppointment")
                  .child("Director");
  EXPECT_EQ(childNames(corp), (Names{"Address", "Corporate"}));
  EXPECT_EQ(childNames(corp.child("Corporate")), (Names{"Forename", "Surname", "CorporateName"}));
}

TEST(Pre2009Body, ATerminationNamesThePersonOrTheCorporateBody) {
  // An empty appointment type still produces a Director element. With DOB blanked, the DOB element
  // is dropped; the golden 288b shows it present when DOB is set.
  auto r = officerRow("");
  r.DIRECTOR_DOB = "";
  pugi::xml_document doc;
  auto res = parseSubmission(doc, of::form288bBody(r, 3, 0, kPre2009Context)).child("Form").child("OfficerResignation");
  EXPECT_EQ(childNames(res), (Names{"ResignationDate", "Director"}));
  EXPECT_EQ(childNames(res.child("Director").child("Person")), (Names{"Title", "Surname", "Forename"}));
  // A corporate secretary's termination names only the body: the officer element holds nothing but
  // CorporateName.
  auto c = officerRow("1");
  c.CORPORATE_INDICATOR = "1";
  c.DIRECTOR_SURNAME = "Holdings plc";
  pugi::xml_document doc2;
  auto sec = parseSubmission(doc2, of::form288bBody(c, 3, 0, kPre2009Context)).child("Form").child("OfficerResignation")
                 .child("Secretary");
  EXPECT_EQ(childNames(sec), (Names{"CorporateName"}));
}

TEST(Pre2009Body, AChangeCarriesNameAddressOtherChangeAndOtherDirectorships) {
  // One change case: appointment type, OTHER_CHANGE kind, its text, and the expected Item and
  // Value. A null item means no OtherChange element is expected.
  struct Case {
    const char* type;
    const char* kind;
    const char* text;
    const char* item;  // nullptr: no OtherChange
    std::string value;
  } cases[] = {
      {"0", "3", "07031965", "DOB", "1965-03-07"},
      {"0", "1", "French", "NAT", "French"},
      {"4", "2", "Pilot", "OCC", "Pilot"},
      {"1", "2", "Pilot", nullptr, ""},
      {"1", "3", "07031965", nullptr, ""},
      {"1", "4", "Became a baronet", "OTHER", "Became a baronet"},
      {"0", "4", "", "OTHER", ""},
      {"0", "", "Ignored", nullptr, ""},
  };
  for (const auto& c : cases) {
    auto r = officerRow(c.type);
    r.OTHER_CHANGE = c.kind;
    r.OTHER_CHANGE_TEXT = c.text;
    pugi::xml_document doc;
    auto det = parseSubmission(doc, of::form288cBody(r, {}, 3, 0, kPre2009Context)).child("Form").child("OfficerChangeDetails");
    // Expected officer element name: "0" gives Director, "1" gives Secretary, and anything else
    // gives DirSec.
    const char* officer = std::string(c.type) == "0" ? "Director" : std::string(c.type) == "1" ? "Secretary" : "DirSec";
    Names want{"DateOfChange", officer};
    // OtherChange, when present, comes after the officer element.
    if (c.item) want.push_back("OtherChange");
    EXPECT_EQ(childNames(det), want) << c.type << "/" << c.kind;
    if (c.item) {
      EXPECT_STREQ(det.child("OtherChange").child_value("Item"), c.item);
      EXPECT_EQ(det.child("OtherChange").child_value("Value"), c.value);
    }
  }

  auto r = officerRow("0");
  r.OTHER_CHANGE = "4";
  // 70 characters of other-change text come out as the first 64 characters.
  r.OTHER_CHANGE_TEXT = std::string(70, 'x');
  // With NAME_CHANGE set, the Person's Surname shows the previous surname "Jones" rather than
  // "Smith", and its Change element holds just a Name.
  r.NAME_CHANGE = "1";
  r.PREV_SURNAME = "Jones";
  r.PREV_FORENAME = "John";
  // With OTHER_DIRECTORSHIPS_CHANGE set, each row becomes an element spelled "OtherDirectorShips",
  // not the 288a's "OtherDirectorships", placed after OtherChange. "777" pads to "00000777" and
  // "ni1" upper-cases to "NI1".
  r.OTHER_DIRECTORSHIPS_CHANGE = "1";
  pugi::xml_document doc;
  auto det = parseSubmission(doc, of::form288cBody(r, others({{"777", "Beta Ltd"}, {"ni1", "Gamma"}}), 3, 0, kPre2009Context))
                 .child("Form").child("OfficerChangeDetails");
  EXPECT_EQ(std::string(det.child("OtherChange").child_value("Value")), std::string(64, 'x'));
  EXPECT_EQ(childNames(det),
            (Names{"DateOfChange", "Director", "OtherChange", "OtherDirectorShips", "OtherDirectorShips"}));
  EXPECT_STREQ(det.child("OtherDirectorShips").child_value("CompanyNumber"), "00000777");
  EXPECT_STREQ(det.child("OtherDirectorShips").next_sibling().child_value("CompanyNumber"), "NI1");
  auto person = det.child("Director").child("Person");
  EXPECT_STREQ(person.child_value("Surname"), "Jones");
  EXPECT_EQ(childNames(person.child("Change")), (Names{"Name"}));

  // Clearing both flags on the same record drops the other directorships even though a row is
  // still passed, and Person goes back to Title, Surname, Forename and DOB with no Change element.
  r.OTHER_DIRECTORSHIPS_CHANGE = "0";
  r.NAME_CHANGE = "0";
  pugi::xml_document doc2;
  auto plain = parseSubmission(doc2, of::form288cBody(r, others({{"777", "Beta Ltd"}}), 3, 0, kPre2009Context))
                   .child("Form").child("OfficerChangeDetails");
  EXPECT_EQ(childNames(plain.child("Director").child("Person")), (Names{"Title", "Surname", "Forename", "DOB"}));
  EXPECT_FALSE(plain.child("OtherDirectorShips"));
}

// Each golden test runs with two environment variables set: the forms namespace and the schema
// base URL that head() expects in the xmlns and schemaLocation attributes. They are removed
// afterwards so other tests don't see them. The 1 in setenv overwrites any existing value.
class Pre2009Golden : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TESSALON_CH_FORMS_NAMESPACE", "http://ns.example", 1);
    setenv("TESSALON_CH_SCHEMA_BASE", "http://schema.example", 1);
  }
  void TearDown() override {
    unsetenv("TESSALON_CH_FORMS_NAMESPACE");
    unsetenv("TESSALON_CH_SCHEMA_BASE");
  }
  // Expected text from the FormSubmission start tag through the opening tag of the named form
  // element. Lines end in CRLF and start at a four-space indent. The document name is used three
  // times: as FormIdentifier, as the element name, and in the schema file name. Designation SEC
  // comes from officerRow's "Secretary", and SubmissionNumber 000003 from the 3 every test passes.
  static std::string head(const char* document) {
    return std::string(
               "    <FormSubmission xmlns=\"http://ns.example/Header\" xmlns:bs=\"http://ns.example\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"http://ns.example/Header "
               "http://schema.example/v1-0/schema/forms/FormSubmission-v1-1.xsd\">\r\n"
               "      <FormHeader>\r\n"
               "        <CompanyNumber>SC123456</CompanyNumber>\r\n"
               "        <CompanyName>Acme Ltd</CompanyName>\r\n"
               "        <CompanyAuthenticationCode>AB12CD</CompanyAuthenticationCode>\r\n"
               "        <PackageReference>PKG</PackageReference>\r\n"
               "        <FormIdentifier>") +
           document +
           "</FormIdentifier>\r\n"
           "        <SubmissionNumber>000003</SubmissionNumber>\r\n"
           "        <ContactName>Firm</ContactName>\r\n"
           "        <ContactNumber>0113 000</ContactNumber>\r\n"
           "      </FormHeader>\r\n"
           "      <Authority>\r\n"
           "        <Designation>SEC</Designation>\r\n"
           "        <DateSigned>2008-06-10</DateSigned>\r\n"
           "      </Authority>\r\n"
           "      <Form>\r\n"
           "        <" +
           document +
           " xmlns=\"http://ns.example\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:schemaLocation=\"http://ns.example http://schema.example/v1-0/schema/forms/" +
           document + "-v1-1.xsd\">\r\n";
  }
  // Closes the form element, then Form and FormSubmission, using the same CRLF endings and indents
  // as head().
  static std::string tail(const char* document) {
    return std::string("        </") + document +
           ">\r\n"
           "      </Form>\r\n"
           "    </FormSubmission>\r\n";
  }
  // 10 June 2008, which head() expects as DateSigned 2008-06-10.
  const int32_t signedOn = rt::makeDate(10, 6, 2008);
};

TEST_F(Pre2009Golden, Form288a) {
  auto r = officerRow("0");
  // A director appointment with one other directorship. "42" must come out as "00000042", and
  // Address must keep the order Premise, PostTown, Country, Postcode.
  const std::string got = of::form288aBody(r, others({{"42", "Beta Ltd"}}), 3, signedOn, kPre2009Context);
  const std::string want = head("OfficerAppointment") +
                           "          <AppointmentDate>2008-02-01</AppointmentDate>\r\n"
                           "          <Signature>\r\n"
                           "            <PersonDetails>\r\n"
                           "              <PersonalAttribute>BIRTOWN</PersonalAttribute>\r\n"
                           "              <PersonalData>LON</PersonalData>\r\n"
                           "            </PersonDetails>\r\n"
                           "            <PersonDetails>\r\n"
                           "              <PersonalAttribute>TEL</PersonalAttribute>\r\n"
                           "              <PersonalData>123</PersonalData>\r\n"
                           "            </PersonDetails>\r\n"
                           "            <PersonDetails>\r\n"
                           "              <PersonalAttribute>DAD</PersonalAttribute>\r\n"
                           "              <PersonalData>BOB</PersonalData>\r\n"
                           "            </PersonDetails>\r\n"
                           "          </Signature>\r\n"
                           "          <Director>\r\n"
                           "            <Address>\r\n"
                           "              <Premise>2 Low Rd</Premise>\r\n"
                           "              <PostTown>York</PostTown>\r\n"
                           "              <Country>England</Country>\r\n"
                           "              <Postcode>YO1 1AA</Postcode>\r\n"
                           "            </Address>\r\n"
                           "            <Person>\r\n"
                           "              <Title>Mr</Title>\r\n"
                           "              <Surname>Smith</Surname>\r\n"
                           "              <Forename>John</Forename>\r\n"
                           "              <DOB>1965-03-07</DOB>\r\n"
                           "              <Nationality>British</Nationality>\r\n"
                           "              <Occupation>Engineer</Occupation>\r\n"
                           "            </Person>\r\n"
                           "            <OtherDirectorships>\r\n"
                           "              <CompanyNumber>00000042</CompanyNumber>\r\n"
                           "              <CompanyName>Beta Ltd</CompanyName>\r\n"
                           "            </OtherDirectorships>\r\n"
                           "          </Director>\r\n" +
                           tail("OfficerAppointment");
  // Whole strings are compared, so any change to whitespace, line endings, indent or attribute
  // order fails the test.
  EXPECT_EQ(got, want);
}

TEST_F(Pre2009Golden, Form288b) {
  // A secretary's resignation. ResignationDate comes from DATE_TERMINATION (03/04/2008), and
  // Person keeps DOB because it is set. No Address is written.
  auto r = officerRow("1");
  const std::string got = of::form288bBody(r, 3, signedOn, kPre2009Context);
  const std::string want = head("OfficerResignation") +
                           "          <ResignationDate>2008-04-03</ResignationDate>\r\n"
                           "          <Secretary>\r\n"
                           "            <Person>\r\n"
                           "              <Title>Mr</Title>\r\n"
                           "              <Surname>Smith</Surname>\r\n"
                           "              <Forename>John</Forename>\r\n"
                           "              <DOB>1965-03-07</DOB>\r\n"
                           "            </Person>\r\n"
                           "          </Secretary>\r\n" +
                           tail("OfficerResignation");
  EXPECT_EQ(got, want);
}

TEST_F(Pre2009Golden, Form288c) {
  // The joint type "4" gives a DirSec element. ADDRESS_CHANGE puts the address inside Person's
  // Change element. Kind "3" with "08031965" gives OtherChange DOB 1965-03-08, while Person still
  // shows the old 1965-03-07. No other-directorship elements appear, because that flag is unset.
  auto r = officerRow("4");
  r.ADDRESS_CHANGE = "1";
  r.OTHER_CHANGE = "3";
  r.OTHER_CHANGE_TEXT = "08031965";
  const std::string got = of::form288cBody(r, others({{"42", "Beta Ltd"}}), 3, signedOn, kPre2009Context);
  const std::string want = head("OfficerChangeDetails") +
                           "          <DateOfChange>2008-06-05</DateOfChange>\r\n"
                           "          <DirSec>\r\n"
                           "            <Person>\r\n"
                           "              <Title>Mr</Title>\r\n"
                           "              <Surname>Smith</Surname>\r\n"
                           "              <Forename>John</Forename>\r\n"
                           "              <DOB>1965-03-07</DOB>\r\n"
                           "              <Change>\r\n"
                           "                <Address>\r\n"
                           "                  <Premise>2 Low Rd</Premise>\r\n"
                           "                  <PostTown>York</PostTown>\r\n"
                           "                  <Country>England</Country>\r\n"
                           "                  <Postcode>YO1 1AA</Postcode>\r\n"
                           "                </Address>\r\n"
                           "              </Change>\r\n"
                           "            </Person>\r\n"
                           "          </DirSec>\r\n"
                           "          <OtherChange>\r\n"
                           "            <Item>DOB</Item>\r\n"
                           "            <Value>1965-03-08</Value>\r\n"
                           "          </OtherChange>\r\n" +
                           tail("OfficerChangeDetails");
  EXPECT_EQ(got, want);
}

}  // namespace
