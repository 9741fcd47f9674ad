// A later launch of tessalon's entry in the current folder with the test's
// settings folder; exits 0 when it ended by bringing a running copy forward
// before any login, 3 when it would have carried on.
#include <cstdlib>

#include "main/frame/program_entry.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/halt.h"
#include "runtime/rights/rights.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  rt::setHaltThrows(true);
  setenv("TQ_HEADLESS", "1", 1);
  try {
    tq::ProgramEntry();
  } catch (...) {
    return 3;
  }
  // Brought forward: the entry returned before anyone logged in.
  return rt::ds_CurrentUser() ? 3 : 0;
}
