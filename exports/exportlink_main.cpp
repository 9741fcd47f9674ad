// Entry of exportlink: clients, persons and relations for the compliance program.
#include "exports/exportlink.h"
#include "runtime/core/cmdline.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  return exports::RunExportLink();
}
