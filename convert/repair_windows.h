#pragma once
// The two repair windows of the Data Conversion window over the data files of
// the data folder: "Rebuild Keys" builds every key of each file anew, "Check
// Data Files" reads every record of each file. Both list the outcome per file
// in a results log that can be copied to the clipboard.
#include <functional>
#include <string>
#include <vector>

namespace tq::convert {

struct RepairFile {
  const char* label;       // the table of the dictionary
  const char* rebuildName;
  const char* checkMessage;  // nullptr: not read by the check
  const char* checkLogName;
  const char* checkKey;      // nullptr: file order
};

// The 54 data files in the order both windows work.
const std::vector<RepairFile>& repairFiles();

// The work of the windows without the window: each appends to `log` and
// answers whether every file passed.
bool rebuildAllKeys(std::string& log, const std::function<void(int, const std::string&)>& progress = {});
bool checkAllFiles(std::string& log, const std::function<void(int, const std::string&)>& progress = {});

void RebuildKeys();
void CheckDataFiles();

}  // namespace tq::convert
