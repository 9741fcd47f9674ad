// Holds a write transaction on one table of a data folder until its standard
// input closes: "rules_child <folder> <table>" prints "locked" once it holds it.
#include <cstdio>
#include <string>

#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

int main(int argc, char** argv) {
  if (argc < 3 || !rt::setCurrentFolder(argv[1])) return 2;
  std::string label = argv[2];
  rt::Table* table = label == "MEMBERS" ? static_cast<rt::Table*>(&MEMBERS)
                     : label == "FILINGACTION" ? static_cast<rt::Table*>(&FILINGACTION)
                                               : static_cast<rt::Table*>(&OTHERDIRECTORSHIPS);
  rt::TableUse use(*table);
  rt::Transaction txn({table}, 2);
  if (!txn.active()) return 3;
  std::printf("locked\n");
  std::fflush(stdout);
  int c;
  while ((c = std::getchar()) != EOF) {
  }
  return 0;
}
