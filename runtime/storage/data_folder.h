#pragma once
// The data folder: one absolute folder that every table named without a
// folder (or with a relative one) is found in, whatever the process's current
// folder is. A program sets it once when it starts; until then it is the
// current folder.
#include <string>
#include <string_view>

namespace rt {

// What an open does with a data file of the data folder that is missing.
enum class MissingDataFiles {
  Created,  // made new and empty (a folder being prepared, or one not yet holding data)
  Refused,  // the opening protocol stops with an error: the file should be there
};

// Sets the data folder (made absolute) and what becomes of its missing data
// files. A blank folder goes back to the current folder.
void setDataFolder(std::string_view folder, MissingDataFiles missing = MissingDataFiles::Created);

// The data folder, absolute, without a trailing "/".
std::string dataFolder();

// Whether a missing data file of the data folder is refused.
bool missingDataFilesRefused();

// The data folder set for a scope; what was set before comes back at its end.
class DataFolderScope {
 public:
  explicit DataFolderScope(std::string_view folder, MissingDataFiles missing = MissingDataFiles::Created);
  ~DataFolderScope();
  DataFolderScope(const DataFolderScope&) = delete;
  DataFolderScope& operator=(const DataFolderScope&) = delete;

 private:
  std::string folder_;
  MissingDataFiles missing_;
};

}  // namespace rt
