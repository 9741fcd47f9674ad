// Entry of ecorp, the formation program: one running copy per user, the
// application frame on the first thread. Works in the folder it is started
// in (the data folder).
#include "formations/frame_window.h"
#include "runtime/core/cmdline.h"
#include "runtime/ui/program.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  rt::ui::ProgramOptions options;
  options.iniFile = "ecorp.INI";
  options.name = "ecorp";
  return rt::ui::runProgram(argc, argv, [](const rt::ThreadParameters&) { tq::ecorp::EcorpEntry(); }, options);
}
