// The import of a company from an exchange folder: a whole record exported
// and imported into an empty data folder, hostile folders that change
// nothing, a write failing part-way, and the replacement of a company.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "exchange/export_run.h"
#include "exchange/import_run.h"
#include "exchange_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
using namespace tq::exchange;

namespace {

// Tests importCompanyRecord from start to finish. prepareFixture edits the shared tables around
// fixture company 7, exportFixture writes that company to out(), and the import brings the folder
// back either into a fresh, empty data folder or in place of company 7. useFreshData switches the
// current folder before an import, and importOut always points the request at out(). Failure tests
// compare snapshot strings of table row counts and file listings taken before and after, so a
// refused or broken import must leave both unchanged.
class ImportTest : public ExchangeTest {
 protected:
  // The fixture company with a transfer pair, a certificate of an event and
  // a minute with a pound sign, exported to out().
  void exportFixture() {
    prepareFixture();
    auto r = exportCompanyRecord(7, out(), {true, true, true});
    // A failed ASSERT here returns only from this helper. The calling test then carries on and
    // fails at its own later checks.
    ASSERT_TRUE(r.complete) << r.problem;
  }

  void prepareFixture() {
    // Builds on the shared fixture and edits it in place. Event 2, certificate 1 and minute 1 are
    // read by key and put back, so addFixture must already have created them.
    addFixture();
    {
      rt::TableUse use(EVENTS);
      EVENTS.clear();
      EVE.EVENTID = 2;
      ASSERT_EQ(EVENTS.get(EVENTS_RECORD::BYEVENTID), 0);
      EVE.PDF_FILENAME = "";  // the fixture's escaping name is refused by the import (own test)
      ASSERT_EQ(EVENTS.put(), 0);
    }
    {
      rt::TableUse use(MOVEMENTS);
      // These are the two halves of transfer T1. Movement 10 takes 40 shares from 1C7, and
      // movement 11 gives 40 to 2C7. Each names the other as its matching movement and the other
      // member, so the import has to remap both identifiers together.
      for (int i : {0, 1}) {
        MOVEMENTS.clear();
        MOV.MOVEMENTID = 10 + i;
        MOV.COMPANYID = 7;
        MOV.MEMBE_COMPANYRID = i ? "2C7" : "1C7";
        MOV.SHARETYPEID = 1;
        MOV.DATE = rt::makeDate(1, 6, 2011);
        MOV.TYPE = "Transfer";
        MOV.ALLOT_TRANSFER_NUMBER = "T1";
        MOV.NOSHARES = rt::Decimal::fromText(i ? "40" : "-40");
        MOV.MATCHINGMOVEMENTID = i ? 10 : 11;
        MOV.OTHER_MEMBERID = i ? "1" : "2";
        ASSERT_EQ(MOVEMENTS.add(), 0);
      }
    }
    {
      rt::TableUse use(CERTLOG);
      CERTLOG.clear();
      CERTLOG.ID = 1;
      ASSERT_EQ(CERTLOG.get(CERTLOG_RECORD::IDKEY), 0);
      // This ties certificate 1 to event 1.
      CERTLOG.EVENTLOGID = 1;
      ASSERT_EQ(CERTLOG.put(), 0);
    }
    {
      rt::TableUse use(MINUTES);
      MINUTES.clear();
      MIN.ID = 1;
      ASSERT_EQ(MINUTES.get(MINUTES_RECORD::IDKEY), 0);
      // The narrative holds non-ASCII bytes, CRLF breaks and double quotes, and export and import
      // must keep all of them. The literal is split after the escape so that the following 5 is
      // not taken as another hex digit of it.
      MIN.NARRATIVE = "Dividend of \xc2\xa3" "5\r\nagreed \"unanimously\"\r\n";
      ASSERT_EQ(MINUTES.put(), 0);
    }
  }

  // A sibling of the export folder, so the data folder it names starts with no registers of its
  // own.
  std::string fresh() const { return out() + "../fresh/"; }

  void useFreshData() {
    fs::create_directories(fresh());
    // Tables used after this belong to fresh(), which is why the first imported company there gets
    // identifier 1.
    ASSERT_TRUE(rt::setCurrentFolder(fresh()));
  }

  ImportOutcome importOut(ImportRequest request = {}) {
    // The folder is always set to out(), whatever the caller passed. The other request fields are
    // used as given.
    request.folder = out();
    return importCompanyRecord(request);
  }

