// The change-of-particulars body element by element: who is named (the
// particulars before the change) and what the one Change element carries for
// each kind of officer.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "main/officer_forms/body_rules.h"
#include "runtime/core/date.h"

namespace {

using tq::officer_forms::IdentificationChange;
using Names = std::vector<std::string>;

// Context shared by every change body; the contact number is given, so ContactNumber carries it.
const tq::officer_forms::BodyContext kChangeContext{"Smith & Co", "0113 000", "PKG1"};

// A director record with every change flag off. The PREV_ fields hold the particulars before the
// change. DIRECTOR_COUNTRYISO "XX" differs from ADDCOUNTRYISO "GB-ENG" so a test can show which
// one the residential address uses. The codes carry a trailing space yet are still expected as
// BIRTOWN, TEL and PASSNO.
EFILE_COMPANY_CSV_RECORD changeRow(const char* type) {
  EFILE_COMPANY_CSV_RECORD r{};
  r.COMPANYNUMBER = "1234";
  r.COMPANYNAME = "Acme Ltd";
  r.CACNO = "AB12CD";
  r.DATE_CHANGE = "15/06/2011";
  r.APPOINTMENT_TYPE = type;
  r.CORPORATE_INDICATOR = "0";
  r.NAME_CHANGE = "0";
  r.ADDRESS_CHANGE = "0";
  r.CHANGE_SERVICE_ADDRESS = "0";
  r.CHANGE_NATIONALITY = "0";
  r.CHANGE_COUNTRYOFRESIDENCE = "0";
  r.CHANGE_OCCUPATION = "0";
  r.PREV_TITLE = "Miss";
  r.PREV_FORENAME = "Jane";
  r.PREV_SURNAME = "Brown";
  r.DIRECTOR_TITLE = "Mrs";
  r.DIRECTOR_FORENAMES = "Jane";
  r.DIRECTOR_SURNAME = "Smith";
  r.DIRECTOR_DOB = "02/03/1960";
  r.NATIONALITY = "British";
  r.OCCUPATION = "Engineer";
  r.SERVICEADDRESS1 = "1 High St";
  r.SERVICEADDRESSTOWN = "Leeds";
  r.SERVICEADDRESSCOUNTRYISO = "GB";
  r.SERVICEADDRESSCOUNTRY = "United Kingdom";
  r.DIRECTOR_ADD1 = "2 Low Rd";
  r.DIRECTOR_TOWN = "York";
  r.DIRECTOR_COUNTRY = "England";
  r.DIRECTOR_COUNTRYISO = "XX";
  r.ADDCOUNTRYISO = "GB-ENG";
  r.PAD_CODE1 = "1 ";
  r.PAD_DATA1 = "LON";
  r.PAD_CODE2 = "3 ";
  r.PAD_DATA2 = "123";
  r.PAD_CODE3 = "6 ";
  r.PAD_DATA3 = "456";
  return r;
}

// Element names of the direct children in order, as in the other body tests.
std::vector<std::string> changeChildNames(pugi::xml_node n) {
  std::vector<std::string> out;
  for (auto c : n.children()) out.push_back(c.name());
  return out;
}

// The officer element of the body (Director, Secretary or Member).
struct Parsed {
  pugi::xml_document doc;
  pugi::xml_node details, officer;
};
// Builds submission 5, signed 20/6/2011. A failed ASSERT returns early and leaves both nodes
// empty. The officer is whatever element follows DateOfChange, so a test can check its name.
void parseChange(Parsed& p, EFILE_COMPANY_CSV_RECORD r, IdentificationChange id = {}) {
  const std::string body = tq::officer_forms::changeBody(r, 5, rt::makeDate(20, 6, 2011), kChangeContext, id);
  auto ok = p.doc.load_string(body.c_str());
  ASSERT_TRUE(ok) << ok.description() << "\n" << body;
  p.details = p.doc.child("FormSubmission").child("Form").child("OfficerChangeDetails");
  p.officer = p.details.child("DateOfChange").next_sibling();
}

// With a name change the person is identified by the old particulars, Miss Brown, plus the DOB,
// and the new Mrs Smith goes inside Change/Name with Surname before Forename.
TEST(ChangeBody, ANameChangeIdentifiesByTheOldNameAndCarriesTheNewOne) {
  auto r = changeRow("0");
  r.NAME_CHANGE = "1";
  Parsed p;
  parseChange(p, r);
  EXPECT_STREQ(p.doc.child("FormSubmission").child("FormHeader").child_value("FormIdentifier"),
               "OfficerChangeDetails");
  EXPECT_NE(std::string(p.details.attribute("xsi:schemaLocation").value()).find("OfficerChangeDetails-v2-5.xsd"),
            std::string::npos);
  EXPECT_STREQ(p.details.child_value("DateOfChange"), "2011-06-15");
  EXPECT_STREQ(p.officer.name(), "Director");
  auto person = p.officer.child("Person");
  EXPECT_EQ(changeChildNames(person), (Names{"Title", "Surname", "Forename", "DOB", "Change"}));
  EXPECT_STREQ(person.child_value("Title"), "Miss");
  EXPECT_STREQ(person.child_value("Surname"), "Brown");
  EXPECT_STREQ(person.child_value("DOB"), "1960-03-02");
  EXPECT_EQ(changeChildNames(person.child("Change")), (Names{"Name"}));
  auto name = person.child("Change").child("Name");
  EXPECT_EQ(changeChildNames(name), (Names{"Title", "Surname", "Forename"}));
  EXPECT_STREQ(name.child_value("Title"), "Mrs");
  EXPECT_STREQ(name.child_value("Surname"), "Smith");
}

// Without a name change the secretary is identified by the current surname. With no DOB there is
// no DOB element. An empty Change element is still written.
TEST(ChangeBody, NothingChangedStillWritesAnEmptyChange) {
  auto r = changeRow("1");
  r.DIRECTOR_DOB = "";
  Parsed p;
  parseChange(p, r);
  EXPECT_STREQ(p.officer.name(), "Secretary");
  auto person = p.officer.child("Person");
  EXPECT_EQ(changeChildNames(person), (Names{"Title", "Surname", "Forename", "Change"}));
  EXPECT_STREQ(person.child_value("Surname"), "Smith");
  EXPECT_TRUE(person.child("Change"));
  EXPECT_TRUE(person.child("Change").children().empty());
}

// With "<ServAddr>", a changed residential address writes the full service address first and then
// SameAsServiceAddress.
TEST(ChangeBody, AResidentialAddressHeldAsTheServiceAddressBringsTheServiceAddressAlong) {
  auto r = changeRow("0");
  r.ADDRESS_CHANGE = "1";
  r.DIRECTOR_ADD1 = "<ServAddr>";
  Parsed p;
  parseChange(p, r);
  auto change = p.officer.child("Person").child("Change");
  EXPECT_EQ(changeChildNames(change), (Names{"ServiceAddress", "ResidentialAddress"}));
  EXPECT_EQ(changeChildNames(change.child("ServiceAddress")), (Names{"Address"}));
  EXPECT_STREQ(change.child("ServiceAddress").child("Address").child_value("Premise"), "1 High St");
  EXPECT_EQ(changeChildNames(change.child("ResidentialAddress")), (Names{"SameAsServiceAddress"}));
  EXPECT_STREQ(change.child("ResidentialAddress").child_value("SameAsServiceAddress"), "true");
}

// The residential Country comes from ADDCOUNTRYISO, "GB-ENG", not DIRECTOR_COUNTRYISO. With
// "OTHER" the name in DIRECTOR_COUNTRY is written as OtherForeignCountry.
TEST(ChangeBody, ResidentialAddressUsesItsOwnCountryCode) {
  auto r = changeRow("0");
  r.ADDRESS_CHANGE = "1";
  Parsed p;
  parseChange(p, r);
  auto change = p.officer.child("Person").child("Change");
  EXPECT_EQ(changeChildNames(change), (Names{"ResidentialAddress"}));
  EXPECT_STREQ(change.child("ResidentialAddress").child("Address").child_value("Country"), "GB-ENG");
  r.ADDCOUNTRYISO = "OTHER";
  Parsed q;
  parseChange(q, r);
  EXPECT_STREQ(q.officer.child("Person").child("Change").child("ResidentialAddress").child("Address")
                   .child_value("OtherForeignCountry"),
               "England");
}

// A service address changed on its own gives ResidentialAddressUnchangedInd only for a director
// (type "0"); types "1" and "2" get SameAsRegisteredOffice alone.
TEST(ChangeBody, AServiceAddressAloneTellsTheResidentialAddressIsUnchangedForDirectorsOnly) {
  struct Case {
    const char* type;
    Names service;
  } cases[] = {{"0", {"SameAsRegisteredOffice", "ResidentialAddressUnchangedInd"}},
               {"1", {"SameAsRegisteredOffice"}},
               {"2", {"SameAsRegisteredOffice"}}};
  for (const auto& c : cases) {
    auto r = changeRow(c.type);
    r.CHANGE_SERVICE_ADDRESS = "1";
    r.SERVICEADDRESS1 = "<RegOffAddr>";
    Parsed p;
    parseChange(p, r);
    auto sa = p.officer.child("Person").child("Change").child("ServiceAddress");
    EXPECT_EQ(changeChildNames(sa), c.service) << c.type;
    EXPECT_STREQ(sa.child_value("SameAsRegisteredOffice"), "true");
  }
}

// With all three particulars flagged, a director gets all three, a secretary none, and both member
// types only CountryOfResidence. That value is the name "England" from DIRECTOR_COUNTRY.
TEST(ChangeBody, EachParticularGoesOnlyToTheOfficersItConcerns) {
  struct Case {
    const char* type;
    Names change;
  } cases[] = {{"0", {"Nationality", "CountryOfResidence", "Occupation"}},
               {"1", {}},
               {"2", {"CountryOfResidence"}},
               {"3", {"CountryOfResidence"}}};
  for (const auto& c : cases) {
    auto r = changeRow(c.type);
    r.CHANGE_NATIONALITY = "1";
    r.CHANGE_OCCUPATION = "1";
    r.CHANGE_COUNTRYOFRESIDENCE = "1";
    Parsed p;
    parseChange(p, r);
    auto change = p.officer.child("Person").child("Change");
    EXPECT_EQ(changeChildNames(change), c.change) << c.type;
    if (change.child("CountryOfResidence")) {
      EXPECT_STREQ(change.child_value("CountryOfResidence"), "England");
    }
  }
}

// CHANGE_LLP_STATUS "0" gives DesignatedInd false followed by the three attributes; an empty
// status writes nothing inside Change.
TEST(ChangeBody, AMemberCeasingToBeDesignatedCarriesTheThreeAuthentications) {
  auto r = changeRow("2");
  r.CHANGE_LLP_STATUS = "0";
  Parsed p;
  parseChange(p, r);
  EXPECT_STREQ(p.officer.name(), "Member");
  auto change = p.officer.child("Person").child("Change");
  EXPECT_EQ(changeChildNames(change), (Names{"DesignatedInd", "Authentication", "Authentication", "Authentication"}));
  EXPECT_STREQ(change.child_value("DesignatedInd"), "false");
  std::vector<std::string> attributes;
  for (auto a : change.children("Authentication"))
    attributes.push_back(std::string(a.child_value("PersonalAttribute")) + "=" + a.child_value("PersonalData"));
  EXPECT_EQ(attributes, (Names{"BIRTOWN=LON", "TEL=123", "PASSNO=456"}));

  r.CHANGE_LLP_STATUS = "";
  Parsed q;
  parseChange(q, r);
  EXPECT_TRUE(q.officer.child("Person").child("Change").children().empty());
}

// A corporate director is identified by its old name. Its changed address is written with the
// "<RegOffAddr>" text as a Premise, not as SameAsRegisteredOffice. CompanyIdentification appears
// only when an IdentificationChange flag is set. Under EEA it lists PlaceRegistered and
// RegistrationNumber. Under NonEEA it lists RegistrationNumber, LawGoverned and LegalForm.
TEST(ChangeBody, ACorporateOfficerIsIdentifiedByNameWithEeaOrNonEeaIdentification) {
  auto r = changeRow("0");
  r.CORPORATE_INDICATOR = "1";
  r.NAME_CHANGE = "1";
  r.ADDRESS_CHANGE = "1";
  r.PREV_SURNAME = "Old Holdings Ltd";
  r.DIRECTOR_SURNAME = "New Holdings Ltd";
  r.SERVICEADDRESS1 = "<RegOffAddr>";
  r.CORPORATEEEA = "1";
  r.CHANGE_EEA_PLACEREG = "Paris";
  r.CHANGE_EEA_REGNO = "FR123";
  r.CHANGE_EEA_LAWGOV = "French law";
  r.CHANGE_EEA_LEGALFORM = "SA";
  IdentificationChange id;
  id.registrationNumber = true;
  Parsed p;
  parseChange(p, r, id);
  auto corp = p.officer.child("Corporate");
  EXPECT_EQ(changeChildNames(corp), (Names{"CorporateName", "Change"}));
  EXPECT_STREQ(corp.child_value("CorporateName"), "Old Holdings Ltd");
  auto change = corp.child("Change");
  EXPECT_EQ(changeChildNames(change), (Names{"CorporateName", "Address", "CompanyIdentification"}));
  EXPECT_STREQ(change.child_value("CorporateName"), "New Holdings Ltd");
  EXPECT_STREQ(change.child("Address").child_value("Premise"), "<RegOffAddr>");
  EXPECT_EQ(changeChildNames(change.child("CompanyIdentification").child("EEA")),
            (Names{"PlaceRegistered", "RegistrationNumber"}));

  r.CORPORATEEEA = "0";
  r.CHANGE_EEA_PLACEREG = "";
  Parsed q;
  parseChange(q, r, id);
  auto non = q.officer.child("Corporate").child("Change").child("CompanyIdentification").child("NonEEA");
  EXPECT_EQ(changeChildNames(non), (Names{"RegistrationNumber", "LawGoverned", "LegalForm"}));

  Parsed none;
  parseChange(none, r, {});
  EXPECT_EQ(changeChildNames(none.officer.child("Corporate").child("Change")), (Names{"CorporateName", "Address"}));
}

// A corporate member becoming designated, with the place of registration flagged, gets the
// identification, DesignatedInd true and SupportingInformation. That carries the first three
// letters of each authorising name, "Johnny" to "Joh" and "Smith" to "Smi", and three attributes.
TEST(ChangeBody, ACorporateMemberBecomingDesignatedSignsWithThreeLettersOfEachName) {
  auto r = changeRow("3");
  r.CORPORATE_INDICATOR = "1";
  r.CHANGE_LLP_STATUS = "1";
  r.CORPORATEEEA = "1";
  r.CHANGE_EEA_PLACEREG = "Paris";
  r.CORPORATE_AUTH_FORENAME = "Johnny";
  r.CORPORATE_AUTH_SURNAME = "Smith";
  IdentificationChange id;
  id.placeRegistered = true;
  Parsed p;
  parseChange(p, r, id);
  auto change = p.officer.child("Corporate").child("Change");
  EXPECT_EQ(changeChildNames(change), (Names{"CompanyIdentification", "DesignatedInd", "SupportingInformation"}));
  EXPECT_STREQ(change.child_value("DesignatedInd"), "true");
  auto info = change.child("SupportingInformation");
  EXPECT_EQ(changeChildNames(info), (Names{"Forename", "Surname", "Authentication", "Authentication", "Authentication"}));
  EXPECT_STREQ(info.child_value("Forename"), "Joh");
  EXPECT_STREQ(info.child_value("Surname"), "Smi");

  // With no identification flag the same record is expected to leave the corporate Change empty,
  // even though CHANGE_LLP_STATUS is "1".
  Parsed without;
  parseChange(without, r, {});
  EXPECT_TRUE(without.officer.child("Corporate").child("Change").children().empty());
}

}  // namespace
