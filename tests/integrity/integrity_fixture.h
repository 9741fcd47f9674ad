#pragma once
// A private data folder made the current folder (and the data path) for each
// test, with its own settings folder, program stops thrown and message boxes
// recorded; and the launcher of the second-workstation program.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "integrity_fixture_data.h"
#include "runtime/storage/open_protocol.h"

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string& folder() const { return folder_; }
  // Keeps every fixture table open until the test ends, so that seeding and
  // counting do not open the files again and again.
  void holdTablesOpen();
  void releaseTables() { held_.clear(); }

 private:
  std::string folder_, previous_;
  std::vector<std::unique_ptr<rt::TableUse>> held_;
};

// Title and text of every message box shown since the test began, "title: text".
std::vector<std::string> shownMessages();

// Runs the second-workstation program in the current folder; its exit code.
int runChild(const std::string& args);
std::string childProgram();
