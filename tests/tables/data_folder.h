#pragma once
// An empty data folder (the current folder) and settings folder for each test,
// with program stops thrown as rt::Halted and message boxes recorded.
#include <string>

class TempDataFolder {
 public:
  TempDataFolder();
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

 private:
  std::string previous_, root_;
};
