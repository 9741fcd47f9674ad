// Moving e-filing log entries to the archive and back: new identifiers in
// each table, rows following their instruction, the rejection text cut to the
// archive's 200 characters, and which entries the criteria select.
#include <gtest/gtest.h>

#include "dictionary/tables/efiling_log/ef_archive_header.h"
#include "dictionary/tables/efiling_log/ef_archive_trans.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "efiling_fixture.h"
#include "functions/efiling/efiling_log.h"
#include "main/efiling/log_archive_controls.h"
#include "main/efiling/log_archive_moves.h"
#include "main/efiling/log_archive_window.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"

namespace {

using namespace tq::efiling;

// Fixture for archive tests; addEntry creates the live entries that are moved to the archive and
// back.
class LogArchiveTest : public EfilingTest {
 protected:
  // Adds a header for company 1 with the given envelope, status and form date. Its memo and body
  // carry the envelope number, so they can be recognised after a move. It then adds `rows`
  // transaction rows, each with a 250-character REJECTTEXT, and returns the header's identifier.
  int32_t addEntry(int envelope, const std::string& status, int rows, int32_t formDate = 0) {
    EF_LOG_HEADER.clear();
    EFL.COMPANYID = 1;
    EFL.ENVELOPENUMBER = envelope;
    EFL.FILINGSTATUS = status;
    EFL.FORMDATE = formDate;
    EFL.FORMNUMBER = "AP01";
    EFL.USERMEMO = "notes " + std::to_string(envelope);
    EFL.BODYTEXTBLOB = "<body " + std::to_string(envelope) + "/>";
    EFL.GENERATEDBYBUILDNO = "1.2.3";
    EXPECT_EQ(addHeaderRow(), 0);
    const int32_t id = EFL.EF_LOG_HEADERID;
    for (int i = 0; i < rows; ++i) {
      EF_LOG_TRANS.clear();
      EFLTRAN.EF_LOG_HEADERID = id;
      EFLTRAN.ENVELOPENUMBER = envelope;
      EFLTRAN.TYPEENTRY = "row " + std::to_string(i);
      EFLTRAN.REJECTTEXT = std::string(250, 'r');
      EFLTRAN.SENTEMAILTEXT = "sent " + std::to_string(i);
      EXPECT_EQ(addTransRow(), 0);
    }
    return id;
  }
};

TEST_F(LogArchiveTest, AnEntryGoesToTheArchiveAndBackUnderNewIdentifiers) {
  // The archive tables are opened for the whole test and stay open across both moves.
  rt::TableUse a(EF_ARCHIVE_HEADER), b(EF_ARCHIVE_TRANS);
  // Entry 100 takes live identifier 1, so entry 101 has identifier 2 and its rows have 2 and 3.
  addEntry(100, "Accepted", 1);  // stays live, so the moved entry's identifiers differ
  const int32_t id = addEntry(101, "Accepted", 2);
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  ASSERT_EQ(EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID), 0);
  // ArchiveLogEntry moves the entry loaded in EFL. Only entry 100's header and row remain live
  // afterwards.
  ASSERT_TRUE(tq::ArchiveLogEntry());
  EXPECT_EQ(EF_LOG_HEADER.records(), 1);
  EXPECT_EQ(EF_LOG_TRANS.records(), 1);
  EF_ARCHIVE_HEADER.clear();
  ASSERT_EQ(EF_ARCHIVE_HEADER.set(), 0);
  ASSERT_EQ(EF_ARCHIVE_HEADER.next(), 0);
  // In the archive the header is numbered 1 rather than its live 2, because the archive gives out
  // its own identifiers.
  EXPECT_EQ(EFA.EF_LOG_HEADERID, 1);
  EXPECT_EQ(EFA.ENVELOPENUMBER, 101);
  EXPECT_EQ(std::string(EFA.BODYTEXTBLOB.view()), "<body 101/>");
  EXPECT_EQ(EF_ARCHIVE_TRANS.records(), 2);
  EF_ARCHIVE_TRANS.clear();
  EF_ARCHIVE_TRANS.set(EFATRAN.BYEF_LOG_TRANSID);
  ASSERT_EQ(EF_ARCHIVE_TRANS.next(), 0);
  EXPECT_EQ(EFATRAN.EF_LOG_TRANSID, 1);
  EXPECT_EQ(EFATRAN.EF_LOG_HEADERID, 1);
  // The 250 'r' characters are cut to 200 when stored in the archive.
  EXPECT_EQ(EFATRAN.REJECTTEXT.clip().size(), 200u);

