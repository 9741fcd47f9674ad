// Reading the company data answer into the work tables, under both rule sets.
#include <gtest/gtest.h>

#include "chcheck_fixture.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_company.h"
#include "dictionary/tables/efiling_work/chdata_issuedsharecap.h"
#include "dictionary/tables/efiling_work/chdata_issuedshares.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "main/chcheck/chdata_parse.h"
#include "runtime/core/date.h"

namespace {

using namespace tq::chcheck;

// Copies the current officers record after each successful next(), so the vector holds one row per
// record in the order next() returns them; when set(-1) does not return 0 the result is empty,
// which the tests read as no rows.
std::vector<CHDATA_OFFICERS_RECORD> officers() {
  std::vector<CHDATA_OFFICERS_RECORD> out;
  if (CHDATA_OFFICERS.set(-1) == 0)
    while (CHDATA_OFFICERS.next() == 0) out.push_back(CHDO);
  return out;
}

// Works like officers() but for the shareholdings work table, copying the current record after
// each successful next().
std::vector<CHDATA_SHAREHOLDINGS_RECORD> holdings() {
  std::vector<CHDATA_SHAREHOLDINGS_RECORD> out;
  if (CHDATA_SHAREHOLDINGS.set(-1) == 0)
    while (CHDATA_SHAREHOLDINGS.next() == 0) out.push_back(CHDSH);
  return out;
}

// Feeds one prepared answer through the four parse steps so each test can check what they left in
// the work tables and in `sides`.
class ParseTest : public ChCheckTest {
 protected:
  void parse(const std::string& body, Rules rules = Rules::Current) {
    // Clears the work tables first, so a second parse in the same test sees no rows left over from
    // the first.
    emptyCHDataTables();
    // The body is wrapped in a full answer with transaction id "1"; passing "" still gives an
    // answer, one whose CompanyData is empty.
    const std::string text = companyDataAnswer("1", body);
    ResponseReader r(text);
    const RuleSet& set = ruleSet(rules);
    // Company, officers, holdings and capital are each read from the same reader `r`, in this
    // order, under the one rule set.
    ParseCHCompany(r, set, sides);
    ParseCHOfficers(r, set);
    ParseCHShareholdings(r, set);
    ParseCHCapital(r, set);
  }
  // Filled by ParseCHCompany with the values read from Companies House; it is a member so the
  // assertions can read it after parse returns.
  CompanySides sides;
};

// Jurisdiction SC puts "SC" before the number, and EW in the second parse adds nothing. The
// escaped name is unescaped and recased to "The & Widget Co". Only the known record types DEB and
// SEC set their flags, and the unknown ODD is dropped.
TEST_F(ParseTest, TheCompanySectionWithItsRegistersAndCodes) {
  parse("<CompanyName>THE &amp; WIDGET CO</CompanyName><CompanyNumber>123456</CompanyNumber><Jurisdiction>SC"
        "</Jurisdiction><CompanyCategory>BYGUAR</CompanyCategory><NextDueDate>2011-06-01</NextDueDate>"
        "<SailAddress><Premise>2</Premise><Street>Low Rd</Street><PostTown>Leeds</PostTown><Country>GBR</Country>"
        "</SailAddress><SailRecords><RecordType>DEB</RecordType></SailRecords><SailRecords><RecordType>ODD"
        "</RecordType></SailRecords><SailRecords><RecordType>SEC</RecordType></SailRecords>"
        "<SICCodes><SICCode>9999</SICCode><SICCode>1111</SICCode><SICCode>5555</SICCode></SICCodes>");
  EXPECT_EQ(CHDC.COMPANYNUMBER.clip(), "SC123456");
  EXPECT_EQ(CHDC.COMPANYNAME.clip(), "The & Widget Co");
  EXPECT_EQ(sides.chCategory, "Private Company Limited by Guarantee (no share cap)");
  EXPECT_EQ(CHDC.NEXTDUEDATE, rt::makeDate(1, 6, 2011));
  EXPECT_EQ(CHDC.SAIL_DEB.clip(), "X");
  EXPECT_EQ(CHDC.SAIL_SEC.clip(), "X");
  EXPECT_EQ(CHDC.SAIL_MEMBER.clip(), "");
  // Premise and street make one line and the post town the next, joined by CRLF; the country is
  // kept apart in chSailCountry.
  EXPECT_EQ(sides.chSail, "2 Low Rd\r\nLeeds");
  EXPECT_EQ(sides.chSailCountry.empty(), false);
  // The codes are sorted and padded to four: 9999, 1111, 5555 becomes 1111, 5555, 9999, "".
  EXPECT_EQ(sides.chSic, (std::array<std::string, 4>{"1111", "5555", "9999", ""}));

  // Here no CompanyCategory is given, so chCategory is expected blank, and OWNSHRCAP sets only its
  // own flag.
  parse("<CompanyNumber>123456</CompanyNumber><Jurisdiction>EW</Jurisdiction>"
        "<SailRecords><RecordType>OWNSHRCAP</RecordType></SailRecords>");
  EXPECT_EQ(CHDC.COMPANYNUMBER.clip(), "123456");
  EXPECT_EQ(CHDC.SAIL_OWNSHRCAP.clip(), "X");
  EXPECT_EQ(CHDC.SAIL_OWNSHRPURCH.clip(), "");
  EXPECT_EQ(sides.chCategory, "") << "an unknown category code";
}

// Covers person and corporate directors and a secretary. Names are recased, and several forenames
// are joined by spaces. The EEA flag is expected set for a person and for a corporate director
// with a FRA service address, and clear for one whose only detail is LawGoverned.
TEST_F(ParseTest, OfficersEachWithTheirOwnValues) {
  // The forename argument closes and reopens the element, so the director carries two Forename
  // elements, "John" and "Paul".
  parse(directorElement("SMITH", "John</Forename><Forename>Paul") +
        "<Director><Corporate><CorporateName>HOLDCO LIMITED</CorporateName></Corporate><ServiceAddress><Premise>9"
        "</Premise><Country>FRA</Country></ServiceAddress><PlaceRegistered>Paris</PlaceRegistered><LawGoverned>"
        "</LawGoverned></Director>"
        "<Director><Corporate><CorporateName>OTHER SA</CorporateName></Corporate><LawGoverned>French</LawGoverned>"
        "</Director>"
        "<Secretary><Person><Forename>Ann</Forename><Surname>JONES</Surname></Person><ServiceAddress>"
        "<SameAsRegisteredOffice>true</SameAsRegisteredOffice></ServiceAddress></Secretary>");
  auto rows = officers();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].FORENAME.clip(), "John Paul");
  EXPECT_EQ(rows[0].SURNAME.clip(), "Smith");
  EXPECT_EQ(rows[0].CORPORATEEEA, 1) << "a person too";
  EXPECT_EQ(rows[1].CORPORATEINDICATOR, 1);
  EXPECT_EQ(rows[1].CORPORATEEEA, 1);
  EXPECT_EQ(rows[1].COUNTRYISO.clip(), "FRA");
  EXPECT_EQ(rows[2].CORPORATEEEA, 0);
  EXPECT_EQ(rows[3].TYPE.clip(), "Secretary");
  // SameAsRegisteredOffice is expected to become this fixed premise text, with the street left
  // blank.
  EXPECT_EQ(rows[3].PREMISE.clip(), "The Company's Registered Office");
  EXPECT_EQ(rows[3].STREET.clip(), "");
  for (auto& r : rows) EXPECT_EQ(r.EXISTSINCH, 1);

  // With no Secretary element the table holds only the one director row.
  parse(directorElement("SMITH", "John"));
  EXPECT_EQ(officers().size(), 1u) << "no Secretary element: directors only";
}