  // Opens the table under its own TableUse, so callers need not hold it open just to count rows.
  static int count(rt::Table& t) {
    rt::TableUse use(t);
    return t.records();
  }
};

TEST_F(ImportTest, WholeRecordArrivesUnderNewIdentifiers) {
  exportFixture();
  useFreshData();
  ImportOutcome r = importOut();
  // r.problem is printed on failure so that the refusal text shows in the test output.
  ASSERT_TRUE(r.done) << r.problem;
  // The fresh folder holds no company, so the import gives identifier 1 instead of the exported 7.
  EXPECT_EQ(r.companyId, 1);
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 1;
    ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
    EXPECT_EQ(COM.NAME.view(), "Acme Widgets Limited");
    EXPECT_EQ(COM.REGNO.view(), "01234567");
    EXPECT_EQ(COM.DATEINCORP, rt::makeDate(5, 4, 2010));
    EXPECT_EQ(COM.NEXTARDUEDATE, rt::makeDate(30, 6, 2012));
    EXPECT_EQ(std::string(COM.CORRESPADDRESS.view()), "c/o Agent\r\n2 Low Road");
    EXPECT_EQ(std::string(COM.NOTES.view()), "Said \"yes\", twice");
    EXPECT_EQ(COM.EF_AUTHORISERDESIGNATION.view(), "Secretary");
    // The imported row must have EXPORTED at 0 and a TQ_GUID exactly 38 characters long.
    EXPECT_EQ(COM.EXPORTED, 0);
    EXPECT_EQ(COM.TQ_GUID.view().size(), 38u);
  }
  {
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
    // Member keys are rebuilt with the new company, so the exported 1C7 is looked up as 1C1.
    MEM.MEMBER_COMPANYID = "1C1";
    ASSERT_EQ(MEMBERS.get(MEMBERS_RECORD::MEMBERCOMPANYIDKEY), 0);
    EXPECT_EQ(MEM.COMPANYID, 1);
    EXPECT_EQ(MEM.UNIQUEREF.view().substr(0, 4), "UID:");
    EXPECT_EQ(std::string(MEM.NOTES.view()), "Holds\r\n\"A\" shares");
    EXPECT_EQ(MEM.BACSREF.view(), "BACS1");
    EXPECT_EQ(MEM.FILEDAS.view(), "Brown Alice");
    const int32_t alice = MEM.PERSONID;
    rt::TableUse person(PERSON);
    PERSON.clear();
    PER.PERSONID = alice;
    ASSERT_EQ(PERSON.get(PERSON_RECORD::BYPERSONID), 0);
    EXPECT_EQ(PER.UNIQUEREF.view(), "UID:person-21");
    EXPECT_EQ(PER.ADDRESS1.view(), "1, High Street");  // a second line: no split
    EXPECT_EQ(PER.COUNTRYISO.view(), "GBR");
    rt::TableUse certs(CERTLOG);
    CERTLOG.clear();
    // The first certificate-log row must name member 1C1, company 1 and the member's new person.
    // This shows that all three links were remapped.
    ASSERT_EQ(CERTLOG.set(), 0);
    ASSERT_EQ(CERTLOG.next(), 0);
    EXPECT_EQ(CERTLOG.MEMCOID.view(), "1C1");
    EXPECT_EQ(CERTLOG.COID, 1);
    EXPECT_EQ(CERTLOG.PERSONID, alice);
  }
  {
    // The transfer's halves point at each other's new identifiers.
    rt::TableUse use(MOVEMENTS);
    MOVEMENTS.clear();
    MOV.COMPANYID = 1;
    MOV.ALLOT_TRANSFER_NUMBER = "T1";
    // The very low NOSHARES places the scan on COMPANYTRANSFERKEY ahead of company 1's T1 rows.
    // next() must then give the 1C1 half first and the 2C1 half second.
    MOV.NOSHARES = rt::Decimal::fromText("-999999");
    ASSERT_EQ(MOVEMENTS.setAt(MOVEMENTS_RECORD::COMPANYTRANSFERKEY), 0);
    ASSERT_EQ(MOVEMENTS.next(), 0);
    const int32_t first = MOV.MOVEMENTID, firstPartner = MOV.MATCHINGMOVEMENTID;
    EXPECT_EQ(MOV.MEMBE_COMPANYRID.view(), "1C1");
    ASSERT_EQ(MOVEMENTS.next(), 0);
    // Cross-check: each half's MATCHINGMOVEMENTID is the other half's new MOVEMENTID.
    EXPECT_EQ(MOV.MATCHINGMOVEMENTID, first);
    EXPECT_EQ(firstPartner, MOV.MOVEMENTID);
    EXPECT_EQ(MOV.MEMBE_COMPANYRID.view(), "2C1");
    // Three movements: the two transfer halves and the fixture's allotment.
    EXPECT_EQ(count(MOVEMENTS), 3);
  }
  {
    rt::TableUse use(DIVI_WAIVERS);
    rt::TableUse div(DIVIDENDS);
    EXPECT_EQ(DIVIDENDS.records(), 2);
    EXPECT_EQ(DIVI_WAIVERS.records(), 3);
    DIVI_WAIVERS.clear();
    // The first waiver on MEMBER_COIDKEY leads to its dividend, which must carry the new company
    // 1.
    ASSERT_EQ(DIVI_WAIVERS.set(DIVI_WAIVERS_RECORD::MEMBER_COIDKEY), 0);
    ASSERT_EQ(DIVI_WAIVERS.next(), 0);
    EXPECT_EQ(DIVW.MEMBER_CO_ID.view(), "1C1");
    DIVIDENDS.clear();
    DIV.DIVIID = DIVW.DIVIID;
    ASSERT_EQ(DIVIDENDS.get(DIVIDENDS_RECORD::DIVIIDKEY), 0);
    EXPECT_EQ(DIV.COID, 1);
    EXPECT_EQ(DIV.NARRATIVE.view(), "Interim");
  }
  {
    rt::TableUse use(DIRECTORS);
    EXPECT_EQ(DIRECTORS.records(), 3);
    DIRECTORS.clear();
    // Directors are found by UNIQUEREF, which keeps its exported value while DIRECTORID is given
    // anew.
    DIR.UNIQUEREF = "UID:dir-101";
    ASSERT_EQ(DIRECTORS.get(DIRECTORS_RECORD::UNIQUEREFKEY), 0);
    EXPECT_EQ(DIR.COMPANYID, 1);
    EXPECT_EQ(DIR.DATE_BIRTH, rt::makeDate(9, 10, 2070));
    EXPECT_EQ(DIR.FILEDAS.view(), "Carter Carol");
    const int32_t carter = DIR.DIRECTORID;
    rt::TableUse others(OTHERDIRECTORSHIPS);
    OTHERDIRECTORSHIPS.clear();
    OTH.DIRECTORID = carter;
    ASSERT_EQ(OTHERDIRECTORSHIPS.setAt(OTHERDIRECTORSHIPS_RECORD::DIRECTORIDKEY), 0);
    ASSERT_EQ(OTHERDIRECTORSHIPS.next(), 0);
    EXPECT_EQ(OTH.DIRECTORID, carter);
    EXPECT_EQ(OTH.FROM_DATE, rt::makeDate(1, 6, 2005));
    EXPECT_EQ(OTHERDIRECTORSHIPS.records(), 3);  // the exporter's two companies are not held here
    rt::TableUse interests(DIRINTEREST);
    DIRINTEREST.clear();
    DIRINT.DIRECTORID = carter;
    ASSERT_EQ(DIRINTEREST.setAt(DIRINTEREST_RECORD::DIRECTORIDKEY), 0);
    ASSERT_EQ(DIRINTEREST.next(), 0);
    EXPECT_EQ(DIRINT.DIRECTORID, carter);
    EXPECT_EQ(DIRINT.MEMBER_COMPANYID.view(), "1C1");
    EXPECT_EQ(DIRINT.OWNSHARES, 0);
    // The nameless member and the nameless director are one person, whose
    // appointment gains the interest in its own shares.
    EXPECT_EQ(DIRINTEREST.records(), 2);
  }
  {
    rt::TableUse use(MINUTES);
    MINUTES.clear();
    MIN.ID = 1;
    ASSERT_EQ(MINUTES.get(MINUTES_RECORD::IDKEY), 0);
    // This is the text written in prepareFixture, byte for byte.
    EXPECT_EQ(std::string(MIN.NARRATIVE.view()), "Dividend of \xc2\xa3" "5\r\nagreed \"unanimously\"\r\n");
    EXPECT_EQ(MIN.COMPANYID, 1);
  }
  EXPECT_EQ(count(EVENTS), 3);
  EXPECT_EQ(count(MORTGAGES), 1);
  EXPECT_EQ(count(DEBENTURES), 1);
  EXPECT_EQ(count(FILINGACTION), 1);
  EXPECT_EQ(count(DOCUMENT), 2);
  // The report and the scan are copied into the data folder. The scan exported as 00000123 arrives
  // as 00000001, and no second scan file is made.
  EXPECT_EQ(read(fresh() + "Reports/report1.pdf"), "%PDF report one");
  EXPECT_EQ(read(fresh() + "pdfscans/00000001.pdf"), "%PDF scan 123");
  EXPECT_FALSE(fs::exists(fresh() + "pdfscans/00000002.pdf"));
  // No file whose name begins with .tq-import may remain anywhere under the data folder after a
  // successful import.
  for (const auto& e : fs::recursive_directory_iterator(fresh()))
    EXPECT_EQ(e.path().filename().string().rfind(".tq-import", 0), std::string::npos) << e.path();
}

}  // namespace

