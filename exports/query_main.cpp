// Entry of query: one company's officers and their interests for outside software.
#include "exports/query_officers.h"
#include "runtime/core/cmdline.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  return exports::QueryCompanyOfficers();
}
