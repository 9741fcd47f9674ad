// Entry of querywide.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "Usage: querywide accesscode outputfolder");
  std::printf("%s\n", "querywide is not built yet.");
  return 1;  // nothing was done
}