namespace {

// What a failed import must leave as it was: the rows of the registers and
// every file of the data folder.
std::string snapshot(const std::string& folder) {
  std::string s;
  // Tables are listed in a fixed order, so two equal states give equal strings.
  for (rt::Table* t : std::initializer_list<rt::Table*>{&COMPANY, &PERSON, &MEMBERS, &DIRECTORS, &OTHERDIRECTORSHIPS, &DIRINTEREST, &SHARETYPES,
                       &MOVEMENTS, &DIVIDENDS, &DIVI_WAIVERS, &EVENTS, &CERTLOG, &MINUTES, &MORTGAGES, &DEBENTURES,
                       &FILINGACTION, &DOCUMENT}) {
    rt::TableUse use(*t);
    s += t->label() + "=" + std::to_string(t->records()) + " ";
  }
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    // Paths are cut to be relative to folder, so the snapshot does not depend on where the folder
    // lives.
    std::string name = e.path().string().substr(folder.size());
    // Names containing .tps or .tessalon are left out of the comparison.
    if (name.find(".tps") != std::string::npos || name.find(".tessalon") != std::string::npos) continue;
    // A file records its size after a colon, and a folder gets a trailing slash.
    files.push_back(name + (e.is_regular_file() ? ":" + std::to_string(fs::file_size(e.path())) : "/"));
  }
  // Directory iteration order is not specified, so the names are sorted before they are joined.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) s += f + " ";
  return s;
}

