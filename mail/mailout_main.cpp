// Entry of mailout: sends one handed-off e-mail.
#include <atomic>

#include "mail/mailout_run.h"
#include "runtime/core/cmdline.h"
#include "runtime/ui/program.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  // Static atomic: MAIN sets it on the program thread; main reads it after runProgram returns.
  static std::atomic<int> exitCode{0};
  rt::ui::ProgramOptions options;
  options.name = "mailout";
  options.iniFile = "mailout.ini";
  int rc = rt::ui::runProgram(argc, argv, [](const rt::ThreadParameters&) { exitCode = tq::mail::MAIN(); }, options);
  // A nonzero code from runProgram wins over MAIN's.
  return rc != 0 ? rc : exitCode.load();
}
