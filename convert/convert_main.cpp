// Entry of convert.
#include <atomic>

#include "convert/ConvertData.h"
#include "runtime/core/cmdline.h"
#include "runtime/ui/program.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  static std::atomic<int> exitCode{0};
  rt::ui::ProgramOptions options;
  options.name = "convert";
  options.iniFile = "convert.ini";
  int rc = rt::ui::runProgram(argc, argv, [](const rt::ThreadParameters&) { exitCode = tq::convert::ConvertData(); },
                              options);
  return rc != 0 ? rc : exitCode.load();
}
