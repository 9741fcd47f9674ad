// Entry of convert.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "Usage: convert [TEMP=folder|ENV=variable] [/install]");
  std::printf("%s\n", "convert is not built yet.");
  return 0;
}
