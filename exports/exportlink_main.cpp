// Entry of exportlink.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "Usage: exportlink accesscode outputfolder");
  std::printf("%s\n", "exportlink is not built yet.");
  return 1;  // nothing was done
}
