#pragma once
// A private, empty data folder made the current folder for each test, with
// program stops thrown and message boxes recorded.
#include <gtest/gtest.h>

#include <string>

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Absolute path of a file in the data folder.
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_, previous_;
};

// Runs the storage helper program with `args`; returns its exit code.
int runChild(const std::string& args);
// Full path of the storage helper program.
std::string childProgram();
