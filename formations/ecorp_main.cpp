// Entry of ecorp.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "Usage: ecorp tsln [TEMP=folder|ENV=variable]");
  std::printf("%s\n", "ecorp is not built yet.");
  return 1;  // nothing was done
}
