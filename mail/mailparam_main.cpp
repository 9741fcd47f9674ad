// Entry of mailparam.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "Usage: mailparam ");
  std::printf("%s\n", "mailparam is not built yet.");
  return 1;  // nothing was done
}
