// Several processes on one file: access-mode locks, concurrent writers, the
// changed-by-another-station check and a process killed inside a transaction.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <thread>

#include "dictionary/tables/company.h"
#include "dictionary/tables/subscription.h"
#include "runtime/storage/data_file_copy.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "storage_fixture.h"

namespace {

using Processes = DataFolderTest;

TEST_F(Processes, AccessModesHoldAgainstOtherProcesses) {
  // openTable creates the file, and closing it again lets each case below open it in the mode it
  // holds.
  rt::openTable(COMPANY, true);
  COMPANY.close();
  // Each case pairs the mode this process holds with the argument handed to the child's open, and
  // the result the child must return: 0 or kFileLocked.
  struct Case {
    rt::AccessMode held;
    const char* other;
    int expected;
  } cases[] = {
      {rt::AccessMode::ReadWriteExclusive, "s", rt::kFileLocked},
      {rt::AccessMode::ReadWriteExclusive, "ro", rt::kFileLocked},
      {rt::AccessMode::ReadWriteDenyWrite, "s", rt::kFileLocked},
      {rt::AccessMode::ReadWriteDenyWrite, "ro", 0},
      {rt::AccessMode::ReadWriteShared, "s", 0},
      {rt::AccessMode::ReadWriteShared, "x", rt::kFileLocked},
      {rt::AccessMode::ReadWriteShared, "dw", rt::kFileLocked},
      {rt::AccessMode::ReadOnlyShared, "dw", 0},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(COMPANY.open(c.held), 0);
    // The file is opened and closed around each case, so no lock carries over from one case to the
    // next.
    EXPECT_EQ(runChild(std::string("open ") + c.other), c.expected) << int(c.held) << " vs " << c.other;
    COMPANY.close();
  }
  // After the last close() the child's "x" open succeeds, which shows that no lock lingers.
  EXPECT_EQ(runChild("open x"), 0);  // nothing held any more
}

TEST_F(Processes, ConcurrentWritersLoseNothingAndShareUniqueKeys) {
  rt::openTable(COMPANY, true);
  COMPANY.close();
  // The two writers start at ids 1 and 1001 and use names that differ only in case, so exactly one
  // of them must meet kDuplicateKey on the name.
  auto a = std::async(std::launch::async, [] { return runChild("add 1 40 \"Same Name Ltd\""); });
  auto b = std::async(std::launch::async, [] { return runChild("add 1001 40 \"SAME NAME LTD\""); });
  int ra = a.get(), rb = b.get();
  EXPECT_TRUE((ra == 0 && rb == rt::kDuplicateKey) || (ra == rt::kDuplicateKey && rb == 0)) << ra << " " << rb;
  rt::TableUse use(COMPANY);
  // The expected 81 records and the 80 whose REGNO matches their id leave room for only one of the
  // two case-different names.
  EXPECT_EQ(COMPANY.records(), 81);
  int changed = 0;
  COMPANY.set();
  while (COMPANY.next() == 0) changed += COM.REGNO == "R" + std::to_string(COM.COMPANYID);
  EXPECT_EQ(changed, 80);
}

TEST_F(Processes, ChangedByAnotherStationIsDetected) {
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = 5;
  COM.NAME = "Before";
  COM.TQ_GUID = "G5";
  COM.GUID_3RDPARTY = "X5";
  ASSERT_EQ(COMPANY.add(), 0);
  // The get loads the record that putIfUnchanged later compares against the file.
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  ASSERT_EQ(runChild("put 5 Elsewhere"), 0);
  COM.NAME = "Here";
  // The child's put of "Elsewhere" came after the get, so this put is refused with kRecordChanged.
  EXPECT_EQ(COMPANY.putIfUnchanged(), rt::kRecordChanged);
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  // Reading again gives the child's value, so the refused put wrote nothing.
  EXPECT_EQ(COM.NAME, "Elsewhere");
}

// Another thread attaching an encrypted file reads its salt without dropping
// the locks this process holds on the file: another process still sees them.
TEST_F(Processes, AttachingOnAnotherThreadKeepsTheWritersLocks) {
  rt::TableUse use(COMPANY);
  rt::Transaction tx({&COMPANY}, 5);
  ASSERT_TRUE(tx.active());
  COMPANY.clear();
  COM.COMPANYID = 7;
  COM.NAME = "Held";
  ASSERT_EQ(COMPANY.add(), 0);
  // The child's "reserved" reports 1 while this process's uncommitted transaction holds its lock
  // on the file.
  EXPECT_EQ(runChild("reserved"), 1);
  // A second thread opening the same table must not release that lock, so the check after the join
  // must still see it.
  std::thread([] {
    rt::TableUse other(COMPANY);
    EXPECT_TRUE(COMPANY.isOpen());
  }).join();
  EXPECT_EQ(runChild("reserved"), 1);
  tx.rollback();
  // Once the transaction is rolled back, the child sees the lock gone.
  EXPECT_EQ(runChild("reserved"), 0);
}

// A data file copied while another process keeps committing reads whole, and
// copying it while this process is inside a transaction keeps that
// transaction's locks.
TEST_F(Processes, DataFileCopiesAreWholeAndKeepTheWritersLocks) {
  {
    // Opening and closing once makes the file before the writer and the copies touch it.
    rt::TableUse use(COMPANY);
  }
  auto writer = std::async(std::launch::async, [] { return runChild("add 1 300 \"Last Ltd\""); });
  std::string copies = path("copies");
  std::filesystem::create_directories(copies);
  for (int i = 0; i < 5; ++i) {
    // Each copy is taken while the child commits 300 adds, and another child must then walk the
    // copy to its end without error.
    ASSERT_EQ(rt::copyDataFile(path("COMPANY.TPS"), copies + "/COMPANY.TPS").code, 0);
    EXPECT_EQ(runChild("walk " + copies), 0) << "copy " << i;
  }
  EXPECT_EQ(writer.get(), 0);

  rt::TableUse use(COMPANY);
  rt::Transaction tx({&COMPANY}, 5);
  ASSERT_TRUE(tx.active());
  COMPANY.clear();
  COM.COMPANYID = 9999;
  COM.NAME = "Held";
  ASSERT_EQ(COMPANY.add(), 0);
  // A copy taken inside this process's own transaction must leave the lock in place, which the
  // child's check then confirms.
  ASSERT_EQ(rt::copyDataFile(path("COMPANY.TPS"), copies + "/COMPANY.TPS").code, 0);
  EXPECT_EQ(runChild("reserved"), 1);
}

TEST_F(Processes, AProcessKilledInATransactionLeavesAllOrNone) {
  for (int round = 0; round < 3; ++round) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    if (pid == 0) {
      // The child's standard output goes into the pipe, which carries the running count of
      // committed transactions back to the parent.
      dup2(out[1], 1);
      close(out[0]);
      execl(childProgram().c_str(), "storage_child", "txnloop", (char*)nullptr);
      // This is reached only if execl fails, and _exit leaves the process at once without running
      // the parent's exit handlers in the forked copy.
      _exit(127);
    }
    // The parent closes its write end so that fscanf sees end of file once the child is gone.
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    int committed = 0, n = 0;
    while (committed < 6 + 3 * round && std::fscanf(in, "%d", &n) == 1) committed = n;
    kill(pid, SIGKILL);  // lands anywhere in the child's next transaction
    int status = 0;
    waitpid(pid, &status, 0);
    std::fclose(in);
    ASSERT_GE(committed, 6) << "the child stopped early";

    {
      rt::TableUse company(COMPANY);
      rt::TableUse settings(SUBSCRIPTION);
      int companies = COMPANY.records(), rows = SUBSCRIPTION.records();
      // Each transaction adds one row to each table, so equal counts mean the transaction that was
      // killed left both rows or neither.
      EXPECT_EQ(companies, rows);
      EXPECT_GE(companies, committed);
      // The transaction in flight may have committed before its number was read, hence the one
      // extra allowed.
      EXPECT_LE(companies, committed + 1);
    }
    // The next round starts on empty files.
    ASSERT_EQ(COMPANY.remove(), 0);
    // Removing both files makes the next round start empty.
    ASSERT_EQ(SUBSCRIPTION.remove(), 0);
  }
}

}  // namespace
