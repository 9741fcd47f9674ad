// The temporary data and settings folders of the table tests.
#include "data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"

namespace fs = std::filesystem;

// The old current folder is saved first so that the destructor can return to it.
TempDataFolder::TempDataFolder() : previous_(rt::currentFolder()) {
  std::string tmpl = (fs::temp_directory_path() / "tq-tables-XXXXXX").string();
  // mkdtemp replaces the X's of the template in place and returns null on failure, which is why
  // tmpl itself becomes the root.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
  root_ = tmpl;
  fs::create_directories(root_ + "/data");
  fs::create_directories(root_ + "/settings");
  // The last argument of 1 replaces any settings folder already set in the environment.
  setenv("TESSALON_SETTINGS", (root_ + "/settings").c_str(), 1);
  if (!rt::setCurrentFolder(root_ + "/data")) throw std::runtime_error("cannot enter " + root_);
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
}

TempDataFolder::~TempDataFolder() {
  // The test leaves the data folder before it is deleted, and the error_code keeps remove_all from
  // throwing out of a destructor.
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  fs::remove_all(root_, ec);
}
