#pragma once
// A scratch data folder (current), settings folder and temporary folder per
// test, with the globals these windows read pointed at them, a supervisor
// logged in, and the desktop shell recording instead of opening.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/shell/shell.h"

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string& data() const { return data_; }
  const std::string& temp() const { return temp_; }
  const std::string& root() const { return root_; }
  std::unique_ptr<rt::shell::Recorder> shell;

 private:
  std::string root_, data_, temp_, previous_;
};

void writeText(const std::string& path, const std::string& text);
std::string readText(const std::string& path);
bool fileExists(const std::string& path);
