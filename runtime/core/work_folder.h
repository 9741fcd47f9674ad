// A private folder for work files, made new under a name no one can foresee.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// A new folder inside `parent` whose name is `lead` followed by random
// characters, made here at mode 0700 (an existing folder or link of that name
// is never taken over). Removed with everything in it when dropped. `parent`
// blank: the system's temporary folder. While it lives, the folder is held
// (a lock on it), so that `removeStale` leaves it alone.
class WorkFolder {
 public:
  WorkFolder(const std::string& parent, std::string_view lead);
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  // Blank when no folder could be made.
  const std::string& path() const { return path_; }

  // Removes the folders `lead`... of `parent` that no live WorkFolder holds:
  // those a run that was killed left behind. Links are never followed.
  static void removeStale(const std::string& parent, std::string_view lead);

 private:
  std::string path_;
  int held_ = -1;
};

}  // namespace rt
