// Entry of ImportToVARDO. Unattended ("/silentmode") it loads the source
// folder's import files, refuses them when they are bad, imports the ticked
// companies and ends; the selection window and the full synchronisation with
// the outside program are not built yet.
#include <cstdio>

#include "import/import_files.h"
#include "import/import_options.h"
#include "import/import_run.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  const imp::ImportOptions options = imp::readImportOptions(rt::today());
  if (!options.silentMode || options.fullSync || !options.thirdPartyExe.empty()) {
    std::printf("%s\n", "Usage: ImportToVARDO source=folder /silentmode");
    std::printf("%s\n", "The import window, the full synchronisation and the outside program are not built yet.");
    return 1;
  }
  const std::string start = rt::currentFolder();
  const std::string dataPath = rt::getIni("install", "datapath", "", "tessalon.ini");
  if (!rt::clip(dataPath).empty()) rt::setCurrentFolder(dataPath);

  imp::LoadOptions load;
  load.silentMode = true;
  const imp::ImportFiles files = imp::LoadImportFiles(options.source, imp::findCompanyInRegister, load);
  int code = 0;
  if (!files.companyFileFound) {
    std::fprintf(stderr, "The folder %s does not hold companies_to_vardo.csv.\n", options.source.c_str());
    code = 1;
  } else if (!files.importAllowed()) {
    std::fprintf(stderr, "Nothing was imported.\n%s%s%s\n", files.readError.c_str(), files.companyHeaderErrors.c_str(),
                 files.personHeaderErrors.c_str());
    code = 1;
  } else {
    imp::ImportRunOptions run;
    run.flags = {options.importDirectors, options.importMembers, options.importLlpMembers, options.importBalances};
    const imp::ImportRunResult result = imp::ImportCSVs(files, run);
    if (!result.error.empty()) std::fprintf(stderr, "%s\n", result.error.c_str());
    std::printf("%s\n", result.logPath.c_str());
    code = result.error.empty() && result.counters.companiesFailed == 0 ? 0 : 1;
  }
  rt::setCurrentFolder(start);
  return code;
}
