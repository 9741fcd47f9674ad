#pragma once
// The data files of a new folder, created together: while a CreateTogether
// lives on the calling thread, each data file its tables create is written
// under a temporary name without waiting for the disk, and commit() makes them
// all durable with one flush of the file system before putting them in place.
// A creation cut short leaves no half-written data file under its own name;
// without commit() the files made meanwhile are removed.
#include <string>
#include <utility>
#include <vector>

#include "runtime/storage/storage_error.h"

namespace rt {

class CreateTogether {
 public:
  CreateTogether();
  ~CreateTogether();
  CreateTogether(const CreateTogether&) = delete;
  CreateTogether& operator=(const CreateTogether&) = delete;

  // Flushes the new files to disk and moves each to its own name.
  StorageStatus commit();

  // For the storage drivers: the scope of the calling thread (nullptr when
  // none); where to write the new file for `path`; and forgetting a file whose
  // creation failed.
  static CreateTogether* current();
  std::string place(const std::string& path);
  void drop(const std::string& path);

 private:
  std::vector<std::pair<std::string, std::string>> files_;  // written, final
  CreateTogether* outer_ = nullptr;
};

}  // namespace rt