// The first holder gives only a surname inside Shareholders and is read as corporate. The second
// uses AmalgamatedName, which is recased into SURNAME and read as a person. The third lists three
// name pairs. The first pair fills FORENAME and SURNAME, the second forename goes to
// JOINTFORENAME, and the remaining names are joined as "Black & Cy Green".
TEST_F(ParseTest, HoldingsAndCapital) {
  parse("<Shareholdings><ShareClass>ORD \xC2\xA3" "1</ShareClass><NumberHeld>100</NumberHeld><Shareholders>"
        "<Surname>BIGCO</Surname></Shareholders></Shareholdings>"
        "<Shareholdings><ShareClass>ord</ShareClass><NumberHeld>5</NumberHeld><AmalgamatedName>MR A N OTHER"
        "</AmalgamatedName></Shareholdings>"
        "<Shareholdings><ShareClass>ord</ShareClass><NumberHeld>7</NumberHeld>"
        "<Forename>Ann</Forename><Surname>BROWN</Surname><Forename>Bob</Forename><Surname>Black</Surname>"
        "<Forename>Cy</Forename><Surname>Green</Surname></Shareholdings>"
        "<Capital><TotalNumberOfIssuedShares>10</TotalNumberOfIssuedShares><ShareCurrency>gbp</ShareCurrency>"
        "<Shares><NumShares>10</NumShares></Shares></Capital>"
        "<Capital><ShareCurrency>EUR</ShareCurrency><Shares><ShareClass>pref</ShareClass><PrescribedParticulars>" +
        std::string(800, 'r') + "</PrescribedParticulars></Shares></Capital>");
  auto rows = holdings();
  ASSERT_EQ(rows.size(), 3u);
  // The share class read from the answer is expected to come out as "ORD GBP1".
  EXPECT_EQ(rows[0].SHARECLASS.clip(), "ORD GBP1");
  EXPECT_EQ(rows[0].CORPORATEINDICATOR, 1);
  EXPECT_EQ(rows[1].SURNAME.clip(), "Mr A N Other");
  EXPECT_EQ(rows[1].CORPORATEINDICATOR, 0);
  EXPECT_EQ(rows[2].FORENAME.clip(), "Ann");
  EXPECT_EQ(rows[2].JOINTFORENAME.clip(), "Bob");
  EXPECT_EQ(rows[2].JOINTSURNAME.clip(), "Black & Cy Green");
  // Two capital records are expected although the first Shares has no ShareClass; only the named
  // "pref" class under EUR becomes an issued shares row.
  EXPECT_EQ(CHDATA_ISSUEDSHARECAP.records(), 2) << "a capital whose first class has no name is still read";
  ASSERT_EQ(CHDATA_ISSUEDSHARES.records(), 1);
  CHDATA_ISSUEDSHARES.set(-1);
  CHDATA_ISSUEDSHARES.next();
  EXPECT_EQ(CHDIS.CURRENCY.clip(), "EUR");
  // 800 lower-case characters come back cut to 500 and upper-cased.
  EXPECT_EQ(CHDIS.PRESCRIBEDPARTICULARS.clip(), std::string(500, 'R'));
}

