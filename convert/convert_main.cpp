// Entry of convert.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "convert/ConvertData.h"
#include "runtime/core/cmdline.h"
#include "runtime/ui/program.h"

namespace {

// The Data Conversion window needs someone to answer it: without "/install"
// and without a screen a user can see, the program says so and ends.
bool windowCanBeAnswered() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return rt::ui::screenAvailable() && !(platform && std::strcmp(platform, "offscreen") == 0);
}

}  // namespace

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  if (!rt::commandSwitch("/INSTALL") && !windowCanBeAnswered()) {
    std::fprintf(stderr, "%s\nWithout \"/install\" the Data Conversion window needs a screen.\n", tq::convert::kUsage);
    return 2;
  }
  static std::atomic<int> exitCode{0};
  rt::ui::ProgramOptions options;
  options.name = "convert";
  options.iniFile = "convert.ini";
  int rc = rt::ui::runProgram(argc, argv, [](const rt::ThreadParameters&) { exitCode = tq::convert::ConvertData(); },
                              options);
  return rc != 0 ? rc : exitCode.load();
}
