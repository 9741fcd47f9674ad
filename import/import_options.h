#pragma once
// ImportToVARDO's command line: keys key=value and /switches, in any order,
// matched without regard to case.
#include <cstdint>
#include <string>

namespace imp {

struct ImportOptions {
  std::string source;         // "source", else tessalon.ini [3rdParty] ImportSourceFolder
  bool importDirectors = true;
  bool importMembers = true;
  bool importLlpMembers = true;
  bool importBalances = false;
  int32_t balanceDate = 0;
  bool silentMode = false;    // "/silentmode" and "/fullsync"
  bool fullSync = false;
  bool delSyncIn = false;     // "/delsyncin" and "/fullsync"
  bool tab2 = false;
  std::string thirdPartyExe;
  int timeoutSeconds = 30;    // 0, absent or not a number gives 30
  std::string chain;          // started when the program ends; else chain2
  std::string chain2;
};

// Reads the command line set by rt::setCommandLine; `today` dates balances
// whose "balancesdate" is blank or unreadable.
ImportOptions readImportOptions(int32_t today);

}  // namespace imp
