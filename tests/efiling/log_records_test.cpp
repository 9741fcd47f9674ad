// E-filing log records: AddEFLogTrans, next identifiers taken in one
// transaction by concurrent writers, the envelope key.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "efiling_fixture.h"
#include "functions/efiling/efiling_log.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

using LogRecords = EfilingTest;

// A title in brackets is cut from the form code, while a prefix such as "LL" is kept. A contact
// becomes "Contact/Ref. " plus the name. A contact starting with "||" is stored as the note
// without those bars, and an empty contact leaves no note.
TEST_F(LogRecords, AddEFLogTransStoresTheFormCodeWithoutItsTitleAndTheContactNote) {
  struct Case {
    const char* form;
    const char* contact;
    const char* code;
    const char* note;
  };
  const Case cases[] = {
      {"LL AP01", "Mrs Brown", "LL AP01", "Contact/Ref. Mrs Brown"},
      {"AP01 (Appointment of a Director or Secretary)", "", "AP01", ""},
      {"AR01 (Annual Return)", "||Free note", "AR01", "Free note"},
  };
  int n = 0;
  for (const auto& c : cases) {
    tq::AddEFLogTrans(9, 123, 1, "Subject", "to@example.test", c.contact, "Consentry Request Sent to Client",
                      "body", "mail text", c.form);
    EF_LOG_TRANS.clear();
    // Rows are numbered 1, 2, 3 in order of adding, so case n is read back under identifier n.
    EFLTRAN.EF_LOG_TRANSID = ++n;
    ASSERT_EQ(EF_LOG_TRANS.get(EFLTRAN.BYEF_LOG_TRANSID), 0) << c.form;
    EXPECT_EQ(EFLTRAN.FORMNUMBER.str(), c.code);
    EXPECT_EQ(EFLTRAN.USERMEMO.str(), c.note);
    EXPECT_EQ(EFLTRAN.EF_LOG_HEADERID, 9);
    EXPECT_EQ(EFLTRAN.ENVELOPENUMBER, 123);
    EXPECT_EQ(EFLTRAN.SENDOUTGOINGEMAIL, 1);
    EXPECT_EQ(EFLTRAN.SENTEMAILTEXT.str(), "mail text");
    EXPECT_EQ(EFLTRAN.BODYTEXTBLOB.view(), "body");
    EXPECT_EQ(EFLTRAN.DATE, rt::today());
  }
}

TEST_F(LogRecords, NotesAreAppendedOnANewLineAndClipped) {
  EXPECT_EQ(tq::efiling::appendNote("", "first"), "first");
  EXPECT_EQ(tq::efiling::appendNote("first", "second"), "first\r\nsecond");
  // 9998 characters plus CRLF plus "second" come to 10006, which is clipped to 10000.
  EXPECT_EQ(tq::efiling::appendNote(std::string(9998, 'x'), "second").size(), 10000u);
}

// Envelope 0 may repeat, but a second 77 gets kDuplicateKey, leaving three rows.
TEST_F(LogRecords, ZeroEnvelopesLiveSideBySideButANumberIsTakenOnce) {
  for (int envelope : {0, 0, 77}) {
    EF_LOG_HEADER.clear();
    EFL.ENVELOPENUMBER = envelope;
    EXPECT_EQ(tq::efiling::addHeaderRow(), 0);
  }
  EF_LOG_HEADER.clear();
  EFL.ENVELOPENUMBER = 77;
  EXPECT_EQ(tq::efiling::addHeaderRow(), rt::kDuplicateKey);
  EXPECT_EQ(EF_LOG_HEADER.records(), 3);
}

// Three threads each add five rows. Fifteen distinct identifiers with 15 as the highest means none
// was given twice or skipped.
TEST_F(LogRecords, WritersOnSeveralThreadsEachGetTheirOwnIdentifiers) {
  constexpr int kThreads = 3, kEach = 5;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([] {
      rt::TableUse rows(EF_LOG_TRANS);
      for (int i = 0; i < kEach; ++i) {
        EF_LOG_TRANS.clear();
        EFLTRAN.EF_LOG_HEADERID = 1;
        EXPECT_EQ(tq::efiling::addTransRow(), 0);
      }
    });
  for (auto& th : threads) th.join();
  std::set<int32_t> ids;
  EF_LOG_TRANS.set();
  while (EF_LOG_TRANS.next() == 0) ids.insert(EFLTRAN.EF_LOG_TRANSID);
  EXPECT_EQ(ids.size(), size_t(kThreads * kEach));
  EXPECT_EQ(*ids.rbegin(), kThreads * kEach);
}

}  // namespace

namespace {

// The counter at 122 would give 123 next. Because 124 is already taken it is passed over, so six
// new instructions take 123 and 125 to 129, and with 124 that makes seven distinct envelopes and
// identifiers.
TEST_F(LogRecords, NewInstructionsTakeEnvelopeAndIdentifierTogetherAndPassOverNumbersInUse) {
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = 50;
  EFL.ENVELOPENUMBER = 124;  // already used: the counter stands at 122
  ASSERT_EQ(EF_LOG_HEADER.add(), 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t)
    threads.emplace_back([] {
      rt::TableUse headers(EF_LOG_HEADER);
      for (int i = 0; i < 3; ++i) {
        EF_LOG_HEADER.clear();
        EFL.FORMNUMBER = "AP01";
        // Each call is expected to return a nonzero value.
        EXPECT_NE(tq::efiling::addInstructionWithNewEnvelope(), 0);
      }
    });
  for (auto& th : threads) th.join();
  std::set<int32_t> envelopes, ids;
  EF_LOG_HEADER.set();
  while (EF_LOG_HEADER.next() == 0) {
    envelopes.insert(EFL.ENVELOPENUMBER);
    ids.insert(EFL.EF_LOG_HEADERID);
  }
  EXPECT_EQ(envelopes, (std::set<int32_t>{123, 124, 125, 126, 127, 128, 129}));
  EXPECT_EQ(ids.size(), 7u);
}

}  // namespace
