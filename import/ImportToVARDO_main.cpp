// Entry of ImportToVARDO.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "Usage: ImportToVARDO [source=folder] [thirdpartyexe=program] [timeout=seconds] [balancesdate=date] [/dirsec] [/mem] [/llpmem] [/silentmode] [/delsyncin] [/fullsync] [/balances] [/tab2] [CHAIN=program] [CHAIN2=program]");
  std::printf("%s\n", "ImportToVARDO is not built yet.");
  return 1;  // nothing was done
}
