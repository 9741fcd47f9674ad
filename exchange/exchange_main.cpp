// Entry of exchange.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "Usage: exchange [TEMP=folder|ENV=variable]");
  std::printf("%s\n", "exchange is not built yet.");
  return 1;  // nothing was done
}
