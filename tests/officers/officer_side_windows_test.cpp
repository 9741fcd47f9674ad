// The smaller windows of an appointment: the request for authentication data
// by e-mail, the refusal of the automatic own-shares rows and the check of an
// other directorship's company name.
#include <gtest/gtest.h>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "main/officers/dir_interest_form.h"
#include "main/officers/other_directorships_form.h"
#include "main/officers/service_address_window.h"
#include "dictionary/tables/settings/countries.h"
#include "officers_fixture.h"
#include "runtime/shell/shell.h"
#include "runtime/storage/open_protocol.h"

namespace {

using rt::ui::TestDriver;

// The mailto query that comes before any encoded footer. The expected links below are built from
// it.
const std::string kItems =
    "?subject=Request%20for%20Personal%20Authentication%20Data"
    "&body=Please%20supply%20THREE%20pieces%20of%20information%20from%20the%20list%20below%20to%20be%20used%20as%20"
    "an%20electronic%20signature%20when%20we%20submit%20forms%20electronically%20on%20your%20behalf:%0A%0A"
    "1.%20First%20three%20letters%20of%20the%20town%20where%20you%20were%20born%0A"
    "2.%20Last%20three%20digits%20of%20your%20telephone%20number%0A"
    "3.%20Last%20three%20characters%20of%20your%20National%20Insurance%20Number%0A"
    "4.%20Last%20three%20digits%20of%20your%20Passport%20Number%0A"
    "5.%20First%20three%20letters%20of%20your%20Mother's%20Maiden%20name%0A"
    "6.%20First%20three%20letters%20of%20your%20eye%20colour%0A"
    "7.%20First%20three%20letters%20of%20your%20Father's%20first%20forename%0A%0A%0A";

class OfficerSideWindowsTest : public OfficersTest {};

// A plain address makes the procedure hand the desktop exactly one request, caught by the
// Recorder, and show no message. An address carrying ?bcc= or &body= parameters makes no request
// and shows one message saying it is not one plain e-mail address.
TEST_F(OfficerSideWindowsTest, AuthenticationRequestHandsTheDesktopOneMailLinkOrNothing) {
  struct Case {
    const char* address;
    const char* footer;
    std::string link;  // empty: refused
  };
  const Case cases[] = {
      {"jo@example.com", "", "mailto:jo@example.com" + kItems},
      {"jo@example.com", "Fish & Co?\r\nLeeds",
       "mailto:jo@example.com" + kItems + "Fish%20%26%20Co%3F%0D%0ALeeds"},
      {"jo@example.com?bcc=spy@example.com", "", ""},
      {"jo@example.com&body=Send%20money", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // A new Recorder for each case means each case sees only its own requests.
    rt::shell::Recorder recorder;
    // No window is driven here; the outcome is read from the recorder and from shown().
    run([&c] { tq::callProcedure(tq::proc::RequestPersonalAuthData, c.address, c.footer); }, [](TestDriver&) {});
    const auto requests = recorder.requests();
    if (c.link.empty()) {
      EXPECT_TRUE(requests.empty());
      ASSERT_EQ(shown().size(), 1u);
      EXPECT_NE(shown()[0].find("is not one plain e-mail address"), std::string::npos);
    } else {
      ASSERT_EQ(requests.size(), 1u);
      EXPECT_EQ(requests[0].target, c.link);
      EXPECT_TRUE(shown().empty());
    }
  }
}

// A row with OWNSHARES 1 is the automatic own-shares entry. Opening it with request 2 shows the
// edit refusal, and opening it with request 3 shows the delete refusal. The row must survive both.
TEST_F(OfficerSideWindowsTest, AutomaticOwnSharesRowIsRefusedForChangeAndDelete) {
  {
    rt::TableUse use(DIRINTEREST);
    DIRINTEREST.clear();
    DIRINT.DIRECTORID = 10;
    DIRINT.MEMBER_COMPANYID = "1-1";
    DIRINT.NARRATIVE = "Own shares";
    DIRINT.OWNSHARES = 1;
    ASSERT_EQ(DIRINTEREST.add(), 0);
  }
  // Each job moves to the only row with set then next, then calls UpdateDirInterest. The procedure
  // takes its request from GLOBALREQUEST, so that global is set just before the call.
  auto open = [](int request) {
    return [request] {
      rt::TableUse use(DIRINTEREST);
      DIRINTEREST.set();
      DIRINTEREST.next();
      tq::GLOBALREQUEST = request;
      tq::UpdateDirInterest();
    };
  };
  run(open(2), [](TestDriver&) {});
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0],
            "Director's Interest in Shares: This is an automated entry relating to this director's interest in "
            "his/her own shares, and may not be edited.");
  run(open(3), [](TestDriver&) {});
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_NE(shown()[0].find("may not be deleted here."), std::string::npos);
  // One row is still there after the delete request.
  EXPECT_EQ(ofix::count(DIRINTEREST), 1);
}

