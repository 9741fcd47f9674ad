/*
 * Ends backup_tq once per process. ChainBack closes both tables and starts the CHAIN command, and
 * an atomic flag makes later calls do nothing while chainedBack reports that the end has happened.
 */
#include "backup/chain_back.h"

#include <atomic>

#include "backup/backup_rules.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/message.h"
#include "runtime/shell/shell.h"

namespace tq::backup {

namespace {
std::atomic<bool> ended{false};
}

void ChainBack() {
  // exchange sets and tests in one step, so only the first caller gets past.
  if (ended.exchange(true)) return;
  for (rt::Table* t : {static_cast<rt::Table*>(&COMPANY), static_cast<rt::Table*>(&CONTACTS)}) {
    t->USED = 0;
    t->close();
  }
  const ChainCommand c = chainCommand(rt::commandValue("CHAIN"));
  if (c.program.empty()) return;
  if (rt::shell::run(c.program, c.arguments) < 0)
    rt::message("The program " + c.program + " could not be started.", "Backup", rt::Icon::Exclamation);
}

bool chainedBack() { return ended; }

void resetChainBack() { ended = false; }

}  // namespace tq::backup
