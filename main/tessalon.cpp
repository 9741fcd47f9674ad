// Entry of tessalon.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "tessalon: the Company List is not built yet.");
  return 0;
}
