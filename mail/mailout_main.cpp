// Entry of mailout.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "Usage: mailout \"temporary folder\" identifier");
  std::printf("%s\n", "mailout is not built yet.");
  return 1;  // nothing was done
}
