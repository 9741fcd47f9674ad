// Entry of querywide: companies and persons for outside software.
#include "exports/querywide.h"
#include "runtime/core/cmdline.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  return exports::RunQueryWide();
}
