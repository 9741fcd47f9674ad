// A second workstation for the integrity tests, working in the current folder:
//   rename ID NAME      renames company ID; exit code = the write's code
//   killdelete ID       deletes company ID and is killed at its first movement
//                       removed, inside the cascade (exit code 0 means it was not)
#include <signal.h>

#include <cstdlib>
#include <string>

#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "main/integrity/ri_delete.h"
#include "runtime/storage/file_callback.h"
#include "runtime/storage/open_protocol.h"

namespace {

struct KillOnDelete : rt::FileCallback {
  bool functionCalled(rt::Table&, rt::TableOp, bool) override { return true; }
  bool functionDone(rt::Table&, rt::TableOp op, int code, bool) override {
    if (op == rt::TableOp::Delete && code == 0) raise(SIGKILL);
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 99;
  const std::string cmd = argv[1];
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = std::atoi(argv[2]);
  if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY)) return 100;
  if (cmd == "rename" && argc == 4) {
    COM.NAME = argv[3];
    return COMPANY.put();
  }
  if (cmd == "killdelete") {
    KillOnDelete kill;
    MOVEMENTS.setCallback(&kill);
    return tq::RIDelete_Company();
  }
  return 99;
}
