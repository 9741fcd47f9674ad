// The synchronisation run: one run at a time, the passes it runs by the
// switches, and the outgoing pass over flagged companies and persons.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/sync_out/next_sync_out_file_name.h"
#include "main/synchronisation/SyncNow.h"
#include "prefs_fixture.h"
#include "tests/support/thread_end.h"

namespace {

std::atomic<int> syncInRuns{0};

class Synchronisation : public PrefsTest {
 protected:
  // Base setup runs first, so the prefs folder exists before the SyncOut folder is created inside
  // it.
  void SetUp() override {
    PrefsTest::SetUp();
    std::filesystem::create_directory(folder() + "/data/SyncOut");
    syncInRuns = 0;
    // Only the count is kept, so the sync-in pass never imports anything.
    // ConcurrentRequestsNeverOverlap registers its own SyncIn procedure under the same name.
    tq::registerProcedure("SyncIn", [](const rt::ThreadParameters&) { ++syncInRuns; });
    // A run in progress is shown by SYNCRUNNING being set. It is cleared here, so each test starts
    // with no run holding it.
    GLO::SYNCRUNNING = 0;
    GLO::ENABLESYNCIN = GLO::ENABLESYNCOUT = 0;
    // Both directions start off, so each test switches on just the pass it checks. Director and
    // member rows start on for the person pass.
    GLO::ENABLESYNCOUTDIRECTORS = GLO::ENABLESYNCOUTMEMBERS = 1;
    hold({&COMPANY, &PERSON, &DIRECTORS, &MEMBERS, &MINWIZ});
  }
  void TearDown() override {
    // These are process-wide globals, so they are cleared again here. A later test then starts
    // with both directions off whatever this one set.
    GLO::ENABLESYNCIN = GLO::ENABLESYNCOUT = 0;
    PrefsTest::TearDown();
  }
  // Fills the record buffer and adds it. With id 2, REGNO is "1002" and the GUIDs are "G2" and
  // "X2". `flag` sets SYNCOUTREQUIRED and `never` sets NOSYNCOUT. A failed ASSERT here returns
  // only from this helper.
  static void addCompany(int32_t id, const char* name, uint8_t flag, uint8_t never = 0) {
    COMPANY.clear();
    COM.COMPANYID = id;
    COM.NAME = name;
    COM.REGNO = std::to_string(1000 + id);
    COM.TQ_GUID = "G" + std::to_string(id);
    COM.GUID_3RDPARTY = "X" + std::to_string(id);
    COM.SYNCOUTREQUIRED = flag;
    COM.NOSYNCOUT = never;
    ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
  }
  // Each person added is flagged for sending, whether or not they hold any appointment.
  static void addPerson(int32_t id, const char* filedAs) {
    PERSON.clear();
    PER.PERSONID = id;
    PER.FILEDAS = filedAs;
    PER.SURNAME = filedAs;
    PER.SYNCOUTREQUIRED = 1;
    ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
  }
  // The names are sorted so that a test can index the files in name order.
  static std::vector<std::string> files() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(tq::syncOutFolder())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Returns one string per line of the file, with line endings dropped.
  static std::vector<std::string> lines(const std::string& name) {
    std::ifstream in(tq::syncOutFolder() + "/" + name);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  // Reads the company back by its id key so that the stored flag is seen, not the one left in the
  // buffer.
  static uint8_t companyFlag(int32_t id) {
    COMPANY.clear();
    COM.COMPANYID = id;
    EXPECT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    return COM.SYNCOUTREQUIRED;
  }
};

// Setting SYNCRUNNING by hand stands for a run already under way. SyncNow must return without
// calling SyncIn and without clearing a flag it does not own.
TEST_F(Synchronisation, ARunAskedForWhileOneRunsIsDropped) {
  GLO::ENABLESYNCIN = 1;
  GLO::SYNCRUNNING = 1;
  tq::SyncNow();
  EXPECT_EQ(syncInRuns, 0);
  EXPECT_EQ(GLO::SYNCRUNNING, 1);  // the running one still owns the flag

  // With the flag clear, the run goes ahead, calls SyncIn once, and releases the flag when it
  // ends.
  GLO::SYNCRUNNING = 0;
  tq::SyncNow();
  EXPECT_EQ(syncInRuns, 1);
  EXPECT_EQ(GLO::SYNCRUNNING, 0);
}

TEST_F(Synchronisation, ConcurrentRequestsNeverOverlap) {
  // SyncIn asks for another run from inside a run, from this thread and another.
  static std::atomic<int> nested{0};
  nested = 0;
  tq::registerProcedure("SyncIn", [](const rt::ThreadParameters&) {
    ++syncInRuns;
    // Both nested requests arrive while this run holds SYNCRUNNING, so both must be dropped, and
    // syncInRuns stays at 1. threadEnds has to see the second thread finish. If that thread's
    // SyncNow waited for the current run, it would never end.
    tq::SyncNow();
    int t = rt::start([](const rt::ThreadParameters&) { tq::SyncNow(); });
    EXPECT_TRUE(threadEnds(t));
    ++nested;
  });
  GLO::ENABLESYNCIN = 1;
  tq::SyncNow();
  EXPECT_EQ(syncInRuns, 1);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(GLO::SYNCRUNNING, 0);
}

// With neither direction enabled, SyncIn is not called, no file appears, and the company keeps its
// flag of 1.
TEST_F(Synchronisation, WithBothDirectionsOffNothingIsReadOrWritten) {
  addCompany(1, "Alpha Ltd", 1);
  tq::SyncNow();
  EXPECT_EQ(syncInRuns, 0);
  EXPECT_TRUE(files().empty());
  EXPECT_EQ(companyFlag(1), 1);
}

// Only companies 1 and 2 produce a file. Company 3 is barred by NOSYNCOUT and company 4 is
// unflagged. All four still end with their flag cleared. Sorted by file name, the first file
// carries Alpha and the second Zeta, so the files are written in company-name order.
TEST_F(Synchronisation, FlaggedCompaniesAreSentInNameOrderAndLoseTheirFlag) {
  addCompany(1, "Zeta Ltd", 1);
  addCompany(2, "Alpha Ltd", 1);
  addCompany(3, "Never Sent Ltd", 1, 1);
  addCompany(4, "Unflagged Ltd", 0);
  GLO::ENABLESYNCOUT = 1;
  tq::SyncNow();
  auto names = files();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_NE(lines(names[0]).back().find("Alpha Ltd"), std::string::npos);
  EXPECT_NE(lines(names[1]).back().find("Zeta Ltd"), std::string::npos);
  for (int32_t id : {1, 2, 3, 4}) EXPECT_EQ(companyFlag(id), 0) << id;
}

// Person 10 has two directorships and one holding, which gives three rows under a single heading
// in one file. Person 11 has nothing, so no file is written, but the flag is still cleared.
TEST_F(Synchronisation, APersonGivesOneFileWithOneHeaderForAllAppointmentsAndHoldings) {
  addCompany(1, "Alpha Ltd", 0);
  addCompany(2, "Beta Ltd", 0);
  addPerson(10, "Smith John");
  addPerson(11, "Jones Ann");  // nothing to send
  for (int32_t co : {1, 2}) {
    DIRECTORS.clear();
    DIR.DIRECTORID = co;
    DIR.COMPANYID = co;
    DIR.PERSONID = 10;
    DIR.FILEDAS = "Smith John";
    ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
  }
  MEMBERS.clear();
  MEM.MEMBERID = "M1";
  MEM.COMPANYID = 2;
  MEM.PERSONID = 10;
  MEM.FILEDAS = "Smith John";
  ASSERT_EQ(MEMBERS.add(), 0) << MEMBERS.errorText();
  GLO::ENABLESYNCOUT = 1;
  tq::SyncNow();

  auto names = files();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(lines(names[0]).size(), 4u);  // one heading, three rows
  for (int32_t id : {10, 11}) {
    PERSON.clear();
    PER.PERSONID = id;
    ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
    EXPECT_EQ(PER.SYNCOUTREQUIRED, 0) << id;
  }

  // Officers switched off: the holding alone, still under one heading.
  GLO::ENABLESYNCOUTDIRECTORS = 0;
  // The previous run cleared the flag, so person 10 is read back and flagged again with put before
  // the second run.
  PER.PERSONID = 10;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  PER.SYNCOUTREQUIRED = 1;
  ASSERT_EQ(PERSON.put(), 0);
  tq::SyncNow();
  names = files();
  // The new file sorts after the first one, so names[1] is this run's output: a heading and the
  // one membership row.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(lines(names[1]).size(), 2u);
}

}  // namespace
