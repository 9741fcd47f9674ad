// A stand-in for the practice's other software: given the source folder, it
// notes its arguments in "standin_args.txt" there and writes the company file
// from "standin.csv" of the same folder.
#include <fstream>
#include <iterator>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string folder = argv[1];
  {
    std::ofstream args(folder + "standin_args.txt");
    for (int i = 1; i < argc; ++i) args << argv[i] << "\n";
  }
  std::ifstream in(folder + "standin.csv", std::ios::binary);
  if (!in) return 0;
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  std::ofstream(folder + "companies_to_vardo.csv.part", std::ios::binary) << text;
  std::rename((folder + "companies_to_vardo.csv.part").c_str(), (folder + "companies_to_vardo.csv").c_str());
  return 0;
}
