// Events log rows, export-link change rows and the identifier and look-up
// services over companies and events.
#include <gtest/gtest.h>

#include <fstream>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/events/ADDEVENT.h"
#include "functions/events/WRITEOZLX.h"
#include "functions/identifiers/FINDCOMPANY.h"
#include "functions/identifiers/GETCOMPANYFROMNAME.h"
#include "functions/identifiers/GETNEXTCOMPANYID.h"
#include "functions/identifiers/GETNEXTEVENTID.h"
#include "functions/identifiers/REGNOMATCHES.h"
#include "rules_fixture.h"
#include "runtime/core/crc32.h"
#include "runtime/core/date.h"
#include "runtime/core/path.h"

namespace {

// DATAPATH points at the test folder, and the kept PDFs are looked up under its Reports folder.
class EventsLog : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    hold({&EVENTS, &PERSON, &DIRECTORS, &MEMBERS});
    GLO::DATAPATH = rt::currentFolder();
    tq::PDF_DATE = 0;
    tq::PDF_TIME = 0;
  }
  // Adds an event with only its id set.
  void event(int32_t id) {
    EVENTS.clear();
    EVE.EVENTID = id;
    ASSERT_EQ(EVENTS.add(), 0);
  }
};

// The next id comes from the last row in file order, not from the largest id: after 50 and then 41
// it is 42. The caller's current row and its unsaved NOTE must survive the call.
TEST_F(EventsLog, NextEventIdFollowsTheLastRowInFileOrder) {
  EXPECT_EQ(tq::GETNEXTEVENTID(), 1);
  event(50);
  event(41);
  EVE.EVENTID = 50;
  ASSERT_EQ(EVENTS.get(EVE.BYEVENTID), 0);
  EVE.NOTE = "caller's note";
  EXPECT_EQ(tq::GETNEXTEVENTID(), 42);
  EXPECT_EQ(EVE.EVENTID, 50);  // the caller's row and buffer stay
  EXPECT_EQ(EVE.NOTE.str(), "caller's note");
}

// Person 3 is linked to director 9, the id that ADDEVENT gets as its third argument.
TEST_F(EventsLog, EventNamesTheOfficerAndKeepsTheChecksumOfTheKeptPdf) {
  PERSON.clear();
  PER.PERSONID = 3;
  PER.TITLE = "Mrs";
  PER.FORENAMES = "Ann";
  PER.SURNAME = "Lee";
  ASSERT_EQ(PERSON.add(), 0);
  DIRECTORS.clear();
  DIR.DIRECTORID = 9;
  DIR.PERSONID = 3;
  ASSERT_EQ(DIRECTORS.add(), 0);
  std::string pdf = rt::joinPath(rt::currentFolder(), "Reports/AP01.pdf");
  std::ofstream(pdf) << "%PDF-1.4 test";
  int32_t crc = 0;
  ASSERT_TRUE(rt::fileCrc32(pdf, crc));

  // The officer's title, forenames and surname go into the description and head the note, followed
  // by a blank line, with CRLF line ends. The file's CRC32 is stored with its name.
  tq::ADDEVENT(5, 0, 9, "", "Form AP01", "AP01.pdf", "Ref 1", "Filed.");
  // A name that climbs out of the Reports folder is stored blank with CRC 0, but the event is
  // still added, as id 2.
  tq::ADDEVENT(5, 0, 0, "", "Form AD01", "../escape.pdf", "Ref 2", "Note");
  EVENTS.set(EVE.BYEVENTID);
  ASSERT_EQ(EVENTS.next(), 0);
  EXPECT_EQ(EVE.DESCRIPTION.clip(), "Form AP01 (Mrs Ann Lee [Director/Secretary])");
  EXPECT_EQ(EVE.NOTE.str(), "Mrs Ann Lee [Director/Secretary]:\r\n\r\nFiled.");
  EXPECT_EQ(EVE.PDF_FILENAME.clip(), "AP01.pdf");
  EXPECT_EQ(EVE.CRC32, uint32_t(crc));
  EXPECT_EQ(EVE.DATE, rt::today());
  ASSERT_EQ(EVENTS.next(), 0);
  EXPECT_EQ(EVE.EVENTID, 2);
  EXPECT_EQ(EVE.PDF_FILENAME.clip(), "");  // not a file of the Reports folder
  EXPECT_EQ(EVE.CRC32, 0u);
}

using ExportLink = RulesTest;

// A repeated pair adds nothing. A different first value with the same second value makes a new
// row, so two rows remain.
TEST_F(ExportLink, APairIsStoredOnce) {
  tq::WRITEOZLX("P", "UID:abc");
  tq::WRITEOZLX("P", "UID:abc");
  tq::WRITEOZLX("4", "UID:abc");
  rt::TableUse use(OZL_EXPORT);
  EXPECT_EQ(OZL_EXPORT.records(), 2);
}

using CompanyLookups = RulesTest;

// With companies 1 and 2 present, the next id is 3.
TEST_F(CompanyLookups, NamesLongNamesNumbersAndOutsideIdentifiers) {
  hold({&COMPANY});
  addCompany(1, "ALPHA LTD", "01234567");
  addCompany(2, "BETA LTD", "SC1");
  COM.COMPANYID = 2;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  COM.CORRESPADDRESS = std::string(60, 'b');
  ASSERT_EQ(COMPANY.put(), 0);

  EXPECT_EQ(tq::GETNEXTCOMPANYID(), 3);
  EXPECT_EQ(tq::GETCOMPANYFROMNAME("alpha ltd"), 1);
  // Sixty capital B's match company 2's sixty-letter CORRESPADDRESS, compared without regard to
  // case.
  EXPECT_EQ(tq::GETCOMPANYFROMNAME(std::string(60, 'B')), 2);
  EXPECT_EQ(tq::GETCOMPANYFROMNAME("Gamma"), 0);

  // Registration numbers match across a missing leading zero and across letter case, but not when
  // one side has a prefix the other lacks.
  EXPECT_EQ(tq::REGNOMATCHES("1234567", "01234567"), 1);
  EXPECT_EQ(tq::REGNOMATCHES("sc1", "SC1"), 1);
  EXPECT_EQ(tq::REGNOMATCHES("SC1234567", "1234567"), 0);

  // noSync starts at 9 to show whether FINDCOMPANY writes it: a match sets it to 0 and no match
  // leaves it unchanged.
  uint8_t noSync = 9;
  // The outside identifier names company 1, the name and number company 2: the later rule wins.
  EXPECT_EQ(tq::FINDCOMPANY("Beta Ltd", "", "SC1", "X1", noSync), 2);
  EXPECT_EQ(noSync, 0);
  noSync = 9;
  EXPECT_EQ(tq::FINDCOMPANY("Nobody", "", "", "", noSync), 0);
  EXPECT_EQ(noSync, 9);
}

}  // namespace
