// Officers of the detailed check: the grade of a linked pair under both rule
// sets, the linking passes, and the import with its log.
#include <gtest/gtest.h>

#include <functional>

#include "chcheck_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/chdata/officer_match.h"
#include "runtime/core/date.h"

namespace {

using namespace tq;
using namespace tq::chdata;
using chcheck::Rules;

// Shorthand for rt::makeDate, in day, month, year order.
int32_t dateOf(int day, int month, int year) { return rt::makeDate(day, month, year); }

// A director at his residential address, agreeing on both sides.
void agreeingPair() {
  // All four buffers are reset so that each case changes only what it sets; gradeOfficer and
  // sameOfficerAddress read from them.
  CHDO = {};
  PER = {};
  DIR = {};
  COM = {};
  CHDO.TYPE = "Director";
  CHDO.SURNAME = "SMITH";
  CHDO.FORENAME = "John";
  CHDO.DOB = dateOf(2, 3, 1960);
  CHDO.NATIONALITY = "British";
  CHDO.OCCUPATION = "Engineer";
  CHDO.PREMISE = "1";
  CHDO.STREET = "Main Road";
  CHDO.POSTTOWN = "Leeds";
  CHDO.POSTCODE = "LS1 1AA";
  CHDO.COUNTRYISO = "GB-ENG";
  CHDO.APPOINTMENTDATE = dateOf(1, 1, 2005);
  PER.SURNAME = "Smith";
  // The own side differs only in case (Smith, JOHN, british), which the agreeing case shows
  // grading ignores.
  PER.FORENAMES = "JOHN";
  PER.DATE_BIRTH = dateOf(2, 3, 1960);
  PER.NATIONAILTY = "british";
  PER.BUSINESS_OCCUPATION = "Engineer";
  // Own ADDRESS1 holds what Companies House splits into PREMISE and STREET.
  PER.ADDRESS1 = "1 Main Road";
  PER.ADDRESSTOWN = "Leeds";
  PER.ADDRESSPOSTCODE = "LS1 1AA";
  PER.COUNTRYISO = "GB-ENG";
  DIR.DIRECTORFLAG = "Director";
  // Option 1 compares the residential address, while the cases for options 2 and 3 compare the
  // registered office or the service address held in DIR.
  DIR.SERVICEADDRESSOPTION = 1;
  DIR.DATE_APPOINTED = dateOf(1, 1, 2005);
  // The registered office differs from the director's address, so option 2 grades 0 unless
  // Companies House names the registered office.
  COM.ADD1 = "9 Other Place";
  COM.COUNTRYISO = "GB-ENG";
}

// The cases show 1 where the pair agrees, 2 where a detail sits on one side only or GBR stands
// against a GB nation, and 0 for a real difference.
TEST(OfficerGrade, CurrentRules) {
  const int32_t date = dateOf(1, 6, 2011);
  struct Case {
    const char* what;
    std::function<void()> change;
    uint8_t grade;
  } cases[] = {
      {"agreeing", [] {}, 1},
      {"title on one side only", [] { CHDO.TITLE = "Mr"; }, 2},
      {"titles differ", [] { CHDO.TITLE = "Mr"; PER.TITLE = "Dr"; }, 0},
      {"honours on one side only", [] { PER.HONOURS = "OBE"; }, 2},
      {"forenames differ", [] { CHDO.FORENAME = "Jon"; }, 0},
      {"left on one side", [] { CHDO.RESIGNATIONDATE = dateOf(1, 1, 2010); }, 0},
      {"appointment dates take no part", [] { CHDO.APPOINTMENTDATE = dateOf(2, 1, 2005); }, 1},
      {"address punctuation", [] { CHDO.PREMISE = "1,"; CHDO.POSTCODE = "LS11AA"; }, 1},
      {"address differs", [] { CHDO.STREET = "High Street"; }, 0},
      {"Great Britain against Scotland", [] { CHDO.COUNTRYISO = "GBR"; PER.COUNTRYISO = "GB-SCT"; }, 2},
      {"a country outside", [] { CHDO.COUNTRYISO = "FRA"; }, 0},
      {"Companies House country given compares names",
       [] { CHDO.COUNTRY = "England"; PER.ADDRESSCOUNTRY = "ENGLAND"; PER.COUNTRYISO = "FRA"; }, 1},
      {"director nationality", [] { CHDO.NATIONALITY = "French"; }, 0},
      {"director date of birth", [] { CHDO.DOB = dateOf(3, 3, 1960); }, 0},
      {"director occupation against the override",
       [] { DIR.OVERRIDEOCCUPATION = "Chairman"; }, 0},
      {"secretary: nationality and date of birth not compared",
       [] { CHDO.TYPE = "Secretary"; CHDO.NATIONALITY = "French"; CHDO.DOB = dateOf(3, 3, 1960); }, 1},
      {"registered office not compared",
       [] { DIR.SERVICEADDRESSOPTION = 2; CHDO.PREMISE = "The Company's Registered Office"; CHDO.STREET = ""; }, 1},
      {"registered office compared otherwise", [] { DIR.SERVICEADDRESSOPTION = 2; }, 0},
      {"service address held in the row",
       [] { DIR.SERVICEADDRESSOPTION = 3; DIR.SERVICEADDRESS1 = "1 Main Road"; DIR.SERVICEADDRESSTOWN = "Leeds";
            DIR.SERVICEADDRESSPOSTCODE = "LS1 1AA"; DIR.SERVICEADDRESSCOUNTRYISO = "GB-ENG"; PER.ADDRESS1 = "x"; }, 1},
      {"corporate indicator", [] { CHDO.CORPORATEINDICATOR = 1; }, 0},
      {"corporate registration number",
       [] { CHDO.CORPORATEINDICATOR = 1; PER.CORPORATE_INDICATOR = 1; CHDO.CORPORATEREGNO = "1"; }, 0},
  };
  for (const Case& c : cases) {
    agreeingPair();
    c.change();
    // Each case starts from the agreeing pair and is graded at the 1/6/2011 check date.
    EXPECT_EQ(gradeOfficer(Rules::Current, date, 3), c.grade) << c.what;
  }
}

// Under the old rules, appointment and leaving dates count. Differing dates from 2005 or 2006 give
// 2, while dates in March 2009 or a leaving date on one side only give 0. Country names are
// compared instead of codes, and corporate details are skipped.
TEST(OfficerGrade, RulesBeforeOctober2009) {
  const int32_t date = dateOf(31, 3, 2009);
  struct Case {
    const char* what;
    std::function<void()> change;
    uint8_t grade;
  } cases[] = {
      {"agreeing", [] {}, 1},
      {"old appointment dates differ", [] { DIR.DATE_APPOINTED = dateOf(1, 3, 2005); CHDO.APPOINTMENTDATE = dateOf(2, 3, 2005); }, 2},
      {"recent appointment dates differ",
       [] { DIR.DATE_APPOINTED = dateOf(1, 3, 2009); CHDO.APPOINTMENTDATE = dateOf(2, 3, 2009); }, 0},
      {"leaving date on one side", [] { DIR.DATE_LEFT = dateOf(1, 1, 2006); }, 0},
      {"old leaving dates differ", [] { DIR.DATE_LEFT = dateOf(1, 1, 2006); CHDO.RESIGNATIONDATE = dateOf(2, 1, 2006); }, 2},
      {"United Kingdom against ENGLAND", [] { PER.ADDRESSCOUNTRY = "United Kingdom"; CHDO.COUNTRY = "ENGLAND"; }, 1},
      {"France against blank", [] { PER.ADDRESSCOUNTRY = "France"; }, 0},
      {"country codes not compared", [] { CHDO.COUNTRYISO = "FRA"; }, 1},
      {"service address for any other option",
       [] { DIR.SERVICEADDRESSOPTION = 2; DIR.SERVICEADDRESS1 = "1 Main Road"; DIR.SERVICEADDRESSTOWN = "Leeds";
            DIR.SERVICEADDRESSPOSTCODE = "LS1 1AA"; }, 1},
      {"corporate details not compared",
       [] { CHDO.CORPORATEINDICATOR = 1; PER.CORPORATE_INDICATOR = 1; CHDO.CORPORATEREGNO = "1"; }, 1},
  };
  for (const Case& c : cases) {
    agreeingPair();
    c.change();
    EXPECT_EQ(gradeOfficer(Rules::Before2009, date, 3), c.grade) << c.what;
  }
  // 30/11/2008 plus three months is 30/2/2009; February 2009 has 28 days, so the two extra days
  // carry over into 2/3/2009. A zero date stays 0.
  EXPECT_EQ(addMonths(dateOf(30, 11, 2008), 3), dateOf(2, 3, 2009)) << "a day beyond the month's end runs on";
  EXPECT_EQ(addMonths(0, 3), 0);
}

// When both postcodes are given they decide, compared without case or spaces; when either is
// empty, the first address line decides.
TEST(OfficerMatch, SameAddress) {
  agreeingPair();
  struct {
    const char *chPostcode, *ownLine1, *ownPostcode;
    bool same;
  } cases[] = {
      {"SW1A 1AA", "anything", "sw1a1aa", true},
      {"SW1A 1AA", "1 Main Road", "SW1A 2AA", false},
      {"", "1 Main Road", "SW1A 2AA", true},  // line 1 decides
      {"SW1A 1AA", "1, MAIN ROAD.", "", true},
      {"", "2 Main Road", "", false},
  };
  for (auto& c : cases) {
    CHDO.POSTCODE = c.chPostcode;
    EXPECT_EQ(sameOfficerAddress(c.ownLine1, c.ownPostcode), c.same) << c.ownLine1 << " / " << c.ownPostcode;
  }
  CHDO.POSTCODE = "";
  CHDO.STREET = "Main Roadway";
  EXPECT_TRUE(sameOfficerAddress("1 Main Road West", "")) << "only the first ten letters and digits count";
}

class OfficerImportTest : public ChCheckTest {
 protected:
  // A Companies House row.
  void chOfficer(const std::string& surname, const std::string& forenames, const std::string& type = "Director",
                 const std::function<void()>& more = {}) {
    // The row is built in the cleared buffer, marked as shown at Companies House and placed at the
    // registered office with the agreeing defaults; more adjusts it before the add.
    CHDATA_OFFICERS.clear();
    CHDO.EXISTSINCH = 1;
    CHDO.TYPE = type;
    CHDO.SURNAME = surname;
    CHDO.FORENAME = forenames;
    CHDO.DOB = dateOf(2, 3, 1960);
    CHDO.NATIONALITY = "British";
    CHDO.OCCUPATION = "Engineer";
    CHDO.PREMISE = "The Company's Registered Office";
    CHDO.APPOINTMENTDATE = dateOf(1, 1, 2005);
    if (more) more();
    ASSERT_EQ(CHDATA_OFFICERS.add(), 0);
  }
  // Every row: surname forenames, exists at Companies House / in own records, grade, own director.
  std::vector<std::string> rows() {
    // Reads every officer row from the start; the three digits are EXISTSINCH, EXISTSINOWN and
    // MATCHED.
    std::vector<std::string> out;
    CHDATA_OFFICERS.set(-1);
    while (CHDATA_OFFICERS.next() == 0)
      out.push_back(CHDO.SURNAME.clip() + " " + CHDO.FORENAME.clip() + " " + std::to_string(CHDO.EXISTSINCH) +
                    std::to_string(CHDO.EXISTSINOWN) + std::to_string(CHDO.MATCHED) + " " +
                    std::to_string(CHDO.DIRECTORID));
    return out;
  }
  void readCompany() {
    COMPANY.clear();
    COM.COMPANYID = 7;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  }
  // The check date used by every run in this fixture.
  const int32_t date = dateOf(1, 6, 2011);
};

TEST_F(OfficerImportTest, PassesLinkEachRowOnceAndAddRowsForCurrentOwnOfficers) {
  addOfficer(21, 11, "Smith", "Johnny");
  addOfficer(22, 12, "Smith", "John");
  addOfficer(23, 13, "Jones", "Ann", "Company Secretary");
  addOfficer(24, 14, "Brown", "Old", "Director", dateOf(1, 1, 2000), dateOf(1, 1, 2010));  // left before the check
  addOfficer(25, 15, "Green", "Eve");
  PERSON.clear();
  PER.PERSONID = 15;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  PER.DATE_BIRTH = dateOf(9, 9, 1970);
  ASSERT_EQ(PERSON.put(), 0);
  chOfficer("SMITH", "John");
  chOfficer("Jones", "Ann", "Secretary", [] { CHDO.NATIONALITY = "French"; });
  chOfficer("Green", "Eve");  // another date of birth: not her
  readCompany();
  matchCHOfficers(Rules::Current, date);
  // John links to director 22, whose forenames agree exactly, and not to Johnny. Ann links as a
  // secretary despite the nationality. The Green Eve row stays unlinked because her birth date
  // differs, so she and Johnny appear as own-only rows. Brown left before the check date and gets
  // no row.
  EXPECT_EQ(rows(), (std::vector<std::string>{"SMITH John 111 22", "Jones Ann 111 23", "Green Eve 100 0",
                                              "Green Eve 010 25", "Smith Johnny 010 21"}));
}

TEST_F(OfficerImportTest, ShortForenamesLinkOnlyInTheLastPass) {
  addOfficer(21, 11, "Smith", "Jonathan");
  chOfficer("Smith", "Jonathon");
  readCompany();
  // Jonathan against Jonathon links only in the last pass, and the forenames still grade 0.
  matchCHOfficers(Rules::Current, date);
  ASSERT_EQ(rows(), (std::vector<std::string>{"Smith Jonathon 110 21"})) << "linked in the last pass, graded 0";
}

TEST_F(OfficerImportTest, ImportAddsReportsAndChangesOnlyTheOccupation) {
  addOfficer(21, 11, "Smith", "John");  // default occupation Engineer
  DIR.OVERRIDEOCCUPATION = "Chairman";
  // The stored override, Chairman, differs from the default Engineer that Companies House shows.
  ASSERT_EQ(DIRECTORS.put(), 0);
  addOfficer(22, 12, "Jones", "Ann");  // Companies House does not show her
  // This nationality disagrees with the person's British, so the log warns and the person stays as
  // it is.
  chOfficer("Smith", "John", "Director", [] { CHDO.NATIONALITY = "Irish"; });
  chOfficer("Newman", "Paul", "Director", [] { CHDO.OCCUPATION = "Pilot"; });
  // A corporate officer with no forenames and no birth date, at its own address.
  chOfficer("Corp", "", "Director", [] {
    CHDO.CORPORATEINDICATOR = 1;
    CHDO.CORPORATEREGNO = "999";
    CHDO.PREMISE = "5";
    CHDO.STREET = "Quay";
    CHDO.POSTCODE = "B1 1AA";
    CHDO.DOB = 0;
  });
  readCompany();
  matchCHOfficers(Rules::Current, date);  // the check first, as the window does
  // The first call links the rows; this call imports and returns the log.
  const std::string log = matchCHOfficers(Rules::Current, date, true, false);

  EXPECT_NE(log.find("** Warning ** Person: John Smith already exists with Nationality: \"British\".\r\n"
                     "  - Companies House data shows Nationality as \"Irish\" - Person record has NOT been updated"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("  ** Warning ** Director: Smith John already exists with a default occupation of \"Engineer\", "
                     "and an override occupation of \"Chairman\".\r\n    - Companies House data shows occupation as "
                     "\"Engineer\" - Director record override has been removed.\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Added Person: Paul Newman\r\n  Added Director: Paul Newman (Date Appointment Filed assumed as "
                     "Date Appointed)\r\n"),
            std::string::npos)
      << log;
  const std::string notShown = "** Warning ** Director: Ann Jones exists in own records, but not in Companies House "
                               "records - PLEASE CHECK YOUR DATA.\r\n";
  ASSERT_NE(log.find(notShown), std::string::npos) << log;
  // Searching on from just past the first hit finds no second one.
  EXPECT_EQ(log.find(notShown, log.find(notShown) + 1), std::string::npos) << "reported once";

  DIRECTORS.clear();
  DIR.DIRECTORID = 21;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.OVERRIDEOCCUPATION.clip(), "");
  // The new director: a new person with no residential address, at the registered office.
  PERSON.clear();
  PER.SURNAME = "Newman";
  ASSERT_EQ(PERSON.setAt(PER.NAMEKEY), 0);
  ASSERT_EQ(PERSON.next(), 0);
  EXPECT_EQ(PER.ADDRESS1.clip(), "");
  EXPECT_NE(PER.NOTES.str().find("Residential Address left blank as not supplied by Companies House."),
            std::string::npos);
  DIRECTORS.clear();
  DIR.PERSONID = PER.PERSONID;
  ASSERT_EQ(DIRECTORS.setAt(DIR.PERSONIDKEY), 0);
  ASSERT_EQ(DIRECTORS.next(), 0);
  // Option 2 puts the new director's service address at the registered office, which matches the
  // PREMISE of the row.
  EXPECT_EQ(DIR.SERVICEADDRESSOPTION, 2);
  EXPECT_EQ(DIR.OVERRIDEOCCUPATION.clip(), "");
  // The appointment date goes into DATE_APP_FILED, as the log line says.
  EXPECT_EQ(DIR.DATE_APP_FILED, dateOf(1, 1, 2005));
  // The corporate director: its address is the residential one, option 1.
  PERSON.clear();
  PER.SURNAME = "Corp";
  ASSERT_EQ(PERSON.setAt(PER.NAMEKEY), 0);
  ASSERT_EQ(PERSON.next(), 0);
  EXPECT_EQ(PER.CORPORATE_INDICATOR, 1);
  EXPECT_EQ(PER.CORPORATEREGNO.clip(), "999");
  // PREMISE and STREET are joined into ADDRESS1, and with no country given COUNTRYISO reads GBR.
  EXPECT_EQ(PER.ADDRESS1.clip(), "5 Quay");
  EXPECT_EQ(PER.COUNTRYISO.clip(), "GBR");
  DIRECTORS.clear();
  DIR.PERSONID = PER.PERSONID;
  ASSERT_EQ(DIRECTORS.setAt(DIR.PERSONIDKEY), 0);
  ASSERT_EQ(DIRECTORS.next(), 0);
  // The corporate director's address is its residential one, so option 1.
  EXPECT_EQ(DIR.SERVICEADDRESSOPTION, 1);
}

TEST_F(OfficerImportTest, AnExistingPersonIsFoundAndGradedRowsAreLeftAlone) {
  addOfficer(21, 11, "Smith", "John");  // John Smith, director of this company, agreeing
  PERSON.clear();
  PER.PERSONID = 30;
  PER.SURNAME = "Taylor";
  PER.FORENAMES = "Kim";
  PER.DATE_BIRTH = dateOf(2, 3, 1960);
  PER.UNIQUEREF = "PER-30";
  // Kim Taylor exists only as a person, with no director or secretary link to this company.
  ASSERT_EQ(PERSON.add(), 0);
  chOfficer("Smith", "John");
  chOfficer("Taylor", "Kim", "Secretary");
  readCompany();
  matchCHOfficers(Rules::Current, date);
  // The agreeing John Smith row gets no log line, and Kim Taylor, whose name and birth date match
  // the row, is found rather than created.
  const std::string log = matchCHOfficers(Rules::Current, date, true, true);
  EXPECT_EQ(log, "Found Person: Kim Taylor\r\n  Added Secretary: Kim Taylor (Date Appointment Filed assumed as Date "
                 "Appointed)\r\n");
  EXPECT_EQ(PERSON.records(), 2) << "no new person";
}

}  // namespace
