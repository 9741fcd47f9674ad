// The import of a company from an exchange folder: a whole record exported
// and imported into an empty data folder, hostile folders that change
// nothing, a write failing part-way, and the replacement of a company.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

class ImportTest : public ExchangeTest {
 protected:
  // The fixture company with a transfer pair, a certificate of an event and
  // a minute with a pound sign, exported to out().
  void exportFixture() {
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
      CERTLOG.EVENTLOGID = 1;
      ASSERT_EQ(CERTLOG.put(), 0);
    }
    {
      rt::TableUse use(MINUTES);
      MINUTES.clear();
      MIN.ID = 1;
      ASSERT_EQ(MINUTES.get(MINUTES_RECORD::IDKEY), 0);
      MIN.NARRATIVE = "Dividend of \xc2\xa3" "5\r\nagreed \"unanimously\"\r\n";
      ASSERT_EQ(MINUTES.put(), 0);
    }
    auto r = exportCompanyRecord(7, out(), {true, true, true});
    ASSERT_TRUE(r.complete) << r.problem;
  }

  std::string fresh() const { return out() + "../fresh/"; }

  void useFreshData() {
    fs::create_directories(fresh());
    ASSERT_TRUE(rt::setCurrentFolder(fresh()));
  }

  ImportOutcome importOut(ImportRequest request = {}) {
    request.folder = out();
    return importCompanyRecord(request);
  }

  static int count(rt::Table& t) {
    rt::TableUse use(t);
    return t.records();
  }
};

TEST_F(ImportTest, WholeRecordArrivesUnderNewIdentifiers) {
  exportFixture();
  useFreshData();
  ImportOutcome r = importOut();
  ASSERT_TRUE(r.done) << r.problem;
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
    EXPECT_EQ(COM.EXPORTED, 0);
    EXPECT_EQ(COM.TQ_GUID.view().size(), 38u);
  }
  {
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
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
    MOV.NOSHARES = rt::Decimal::fromText("-999999");
    ASSERT_EQ(MOVEMENTS.setAt(MOVEMENTS_RECORD::COMPANYTRANSFERKEY), 0);
    ASSERT_EQ(MOVEMENTS.next(), 0);
    const int32_t first = MOV.MOVEMENTID, firstPartner = MOV.MATCHINGMOVEMENTID;
    EXPECT_EQ(MOV.MEMBE_COMPANYRID.view(), "1C1");
    ASSERT_EQ(MOVEMENTS.next(), 0);
    EXPECT_EQ(MOV.MATCHINGMOVEMENTID, first);
    EXPECT_EQ(firstPartner, MOV.MOVEMENTID);
    EXPECT_EQ(MOV.MEMBE_COMPANYRID.view(), "2C1");
    EXPECT_EQ(count(MOVEMENTS), 3);
  }
  {
    rt::TableUse use(DIVI_WAIVERS);
    rt::TableUse div(DIVIDENDS);
    EXPECT_EQ(DIVIDENDS.records(), 2);
    EXPECT_EQ(DIVI_WAIVERS.records(), 3);
    DIVI_WAIVERS.clear();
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
    EXPECT_EQ(std::string(MIN.NARRATIVE.view()), "Dividend of \xc2\xa3" "5\r\nagreed \"unanimously\"\r\n");
    EXPECT_EQ(MIN.COMPANYID, 1);
  }
  EXPECT_EQ(count(EVENTS), 3);
  EXPECT_EQ(count(MORTGAGES), 1);
  EXPECT_EQ(count(DEBENTURES), 1);
  EXPECT_EQ(count(FILINGACTION), 1);
  EXPECT_EQ(count(DOCUMENT), 2);
  EXPECT_EQ(read(fresh() + "Reports/report1.pdf"), "%PDF report one");
  EXPECT_EQ(read(fresh() + "pdfscans/00000001.pdf"), "%PDF scan 123");
  EXPECT_FALSE(fs::exists(fresh() + "pdfscans/00000002.pdf"));
  for (const auto& e : fs::recursive_directory_iterator(fresh()))
    EXPECT_EQ(e.path().filename().string().rfind(".tq-import", 0), std::string::npos) << e.path();
}

}  // namespace
