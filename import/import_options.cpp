/*
 * Builds the ImportOptions of one run from the command line and tessalon.ini, in an order where
 * later steps override earlier ones: "/fullsync" turns on silent mode, deletion of the sync-in
 * files and all three person imports, and balances are taken only when member import is still on
 * after that.
 */
#include "import/import_options.h"

#include <cstdlib>

#include "import/import_files.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/ini.h"
#include "runtime/core/text_value.h"

namespace imp {

ImportOptions readImportOptions(int32_t today) {
  ImportOptions o;
  o.source = rt::commandValue("source");
  if (rt::clip(o.source).empty()) o.source = rt::getIni("3rdParty", "ImportSourceFolder", "", "tessalon.ini");
  if (rt::commandSwitch("/dirsec")) o.importDirectors = true;
  if (rt::commandSwitch("/mem")) o.importMembers = true;
  if (rt::commandSwitch("/llpmem")) o.importLlpMembers = true;
  o.thirdPartyExe = rt::clip(rt::commandValue("thirdpartyexe"));
  const std::string timeout = rt::commandValue("timeout");
  char* end = nullptr;
  const long seconds = std::strtol(timeout.c_str(), &end, 10);
  // Only a whole positive decimal number is taken, because `end` must stop at the string's end:
  // "45" gives 45, while "45s", "0", "-3" or a blank value give 30.
  o.timeoutSeconds = (end && *end == '\0' && seconds > 0) ? static_cast<int>(seconds) : 30;
  o.silentMode = rt::commandSwitch("/silentmode");
  o.delSyncIn = rt::commandSwitch("/delsyncin");
  if (rt::commandSwitch("/fullsync")) {
    o.fullSync = o.silentMode = o.delSyncIn = true;
    o.importDirectors = o.importMembers = o.importLlpMembers = true;
  }
  if (rt::commandSwitch("/balances") && o.importMembers) {
    o.importBalances = true;
    o.balanceDate = importDate(rt::commandValue("balancesdate"), false);
    // A blank or unreadable "balancesdate" makes importDate return 0, so today is used instead.
    if (o.balanceDate == 0) o.balanceDate = today;
  }
  o.tab2 = rt::commandSwitch("/tab2");
  o.chain = rt::commandValue("CHAIN");
  o.chain2 = rt::commandValue("CHAIN2");
  return o;
}

}  // namespace imp
