// A program the Company List hands over to: notes its arguments in a file
// beside itself ("<its own path>.args") and ends well.
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  std::ofstream out(std::string(argv[0]) + ".args");
  for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
  return 0;
}