std::string readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  // Reads the file in binary, so CRLF and non-ASCII bytes come back as stored. A file that cannot
  // be opened gives an empty string.
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::string& file, const std::string& content) {
  // Parent folders are created first, so a spoil can add files in folders the export did not
  // write, such as docs/.
  fs::create_directories(fs::path(file).parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

void replaceIn(const std::string& file, const std::string& from, const std::string& to) {
  std::string text = readFile(file);
  size_t at = text.find(from);
  // If the marker is missing, this helper fails the test and returns with the file unchanged. Only
  // the first occurrence is replaced.
  ASSERT_NE(at, std::string::npos) << from;
  writeFile(file, text.replace(at, from.size(), to));
}

// name labels the case in the trace. spoil changes the export folder and is also given the data
// folder, so links can point into it.
struct Hostile {
  const char* name;
  void (*spoil)(const std::string& out, const std::string& data);
  const char* message;  // a part of the refusal
};

// Each spoil changes one thing in a copy of a good export: a broken quote, a bad number or date, a
// report name that climbs out of the folder, a registration number used as a path, or a report or
// scan replaced by a symbolic link into the data folder.
const Hostile kHostile[] = {
    {"unbalanced quote",
     [](const std::string& o, const std::string&) { replaceIn(o + "members.exp", "\"BACS1\"", "\"BACS1"); },
     "members.exp, line"},
    {"letters in a number column",
     [](const std::string& o, const std::string&) { replaceIn(o + "company.exp", "7,\"Acme", "7x,\"Acme"); },
     "company.exp, line 1: column 1 (COMPANYID) is not a number: 7x"},
    {"a day the month does not have",
     [](const std::string& o, const std::string&) { replaceIn(o + "company.exp", "\"05/04/2010\"", "\"31/02/2010\""); },
     "company.exp, line 1: DATEINCORP is not a date: 31/02/2010"},
    {"a report outside the folder",
     [](const std::string& o, const std::string&) { replaceIn(o + "events.exp", "\"report1.pdf\"", "\"../x.pdf\""); },
     "events.exp, line 1: the report name \"../x.pdf\" is not a plain file name"},
    {"a registration number naming another folder",
     [](const std::string& o, const std::string&) {
       replaceIn(o + "company.exp", "\"01234567\"", "\"../../etc\"");
       writeFile(o + "docs/letter.txt", "letter");
     },
     "cannot name a folder"},
    {"a report that is a link",
     [](const std::string& o, const std::string& d) {
       fs::remove(o + "tslnpdf/report1.pdf");
       // The link points into the data folder. The refusal must come from the entry being a link,
       // not from what it names.
       fs::create_symlink(d + "escape.pdf", o + "tslnpdf/report1.pdf");
     },
     "cannot be read as a plain file"},
    {"a scan that is a link",
     [](const std::string& o, const std::string& d) {
       fs::remove(o + "tslnscan/00000123.pdf");
       fs::create_symlink(d + "escape.pdf", o + "tslnscan/00000123.pdf");
     },
     "cannot be read as a plain file"},
};

// The document request key of a charged document image and the image's
// address travel whole: real keys run to 670 characters.
TEST_F(ImportTest, LongDocumentKeysAndAddressesTravelWhole) {
  std::string key;
  while (key.size() < 670) key += "aB3+/x9=";
  key.resize(670);
  // The address runs well past 600 characters, so neither field may be shortened on the way.
  const std::string address = "ftp://docs.example.gov.uk/" + std::string(600, 'd') + "/IMG+0001.tif";
  // prepareFixture is used instead of exportFixture because event 3 must be changed before the
  // export is written.
  prepareFixture();
  {
    rt::TableUse use(EVENTS);
    EVENTS.clear();
    EVE.EVENTID = 3;
    ASSERT_EQ(EVENTS.get(EVENTS_RECORD::BYEVENTID), 0);
    EVE.XMLDOCREQUESTKEY = key;
    EVE.XMLDOCUMENTURL = address;
    ASSERT_EQ(EVENTS.put(), 0);
  }
  auto exported = exportCompanyRecord(7, out(), {true, true, true});
  ASSERT_TRUE(exported.complete) << exported.problem;
  useFreshData();
  ImportOutcome r = importOut();
  ASSERT_TRUE(r.done) << r.problem;
  rt::TableUse use(EVENTS);
  int found = 0;
  // Only the event described as File missing is checked. Exactly one such row must arrive, with
  // both long fields whole.
  for (EVENTS.set(EVENTS_RECORD::BYEVENTID); EVENTS.next() == 0;) {
    if (EVE.DESCRIPTION.clip() != "File missing") continue;
    ++found;
    EXPECT_EQ(EVE.XMLDOCREQUESTKEY.clip(), key);
    EXPECT_EQ(EVE.XMLDOCUMENTURL.clip(), address);
  }
  EXPECT_EQ(found, 1);
}

TEST_F(ImportTest, HostileFoldersChangeNothing) {
  exportFixture();
  // Folders made by hand carry no list of an export's files: every check of
  // the files themselves is met.
  fs::remove(out() + "manifest.txt");
  const std::string clean = data() + "../clean/";
  // The clean copy sits outside out(), so each case starts again from an unspoiled export.
  fs::copy(out(), clean, fs::copy_options::recursive);
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.name);
    fs::remove_all(out());
    fs::copy(clean, out(), fs::copy_options::recursive);
    h.spoil(out(), data());
    // The snapshot is taken after spoiling, so only changes made by the import count.
    const std::string before = snapshot(data());
    ImportRequest request;
    request.replaceCompanyId = 7;  // the old company stays
    ImportOutcome r = importOut(request);
    EXPECT_FALSE(r.done);
    EXPECT_NE(r.problem.find(h.message), std::string::npos) << r.problem;
    // Every refusal must also say that nothing was imported, in addition to its own message.
    EXPECT_NE(r.problem.find("Nothing has been imported"), std::string::npos) << r.problem;
    EXPECT_EQ(snapshot(data()), before);
  }
}

