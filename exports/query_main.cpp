// Entry of query.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "Usage: query company fromdate todate outputfolder [showheadings]");
  std::printf("%s\n", "query is not built yet.");
  return 1;  // nothing was done
}