  // Back into the live log: after the entry still there.
  ASSERT_TRUE(tq::RestoreLogEntry());
  // RestoreLogEntry moves back the archive entry just read and leaves both archive tables empty.
  EXPECT_EQ(EF_ARCHIVE_HEADER.records(), 0);
  EXPECT_EQ(EF_ARCHIVE_TRANS.records(), 0);
  EF_LOG_HEADER.clear();
  EFL.ENVELOPENUMBER = 101;
  ASSERT_EQ(EF_LOG_HEADER.get(EFL.ENVELOPENUMBERKEY), 0);
  // Identifier 2 follows entry 100's live 1, so the restored header is numbered after what is
  // still live.
  EXPECT_EQ(EFL.EF_LOG_HEADERID, 2);
  EXPECT_EQ(std::string(EFL.USERMEMO.view()), "notes 101");
  // The build number does not come back with the entry, while the memo does.
  EXPECT_TRUE(EFL.GENERATEDBYBUILDNO.blank());
  std::vector<int32_t> rowIds;
  EF_LOG_TRANS.clear();
  EF_LOG_TRANS.set(EFLTRAN.BYEF_LOG_TRANSID);
  while (EF_LOG_TRANS.next() == 0)
    if (EFLTRAN.EF_LOG_HEADERID == 2) {
      rowIds.push_back(EFLTRAN.EF_LOG_TRANSID);
      EXPECT_EQ(EFLTRAN.REJECTTEXT.clip(), std::string(200, 'r'));
    }
  // Read in identifier order, the restored rows become 2 and 3, after entry 100's row 1. They keep
  // the 200-character text.
  EXPECT_EQ(rowIds, (std::vector<int32_t>{2, 3}));
}

TEST_F(LogArchiveTest, TheCriteriaSelectByStatusEnvelopeAndFormDate) {
  // Today is given as 17/12/2026, and the default dateTo falls one year earlier, on 17/12/2025.
  ArchiveCriteria c = defaultArchiveCriteria(rt::makeDate(17, 12, 2026));
  EXPECT_EQ(c.dateTo, rt::makeDate(17, 12, 2025));
  const int32_t old = rt::makeDate(1, 1, 2025), recent = rt::makeDate(1, 12, 2026);
  EXPECT_TRUE(archiveSelects(c, 1, "Accepted", 5, old));
  // A form date of zero is selected, just like a date before dateTo. A date after dateTo is not,
  // and neither is a Rejected entry under the default ticks.
  EXPECT_TRUE(archiveSelects(c, 1, "Accepted", 5, 0));
  EXPECT_FALSE(archiveSelects(c, 1, "Accepted", 5, recent));
  EXPECT_FALSE(archiveSelects(c, 1, "Rejected", 5, old));
  // With only "Other" ticked, an Accepted entry is selected only when its envelope number is 0,
  // and an Awaiting Authority entry is not selected at all.
  c.ticks = {};
  c.ticks[TICK_OTHER] = true;
  EXPECT_FALSE(archiveSelects(c, 1, "Accepted", 5, old));  // "Other" never takes an envelope number
  EXPECT_TRUE(archiveSelects(c, 1, "Accepted", 0, old));
  EXPECT_FALSE(archiveSelects(c, 1, "Awaiting Authority", 0, old));
  c.ticks[TICK_PARKED] = true;
  EXPECT_TRUE(archiveSelects(c, 1, parkedStatus(), 7, old));
  // envelopeTo 6 shuts out the parked entry with envelope 7 that was selected a moment before.
  c.envelopeTo = 6;
  EXPECT_FALSE(archiveSelects(c, 1, parkedStatus(), 7, old));
  // When all companies are switched off, companyId is given as text and only matching company 2
  // passes.
  c.allCompanies = false;
  c.companyId = "2";
  EXPECT_FALSE(archiveSelects(c, 1, "Other Email", 0, old));
  EXPECT_TRUE(archiveSelects(c, 2, "Other Email", 0, old));
}

