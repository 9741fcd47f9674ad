#pragma once
// A private data folder (made current), settings folder and temporary folder
// for each test, with the globals that name them set, program stops thrown,
// message boxes recorded and desktop requests recorded instead of run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/shell/shell.h"

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string data(const std::string& name) const { return root_ + "/data/" + name; }
  std::string temp(const std::string& name) const { return root_ + "/temp/" + name; }
  const std::string& root() const { return root_; }

  std::unique_ptr<rt::shell::Recorder> shell;

 private:
  std::string root_, previous_;
};

// Writes bytes to a file.
void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
