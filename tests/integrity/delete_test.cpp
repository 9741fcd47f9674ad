// The delete routines over two fixture companies: each removes exactly the
// dependants of its record or is refused with its message, changing nothing.
#include <functional>
#include <map>

#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "integrity_fixture.h"
#include "main/integrity/ri_delete.h"
#include "runtime/core/message.h"
#include "runtime/storage/file_callback.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq;

using Counts = std::map<std::string, int>;

// Keeps only the labels whose counts changed, as records before minus records after, so an empty
// map means nothing changed; for example COMPANY going from 9 to 8 gives {"COMPANY", 1}. Labels
// found only in `after` are ignored, and `at` throws if a label of `before` is missing from
// `after`.
Counts difference(const Counts& before, const Counts& after) {
  Counts d;
  for (const auto& [label, n] : before)
    if (n != after.at(label)) d[label] = n - after.at(label);
  return d;
}

// Reads the record with `key` equal to what `set` puts in the buffer.
template <class T>
void read(T& table, int key, const std::function<void()>& set) {
  // Clearing first leaves every field blank except the key fields `set` fills in. A failed ASSERT
  // here returns only from this helper, so the caller's next step still runs and fails on its own.
  table.clear();
  set();
  ASSERT_EQ(table.get(key), 0) << table.label();
}

// One delete routine run against one record. `table` names the table to hold open around the call,
// `read` loads the record belonging to fixture company `n`, and `routine` must return `result`,
// with 0 for done and 1 for refused. `removed` maps each table label to how many fewer records it
// holds afterwards.
struct Case {
  const char* what;
  int n;  // the fixture company whose records the case deletes
  rt::Table& (*table)();
  void (*read)(int n);
  unsigned char (*routine)();
  unsigned char result;
  Counts removed;
  const char* refusedBy;  // label named by the refusal; "" when none
};

using Deletes = DataFolderTest;