// Both 2020 entries and their three rows go to the archive, and moveEntries reports 2. Moving back
// fills the empty live log, and the identifiers start again at 1.
TEST_F(LogArchiveTest, ABulkRunMovesTheSelectedEntriesAndRestoresIntoAnEmptyLogFromOne) {
  rt::TableUse a(EF_ARCHIVE_HEADER), b(EF_ARCHIVE_TRANS);
  addEntry(201, "Accepted", 2, rt::makeDate(1, 1, 2020));
  addEntry(202, "Accepted", 1, rt::makeDate(1, 1, 2020));
  ArchiveCriteria c = defaultArchiveCriteria(rt::makeDate(17, 12, 2026));
  // The second argument chooses the direction: true archives and false restores.
  EXPECT_EQ(moveEntries(c, true), 2);
  EXPECT_EQ(EF_LOG_HEADER.records(), 0);
  EXPECT_EQ(EF_LOG_TRANS.records(), 0);
  EXPECT_EQ(moveEntries(c, false), 2);
  EF_LOG_HEADER.clear();
  EF_LOG_HEADER.set(EFL.BYEF_LOG_HEADERID);
  ASSERT_EQ(EF_LOG_HEADER.next(), 0);
  EXPECT_EQ(EFL.EF_LOG_HEADERID, 1);
  EXPECT_EQ(EF_LOG_TRANS.records(), 3);
}

}  // namespace

