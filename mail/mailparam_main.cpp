// Entry of mailparam: the workstation's e-mail settings.
#include "mail/mailparam_window.h"
#include "runtime/core/cmdline.h"
#include "runtime/ui/program.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  rt::ui::ProgramOptions options;
  options.name = "mailparam";
  // mailparam_windows.ini, apart from mailparam.ini, which holds the settings.
  options.iniFile = "mailparam_windows.ini";
  // The exit code is runProgram's own; MailParameters runs as the program's body and returns
  // nothing.
  return rt::ui::runProgram(argc, argv, [](const rt::ThreadParameters&) { tq::mail::MailParameters(); }, options);
}