// Request 1 opens a new entry for appointment 10 at company 1. Typing member 2 runs the
// SelectMember procedure registered below. Its chosen member fills the forenames with Jane, the
// member's person. The saved row carries the director id, member id and member-company id, and
// OWNSHARES is 0.
TEST_F(OfficerSideWindowsTest, NewInterestTakesTheMemberChosenFromTheListAndIsSavedUnmarked) {
  ofix::addCompany(1, "Alpha Ltd");
  ofix::addPerson(1, "Smith", "John");
  ofix::addPerson(2, "Smith", "Jane");
  ofix::addAppointment(10, 1, 1, "Director", ofix::day(1, 1, 2010));
  ofix::addMember(1, 2, "2", ofix::day(1, 1, 2010));
  std::string listCompany;
  // The registered SelectMember captures tq::COID to show the list is limited to the director's
  // company "1". It then loads member "2-1" and sets GLOBALRESPONSE to 1 as an accepted choice.
  tq::registerProcedure(tq::proc::SelectMember, [&listCompany](const rt::ThreadParameters&) {
    listCompany = tq::COID.clip();
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = "2-1";
    MEMBERS.get(MEM.MEMBERCOMPANYIDKEY);
    tq::GLOBALRESPONSE = 1;
  });
  std::string surname;
  run(
      [] {
        rt::TableUse d(DIRECTORS), i(DIRINTEREST);
        DIRECTORS.clear();
        DIR.DIRECTORID = 10;
        // DIRECTORS is positioned on appointment 10 and DIRINT is given its director id before the
        // call, so the new interest belongs to that appointment.
        DIRECTORS.get(DIR.DIRECTORIDKEY);
        DIRINTEREST.clear();
        DIRINT.DIRECTORID = 10;
        tq::GLOBALREQUEST = 1;
        tq::UpdateDirInterest();
      },
      [&](TestDriver& d) {
        int w = d.window("New Directors Interest Entry");
        d.type(w, tq::DIF_MEMBER, "2");
        // settle lets the member lookup finish before the forenames are read.
        d.settle();
        surname = d.read(w, tq::DIF_FORENAMES);
        d.type(w, tq::DIF_NARRATIVE, "Spouse");
        d.press(w, tq::DIF_OK);
      });
  EXPECT_EQ(listCompany, "1");
  EXPECT_EQ(surname, "Jane");
  rt::TableUse use(DIRINTEREST);
  ASSERT_EQ(DIRINTEREST.records(), 1);
  DIRINTEREST.set();
  DIRINTEREST.next();
  EXPECT_EQ(DIRINT.DIRECTORID, 10);
  EXPECT_EQ(DIRINT.MEMBERID.clip(), "2");
  EXPECT_EQ(DIRINT.MEMBER_COMPANYID.clip(), "2-1");
  EXPECT_EQ(DIRINT.NARRATIVE.clip(), "Spouse");
  EXPECT_EQ(DIRINT.OWNSHARES, 0);
}

