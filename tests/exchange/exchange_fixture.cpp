// The data folder and the fixture companies of the exchange tests.
#include "exchange_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/person/presenters.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;

// Gives each test a fresh temporary root holding data, out and settings. mkdtemp replaces the
// XXXXXX with a unique suffix and creates the folder. The data folder becomes the current folder,
// and the previous one is kept for TearDown.
void ExchangeTest::SetUp() {
  previous_ = rt::currentFolder();
  std::string tmpl = (fs::temp_directory_path() / "tq-exchange-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  root_ = tmpl;
  fs::create_directories(root_ + "/data");
  fs::create_directories(root_ + "/out");
  fs::create_directories(root_ + "/settings");
  // The settings location is passed through the environment, overwriting any value already set.
  setenv("TESSALON_SETTINGS", (root_ + "/settings").c_str(), 1);
  ASSERT_TRUE(rt::setCurrentFolder(root_ + "/data"));
  // Halts in the code under test throw, and messages left by an earlier test are cleared.
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
}

void ExchangeTest::TearDown() {
  // Leaves the temporary root before deleting it. The error_code overloads keep a failed
  // permission change or removal from throwing.
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // Gives the owner full rights on out again, in case a test took them away, so remove_all can
  // empty it.
  fs::permissions(root_ + "/out", fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(root_, ec);
}

// Reads the whole file in binary; a missing file gives an empty string.
std::string ExchangeTest::read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void ExchangeTest::write(const std::string& file, const std::string& content) {
  // Parent folders are made first. The temporary stream is flushed and closed at the end of the
  // statement.
  fs::create_directories(fs::path(file).parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

// Returns the EXPORTED byte of the given company. A failed lookup is recorded as a test failure,
// but the method still returns whatever the record buffer holds.
uint8_t ExchangeTest::exportedMark(int32_t companyId) {
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = companyId;
  EXPECT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  return COM.EXPORTED;
}

// Fills the tables with three companies, 7, 8 and 9, with most rows for company 7. Some rows point
// at nothing: director 106 has person 0, member 2 has person 99, there is an interest for director
// 999 and a waiver for member 3C7. The data also holds zero dates, CRLF, commas and quotes in
// text, and events whose files exist, lie outside Reports or are absent.
void ExchangeTest::addFixture() {
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 7;
    COM.NAME = "Acme Widgets Limited";
    COM.REGNO = "01234567";
    COM.DATEINCORP = rt::makeDate(5, 4, 2010);
    // Links company 7 to the presenter with ID 3 added below.
    COM.PRESENTER_ID = 3;
    COM.ADD1 = "1, High Street";
    COM.ADD2 = "Anytown";
    COM.PASSWORD = "secret";
    COM.CSQ_PASSWORD = "csq";
    COM.YEAR_END_DAY = 31;
    COM.YEAR_END_MONTH = "March";
    COM.DORMANT_FLAG = 1;
    COM.N1 = rt::makeDate(1, 1, 2020);
    COM.N2 = 42;
    // A zero date beside the filled ones.
    COM.DATE1 = 0;
    COM.CHDATAFLAG = 7;
    COM.NEXTARDUEDATE = rt::makeDate(30, 6, 2012);
    COM.DCOMP_NEXTAC = "next accounts";
    COM.CORRESPADDRESS = "c/o Agent\r\n2 Low Road";
    COM.NOTES = "Said \"yes\", twice";
    ASSERT_EQ(COMPANY.add(), 0);
    // Clearing between adds keeps company 7's fields from carrying into companies 8 and 9, which
    // set only id, name and number.
    COMPANY.clear();
    COM.COMPANYID = 8;
    COM.NAME = "Second Co Ltd";
    COM.REGNO = "SC000008";
    ASSERT_EQ(COMPANY.add(), 0);
    COMPANY.clear();
    COM.COMPANYID = 9;
    COM.NAME = "Third Co Ltd";
    COM.REGNO = "09999999";
    ASSERT_EQ(COMPANY.add(), 0);
  }
  {
    rt::TableUse use(PRESENTERS);
    PRESENTERS.clear();
    PRE.ID = 3;
    PRE.NAME = "Agent & Co";
    // 40 'a' then 20 'b', 60 characters in all, so any cut at 40 or fewer leaves only a's.
    PRE.ADD1 = std::string(40, 'a') + std::string(20, 'b');
    // 25 characters: twenty '1' then five '9'.
    PRE.CHEF_PRESENTERID = std::string(20, '1') + "99999";
    PRE.CHEF_AUTHCODE = "AUTH";
    PRE.CHEF_SMTP_PASSWORD = "smtp-secret";
    PRE.CHEF_POP3_PASSWORD = "pop-secret";
    PRE.CHEF_PIN = "1234";
    PRE.CHEF_SMTP_PORT = 25;
    ASSERT_EQ(PRESENTERS.add(), 0);
    PRESENTERS.clear();
    // A second presenter, with ID 0.
    PRE.ID = 0;
    PRE.NAME = "Unnumbered";
    ASSERT_EQ(PRESENTERS.add(), 0);
  }
  {
    rt::TableUse use(EVENTS);
    EVENTS.clear();
    EVE.EVENTID = 1;
    EVE.COMPANYID = 7;
    EVE.DATE = rt::makeDate(5, 4, 2010);
    EVE.TIME = rt::makeTime(14, 5, 9);
    EVE.DESCRIPTION = "Register printed";
    EVE.PDF_FILENAME = "report1.pdf";
    // 6000 characters: 3990 'n', then the digits 0 to 9 at positions 3991 to 4000, then 2000 'x'.
    // The digits mark where the first 4000 characters end.
    EVE.NOTE = std::string(3990, 'n') + "0123456789" + std::string(2000, 'x');
    ASSERT_EQ(EVENTS.add(), 0);
    EVENTS.clear();
    EVE.EVENTID = 2;
    EVE.COMPANYID = 7;
    EVE.DESCRIPTION = "Outside the reports folder";
    // Points outside the Reports folder at escape.pdf, which is written in the data folder itself
    // below. Event 3's file is never written, and event 4 belongs to company 8.
    EVE.PDF_FILENAME = "../escape.pdf";
    ASSERT_EQ(EVENTS.add(), 0);
    EVENTS.clear();
    EVE.EVENTID = 3;
    EVE.COMPANYID = 7;
    EVE.DESCRIPTION = "File missing";
    EVE.PDF_FILENAME = "missing.pdf";
    ASSERT_EQ(EVENTS.add(), 0);
    EVENTS.clear();
    EVE.EVENTID = 4;
    EVE.COMPANYID = 8;
    EVE.DESCRIPTION = "Second company's event";
    EVE.PDF_FILENAME = "report2.pdf";
    ASSERT_EQ(EVENTS.add(), 0);
  }
  {
    rt::TableUse use(REGISTERS);
    REGISTERS.clear();
    REG.COMPANYID = 7;
    REG.DATE_1 = rt::makeDate(6, 4, 2010);
    REG.SAIL_REGMEM = 1;
    REG.SAIL_REGMEM_AD03_FILED = rt::makeDate(7, 4, 2010);
    REG.MEMO_1 = "Kept at\r\nthe office";
    ASSERT_EQ(REGISTERS.add(), 0);
  }
  {
    rt::TableUse use(PERSON);
    PERSON.clear();
    PER.PERSONID = 21;
    PER.TITLE = "Mrs";
    PER.SURNAME = "Brown";
    PER.FORENAMES = "Alice";
    // Person 21 shares its first address line with company 7, and its birth date is zero.
    PER.ADDRESS1 = "1, High Street";
    PER.ADDRESS2 = "Flat 2";
    PER.ADDRESSTOWN = "Anytown";
    PER.ADDRESSPOSTCODE = "AN1 1AA";
    PER.UNIQUEREF = "UID:person-21";
    PER.DATE_BIRTH = 0;
    PER.NATIONAILTY = "British";
    ASSERT_EQ(PERSON.add(), 0);
  }
  {
    rt::TableUse use(PERSON);
    PERSON.clear();
    // Person 31 is appointed in all three companies below; person 32 has no address.
    PER.PERSONID = 31;
    PER.SURNAME = "Carter";
    PER.FORENAMES = "Carol";
    PER.BUSINESS_OCCUPATION = "Accountant";
    PER.DATE_BIRTH = rt::makeDate(9, 10, 1970);
    PER.ADDRESS1 = "3 Hill Road";
    PER.ADDRESS3 = "Upper End";
    PER.ADDRESSTOWN = "Sometown";
    PER.UNIQUEREF = "UID:person-31";
    ASSERT_EQ(PERSON.add(), 0);
    PERSON.clear();
    PER.PERSONID = 32;
    PER.SURNAME = "Secretary";
    PER.FORENAMES = "Sam";
    PER.BUSINESS_OCCUPATION = "Clerk";
    ASSERT_EQ(PERSON.add(), 0);
  }
  {
    rt::TableUse use(DIRECTORS);
    // Director rows: 101 has an occupation override, and 102 with 104 make person 31 both director
    // and secretary of company 8. 103 has left company 9, 105 is a secretary, and 106 refers to
    // person 0, which has no PERSON row.
    struct Row {
      int32_t id, company, person;
      const char* flag;
      const char* filedAs;
      const char* override;
      int32_t left;
    } rows[] = {
        {101, 7, 31, "Director", "Carter, Carol", "Consultant", 0},
        {102, 8, 31, "Director", "Carter, Carol", "", 0},
        {103, 9, 31, "Director", "Carter, Carol", "", rt::makeDate(31, 12, 2011)},
        {104, 8, 31, "Secretary", "Carter, Carol", "", 0},
        {105, 7, 32, "Secretary", "Secretary, Sam", "", 0},
        {106, 7, 0, "Director", "Nobody, No", "", 0},
    };
    for (const Row& r : rows) {
      DIRECTORS.clear();
      DIR.DIRECTORID = r.id;
      DIR.COMPANYID = r.company;
      DIR.PERSONID = r.person;
      DIR.DIRECTORFLAG = r.flag;
      DIR.FILEDAS = r.filedAs;
      // Every appointment carries this surname, which matches no PERSON surname, so output shows
      // whether a name came from the appointment or from the person.
      DIR.SURNAME = "copy kept on the appointment";
      DIR.OVERRIDEOCCUPATION = r.override;
      DIR.DATE_APPOINTED = rt::makeDate(1, 1, 2010);
      DIR.DATE_LEFT = r.left;
      DIR.S_1 = 3;
      // Row 101, for example, gets "UID:dir-101".
      DIR.UNIQUEREF = "UID:dir-" + std::to_string(r.id);
      ASSERT_EQ(DIRECTORS.add(), 0);
    }
  }
  {
    rt::TableUse use(OTHERDIRECTORSHIPS);
    // Two other directorships of director 101, told apart by S_1 and named "External Holdings plc"
    // and "Internal Holdings plc".
    for (const char* kind : {"External", "Internal"}) {
      OTHERDIRECTORSHIPS.clear();
      OTH.PERSONID = 31;
      OTH.DIRECTORID = 101;
      OTH.COMPANY_NAME = std::string(kind) + " Holdings plc";
      OTH.COMPANY_NUMBER = "00112233";
      OTH.FROM_DATE = rt::makeDate(1, 6, 2005);
      OTH.COMMENTS = "non-executive";
      OTH.S_1 = kind;
      ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
    }
  }
  {
    rt::TableUse use(DIRINTEREST);
    // Interests of director 101 (company 7), of 102 (company 8) and of 999, which has no DIRECTORS
    // row, all in member 1C7.
    for (int32_t d : {101, 102, 999}) {
      DIRINTEREST.clear();
      DIRINT.DIRECTORID = d;
      DIRINT.MEMBERID = "1";
      DIRINT.MEMBER_COMPANYID = "1C7";
      DIRINT.FROMDATE = rt::makeDate(5, 4, 2010);
      DIRINT.NARRATIVE = "Beneficial";
      ASSERT_EQ(DIRINTEREST.add(), 0);
    }
  }
  {
    rt::TableUse use(MEMBERS);
    // Member 2 is added before member 1, with a lower-case FILEDAS and a zero entry date.
    MEMBERS.clear();
    MEM.COMPANYID = 7;
    MEM.MEMBERID = "2";
    // In these rows MEMBER_COMPANYID is the member id, "C" and the company id, so member 1 of
    // company 7 is "1C7".
    MEM.MEMBER_COMPANYID = "2C7";
    MEM.PERSONID = 99;  // no such person
    MEM.FILEDAS = "zeta holdings";
    MEM.SURNAME = "Member's own name";
    MEM.DATE_ENTERED = 0;
    MEM.UNIQUEREF = "UID:member-2";
    ASSERT_EQ(MEMBERS.add(), 0);
    MEMBERS.clear();
    MEM.COMPANYID = 7;
    MEM.MEMBERID = "1";
    MEM.MEMBER_COMPANYID = "1C7";
    MEM.PERSONID = 21;
    MEM.FILEDAS = "Brown, Alice";
    MEM.DATE_ENTERED = rt::makeDate(5, 4, 2010);
    MEM.BACSREF = "BACS1";
    MEM.MONETARYVALUE = rt::Decimal::fromText("10.5");
    MEM.LLP_DESIGNATEDMEMBER = 1;
    // CRLF and quoted text inside the notes.
    MEM.NOTES = "Holds\r\n\"A\" shares";
    ASSERT_EQ(MEMBERS.add(), 0);
  }
  {
    rt::TableUse use(CERTLOG);
    CERTLOG.clear();
    CERTLOG.ID = 1;
    CERTLOG.COID = 7;
    CERTLOG.MEMCOID = "1C7";
    CERTLOG.DATE = rt::makeDate(5, 4, 2010);
    // A 25-character prefix: twenty 'P' followed by "QRSTU".
    CERTLOG.CERPREFIX = std::string(20, 'P') + "QRSTU";
    CERTLOG.CERTSUFFIX = 7;
    CERTLOG.NUMBERSHARES = rt::Decimal::fromText("100");
    ASSERT_EQ(CERTLOG.add(), 0);
  }
  {
    rt::TableUse use(SHARETYPES);
    for (const char* d : {"Ordinary", "a preference"}) {
      SHARETYPES.clear();
      // "Ordinary" starts with 'O' and gets id 1; "a preference" gets 2.
      SHA.SHARETYPEID = d[0] == 'O' ? 1 : 2;
      SHA.COMPANYID = 7;
      SHA.DESCRIPTION = d;
      SHA.AUTHORISED_CAPITAL = rt::Decimal::fromText("1000");
      SHA.LASTDIVIDENDNUMBER = 12;
      ASSERT_EQ(SHARETYPES.add(), 0);
    }
  }
  {
    rt::TableUse use(MOVEMENTS);
    MOVEMENTS.clear();
    MOV.MOVEMENTID = 1;
    MOV.COMPANYID = 7;
    MOV.MEMBE_COMPANYRID = "1C7";
    MOV.SHARETYPEID = 1;
    MOV.DATE = rt::makeDate(5, 4, 2010);
    MOV.TYPE = "Allotment";
    MOV.NOSHARES = rt::Decimal::fromText("100");
    MOV.PAYABLE_PER_SHARE = rt::Decimal::fromText("1.25");
    MOV.F42_DATENIC_PAID = rt::makeDate(5, 4, 2010);
    MOV.F42_DATENIC_PAIDBYEMPLOYEE = rt::makeDate(5, 4, 2010);
    ASSERT_EQ(MOVEMENTS.add(), 0);
  }
  {
    rt::TableUse use(DIVIDENDS);
    rt::TableUse useW(DIVI_WAIVERS);
    for (int id : {11, 12}) {
      DIVIDENDS.clear();
      DIV.COID = 7;
      DIV.DIVIID = id;
      DIV.SHARETYPEID = id == 11 ? 2 : 1;  // same date: share type 1 comes first
      DIV.DATE = rt::makeDate(1, 3, 2011);
      DIV.RATE = rt::Decimal::fromText("0.05");
      DIV.NARRATIVE = "Interim";
      ASSERT_EQ(DIVIDENDS.add(), 0);
    }
    // All three waivers belong to dividend 11; 3C7 has no MEMBERS row.
    for (const char* m : {"1C7", "2C7", "3C7"}) {
      DIVI_WAIVERS.clear();
      DIVW.DIVIID = 11;
      DIVW.MEMBER_CO_ID = m;
      DIVW.WAIVERTYPE = "P";
      DIVW.PERCENTAGE = rt::Decimal::fromText("100");
      ASSERT_EQ(DIVI_WAIVERS.add(), 0);
    }
  }
  {
    rt::TableUse use(MINUTES);
    MINUTES.clear();
    MIN.COMPANYID = 7;
    MIN.ID = 1;
    MIN.DATE = rt::makeDate(1, 2, 2011);
    MIN.DESCRIPTION = "Board meeting";
    MIN.NARRATIVE = "Present:\r\nA Director\r\n";
    ASSERT_EQ(MINUTES.add(), 0);
  }
  {
    rt::TableUse use(MORTGAGES);
    MORTGAGES.clear();
    MOR.COMPANYID = 7;
    MOR.ID = 1;
    MOR.DATE = rt::makeDate(1, 3, 2011);
    // A mortgage that has been discharged.
    MOR.DATEDISCHARGE = rt::makeDate(30, 6, 2012);
    MOR.SHORTDESCRIPTION = "Debenture to bank";
    MOR.AMOUNT = "All monies";
    ASSERT_EQ(MORTGAGES.add(), 0);
  }
  {
    rt::TableUse use(DEBENTURES);
    DEBENTURES.clear();
    DEB.COMPANYID = 7;
    DEB.ID = 1;
    DEB.REFERENCE = "D1";
    DEB.AMOUNT_PRESENT_ISSUE = rt::Decimal::fromText("12.5");
    DEB.M1 = "first spare";
    DEB.M2 = "second spare";
    ASSERT_EQ(DEBENTURES.add(), 0);
  }
  {
    rt::TableUse use(FILINGACTION);
    FILINGACTION.clear();
    FIA.FILINGACTIONID = 1;
    // Filing actions name company 7 in upper case, and the second names it by an older name with
    // no registration number.
    FIA.COMPANYNAME = "ACME WIDGETS LIMITED";
    FIA.COMPANYREGNO = "01234567";
    FIA.FORMNO = "AP01";
    FIA.DATE = rt::makeDate(2, 2, 2012);
    FIA.TIME = rt::makeTime(9, 0, 0);
    FIA.FORM288C_NAMECHANGE = 1;
    FIA.NOTES = "line 1\r\nline 2";
    ASSERT_EQ(FILINGACTION.add(), 0);
    FILINGACTION.clear();
    FIA.FILINGACTIONID = 2;
    FIA.COMPANYNAME = "Acme Old Name Limited";
    FIA.FORMNO = "TM01";
    ASSERT_EQ(FILINGACTION.add(), 0);
  }
  {
    rt::TableUse use(DOCUMENT);
    DOCUMENT.clear();
    // Documents 123 and 124 name company 7 in lower and in exact case, and 125 belongs to company
    // 8. Scans are written below for 123 and 125 only, under eight-digit names.
    DOC.CONAME = "acme widgets limited";
    DOC.DOCUMENTNUMBER = rt::Decimal::fromText("123");
    DOC.DATE = rt::makeDate(3, 3, 2013);
    DOC.DESCRIPTION_SHORT = "Scanned minutes";
    DOC.DOCUMENTTYPE = "Minutes";
    ASSERT_EQ(DOCUMENT.add(), 0);
    DOCUMENT.clear();
    DOC.CONAME = "Acme Widgets Limited";
    DOC.DOCUMENTNUMBER = rt::Decimal::fromText("124");
    DOC.DOCUMENTTYPE = "Letters";
    ASSERT_EQ(DOCUMENT.add(), 0);
    DOCUMENT.clear();
    DOC.CONAME = "Second Co Ltd";
    DOC.DOCUMENTNUMBER = rt::Decimal::fromText("125");
    ASSERT_EQ(DOCUMENT.add(), 0);
  }
  {
    rt::TableUse use(DOCTYPE);
    // Adds a row for each of the two document types used by the documents above.
    for (const char* n : {"Minutes", "Letters"}) {
      DOCTYPE.clear();
      DOCTYP.NAME = n;
      ASSERT_EQ(DOCTYPE.add(), 0);
    }
  }
  // Writes the files behind events 1 and 4, the escape target, two scans, and two PDFs named m and
  // c plus company 7's registration number. The download test later finds these two as
  // Articles.pdf and Certificate of Incorporation.pdf.
  write(data() + "Reports/report1.pdf", "%PDF report one");
  write(data() + "Reports/report2.pdf", "%PDF report two");
  write(data() + "escape.pdf", "%PDF outside");
  write(data() + "pdfscans/00000123.pdf", "%PDF scan 123");
  write(data() + "pdfscans/00000125.pdf", "%PDF scan 125");
  write(data() + "pdfdocs/m01234567.pdf", "%PDF memarts");
  write(data() + "pdfdocs/c01234567.pdf", "%PDF certinc");
}
