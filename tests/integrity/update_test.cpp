// The update routines: changed linking values reach every dependant, a failed
// step changes nothing, unchanged links cost a single write.
#include <functional>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "integrity_fixture.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "runtime/storage/file_callback.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq;

// The values `field` gives for every record of `table`, in file order.
template <class T, class F>
std::vector<std::string> column(T& table, F field) {
  // `set` goes to the start, and `next` returns nonzero at the end. The values therefore follow
  // file order, and company 1's records come before company 2's.
  rt::TableUse use(table);
  std::vector<std::string> out;
  table.set();
  while (table.next() == 0) out.push_back(field());
  return out;
}

std::vector<std::string> documentCompanies() {
  return column(DOCUMENT, [] { return DOC.CONAME.clip(); });
}
// Empty numbers are skipped, so only the one reminder per company that carries a registration
// number is listed.
std::vector<std::string> reminderNumbers() {
  std::vector<std::string> out;
  for (auto& s : column(FILINGACTION, [] { return FIA.COMPANYREGNO.clip(); }))
    if (!s.empty()) out.push_back(s);
  return out;
}

using Updates = DataFolderTest;

// Two companies are seeded so that company 2's untouched dependants show the cascade went no
// further. Each update takes its snapshot before the buffer is changed, so RIUpdate can compare
// old and new linking values.
TEST_F(Updates, AChangedLinkingValueReachesEveryDependantAndNoOther) {
  holdTablesOpen();
  seedCompany(1);
  seedCompany(2);
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 1;
    ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
    RISnap_Company();
    COM.NAME = "Renamed";
    COM.REGNO = "NEW1";
    EXPECT_EQ(RIUpdate_Company(1), 0);
  }
  EXPECT_EQ(documentCompanies(), (std::vector<std::string>{"Renamed", "Company 2"}));
  EXPECT_EQ(reminderNumbers(), (std::vector<std::string>{"NEW1", "R2"}));

  {
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBERID = "1";
    ASSERT_EQ(MEMBERS.get(MEMBERS_RECORD::IDKEY), 0);
    RISnap_Members();
    MEM.MEMBER_COMPANYID = "M1B";
    EXPECT_EQ(RIUpdate_Members(1), 0);
  }
  // The certificate log follows the new member-company id of member 1 only.
  EXPECT_EQ(column(CERTLOG, [] { return CERTLOG.MEMCOID.clip(); }), (std::vector<std::string>{"M1B", "M2"}));
  // Movements follow the member-company identifier on delete only.
  EXPECT_EQ(column(MOVEMENTS, [] { return MOV.MEMBE_COMPANYRID.clip(); }), (std::vector<std::string>{"M1", "M2"}));

  {
    rt::TableUse use(DIVIDENDS);
    DIVIDENDS.clear();
    DIV.DIVIID = 71;
    ASSERT_EQ(DIVIDENDS.get(DIVIDENDS_RECORD::DIVIIDKEY), 0);
    RISnap_Dividends();
    DIV.DIVIID = 171;
    EXPECT_EQ(RIUpdate_Dividends(1), 0);
  }
  // Dividend 71 becomes 171 and its waiver follows, while dividend 72's waiver stays.
  EXPECT_EQ(column(DIVI_WAIVERS, [] { return std::to_string(DIVW.DIVIID); }),
            (std::vector<std::string>{"171", "72"}));

  {
    rt::TableUse use(DOCTYPE);
    DOCTYPE.clear();
    DOCTYP.NAME = "Type";
    ASSERT_EQ(DOCTYPE.get(DOCTYPE_RECORD::NAMEKEY), 0);
    RISnap_Doctype();
    DOCTYP.NAME = "Kind";
    EXPECT_EQ(RIUpdate_Doctype(1), 0);
  }
  // Both companies' documents share type "Type", so renaming it reaches both.
  EXPECT_EQ(column(DOCUMENT, [] { return DOC.DOCUMENTTYPE.clip(); }), (std::vector<std::string>{"Kind", "Kind"}));
  EXPECT_TRUE(shownMessages().empty());
}

// Refuses every write of one table.
struct RefusePut : rt::FileCallback {
  // Returns false only for a Put. The expected message shows the refused write reported as "Access
  // Denied (5)".
  bool functionCalled(rt::Table&, rt::TableOp op, bool) override { return op != rt::TableOp::Put; }
  bool functionDone(rt::Table&, rt::TableOp, int, bool) override { return true; }
};

// The documents are rewritten before the reminders fail. Finding "Company 1" in them afterwards
// shows the completed steps were undone.
TEST_F(Updates, AFailedStepChangesNeitherTheRecordNorAnyDependantAndASecondSaveWorks) {
  holdTablesOpen();
  seedCompany(1);
  RefusePut refuse;
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  RISnap_Company();
  COM.NAME = "Renamed";
  COM.REGNO = "NEW1";
  FILINGACTION.setCallback(&refuse);  // documents are done first, then the reminders fail
  EXPECT_EQ(RIUpdate_Company(1), 1);
  FILINGACTION.setCallback(nullptr);
  EXPECT_EQ(shownMessages(), std::vector<std::string>{"Update Operation Error: An error (Access Denied (5)) was "
                                                      "experienced when attempting to update a record from the file.  "
                                                      "Probable Cause: FilingAction."});
  EXPECT_EQ(COM.NAME, "Renamed");  // the user's entries stay in the buffer
  EXPECT_EQ(documentCompanies(), std::vector<std::string>{"Company 1"});
  EXPECT_EQ(reminderNumbers(), std::vector<std::string>{"R1"});

  // The user saves again: the record was not written, so it is not taken
  // for a change by another station.
  EXPECT_EQ(RIUpdate_Company(1), 0);
  EXPECT_EQ(documentCompanies(), std::vector<std::string>{"Renamed"});
  EXPECT_EQ(reminderNumbers(), std::vector<std::string>{"NEW1"});
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  EXPECT_EQ(COM.NAME, "Renamed");
}

// No holdTablesOpen here, so DOCUMENT being closed at the end shows the update opened no dependant
// table.
TEST_F(Updates, ATableWithoutRelationsIsWrittenAlone) {
  rt::TableUse use(EVENTS);
  EVENTS.clear();
  EVE.EVENTID = 1;
  ASSERT_EQ(EVENTS.add(), 0);
  ASSERT_EQ(EVENTS.get(EVENTS_RECORD::BYEVENTID), 0);
  RISnap_Events();
  EVE.PDF_FILENAME = "cert.pdf";
  EXPECT_EQ(RIUpdate_Events(1), 0);
  EVENTS.clear();
  EVE.EVENTID = 1;
  ASSERT_EQ(EVENTS.get(EVENTS_RECORD::BYEVENTID), 0);
  EXPECT_EQ(EVE.PDF_FILENAME, "cert.pdf");
  EXPECT_FALSE(DOCUMENT.isOpen());
}

}  // namespace