TEST_F(ImportTest, AFailedWriteLeavesTheReplacedCompanyAndNoStrayFiles) {
  exportFixture();
  const std::string before = snapshot(data());
  // A write fails at the 1st, 12st, 40th and 70th write. Each run must leave the same snapshot as
  // before any attempt, with company 7 still in place.
  for (int n : {1, 12, 40, 70}) {
    SCOPED_TRACE(n);
    failImportWriteAt(n);
    ImportRequest request;
    request.replaceCompanyId = 7;
    ImportOutcome r = importOut(request);
    EXPECT_FALSE(r.done);
    EXPECT_NE(r.problem.find("the data is as it was"), std::string::npos) << r.problem;
    EXPECT_EQ(snapshot(data()), before);
  }
  // Set back to 0 after the loop, so the failure does not carry into other tests.
  failImportWriteAt(0);
}

TEST_F(ImportTest, ReplacingACompanyTakesItsPlace) {
  exportFixture();
  // Counts are taken before the import, so the test can show that replacement keeps them level.
  int companies = count(COMPANY), officers = count(DIRECTORS), reminders = count(FILINGACTION);
  ImportRequest request;
  request.replaceCompanyId = 7;
  ImportOutcome r = importOut(request);
  ASSERT_TRUE(r.done) << r.problem;
  EXPECT_EQ(r.companyId, 10);  // after the fixture's 7, 8 and 9
  EXPECT_EQ(count(COMPANY), companies);
  EXPECT_EQ(count(DIRECTORS), officers);  // three gone, three back
  EXPECT_EQ(count(FILINGACTION), reminders);
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = 7;
  // The old identifier 7 is gone: the replaced company comes back as a new row.
  EXPECT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), rt::kRecordNotFound);
  // The persons were matched, not added again.
  rt::TableUse person(PERSON);
  EXPECT_EQ(PERSON.records(), 4);  // Alice, Carol, Sam and the nameless holder
}

}  // namespace