// The blank window opens on GB and United Kingdom, the row with the lowest display order, 10.
// Choosing a listed code copies that code's name into the country field: FRA overwrites the typed
// "Flanders" with "France". Only code OTHER leaves the name to be typed, and that name is saved
// with code OTHER.
TEST_F(OfficerSideWindowsTest, ServiceAddressTakesTheFirstCountryAndAnOtherCountryIsTyped) {
  rt::TableUse countries(COUNTRIES);
  const std::tuple<int, const char*, const char*> rows[] = {
      {10, "United Kingdom", "GB"}, {20, "France", "FRA"}, {500, "", "OTHER"}};
  for (const auto& [order, name, code] : rows) {
    COUNTRIES.clear();
    COU.DISPLAYORDER = order;
    COU.NAME = name;
    COU.CODE = code;
    ASSERT_EQ(COUNTRIES.add(), 0);
  }
  std::string firstName, firstCode, followed, town, country, code;
  int response = 0;
  run(
      [&] {
        // DIR is reset to an empty record so no earlier address appears in the window. After
        // request 2 the results are read back from DIR.
        DIRECTORS_RECORD blank{};
        DIR = blank;
        tq::GLOBALREQUEST = 2;
        tq::UpdateServiceAddress();
        response = tq::GLOBALRESPONSE;
        town = DIR.SERVICEADDRESSTOWN.clip(), country = DIR.SERVICEADDRESSCOUNTRY.clip();
        code = DIR.SERVICEADDRESSCOUNTRYISO.clip();
      },
      [&](TestDriver& d) {
        int w = d.window("Directors Service Address for this company");
        firstCode = d.read(w, tq::DSA_COUNTRY_CODE);
        firstName = d.read(w, tq::DSA_COUNTRY);
        d.type(w, tq::DSA_LINE1, "1 Rue Haute");
        d.type(w, tq::DSA_TOWN, "Lille");
        d.chooseValue(w, tq::DSA_COUNTRY_CODE, "OTHER");
        d.type(w, tq::DSA_COUNTRY, "Flanders");
        d.chooseValue(w, tq::DSA_COUNTRY_CODE, "FRA");
        d.settle();
        followed = d.read(w, tq::DSA_COUNTRY);
        d.chooseValue(w, tq::DSA_COUNTRY_CODE, "OTHER");
        d.type(w, tq::DSA_COUNTRY, "Flanders");
        d.press(w, tq::DSA_OK);
      });
  EXPECT_EQ(firstCode, "GB");
  EXPECT_EQ(firstName, "United Kingdom");
  EXPECT_EQ(followed, "France");
  EXPECT_EQ(response, 1);
  EXPECT_EQ(town, "Lille");
  EXPECT_EQ(code, "OTHER");
  EXPECT_EQ(country, "Flanders");
}

// The typed company name is compared without regard to case against the company names kept here. A
// match shows an "Other Directorships" message and empties the name field. A name with no match is
// saved as "External" against the person's id.
TEST_F(OfficerSideWindowsTest, OtherDirectorshipInACompanyKeptHereIsRefusedByNameInAnyCase) {
  ofix::addCompany(1, "Alpha Trading Ltd");
  ofix::addPerson(1, "Smith", "John");
  auto openNew = [] {
    rt::TableUse p(PERSON), o(OTHERDIRECTORSHIPS);
    PERSON.clear();
    PER.PERSONID = 1;
    PERSON.get(PER.BYPERSONID);
    OTHERDIRECTORSHIPS.clear();
    tq::GLOBALREQUEST = 1;
    tq::UpdateOtherDirectorships();
  };
  std::string refused;
  run(openNew, [&](TestDriver& d) {
    int w = d.window("New Other Directorship Entry");
    d.type(w, tq::ODF_NAME, "ALPHA trading ltd");
    refused = answerTitled(d, "Other Directorships", rt::BUTTON_OK);
    d.settle();
    // The name field must be empty after the refusal before a new name can be typed.
    EXPECT_EQ(d.read(w, tq::ODF_NAME), "");
    d.settle();
    d.type(w, tq::ODF_NAME, "Outside Holdings plc");
    d.press(w, tq::ODF_SAVE);
  });
  EXPECT_EQ(refused,
            "ALPHA trading ltd is administered within the software and will therefore automatically be shown as an "
            "\"Internal\" Other Directorship of this person when they are added as a director of ALPHA trading ltd.");
  rt::TableUse use(OTHERDIRECTORSHIPS);
  ASSERT_EQ(OTHERDIRECTORSHIPS.records(), 1);
  OTHERDIRECTORSHIPS.set();
  OTHERDIRECTORSHIPS.next();
  EXPECT_EQ(OTH.COMPANY_NAME.clip(), "Outside Holdings plc");
  EXPECT_EQ(OTH.S_1.clip(), "External");
  EXPECT_EQ(OTH.PERSONID, 1);
}

}  // namespace