// Under Before2009 the elements differ: RegisteredOfficeAddress, RegisterMembersAddress, Director
// with flat name fields, ShareHolding, and IssuedShareCapital.
TEST_F(ParseTest, TheEarlierSchema) {
  parse("<CompanyName>ACME LTD</CompanyName><CompanyCategory>BYSHREXUNDSEC30</CompanyCategory>"
        "<RegisteredOfficeAddress><Premise>1</Premise><Country>ENGLAND</Country></RegisteredOfficeAddress>"
        "<RegisterMembersAddress><Premise>5</Premise><Street>Side St</Street></RegisterMembersAddress>"
        "<Director><Surname>SMITH</Surname><CorporateName>SMITH HOLDINGS</CorporateName><Forename>Jo</Forename>"
        "<AppointmentDate>2001-02-03</AppointmentDate></Director>"
        "<ShareHolding><Surname>BROWN</Surname><Forename>Ann, B</Forename><NumShares>3</NumShares></ShareHolding>"
        "<IssuedShareCapital><Currency>GBP</Currency><IssuedShares><ShareClass>ORD</ShareClass>"
        "<AggregrateNominalValue>3</AggregrateNominalValue></IssuedShares></IssuedShareCapital>",
        Rules::Before2009);
  EXPECT_EQ(sides.chCategory, "Private Company Limited by Shares (s.30 exempt)");
  EXPECT_EQ(CHDC.REGOFFICEADD_COUNTRY.clip(), "ENGLAND");
  EXPECT_EQ(sides.chMembersAddress, "5 Side St");
  auto rows = officers();
  ASSERT_EQ(rows.size(), 1u);
  // A director carrying both Surname and CorporateName is read as a person because of the surname.
  EXPECT_EQ(rows[0].CORPORATEINDICATOR, 0) << "a surname makes a person";
  EXPECT_EQ(rows[0].SURNAME.clip(), "Smith");
  EXPECT_EQ(rows[0].APPOINTMENTDATE, rt::makeDate(3, 2, 2001));
  auto h = holdings();
  ASSERT_EQ(h.size(), 1u);
  // The comma in "Ann, B" is dropped, giving "Ann B".
  EXPECT_EQ(h[0].FORENAME.clip(), "Ann B");
  EXPECT_EQ(h[0].NUMSHARES.value().toInt64(), 3);
  EXPECT_EQ(CHDATA_ISSUEDSHARES.records(), 1);
}

}  // namespace

namespace {

// 5000 directors with empty surnames must add no rows beside EVE's. A holding of 1e400 shares is
// kept with NUMSHARES 0. The one capital with class "A" gives one record.
TEST_F(ParseTest, AHostileAnswerIsReadAsFarAsItMakesSenseAndNoFurther) {
  std::string many;
  for (int i = 0; i < 5000; ++i) many += "<Director><Surname></Surname></Director>";
  parse("<CompanyName>ACME</CompanyName><Director><Person><Surname>EVE</Surname></Person></Director>" + many +
        "<Shareholdings><NumberHeld>1e400</NumberHeld><Surname>X</Surname></Shareholdings>"
        "<Capital><ShareCurrency>GBP</ShareCurrency><Shares><ShareClass>A</ShareClass></Shares></Capital>");
  EXPECT_EQ(officers().size(), 1u);
  auto h = holdings();
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0].NUMSHARES.value().toInt64(), 0) << "not a number the field holds";
  EXPECT_EQ(CHDATA_ISSUEDSHARECAP.records(), 1);

  // An answer that is not well-formed is not read at all.
  parse("<CompanyName>ACME<CompanyName><Director><Person><Surname>EVE" + many +
        "<Shareholdings><NumberHeld>1</NumberHeld><Surname>X</Surname></Shareholdings>");
  // Nothing reaches any work table, and the company name read by the first parse is blank again.
  EXPECT_EQ(officers().size(), 0u);
  EXPECT_EQ(holdings().size(), 0u);
  EXPECT_EQ(CHDC.COMPANYNAME.clip(), "");
  // An empty CompanyData is expected to leave no officers and a blank company name.
  parse("");
  EXPECT_EQ(officers().size(), 0u);
  EXPECT_EQ(CHDC.COMPANYNAME.clip(), "");
}

}  // namespace
