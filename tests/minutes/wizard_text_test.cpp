// The texts the meeting wizards draft from the registers: the officers
// present, appointments and resignations in the period, dividends, and the
// rules of dates, ordinals, rates and names they are built with.
#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/minutes/meeting_wizards.h"
#include "main/minutes/minutes_rules.h"
#include "main/minutes/wizard_searches.h"
#include "minutes_fixture.h"
#include "runtime/core/decimal.h"

namespace {

using namespace tq::minutes;

TEST(MinuteRules, DatesInWordsAndOrdinals) {
  struct Case {
    int d;
    const char* words;
  } days[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {13, "13th"},
              {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {31, "31st"}};
  // Ordinals: 1, 2 and 3 take "st", "nd" and "rd", 11 to 13 take "th", and 21 to 23 go back to
  // "st", "nd" and "rd". The same holds past 100: 101 is "101st", while 111 to 113 take "th".
  for (const Case& c : days) EXPECT_EQ(dateInWords(day(c.d, 1, 2009)), std::string(c.words) + " January 2009");
  EXPECT_EQ(dateInWords(day(21, 12, 2010)), "21st December 2010");
  // A date of 0 gives a blank to write on: 27 dots and 26 other characters, 53 in all, ending in a
  // dot.
  std::string dots = dateInWords(0);
  EXPECT_EQ(std::count(dots.begin(), dots.end(), '.'), 27);
  EXPECT_EQ(dots.back(), '.');
  EXPECT_EQ(dots.size(), 27u * 2 - 1);
  struct Agm {
    int n;
    const char* text;
  } agms[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},  {12, "12th"},
              {13, "13th"}, {21, "21st"}, {111, "111th"}, {112, "112th"}, {113, "113th"}, {101, "101st"}};
  for (const Agm& a : agms) EXPECT_EQ(ordinal(a.n), a.text);
  EXPECT_EQ(agmSubject(3), "3rd AGM");
  // With 0 the description uses the indefinite "an Annual General Meeting" and carries no ordinal.
  EXPECT_EQ(agmDescription(0), "an Annual General Meeting of the Company");
}

TEST(MinuteRules, RatesNamesAndAddresses) {
  struct Rate {
    const char* in;
    const char* out;
  } rates[] = {{"5", "5.00"}, {"5.00000000", "5.00"}, {"12.50000000", "12.50"}, {"1.25000000", "1.25"},
               {"0.01250000", "0.0125"}};
  // rateText keeps at least two decimals and drops further trailing zeros. For example,
  // "5.00000000" becomes "5.00" and "0.01250000" becomes "0.0125".
  for (const Rate& r : rates) EXPECT_EQ(rateText(r.in), r.out) << r.in;
  // Repeated spaces yield no empty initials, and a hyphenated forename gives only its first
  // letter.
  EXPECT_EQ(initials("John   Albert"), "J A");
  EXPECT_EQ(initials("Jean-Paul Marie"), "J M");
  EXPECT_EQ(displayName("Mr", "John Albert", "Smith"), "Mr J A Smith");
  // With a blank title and blank forenames, displayName gives the surname with no leading space.
  // nameAndAddress below keeps that space.
  EXPECT_EQ(displayName("", "", "Acme Nominees Ltd"), "Acme Nominees Ltd");
  EXPECT_EQ(shareCount(1000), "1,000");
  // Zero shares give an empty text, not "0".
  EXPECT_EQ(shareCount(0), "");
  // Trailing spaces are trimmed and blank address lines skipped. The lines are joined with CRLF,
  // or with ", " when the second argument is true.
  EXPECT_EQ(registeredOffice({"1 High St  ", "", "", "", "AB1 2CD"}, false), "1 High St\r\nAB1 2CD");
  EXPECT_EQ(registeredOffice({"1 High St", "", "", "", "AB1 2CD"}, true), "1 High St, AB1 2CD");
  PersonText p{"Mr", "John", "Smith", "OBE", {"1 Road", "Flat 2", "Area", "Town", "County", "AB1 2CD", "UK"}};
  EXPECT_EQ(nameAndAddress(p), "Mr John Smith OBE\r\n1 Road\r\nFlat 2\r\nArea\r\nTown\r\nCounty\r\nAB1 2CD\r\nUK");
  PersonText bare{"", "", "Smith", "", {"", "", "", "", "", "AB1 2CD", ""}};
  EXPECT_EQ(nameAndAddress(bare), " Smith\r\nAB1 2CD");
}

TEST(MinuteRules, MarkersBothOrders) {
  // [START] becomes "\\b " and [END] becomes "\\pard \\b0 ", in whichever order they appear. The
  // space kept after [END] gives the double space before "body".
  EXPECT_EQ(replaceMarkers("[START]Name[END] body"), "\\b Name\\pard \\b0  body");
  EXPECT_EQ(replaceMarkers("a[END]b[START]c"), "a\\pard \\b0 b\\b c");
  EXPECT_EQ(replaceMarkers("no markers"), "no markers");
}

class WizardText : public MinutesTest {
 protected:
  // Stores one MINWIZ record of short headings so the expected narratives stay readable. It also
  // sets the period to the calendar year 2020, turns on the wizard sections, turns off proposed
  // dividends, and clears the proxy count, auditor name and accounts date.
  void SetUp() override {
    MinutesTest::SetUp();
    tq::COID = "1";
    MINWIZ.clear();
    MINWIZ.PRESENT = "PRESENT:";
    MINWIZ.APPOINTMENTS_D = "APPOINTMENTS:";
    MINWIZ.APPOINTMENTS_AGM = "AGM APPOINTMENTS:";
    MINWIZ.RESIGNATIONS = "RESIGNATIONS:";
    MINWIZ.DIVIDENDS_D = "DIVIDENDS:";
    MINWIZ.ANYOTHERBUS_D_1 = "AOB.";
    MINWIZ.ANYOTHERBUS_AGM = "AGM AOB.";
    MINWIZ.APPROVEACC_AGM_1 = "Accounts to";
    MINWIZ.APPROVEACC_AGM_2 = "approved.";
    ASSERT_EQ(MINWIZ.add(), 0);
    tq::FROM_DATE = day(1, 1, 2020);
    tq::TO_DATE = day(31, 12, 2020);
    tq::MINUTES_WIZARD_APPDIRS = tq::MINUTES_WIZARD_DIVIS = tq::MINUTES_WIZARD_RESIGDIRS = 1;
    tq::MINUTES_WIZARD_ALLOTS = tq::MINUTES_WIZARD_TRANS = tq::MINUTES_WIZARD_ACCOUNTS = 1;
    tq::MINUTES_WIZARD_DIVIS_PROPOSED = 0;
    tq::NO_PROXIES = 0;
    tq::MINUTES_AUDITORSNAME = "";
    tq::MINUTES_ACCOUNTSDATE = 0;
  }
  // officer adds a PERSON only when none with that id exists yet, so one person can hold two
  // posts. The static id keeps rising across every call in the process, so each DIRECTORS row gets
  // a new DIRECTORID. first goes into S_1, which the tests set to mark a first director.
  void officer(int32_t person, const std::string& kind, int32_t appointed, int32_t left, const std::string& title,
               const std::string& forenames, const std::string& surname, int first = 0) {
    static int32_t id = 0;
    PERSON.clear();
    PER.PERSONID = person;
    if (PERSON.get(PER.BYPERSONID) != 0) {
      PERSON.clear();
      PER.PERSONID = person;
      PER.TITLE = title;
      PER.FORENAMES = forenames;
      PER.SURNAME = surname;
      ASSERT_EQ(PERSON.add(), 0);
    }
    DIRECTORS.clear();
    DIR.DIRECTORID = ++id;
    DIR.COMPANYID = 1;
    DIR.PERSONID = person;
    DIR.DIRECTORFLAG = kind;
    DIR.FILEDAS = surname + forenames;
    DIR.DATE_APPOINTED = appointed;
    DIR.DATE_LEFT = left;
    DIR.S_1 = first;
    ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
  }
};

// An officer counts as present when appointed on or before the To date and not gone by it. Cole,
// who left on the To date itself, is left out, while Dunn, who left a day later, stays. Smith
// holds both posts and appears once, with both titles joined by "and".
TEST_F(WizardText, PresentListNamesTheDirectorSecretaryOnceAndFollowsTheToDate) {
  officer(1, "Director", day(1, 1, 2000), 0, "Mr", "John Albert", "Smith");
  officer(1, "Company Secretary", day(1, 1, 2000), 0, "Mr", "John Albert", "Smith");
  officer(2, "Director", day(31, 12, 2020), 0, "Mrs", "Ann", "Baker");       // appointed on the To date
  officer(3, "Director", day(1, 1, 2000), day(31, 12, 2020), "", "Carl", "Cole");  // left on the To date
  officer(4, "Director", day(1, 1, 2000), day(1, 1, 2021), "Dr", "", "Dunn");     // left after it
  officer(5, "Director", day(1, 1, 2021), 0, "", "Eve", "Evans");                  // appointed after it
  findOfficersPresent();
  EXPECT_EQ(tq::MINUTES_NARRATIVE.str(),
            "PRESENT:\r\n\r\nMrs A Baker (Director)\r\nDr Dunn (Director)\r\nMr J A Smith (Director and Company Secretary)");
}

// Smith has S_1 set, so he gets no appointment line. Able was appointed and resigned within the
// period, so Able appears under both headings, with resignations written before appointments. The
// rate 12.5 is printed as 12.50.
TEST_F(WizardText, DirectorsMinuteAppointmentsResignationsAndDividends) {
  officer(1, "Director", day(1, 1, 2000), 0, "Mr", "John", "Smith", 1);   // a first director: no appointment line
  officer(2, "Director", day(5, 4, 2020), 0, "", "Bea", "Zed");
  officer(3, "Company Secretary", day(5, 4, 2020), day(6, 6, 2020), "Ms", "Amy", "Able");
  SHARETYPES.clear();
  SHA.SHARETYPEID = 9;
  SHA.DESCRIPTION = "Ordinary";
  ASSERT_EQ(SHARETYPES.add(), 0);
  DIVIDENDS.clear();
  DIV.DIVIID = 1;
  DIV.COID = 1;
  DIV.DATE = day(30, 6, 2020);
  DIV.SHARETYPEID = 9;
  DIV.RATE = rt::Decimal::fromText("12.5");
  DIV.DESCRIPTION = "Interim";
  DIV.REGISTERED_DATE = day(1, 6, 2020);
  ASSERT_EQ(DIVIDENDS.add(), 0);
  rt::TableUse registers(REGISTERS);
  REGISTERS.clear();
  REG.COMPANYID = 1;
  // With RESOLUTION_AGM set, the directors minute adds the accounts sentence that closes with
  // "signed and approved by the Directors".
  REG.RESOLUTION_AGM = 1;  // the company holds no AGM
  ASSERT_EQ(REGISTERS.add(), 0);
  buildDirectorsMinute();
  const std::string expected =
      "PRESENT:\r\n\r\nMr J Smith (Director)\r\nB Zed (Director)"
      "\r\n\r\nRESIGNATIONS:\r\n\r\nMs A Able resigned as Company Secretary on 06/06/2020"
      "\r\n\r\nAPPOINTMENTS:\r\n\r\nMs A Able was appointed as Company Secretary on 05/04/2020"
      "\r\nB Zed was appointed as a Director on 05/04/2020"
      "\r\n\r\nDIVIDENDS:\r\n\r\n30/06/2020  Interim\r\n                       \xC2\xA3" "12.50 per share in respect of the "
      "Ordinary\r\n                       re holders registered as at 01/06/2020"
      "\r\n\n\n  were signed and approved by the Directors."
      "\r\n\r\nAOB.";
  EXPECT_EQ(tq::MINUTES_NARRATIVE.str(), expected);
  // MINUTES_WIZARD_FLAG is 1 after the directors minute and 2 after the AGM minute in the last
  // test.
  EXPECT_EQ(tq::MINUTES_WIZARD_FLAG, 1);
  // Each of the ten register searches opens and closes its own "Processing Records" window, which
  // openedCount tallies.
  EXPECT_EQ(drv.openedCount("Processing Records"), 10u) << "each search in its own progress window";
}

TEST_F(WizardText, ASearchReadsTwentyFiveRowsATickInItsProgressWindow) {
  // Thirty directors are one more than a full batch of 25, so the search needs a second tick.
  for (int i = 10; i < 40; ++i) officer(i, "Director", day(1, 1, 2000), 0, "", "Ann", "Name" + std::to_string(i));
  run([] { tq::Minutes_Wizard_FindDirectorsNames(); });
  // Every present line carries exactly one parenthesised post, so counting "(" counts the names
  // written so far.
  auto names = [] {
    std::string text = tq::MINUTES_NARRATIVE.str();
    return std::count(text.begin(), text.end(), '(');
  };
  int w = drv.window("Processing Records");
  EXPECT_EQ(names(), 25) << "the first batch as the window opens";
  // One tick reads the remaining 5 rows, after which the search closes its window and finish()
  // lets it return.
  drv.tick(w);
  finish();
  EXPECT_EQ(names(), 30);
  EXPECT_FALSE(drv.hasWindow("Processing Records"));
}

TEST_F(WizardText, AgmMinuteOptionalParagraphs) {
  officer(1, "Director", day(1, 1, 2000), 0, "Mr", "John", "Smith", 1);
  tq::MINUTES_ACCOUNTSDATE = day(5, 4, 2020);
  tq::NO_PROXIES = 12;
  // set() and next() position MINWIZ on the record stored in SetUp, so put() adds the proxy texts
  // to it rather than to a second record.
  MINWIZ.set();
  MINWIZ.next();
  MINWIZ.PROXIES_1 = "Proxies:";
  MINWIZ.PROXIES_2 = "received.";
  ASSERT_EQ(MINWIZ.put(), 0);
  tq::AGM_MINUTE_FLAG = 1;
  buildAgmMinute();
  // The proxy paragraph is PROXIES_1, the count 12 and PROXIES_2 joined by spaces. The accounts
  // date prints its day unpadded, "5/04/2020", unlike "05/04/2020" in the directors minute.
  EXPECT_EQ(tq::MINUTES_NARRATIVE.str(),
            "PRESENT:\r\n\r\nMr J Smith (Director)\r\n\r\nProxies: 12 received.\r\n\r\nAccounts to 5/04/2020 approved."
            "\r\n\r\nAGM AOB.");
  EXPECT_EQ(tq::MINUTES_WIZARD_FLAG, 2);
}

}  // namespace
