// Entry of ImportToVARDO: imports companies, officers and members from the
// practice's other software's CSV files, in its window or, with "/fullsync",
// unattended.
#include "import/import_program.h"
#include "runtime/core/cmdline.h"
#include "runtime/ui/program.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  rt::ui::ProgramOptions options;
  options.name = "ImportToVARDO";
  options.iniFile = "ImportToVARDO.INI";
  int code = 0;
  rt::ui::runProgram(argc, argv, [&code](const rt::ThreadParameters&) { code = imp::RunImportProgram(imp::systemClock()); },
                     options);
  return code;
}