namespace {

TEST_F(ImportTest, ChangesToOtherCompaniesAreLogged) {
  exportFixture();
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    // Company 11 is added with the name that the appended otherdir.exp row will name.
    COM.COMPANYID = 11;
    COM.NAME = "Fourth Co Ltd";
    ASSERT_EQ(COMPANY.add(), 0);
    rt::TableUse others(OTHERDIRECTORSHIPS);
    // Persons 21 and 32 get entries naming the imported company in capitals.
    for (int32_t person : {21, 32}) {
      OTHERDIRECTORSHIPS.clear();
      OTH.PERSONID = person;
      OTH.COMPANY_NAME = "ACME WIDGETS LIMITED";
      ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
    }
  }
  fs::remove(out() + "manifest.txt");  // a folder changed by hand
  // The date 31/12/2011 becomes 30/06/2012 and reaches director 103's DATE_LEFT, which gives the
  // first log paragraph. The appended row names Fourth Co Ltd and gives the second.
  replaceIn(out() + "otherdir.exp", "\"31/12/2011\"", "\"30/06/2012\"");
  writeFile(out() + "otherdir.exp", readFile(out() + "otherdir.exp") +
                                        "101,\"Fourth Co Ltd\",\"01/02/2012\",\"\",\"\",\"External\",\"\",\"\",\"\","
                                        "0,0,\"\",\"\"\r\n");
  ImportRequest request;
  request.replaceCompanyId = 7;
  ImportOutcome r = importOut(request);
  ASSERT_TRUE(r.done) << r.problem;
  // Each log paragraph ends with a blank CRLF line, and the whole log must match exactly,
  // including the double spaces between sentences.
  EXPECT_EQ(r.log,
            "The Director entry for Carol Carter under Third Co Ltd was updated.\r\n\r\n"
            "Carol Carter was added as a Director of Fourth Co Ltd.  Please go to Fourth Co Ltd and check the list "
            "of Directors shown on the Directors tab.\r\n\r\n"
            "Acme Widgets Limited (the company just imported) was previously listed as an External Other "
            "Directorship of Alice Brown, but this person is not actually a Director of Acme Widgets Limited.  The "
            "External Other Directorship entry has therefore been deleted.  You should check the list of directors "
            "in Acme Widgets Limited.\r\n\r\n");
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = 103;
  ASSERT_EQ(DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.DATE_LEFT, rt::makeDate(30, 6, 2012));
  EXPECT_NE(std::string(DIR.NOTES.view()).find("from an imported Other Directorship, under Third Co Ltd."),
            std::string::npos);
  DIRECTORS.clear();
  DIR.COMPANYID = 11;
  ASSERT_EQ(DIRECTORS.setAt(DIRECTORS_RECORD::COMPANYIDKEY), 0);
  ASSERT_EQ(DIRECTORS.next(), 0);
  EXPECT_EQ(DIR.COMPANYID, 11);
  // The new appointment under company 11 must carry the row's 01/02/2012 as DATE_APPOINTED.
  EXPECT_EQ(DIR.PERSONID, 31);
  EXPECT_EQ(DIR.DATE_APPOINTED, rt::makeDate(1, 2, 2012));
  rt::TableUse others(OTHERDIRECTORSHIPS);
  OTHERDIRECTORSHIPS.clear();
  OTH.COMPANY_NAME = "ACME WIDGETS LIMITED";
  ASSERT_EQ(OTHERDIRECTORSHIPS.setAt(OTHERDIRECTORSHIPS_RECORD::COMPANYNAMEKEY), 0);
  // If the key scan finds any row, it must carry a different name. No entry naming ACME WIDGETS
  // LIMITED may be left.
  if (OTHERDIRECTORSHIPS.next() == 0) { EXPECT_NE(OTH.COMPANY_NAME.view(), "ACME WIDGETS LIMITED"); }
}

