// Entry of forms.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("%s\n", "Usage: forms [TEMP=folder|ENV=variable] [/editmode]");
  std::printf("%s\n", "forms is not built yet.");
  return 1;  // nothing was done
}
