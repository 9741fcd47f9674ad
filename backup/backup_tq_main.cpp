// Entry of backup_tq.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "Usage: backup_tq [CHAIN=program] [/tab2] [CHAIN2=program]");
  std::printf("%s\n", "backup_tq is not built yet.");
  return 1;  // nothing was done
}
