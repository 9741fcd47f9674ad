// Super-journals that a killed transaction left behind are removed by the
// next transaction, and only those: never one a live transaction still owns.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dictionary/tables/company.h"
#include "dictionary/tables/subscription.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "storage_fixture.h"

namespace {

using TransactionFiles = DataFolderTest;

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A super-journal naming the journals of the company and settings files.
std::string superJournal(const std::string& folder, const std::string& tag) {
  std::string name = folder + "/.tessalon-txn-mj" + tag;
  writeBytes(name, folder + "/COMPANY.TPS-journal" + std::string(1, '\0') + folder + "/SUBSCRIPTION.TPS-journal" +
                       std::string(1, '\0'));
  return name;
}

// The end of a journal that points to its super-journal: the name, its
// length, a checksum and the journal's magic.
std::string pointerTo(const std::string& super) {
  std::string tail(4, '\0');
  tail += super;
  uint32_t n = uint32_t(super.size());
  for (int shift : {24, 16, 8, 0}) tail += char((n >> shift) & 0xff);
  tail += std::string(4, '\0');
  tail += std::string("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
  return tail;
}

void runTransaction(int id) {
  rt::TableUse company(COMPANY);
  rt::TableUse settings(SUBSCRIPTION);
  rt::Transaction tx({&COMPANY, &SUBSCRIPTION}, 5);
  ASSERT_TRUE(tx.active());
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = "Fresh " + std::to_string(id);
  COM.TQ_GUID = "G" + std::to_string(id);
  COM.GUID_3RDPARTY = "X" + std::to_string(id);
  ASSERT_EQ(COMPANY.add(), 0);
  SUBSCRIPTION.clear();
  SUB.EF_LASTENVNO = id;
  ASSERT_EQ(SUBSCRIPTION.add(), 0);
  ASSERT_EQ(tx.commit(), 0);
}

TEST_F(TransactionFiles, TheNextTransactionRemovesOnlyOrphanedSuperJournals) {
  {
    rt::TableUse company(COMPANY);
    rt::TableUse settings(SUBSCRIPTION);
  }
  std::string orphan = superJournal(folder(), "0a1b2c3d");
  std::string pointedTo = superJournal(folder(), "4e5f6a7b");
  // A journal that still points to its super-journal: the engine rolls it
  // back when the file is next opened, and removes the super-journal itself.
  writeBytes(path("OTHER.TPS"), std::string(1024, 'd'));
  writeBytes(path("OTHER.TPS-journal"), std::string(512, 'j') + pointerTo(pointedTo));
  writeBytes(pointedTo, path("OTHER.TPS-journal") + std::string(1, '\0'));
  // One rolled back after a kill keeps the pointer at its end, but its header
  // is zeroed: the engine will never read it again, so it owns nothing. Nor
  // does one beside a data file that holds no pages.
  std::string rolledBack = path(".tessalon-txn-mj1a2b3c4d");
  writeBytes(path("BACK.TPS"), std::string(1024, 'd'));
  writeBytes(path("BACK.TPS-journal"), std::string(28, '\0') + std::string(484, 'j') + pointerTo(rolledBack));
  writeBytes(rolledBack, path("BACK.TPS-journal") + std::string(1, '\0'));
  std::string remnant = path(".tessalon-txn-mj5e6f7a8b");
  writeBytes(path("GONE.TPS-journal"), std::string(512, 'j') + pointerTo(remnant));
  writeBytes(remnant, path("GONE.TPS-journal") + std::string(1, '\0'));

  // One that names a journal outside the folder is not understood, and one
  // still empty may be one whose owner is about to write its list.
  std::string foreign = path(".tessalon-txn-mj22334455");
  writeBytes(foreign, "/elsewhere/OTHER.TPS-journal" + std::string(1, '\0'));
  std::string empty = path(".tessalon-txn-mj66778899");
  writeBytes(empty, "");

  // A super-journal whose data file another process holds locked for writing
  // belongs to a transaction still running.
  std::string live = path(".tessalon-txn-mj8c9d0e1f");
  writeBytes(path("LIVE.TPS"), "");
  writeBytes(live, path("LIVE.TPS-journal") + std::string(1, '\0'));
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = fork();
  if (holder == 0) {
    int fd = ::open(path("LIVE.TPS").c_str(), O_RDWR);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0x40000001;
    fl.l_len = 1;
    char ok = (fd >= 0 && fcntl(fd, F_SETLK, &fl) == 0) ? 'y' : 'n';
    (void)!write(ready[1], &ok, 1);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');

  runTransaction(1);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  close(ready[1]);

  EXPECT_FALSE(std::filesystem::exists(orphan));
  EXPECT_FALSE(std::filesystem::exists(rolledBack));
  EXPECT_FALSE(std::filesystem::exists(remnant));
  EXPECT_TRUE(std::filesystem::exists(pointedTo));
  EXPECT_TRUE(std::filesystem::exists(live));
  EXPECT_TRUE(std::filesystem::exists(foreign));
  EXPECT_TRUE(std::filesystem::exists(empty));
  // Once its owner is gone, the next transaction removes it too.
  runTransaction(2);
  EXPECT_FALSE(std::filesystem::exists(live));
}

}  // namespace
