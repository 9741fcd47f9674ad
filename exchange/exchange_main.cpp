// Entry of exchange, the data exchange program: one running copy per user,
// the main window "Data Exchange" on the first thread.
#include "exchange/data_exchange_window.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/core/path.h"
#include "runtime/instance/single_instance.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/data_folder.h"
#include "runtime/ui/program.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  rt::SingleInstance instance("QuellonExchange");
  if (instance.alreadyRunning() && instance.bringForwardRunningCopy()) return 0;
  // Started in the data folder: its tables are found there whatever the current folder becomes.
  rt::setDataFolder(rt::currentFolder());
  rt::ds_SetPath(rt::currentFolder());
  rt::ds_SetLogo("lock2.ico", -1);
  rt::ds_SetDefaultFont("Ms Sans Serif", 8, 400);
  rt::ui::ProgramOptions options;
  options.name = "exchange";
  // Once the window is open, a later start brings it forward.
  auto opened = [&instance](int thread) {
    instance.listen([thread] { rt::post(thread, rt::Event{tq::exchange::kBringForwardEvent}); });
  };
  int rc = rt::ui::runProgram(
      argc, argv, [&opened](const rt::ThreadParameters&) { tq::exchange::DataExchangeMain(opened); }, options);
  rt::ds_CloseTables();
  return rc;
}