// The cases run in order on the same data. Cases 1 to 8 each delete within a company of their own,
// so an earlier cascade cannot remove a later case's record. The refused cases all use company 9,
// since they must change nothing. The keys follow the fixture's numbering: for example, the
// officer case uses company 2 and reads director 10 + 2 = 12.
TEST_F(Deletes, RemoveExactlyTheDependantsOrAreRefusedWithoutChange) {
  const Case cases[] = {
      {"company", 1, [] () -> rt::Table& { return COMPANY; },
       [](int n) { read(COMPANY, COMPANY_RECORD::COMPANYIDKEY, [n] { COM.COMPANYID = n; }); }, &RIDelete_Company, 0,
       {{"COMPANY", 1}, {"DEBENTURES", 1}, {"DIRECTORS", 1}, {"EVENTS", 1}, {"FILINGACTION", 3}, {"MEMBERS", 1},
        {"MINUTES", 1}, {"MORTGAGES", 1}, {"REGISTERS", 1}, {"SHARETYPES", 1}, {"DIVIDENDS", 1}, {"DIVI_WAIVERS", 1},
        {"MOVEMENTS", 1}, {"CERTLOG", 1}, {"DIRINTEREST", 1}},
       ""},
      {"officer", 2, [] () -> rt::Table& { return DIRECTORS; },
       [](int n) { read(DIRECTORS, DIRECTORS_RECORD::DIRECTORIDKEY, [n] { DIR.DIRECTORID = 10 + n; }); },
       &RIDelete_Directors, 0, {{"DIRECTORS", 1}, {"DIRINTEREST", 1}, {"FILINGACTION", 1}}, ""},
      {"member", 3, [] () -> rt::Table& { return MEMBERS; },
       [](int n) { read(MEMBERS, MEMBERS_RECORD::IDKEY, [n] { MEM.MEMBERID = std::to_string(n); }); },
       &RIDelete_Members, 0,
       {{"MEMBERS", 1}, {"CERTLOG", 1}, {"DIRINTEREST", 1}, {"DIVI_WAIVERS", 1}, {"FILINGACTION", 1},
        {"MOVEMENTS", 1}},
       ""},
      {"share class", 4, [] () -> rt::Table& { return SHARETYPES; },
       [](int n) { read(SHARETYPES, SHARETYPES_RECORD::SHARETYOEIDKEY, [n] { SHA.SHARETYPEID = 50 + n; }); },
       &RIDelete_ShareTypes, 0, {{"SHARETYPES", 1}, {"DIVIDENDS", 1}, {"DIVI_WAIVERS", 1}, {"MOVEMENTS", 1}}, ""},
      {"dividend", 5, [] () -> rt::Table& { return DIVIDENDS; },
       [](int n) { read(DIVIDENDS, DIVIDENDS_RECORD::DIVIIDKEY, [n] { DIV.DIVIID = 70 + n; }); },
       &RIDelete_Dividends, 0, {{"DIVIDENDS", 1}, {"DIVI_WAIVERS", 1}}, ""},
      {"person without appointments", 6, [] () -> rt::Table& { return PERSON; },
       [](int n) { read(PERSON, PERSON_RECORD::BYPERSONID, [n] { PER.PERSONID = 300 + n; }); }, &RIDelete_Person, 0,
       {{"PERSON", 1}, {"FILINGACTION", 1}, {"OTHERDIRECTORSHIPS", 1}}, ""},
      {"e-filing instruction", 7, [] () -> rt::Table& { return EF_LOG_HEADER; },
       [](int n) { read(EF_LOG_HEADER, EF_LOG_HEADER_RECORD::BYEF_LOG_HEADERID, [n] { EFL.EF_LOG_HEADERID = n; }); },
       &RIDelete_EF_Log_Header, 0, {{"EF_LOG_HEADER", 1}, {"EF_LOG_TRANS", 1}}, ""},
      {"event (no relations)", 8, [] () -> rt::Table& { return EVENTS; },
       [](int n) { read(EVENTS, EVENTS_RECORD::BYEVENTID, [n] { EVE.EVENTID = n; }); }, &RIDelete_Events, 0,
       {{"EVENTS", 1}}, ""},
      {"officer's person", 9, [] () -> rt::Table& { return PERSON; },
       [](int n) { read(PERSON, PERSON_RECORD::BYPERSONID, [n] { PER.PERSONID = 100 + n; }); }, &RIDelete_Person, 1,
       {}, "Directors"},
      // Its reminder goes in step 2 before the member step refuses: the rollback restores it.
      {"member's person", 9, [] () -> rt::Table& { return PERSON; },
       [](int n) { read(PERSON, PERSON_RECORD::BYPERSONID, [n] { PER.PERSONID = 200 + n; }); }, &RIDelete_Person, 1,
       {}, "Members"},
      {"presenter in use", 9, [] () -> rt::Table& { return PRESENTERS; },
       [](int) { read(PRESENTERS, PRESENTERS_RECORD::IDKEY, [] { PRE.ID = 1; }); }, &RIDelete_Presenters, 1, {},
       "Company"},
      {"document type in use", 9, [] () -> rt::Table& { return DOCTYPE; },
       [](int) { read(DOCTYPE, DOCTYPE_RECORD::NAMEKEY, [] { DOCTYP.NAME = "Type"; }); }, &RIDelete_Doctype, 1, {},
       "Document"},
  };
  // Every fixture table stays open for the whole test, so the counts and the routines' own opens
  // all see open files.
  holdTablesOpen();
  for (int n = 1; n <= 9; ++n) seedCompany(n);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing first means shownMessages holds only what this case produced.
    rt::headless::clearMessages();
    Counts before = tableCounts();
    {
      // The scope closes the case's table again before the counts after are taken.
      rt::TableUse use(c.table());
      c.read(c.n);
      // The routine deletes whatever record c.read just loaded into the buffer.
      EXPECT_EQ(c.routine(), c.result);
    }
    EXPECT_EQ(difference(before, tableCounts()), c.removed);
    // An empty refusedBy means the delete went through and must show no message at all.
    if (*c.refusedBy)
      EXPECT_EQ(shownMessages(), std::vector<std::string>{"Referential Integrity Delete Error: This record is "
                                                          "referenced from the file " +
                                                          std::string(c.refusedBy) +
                                                          ".  This record cannot be deleted while these references "
                                                          "exist."});
    else
      EXPECT_TRUE(shownMessages().empty());
  }
}