TEST_F(ImportTest, Form42FlagsFollowTheDirectorsAtTheDate) {
  exportFixture();
  useFreshData();
  ImportOutcome r = importOut();
  ASSERT_TRUE(r.done) << r.problem;
  rt::TableUse use(MOVEMENTS);
  MOVEMENTS.clear();
  ASSERT_EQ(MOVEMENTS.set(MOVEMENTS_RECORD::BYMOVEMENTID), 0);
  std::map<std::string, std::string> flags;
  // Each key is the movement type plus the member key. Each value is the conversion flag followed
  // by FORM42APPLIES, so C1 means flag C with applies set to 1.
  while (MOVEMENTS.next() == 0)
    flags[std::string(MOV.TYPE.view()) + " " + std::string(MOV.MEMBE_COMPANYRID.view())] =
        std::string(MOV.FORM42CONVERSIONFLAG.view()) + std::to_string(MOV.FORM42APPLIES);
  // Member 2's person is also the nameless director: the transfer counts on
  // both sides; the allotment to Alice, no officer, does not.
  EXPECT_EQ(flags["Allotment 1C1"], "A0");
  EXPECT_EQ(flags["Transfer 2C1"], "C1");
  EXPECT_EQ(flags["Transfer 1C1"], "C1");
}

}  // namespace

namespace {

TEST_F(ImportTest, ExportedAgainTheRegistersReadAsBefore) {
  // Files whose rows link only to the company: exported again from the
  // imported company they differ from the first export by its identifier alone.
  exportFixture();
  useFreshData();
  ASSERT_TRUE(importOut().done);
  const std::string again = out() + "../again/";
  fs::create_directories(again);
  ASSERT_TRUE(exportCompanyRecord(1, again, {false, true, true}).complete);
  for (const char* file : {"events.exp", "minutes.exp", "mortgage.exp", "debentur.exp", "register.exp"}) {
    SCOPED_TRACE(file);
    std::string first = readFile(out() + file), second = readFile(again + file);
    ASSERT_FALSE(first.empty());
    // Each CRLF followed by 7, at a line start becomes CRLF followed by 1, by replacing the 3
    // characters before the comma. at then moves 3 on to that comma. For example, "\r\n7,x"
    // becomes "\r\n1,x".
    for (size_t at = 0; (at = first.find("\r\n7,", at)) != std::string::npos; at += 3) first.replace(at, 3, "\r\n1");
    // The first line has no CRLF before it, so a leading 7 is changed on its own.
    if (first.rfind("7,", 0) == 0) first.replace(0, 1, "1");
    EXPECT_EQ(second, first);
  }
  EXPECT_EQ(readFile(again + "tslnpdf/report1.pdf"), "%PDF report one");
  EXPECT_EQ(readFile(again + "tslnscan/00000001.pdf"), "%PDF scan 123");
}

}  // namespace

