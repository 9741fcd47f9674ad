#pragma once
// Runs a program with arguments (no shell) and returns its exit status and
// what it wrote to standard output; for checking PDFs with qpdf and poppler.
#include <string>
#include <vector>

namespace tqtest {

struct ProgramResult {
  int status = -1;
  std::string output;
};

ProgramResult runProgram(const std::vector<std::string>& argv);

// A fresh private folder under the system temporary folder, removed by the destructor.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Makes the process's temporary folder a fresh private one for the life of
// the object (the PDF writer puts its part files there).
class PrivateTempDir {
 public:
  PrivateTempDir();
  ~PrivateTempDir();
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::string old_;
  bool hadOld_ = false;
};

}  // namespace tqtest
