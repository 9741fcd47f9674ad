// Entry of forms, the forms catalogue program: one running copy per desktop,
// the frame "Forms" on the first thread.
#include "forms/forms_frame.h"
#include "functions/net/desktop_services.h"
#include "runtime/core/cmdline.h"
#include "runtime/instance/single_instance.h"
#include "runtime/ui/program.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  rt::SingleInstance instance("QuellonForms");
  if (instance.alreadyRunning() && instance.bringForwardRunningCopy()) return 0;
  tq::desktop::useShellServices();
  rt::ui::ProgramOptions options;
  options.name = "forms";
  return rt::ui::runProgram(argc, argv, [](const rt::ThreadParameters&) { tq::forms::Main(); }, options);
}