namespace {

// A folio may hold a "C" of its own; the company part of a member's key is
// what follows the last one, so movements, waivers and certificate-log rows
// stay with their member through an export and an import.
TEST_F(ImportTest, FoliosHoldingACKeepTheirMovementsWaiversAndCertificates) {
  prepareFixture();
  // The folios begin with C, hold a C inside, or have none. Joined to C7 they give the keys C1C7,
  // AC7C7 and 7C7.
  const char* folios[] = {"C1", "AC7", "7"};
  {
    rt::TableUse members(MEMBERS), movements(MOVEMENTS), waivers(DIVI_WAIVERS), certs(CERTLOG);
    int n = 0;
    for (const char* folio : folios) {
      ++n;
      const std::string key = std::string(folio) + "C7";
      MEMBERS.clear();
      MEM.COMPANYID = 7;
      MEM.MEMBERID = folio;
      MEM.MEMBER_COMPANYID = key;
      MEM.PERSONID = 21;
      MEM.FILEDAS = std::string("Folio ") + folio;
      ASSERT_EQ(MEMBERS.add(), 0) << folio;
      MOVEMENTS.clear();
      MOV.MOVEMENTID = 100 + n;
      MOV.COMPANYID = 7;
      MOV.MEMBE_COMPANYRID = key;
      MOV.SHARETYPEID = 1;
      MOV.DATE = rt::makeDate(1, 7, 2012);
      MOV.TYPE = "Allotment";
      // The share counts 10, 20 and 30 differ, so a movement landing on the wrong member changes
      // the sums checked later.
      MOV.NOSHARES = rt::Decimal::fromText(std::to_string(10 * n));
      ASSERT_EQ(MOVEMENTS.add(), 0) << folio;
      DIVI_WAIVERS.clear();
      DIVW.DIVIID = 11;
      DIVW.MEMBER_CO_ID = key;
      DIVW.WAIVERTYPE = "P";
      ASSERT_EQ(DIVI_WAIVERS.add(), 0) << folio;
      CERTLOG.clear();
      CERTLOG.ID = 100 + n;
      CERTLOG.COID = 7;
      CERTLOG.MEMCOID = key;
      CERTLOG.CERTSUFFIX = 100 + n;
      CERTLOG.EVENTLOGID = 1;  // travels with its event
      ASSERT_EQ(CERTLOG.add(), 0) << folio;
    }
  }
  ASSERT_TRUE(exportCompanyRecord(7, out(), {}).complete);
  useFreshData();
  ImportOutcome r = importOut();
  ASSERT_TRUE(r.done) << r.problem;
  // After import, keys end in C plus the new company. For company 1, C1 becomes C1C1.
  const std::string company = "C" + std::to_string(r.companyId);
  rt::TableUse members(MEMBERS), movements(MOVEMENTS), waivers(DIVI_WAIVERS), certs(CERTLOG);
  int n = 0;
  for (const char* folio : folios) {
    SCOPED_TRACE(folio);
    ++n;
    const std::string key = std::string(folio) + company;
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = key;
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0) << "the member as the import rebuilt it";
    int held = 0;
    MOVEMENTS.clear();
    // A full scan with no key sums every movement carrying this member key, so a movement attached
    // to the wrong folio shows up as a wrong total.
    for (MOVEMENTS.set(); MOVEMENTS.next() == 0;)
      if (MOV.MEMBE_COMPANYRID.clip() == key) held += int(rt::Decimal(MOV.NOSHARES).toInt64());
    EXPECT_EQ(held, 10 * n) << "the member's movement";
    int waived = 0;
    DIVI_WAIVERS.clear();
    for (DIVI_WAIVERS.set(); DIVI_WAIVERS.next() == 0;) waived += DIVW.MEMBER_CO_ID.clip() == key;
    EXPECT_EQ(waived, 1) << "the member's waiver";
    int logged = 0;
    CERTLOG.clear();
    for (CERTLOG.set(); CERTLOG.next() == 0;) logged += CERTLOG.MEMCOID.clip() == key;
    EXPECT_EQ(logged, 1) << "the member's certificate";
  }
}

}  // namespace

namespace {

// A folder whose files are not those its export wrote (one gone, one changed
// by another export) is refused, naming them, and nothing is imported.
TEST_F(ImportTest, AnIncompleteOrMixedFolderIsRefusedNamingWhatIsWrong) {
  exportFixture();
  useFreshData();
  fs::remove(out() + "members.exp");
  fs::remove(out() + "tslnscan/00000123.pdf");
  // An empty director.exp stands for a file that no longer matches what the export wrote.
  write(out() + "director.exp", "");
  ImportOutcome r = importOut();
  EXPECT_FALSE(r.done);
  // The refusal must name both missing files together and the changed file separately.
  EXPECT_NE(r.problem.find("members.exp and tslnscan/00000123.pdf are missing"), std::string::npos) << r.problem;
  EXPECT_NE(r.problem.find("director.exp is not as the export wrote it"), std::string::npos) << r.problem;
  EXPECT_NE(r.problem.find("Nothing has been imported."), std::string::npos);
  // The refusal comes before any write, so the fresh folder holds no company and no person.
  EXPECT_EQ(count(COMPANY), 0);
  EXPECT_EQ(count(PERSON), 0);
}

}  // namespace
