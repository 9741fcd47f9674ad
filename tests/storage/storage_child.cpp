// A second process for the storage tests, working in the current folder:
//   open s|dw|x|ro             exit code = the open's code
//   add FROM COUNT NAME        adds and changes COUNT companies, then one named NAME;
//                              exit code = that last add's code (100 when another step failed)
//   put ID NAME                changes the name of company ID; exit code = the put's code
//   txnloop                    adds a company and a settings record per transaction, forever,
//                              printing the number of each committed transaction
//   addfor SECONDS WRITER       plain adds of new companies for SECONDS, then prints
//                              "<adds> <failures> <code of the last failure>"
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <string>

#include "dictionary/tables/company.h"
#include "dictionary/tables/subscription.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

int main(int argc, char** argv) {
  if (argc < 2) return 99;
  std::string cmd = argv[1];
  if (cmd == "open" && argc == 3) {
    std::string m = argv[2];
    rt::AccessMode mode = m == "x"    ? rt::AccessMode::ReadWriteExclusive
                          : m == "dw" ? rt::AccessMode::ReadWriteDenyWrite
                          : m == "ro" ? rt::AccessMode::ReadOnlyShared
                                      : rt::AccessMode::ReadWriteShared;
    return COMPANY.open(mode);
  }
  if (cmd == "add" && argc == 5) {
    rt::openTable(COMPANY, true);
    int from = std::atoi(argv[2]), count = std::atoi(argv[3]);
    for (int id = from; id < from + count; ++id) {
      COMPANY.clear();
      COM.COMPANYID = id;
      COM.NAME = "Company " + std::to_string(id);
      COM.TQ_GUID = "G" + std::to_string(id);
      COM.GUID_3RDPARTY = "X" + std::to_string(id);
      if (COMPANY.add()) return 100;
      COMPANY.clear();
      COM.COMPANYID = id;
      if (COMPANY.get(COM.COMPANYIDKEY)) return 100;
      COM.REGNO = "R" + std::to_string(id);
      if (COMPANY.put()) return 100;
    }
    COMPANY.clear();
    COM.COMPANYID = from + count;
    COM.TQ_GUID = "G" + std::to_string(from + count);
    COM.GUID_3RDPARTY = "X" + std::to_string(from + count);
    COM.NAME = argv[4];
    return COMPANY.add();
  }
  if (cmd == "put" && argc == 4) {
    if (COMPANY.open()) return 100;
    COMPANY.clear();
    COM.COMPANYID = std::atoi(argv[2]);
    if (COMPANY.get(COM.COMPANYIDKEY)) return 100;
    COM.NAME = argv[3];
    return COMPANY.put();
  }
  if (cmd == "reserved") {  // 1 when another process holds the engine's write lock on the company file
    int fd = ::open("COMPANY.TPS", O_RDONLY);
    if (fd < 0) return 100;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0x40000001;  // the engine's reserved-lock byte
    fl.l_len = 1;
    int rc = fcntl(fd, F_GETLK, &fl);
    ::close(fd);
    return rc == 0 && fl.l_type != F_UNLCK ? 1 : 0;
  }
  if (cmd == "walk" && argc == 3) {  // 0 when the company file in the folder reads to its end along the name key
    rt::setCurrentFolder(argv[2]);
    if (COMPANY.open()) return 100;
    COMPANY.set(COM.NAMEKEY);
    while (COMPANY.next() == 0) {
    }
    return COMPANY.errorCode() == rt::kRecordNotAvailable ? 0 : 1;
  }
  if (cmd == "addfor" && argc == 4) {
    rt::openTable(COMPANY, true);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    int base = std::atoi(argv[3]) * 10000000, adds = 0, failures = 0, lastFailure = 0;
    for (int i = 1; std::chrono::steady_clock::now() < until; ++i) {
      COMPANY.clear();
      COM.COMPANYID = base + i;
      COM.NAME = "Company " + std::to_string(base + i);
      COM.TQ_GUID = "G" + std::to_string(base + i);
      COM.GUID_3RDPARTY = "X" + std::to_string(base + i);
      if (int rc = COMPANY.add()) {
        ++failures;
        lastFailure = rc;
      } else {
        ++adds;
      }
    }
    std::printf("%d %d %d\n", adds, failures, lastFailure);
    return 0;
  }
  if (cmd == "txnloop") {
    rt::openTable(COMPANY, true);
    rt::openTable(SUBSCRIPTION, true);
    for (int i = 1;; ++i) {
      rt::Transaction tx({&COMPANY, &SUBSCRIPTION}, 5);
      if (!tx.active()) return 101;
      COMPANY.clear();
      COM.COMPANYID = i;
      COM.NAME = "Company " + std::to_string(i);
      COM.TQ_GUID = "G" + std::to_string(i);
      COM.GUID_3RDPARTY = "X" + std::to_string(i);
      if (COMPANY.add()) return 102;
      SUBSCRIPTION.clear();
      SUB.EF_LASTENVNO = i;
      if (SUBSCRIPTION.add()) return 103;
      if (tx.commit()) return 104;
      std::printf("%d\n", i);
      std::fflush(stdout);
    }
  }
  return 99;
}