// Once the held uses are released, RIDelete_Company must open the related tables itself and close
// the ones it opened. MOVEMENTS ends closed with a count of 0, while MEMBERS stays open with the
// count of 1 that `kept` gave it.
TEST_F(Deletes, OpenTheRelatedTablesOnDemandAndCloseThemAfter) {
  holdTablesOpen();
  seedCompany(1);
  releaseTables();
  rt::TableUse use(COMPANY);
  rt::TableUse kept(MEMBERS);  // another window of the thread uses it
  read(COMPANY, COMPANY_RECORD::COMPANYIDKEY, [] { COM.COMPANYID = 1; });
  EXPECT_EQ(RIDelete_Company(), 0);
  EXPECT_FALSE(MOVEMENTS.isOpen());
  EXPECT_EQ(MOVEMENTS.USED, 0);
  EXPECT_TRUE(MEMBERS.isOpen());
  EXPECT_EQ(MEMBERS.USED, 1);
}

// Refuses every delete on one table.
struct RefuseDelete : rt::FileCallback {
  // Returning false for Delete turns down every delete on the table this is set on. All other
  // operations go ahead.
  bool functionCalled(rt::Table&, rt::TableOp op, bool) override { return op != rt::TableOp::Delete; }
  bool functionDone(rt::Table&, rt::TableOp, int, bool) override { return true; }
};

// Only MOVEMENTS refuses, so the failure comes deep in the cascade, after other dependants have
// gone. The routine must return 1, leave every count as it was and name Movements in its message.
TEST_F(Deletes, AFailedRemovalDeepInTheCascadeNamesItsTableAndRemovesNothing) {
  holdTablesOpen();
  seedCompany(1);
  Counts before = tableCounts();
  RefuseDelete refuse;
  MOVEMENTS.setCallback(&refuse);
  {
    rt::TableUse use(COMPANY);
    read(COMPANY, COMPANY_RECORD::COMPANYIDKEY, [] { COM.COMPANYID = 1; });
    EXPECT_EQ(RIDelete_Company(), 1);
  }
  // The callback is a local, so it is taken off the table before the checks and before the fixture
  // tears down.
  MOVEMENTS.setCallback(nullptr);
  EXPECT_EQ(tableCounts(), before);
  EXPECT_EQ(shownMessages(), std::vector<std::string>{"Delete Operation Error: An error (Access Denied (5)) was "
                                                      "experienced when attempting to delete a record from the file "
                                                      "Movements."});
}

// Company 3 has no registration number, and reminder 99 carries "r1". Company 3 goes first, with
// its blank link, and must take no reminders. Company 1 then takes its own 3. Reminder 99 must
// survive both deletes and is read back at the end.
TEST_F(Deletes, ChildrenOfABlankLinkOrOfAnotherLetterCaseAreLeftAlone) {
  holdTablesOpen();
  seedCompany(1);
  {
    // Company 3 has no registration number, like the persons' reminders.
    rt::TableUse use(COMPANY);
    // Clearing leaves REGNO and every field not set below blank.
    COMPANY.clear();
    COM.COMPANYID = 3;
    COM.NAME = "Company 3";
    COM.TQ_GUID = "G3";
    COM.GUID_3RDPARTY = "X3";
    ASSERT_EQ(COMPANY.add(), 0);
    rt::TableUse reminders(FILINGACTION);
    FILINGACTION.clear();
    FIA.FILINGACTIONID = 99;
    FIA.COMPANYREGNO = "r1";
    ASSERT_EQ(FILINGACTION.add(), 0);
  }
  for (int id : {3, 1}) {
    Counts before = tableCounts();
    {
      rt::TableUse use(COMPANY);
      read(COMPANY, COMPANY_RECORD::COMPANYIDKEY, [&] { COM.COMPANYID = id; });
      EXPECT_EQ(RIDelete_Company(), 0);
    }
    Counts removed = difference(before, tableCounts());
    EXPECT_EQ(removed["FILINGACTION"], id == 3 ? 0 : 3) << id;
  }
  rt::TableUse reminders(FILINGACTION);
  FILINGACTION.clear();
  FIA.FILINGACTIONID = 99;
  EXPECT_EQ(FILINGACTION.get(FILINGACTION_RECORD::BYFILINGACTIONID), 0);
}

}  // namespace