namespace {

// Go with the default criteria archives Accepted 301 and leaves Rejected 302 live. Restoring the
// one archived row puts both entries back in the live list.
TEST_F(LogArchiveTest, GoInTheWindowArchivesWithTheDefaultsAndAnEntryComesBackFromTheList) {
  addEntry(301, "Accepted", 1, rt::makeDate(1, 1, 2001));
  addEntry(302, "Rejected", 1, rt::makeDate(1, 1, 2001));
  driver();
  const int thread = rt::start([](const rt::ThreadParameters&) { tq::ArchiveEfilingLog("0", "1"); });
  driver().settle();
  const int w = driver().window("Archive eFiling log Entries");
  driver().press(w, tq::ARCH_GO);
  EXPECT_EQ(driver().rows(w, tq::ARCH_LIVE).size(), 1u);
  ASSERT_EQ(driver().rows(w, tq::ARCH_ARCHIVED).size(), 1u);
  driver().chooseRow(w, tq::ARCH_ARCHIVED, 1);
  driver().press(w, tq::ARCH_RESTORE_ONE);
  EXPECT_EQ(driver().rows(w, tq::ARCH_LIVE).size(), 2u);
  EXPECT_TRUE(driver().rows(w, tq::ARCH_ARCHIVED).empty());
  driver().press(w, tq::ARCH_CLOSE);
  EXPECT_TRUE(rt::waitThread(thread));
}

// Forty live entries: the list holds a page in creation order; a click on
// "Envelope No." orders by envelope number and a second click reverses it;
// the entry archived is the one highlighted in that order.
TEST_F(LogArchiveTest, TheLiveListReadsAPageInTheOrderOfTheClickedHeading) {
  // Since 7 and 40 have no common factor, (i * 7) % 40 hits each of 0 to 39 once, but out of
  // order. For example i = 0, 1, 2 give 500, 507, 514. So envelopes 500 to 539 are all present,
  // and only sorting puts 500 first.
  for (int i = 0; i < 40; ++i) addEntry(500 + (i * 7) % 40, "Accepted", 0);
  const int thread = rt::start([](const rt::ThreadParameters&) { tq::ArchiveEfilingLog("0", "1"); });
  driver().settle();
  const int w = driver().window("Archive eFiling log Entries");
  const size_t page = driver().rows(w, tq::ARCH_LIVE).size();
  EXPECT_GT(page, 0u);
  EXPECT_LT(page, 40u);
  // The heading that orders the list carries » (UTF-8 C2 BB). After a second click it carries «
  // (C2 AB) for the reversed order.
  EXPECT_EQ(driver().heading(w, tq::ARCH_LIVE, 1), "Form Date\xC2\xBB");
  driver().clickHeading(w, tq::ARCH_LIVE, 2);
  EXPECT_EQ(driver().heading(w, tq::ARCH_LIVE, 2), "Envelope No.\xC2\xBB");
  EXPECT_EQ(driver().heading(w, tq::ARCH_LIVE, 1), "Form Date");
  // Envelope numbers are shown padded to six digits.
  EXPECT_EQ(driver().cell(w, tq::ARCH_LIVE, 1, 2), "000500");
  driver().clickHeading(w, tq::ARCH_LIVE, 2);
  EXPECT_EQ(driver().heading(w, tq::ARCH_LIVE, 2), "Envelope No.\xC2\xAB");
  EXPECT_EQ(driver().cell(w, tq::ARCH_LIVE, 1, 2), "000539");
  driver().clickHeading(w, tq::ARCH_LIVE, 5);  // "Company" orders nothing
  EXPECT_EQ(driver().cell(w, tq::ARCH_LIVE, 1, 2), "000539");
  driver().chooseRow(w, tq::ARCH_LIVE, 1);
  driver().press(w, tq::ARCH_ARCHIVE_ONE);
  // Archiving the highlighted 539 moves 538 to the top, and 539 appears in the archived list.
  EXPECT_EQ(driver().cell(w, tq::ARCH_LIVE, 1, 2), "000538");
  ASSERT_EQ(driver().rows(w, tq::ARCH_ARCHIVED).size(), 1u);
  EXPECT_EQ(driver().cell(w, tq::ARCH_ARCHIVED, 1, 2), "000539");
  driver().press(w, tq::ARCH_CLOSE);
  EXPECT_TRUE(rt::waitThread(thread));
}

}  // namespace

namespace {

// A short date such as 1/1/2005 is accepted, while 31/02/2005 is refused.
TEST_F(LogArchiveTest, TheDateRangeTakesADateTypedShortAndRefusesOneThatIsNone) {
  addEntry(401, "Accepted", 1, rt::makeDate(1, 1, 2001));
  addEntry(402, "Accepted", 1, rt::makeDate(1, 6, 2005));
  driver();
  const int thread = rt::start([](const rt::ThreadParameters&) { tq::ArchiveEfilingLog("0", "1"); });
  driver().settle();
  const int w = driver().window("Archive eFiling log Entries");
  driver().type(w, tq::ARCH_DATE_FROM, "31/02/2005");
  driver().settle();
  // The impossible date raises exactly one "Invalid Entry" message. It is answered with OK before
  // the field is typed again.
  ASSERT_EQ(driver().pendingMessages().size(), 1u);
  EXPECT_EQ(driver().pendingMessages()[0].title, "Invalid Entry");
  driver().answer(driver().pendingMessages()[0].text, rt::BUTTON_OK);
  driver().type(w, tq::ARCH_DATE_FROM, "1/1/2005");
  driver().press(w, tq::ARCH_GO);
  // Only the entry of 2005 is archived: the one of 2001 is before the range.
  ASSERT_EQ(driver().rows(w, tq::ARCH_LIVE).size(), 1u);
  EXPECT_EQ(driver().rows(w, tq::ARCH_ARCHIVED).size(), 1u);
  driver().press(w, tq::ARCH_CLOSE);
  EXPECT_TRUE(rt::waitThread(thread));
}

}  // namespace
