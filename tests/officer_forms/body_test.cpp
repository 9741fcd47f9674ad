// The appointment and termination bodies element by element, one golden text
// byte for byte, and the escaping and cutting of values.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "main/officer_forms/body_rules.h"
#include "runtime/core/date.h"

namespace {

using tq::officer_forms::BodyContext;

// Contact name, contact number and package reference for the header; the empty number comes out as
// "None", and an empty package reference leaves PackageReference out.
const BodyContext kAppointmentContext{"Smith & Co", "", "PKG1"};

// A complete officer record; the type picks the officer element, which the tests expect as
// Director for "0", Secretary for "1", Member for "2" and "3", and none for "9". The codes 1, 3
// and 9 come out as the attributes BIRTOWN, TEL and DAD.
EFILE_COMPANY_CSV_RECORD personRow(const char* type) {
  EFILE_COMPANY_CSV_RECORD r{};
  r.COMPANYNUMBER = "1234";
  r.COMPANYNAME = "Acme Ltd";
  r.CACNO = "AB12CD";
  r.APPOINTMENT_DATE = "01/10/2009";
  r.APPOINTMENT_TYPE = type;
  r.CORPORATE_INDICATOR = "0";
  r.DIRECTOR_TITLE = "Mr";
  r.DIRECTOR_FORENAMES = "John";
  r.DIRECTOR_SURNAME = "Smith";
  r.DIRECTOR_DOB = "02/03/1960";
  r.NATIONALITY = "British";
  r.OCCUPATION = "Engineer";
  r.SERVICEADDRESS1 = "1 High St";
  r.SERVICEADDRESSTOWN = "Leeds";
  r.SERVICEADDRESSCOUNTRYISO = "GB";
  r.SERVICEADDRESSPOSTCODE = "LS1 1AA";
  r.DIRECTOR_ADD1 = "2 Low Rd";
  r.DIRECTOR_TOWN = "York";
  r.DIRECTOR_COUNTRYISO = "GB-ENG";
  r.PAD_CODE1 = "1";
  r.PAD_DATA1 = "LON";
  r.PAD_CODE2 = "3";
  r.PAD_DATA2 = "123";
  r.PAD_CODE3 = "9";
  r.PAD_DATA3 = "JOH";
  return r;
}

// EXPECT rather than ASSERT, so a parse failure prints the body and still returns; the child of an
// empty document is an empty node, and later checks fail rather than crash.
pugi::xml_node parseBody(pugi::xml_document& doc, const std::string& body) {
  auto ok = doc.load_string(body.c_str());
  EXPECT_TRUE(ok) << ok.description() << "\n" << body;
  return doc.child("FormSubmission");
}

// Names of the direct children in document order, so a test pins both which elements appear and
// their order.
std::vector<std::string> appointmentChildNames(pugi::xml_node n) {
  std::vector<std::string> out;
  for (auto c : n.children()) out.push_back(c.name());
  return out;
}

using Names = std::vector<std::string>;

// appointmentBody rewrites COMPANYNUMBER in the record itself, padding "1234" to "00001234".
// Submission 42 becomes "000042". The signing date 5/10/2009 becomes "2009-10-05". The default
// namespace is the bs namespace plus "/Header".
TEST(AppointmentBody, ADirectorGetsEveryParticularInOrder) {
  auto r = personRow("0");
  pugi::xml_document doc;
  auto fs = parseBody(doc, tq::officer_forms::appointmentBody(r, 42, rt::makeDate(5, 10, 2009), kAppointmentContext));
  EXPECT_EQ(r.COMPANYNUMBER.clip(), "00001234");
  auto head = fs.child("FormHeader");
  EXPECT_EQ(appointmentChildNames(head), (Names{"CompanyNumber", "CompanyName", "CompanyAuthenticationCode", "PackageReference",
                                     "FormIdentifier", "SubmissionNumber", "ContactName", "ContactNumber"}));
  EXPECT_STREQ(head.child_value("CompanyNumber"), "00001234");
  EXPECT_STREQ(head.child_value("SubmissionNumber"), "000042");
  EXPECT_STREQ(head.child_value("ContactName"), "Smith & Co");
  EXPECT_STREQ(head.child_value("ContactNumber"), "None");
  EXPECT_STREQ(fs.child_value("DateSigned"), "2009-10-05");
  EXPECT_EQ(std::string(fs.attribute("xmlns").value()), std::string(fs.attribute("xmlns:bs").value()) + "/Header");
  EXPECT_NE(std::string(fs.attribute("xsi:schemaLocation").value()).find("/v2-1/schema/forms/FormSubmission-v2-5.xsd"),
            std::string::npos);
  auto oa = fs.child("Form").child("OfficerAppointment");
  EXPECT_NE(std::string(oa.attribute("xsi:schemaLocation").value()).find("OfficerAppointment-v2-5.xsd"),
            std::string::npos);
  // The three personal attributes come as three Authentication elements ahead of the officer
  // element.
  EXPECT_EQ(appointmentChildNames(oa), (Names{"AppointmentDate", "Authentication", "Authentication", "Authentication", "Director"}));
  EXPECT_STREQ(oa.child_value("AppointmentDate"), "2009-10-01");
  std::vector<std::string> attrs;
  for (auto a : oa.children("Authentication"))
    attrs.push_back(std::string(a.child_value("PersonalAttribute")) + "=" + a.child_value("PersonalData"));
  EXPECT_EQ(attrs, (Names{"BIRTOWN=LON", "TEL=123", "DAD=JOH"}));
  auto p = oa.child("Director").child("Person");
  // A director gets every particular, with Forename before Surname and the service address before
  // the date of birth.
  EXPECT_EQ(appointmentChildNames(p), (Names{"Title", "Forename", "Surname", "ServiceAddress", "DOB", "Nationality", "Occupation",
                                  "CountryOfResidence", "ResidentialAddress"}));
  EXPECT_EQ(appointmentChildNames(p.child("ServiceAddress").child("Address")), (Names{"Premise", "PostTown", "Country", "Postcode"}));
  EXPECT_STREQ(p.child_value("DOB"), "1960-03-02");
  EXPECT_STREQ(p.child_value("CountryOfResidence"), "GB-ENG");
  EXPECT_STREQ(p.child("ResidentialAddress").child("Address").child_value("Premise"), "2 Low Rd");
}

// The "<RegOffAddr>" marker replaces the whole service address with SameAsRegisteredOffice true. A
// secretary gets no date of birth, nationality, occupation or residential address, and a previous
// surname becomes PreviousNames/Surname.
TEST(AppointmentBody, ASecretaryOnTheRegisteredOfficeGetsNamesAndServiceAddressOnly) {
  auto r = personRow("1");
  r.SERVICEADDRESS1 = "<RegOffAddr>";
  r.PREVIOUS_SURNAME = "Jones";
  pugi::xml_document doc;
  auto p = parseBody(doc, tq::officer_forms::appointmentBody(r, 0, rt::makeDate(5, 10, 2009), kAppointmentContext))
               .child("Form").child("OfficerAppointment").child("Secretary").child("Person");
  EXPECT_EQ(appointmentChildNames(p), (Names{"Title", "Forename", "Surname", "ServiceAddress", "PreviousNames"}));
  EXPECT_EQ(appointmentChildNames(p.child("ServiceAddress")), (Names{"SameAsRegisteredOffice"}));
  EXPECT_STREQ(p.child("ServiceAddress").child_value("SameAsRegisteredOffice"), "true");
  EXPECT_EQ(appointmentChildNames(p.child("PreviousNames")), (Names{"Surname"}));
}

// Type "3" gives a Member with DesignatedInd true. An "OTHER" country code writes the country name
// as OtherForeignCountry. With "<ServAddr>" the residential address becomes SameAsServiceAddress,
// and the country of residence is taken from the service address country, "Ruritania". A member
// gets no nationality or occupation.
TEST(AppointmentBody, ADesignatedMemberLivingAtTheServiceAddressAbroad) {
  auto r = personRow("3");
  r.DIRECTOR_ADD1 = "<ServAddr>";
  r.SERVICEADDRESSCOUNTRYISO = "OTHER";
  r.SERVICEADDRESSCOUNTRY = "Ruritania";
  pugi::xml_document doc;
  auto m = parseBody(doc, tq::officer_forms::appointmentBody(r, 1, 0, kAppointmentContext))
               .child("Form").child("OfficerAppointment").child("Member");
  EXPECT_EQ(appointmentChildNames(m), (Names{"DesignatedInd", "Person"}));
  EXPECT_STREQ(m.child_value("DesignatedInd"), "true");
  auto p = m.child("Person");
  EXPECT_EQ(appointmentChildNames(p), (Names{"Title", "Forename", "Surname", "ServiceAddress", "DOB", "CountryOfResidence",
                                  "ResidentialAddress"}));
  EXPECT_STREQ(p.child_value("CountryOfResidence"), "Ruritania");
  EXPECT_EQ(appointmentChildNames(p.child("ServiceAddress").child("Address")),
            (Names{"Premise", "PostTown", "OtherForeignCountry", "Postcode"}));
  EXPECT_EQ(appointmentChildNames(p.child("ResidentialAddress")), (Names{"SameAsServiceAddress"}));
}

// A corporate director is named by CorporateName, with the authorising person's names before it.
// CORPORATEEEA "1" identifies it by place and number of registration; "0" identifies it by
// governing law and legal form.
TEST(AppointmentBody, CorporateOfficersInsideAndOutsideTheEea) {
  auto r = personRow("0");
  r.CORPORATE_INDICATOR = "1";
  r.DIRECTOR_SURNAME = "Holdings plc";
  r.CORPORATE_AUTH_FORENAME = "Ann";
  r.CORPORATE_AUTH_SURNAME = "Lee";
  r.CORPORATEEEA = "1";
  r.CORPORATEPLACEOFREGISTRATION = "Paris";
  r.CORPORATEREGNO = "F123";
  pugi::xml_document doc;
  auto c = parseBody(doc, tq::officer_forms::appointmentBody(r, 1, 0, kAppointmentContext))
               .child("Form").child("OfficerAppointment").child("Director").child("Corporate");
  EXPECT_EQ(appointmentChildNames(c), (Names{"Forename", "Surname", "CorporateName", "Address", "CompanyIdentification"}));
  EXPECT_EQ(appointmentChildNames(c.child("CompanyIdentification").child("EEA")), (Names{"PlaceRegistered", "RegistrationNumber"}));

  auto n = personRow("0");
  n.CORPORATE_INDICATOR = "1";
  n.CORPORATEEEA = "0";
  n.CORPORATELAWGOVERNED = "Delaware law";
  n.CORPORATELEGALFORM = "Inc";
  pugi::xml_document doc2;
  auto ne = parseBody(doc2, tq::officer_forms::appointmentBody(n, 1, 0, kAppointmentContext))
                .child("Form").child("OfficerAppointment").child("Director").child("Corporate")
                .child("CompanyIdentification").child("NonEEA");
  EXPECT_EQ(appointmentChildNames(ne), (Names{"LawGoverned", "LegalForm"}));
}

// "1234" is padded to eight digits with no type. A two-letter prefix, in either case, becomes the
// type and is stripped, as "sc123456" gives "SC" and "123456". "XY12" yields an empty number and
// type. pugixml returns "" for a missing child, so the empty expectations also hold when the
// element is absent.
TEST(AppointmentBody, CompanyNumbersAndAttributeCodes) {
  struct Case { const char* number; const char* digits; const char* type; } cases[] = {
      {"1234", "00001234", ""}, {"sc123456", "123456", "SC"}, {"OC301234", "301234", "OC"}, {"XY12", "", ""}};
  for (auto& c : cases) {
    auto r = personRow("9");
    r.COMPANYNUMBER = c.number;
    // Type "9" writes no officer element, leaving the date and three Authentication elements. The
    // tests expect code 2 to give one holding only PersonalData, and the next one to name DAD.
    r.PAD_CODE1 = "2";
    r.PAD_CODE2 = "";
    pugi::xml_document doc;
    auto fs = parseBody(doc, tq::officer_forms::appointmentBody(r, 0, 0, kAppointmentContext));
    EXPECT_STREQ(fs.child("FormHeader").child_value("CompanyNumber"), c.digits) << c.number;
    EXPECT_STREQ(fs.child("FormHeader").child_value("CompanyType"), c.type) << c.number;
    auto oa = fs.child("Form").child("OfficerAppointment");
    EXPECT_EQ(appointmentChildNames(oa), (Names{"AppointmentDate", "Authentication", "Authentication", "Authentication"}));
    EXPECT_EQ(appointmentChildNames(oa.child("Authentication")), (Names{"PersonalData"}));
    EXPECT_STREQ(oa.child("Authentication").next_sibling("Authentication").child_value("PersonalAttribute"), "DAD");
  }
}

// The five XML specials become entities. UTF-8 "é" becomes "e" and "£" becomes "GBP". The address
// line is cut at 50 characters after escaping: 46 x's, a space, then "&amp;" at positions 48 to 52
// would be split, so the partial entity and the trailing space are dropped, leaving the 46 x's.
// The postcode is cut to 8 characters, "AB12 3CD".
TEST(AppointmentBody, ValuesAreEscapedTransliteratedAndCutWithoutHalfEntities) {
  auto r = personRow("0");
  r.DIRECTOR_SURNAME = "O'Brien & \"Sons\" <Ltd>";
  r.DIRECTOR_FORENAMES = "Ren\xC3\xA9 \xC2\xA3";  // René £
  r.DIRECTOR_ADD1 = std::string(46, 'x') + " & Co";  // the 50-character cut falls inside "&amp;"
  r.DIRECTOR_POSTCODE = "AB12 3CDEFG";
  const std::string body = tq::officer_forms::appointmentBody(r, 1, 0, kAppointmentContext);
  EXPECT_NE(body.find("<Surname>O&apos;Brien &amp; &quot;Sons&quot; &lt;Ltd&gt;</Surname>"), std::string::npos);
  EXPECT_NE(body.find("<Forename>Rene GBP</Forename>"), std::string::npos);
  EXPECT_NE(body.find("<Premise>" + std::string(46, 'x') + "</Premise>"), std::string::npos);
  EXPECT_NE(body.find("<Postcode>AB12 3CD</Postcode>"), std::string::npos);
}

// A resignation names a person as Title, Surname, Forename, DOB, which is another order than the
// appointment's. A member with an empty DOB gets no DOB element. A corporate director is named by
// CorporateName alone.
TEST(TerminationBody, NamesInTheirOwnOrderAndACorporateNameAlone) {
  auto r = personRow("0");
  r.DATE_TERMINATION = "31/03/2010";
  pugi::xml_document doc;
  auto fs = parseBody(doc, tq::officer_forms::terminationBody(r, 7, 0, kAppointmentContext));
  EXPECT_STREQ(fs.child("FormHeader").child_value("FormIdentifier"), "OfficerResignation");
  auto res = fs.child("Form").child("OfficerResignation");
  EXPECT_STREQ(res.child_value("ResignationDate"), "2010-03-31");
  EXPECT_EQ(appointmentChildNames(res.child("Director").child("Person")), (Names{"Title", "Surname", "Forename", "DOB"}));

  auto m = personRow("2");
  m.DIRECTOR_DOB = "";
  pugi::xml_document doc2;
  auto mem = parseBody(doc2, tq::officer_forms::terminationBody(m, 7, 0, kAppointmentContext)).child("Form")
                 .child("OfficerResignation").child("Member");
  EXPECT_EQ(appointmentChildNames(mem), (Names{"Person"}));
  EXPECT_EQ(appointmentChildNames(mem.child("Person")), (Names{"Title", "Surname", "Forename"}));

  auto c = personRow("0");
  c.CORPORATE_INDICATOR = "1";
  c.DIRECTOR_SURNAME = "Holdings plc";
  pugi::xml_document doc3;
  auto d = parseBody(doc3, tq::officer_forms::terminationBody(c, 7, 0, kAppointmentContext)).child("Form")
               .child("OfficerResignation").child("Director");
  EXPECT_EQ(appointmentChildNames(d), (Names{"CorporateName"}));
}

// The two environment variables set the forms namespace and schema base used in the header, and
// are unset again before the comparison. The golden text fixes a four-space starting indent,
// two-space steps, CRLF endings, an empty SubmissionNumber for 0, no PackageReference for an empty
// reference, and "SC000123" split into "000123" and "SC".
TEST(TerminationBody, GoldenTextByteForByte) {
  setenv("TESSALON_CH_FORMS_NAMESPACE", "http://ns.example", 1);
  setenv("TESSALON_CH_SCHEMA_BASE", "http://schema.example", 1);
  EFILE_COMPANY_CSV_RECORD r{};
  r.COMPANYNUMBER = "SC000123";
  r.COMPANYNAME = "Acme & Co Ltd";
  r.CACNO = "AB12CD";
  r.DATE_TERMINATION = "31/03/2010";
  r.APPOINTMENT_TYPE = "1";
  r.DIRECTOR_SURNAME = "Smith";
  r.DIRECTOR_FORENAMES = "Jane";
  const std::string got =
      tq::officer_forms::terminationBody(r, 0, rt::makeDate(1, 4, 2010), {"Firm", "0113 000", ""});
  unsetenv("TESSALON_CH_FORMS_NAMESPACE");
  unsetenv("TESSALON_CH_SCHEMA_BASE");
  const std::string want =
      "    <FormSubmission xmlns=\"http://ns.example/Header\" xmlns:bs=\"http://ns.example\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"http://ns.example/Header "
      "http://schema.example/v2-1/schema/forms/FormSubmission-v2-5.xsd\">\r\n"
      "      <FormHeader>\r\n"
      "        <CompanyNumber>000123</CompanyNumber>\r\n"
      "        <CompanyType>SC</CompanyType>\r\n"
      "        <CompanyName>Acme &amp; Co Ltd</CompanyName>\r\n"
      "        <CompanyAuthenticationCode>AB12CD</CompanyAuthenticationCode>\r\n"
      "        <FormIdentifier>OfficerResignation</FormIdentifier>\r\n"
      "        <SubmissionNumber />\r\n"
      "        <ContactName>Firm</ContactName>\r\n"
      "        <ContactNumber>0113 000</ContactNumber>\r\n"
      "      </FormHeader>\r\n"
      "      <DateSigned>2010-04-01</DateSigned>\r\n"
      "      <Form>\r\n"
      "        <OfficerResignation xmlns=\"http://ns.example\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"http://ns.example http://schema.example/v2-1/schema/forms/OfficerResignation-v2-5.xsd\">\r\n"
      "          <ResignationDate>2010-03-31</ResignationDate>\r\n"
      "          <Secretary>\r\n"
      "            <Person>\r\n"
      "              <Surname>Smith</Surname>\r\n"
      "              <Forename>Jane</Forename>\r\n"
      "            </Person>\r\n"
      "          </Secretary>\r\n"
      "        </OfficerResignation>\r\n"
      "      </Form>\r\n"
      "    </FormSubmission>\r\n";
  // A secretary with no title or DOB is named by Surname and Forename only.
  EXPECT_EQ(got, want);
}

}  // namespace
