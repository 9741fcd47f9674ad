// Entry of ecorp, the formation program: one running copy per user, the
// application frame on the first thread. The folder it is started in is its
// data folder.
#include "formations/frame_window.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/path.h"
#include "runtime/storage/data_folder.h"
#include "runtime/ui/program.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  // Its tables and files are found there whatever the current folder becomes.
  rt::setDataFolder(rt::currentFolder());
  rt::ui::ProgramOptions options;
  options.iniFile = "ecorp.INI";
  options.name = "ecorp";
  return rt::ui::runProgram(argc, argv, [](const rt::ThreadParameters&) { tq::ecorp::EcorpEntry(); }, options);
}
