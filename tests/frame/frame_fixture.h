#pragma once
// A private data folder and settings folder per test, a supervisor set up in
// the users file, stand-ins for the Company List and the forms, and helpers
// to start the program's entry on a thread and log in through its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ui/test_driver.h"

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string& folder() const { return folder_; }
  const std::string& settings() const { return settings_; }
  // Moves to a new, empty data folder with the supervisor set up.
  void newDataFolder();
  // Adds a user to the data folder's users file.
  void addUser(const std::string& login, const std::string& password, int level, const std::string& group = "");
  // Starts the entry with these arguments (after the program file) on a thread.
  int startProgram(std::vector<std::string> arguments = {});
  // Types the supervisor's name and password into the login window.
  void logIn(rt::ui::TestDriver& driver, const std::string& login = "boss", const std::string& password = "secret1");
  // Titles of every message shown so far.
  std::vector<std::string> messageTitles(rt::ui::TestDriver& driver) const;
  bool shown(rt::ui::TestDriver& driver, const std::string& title) const;
  // Writes the distributor record (product "Tessalon Test") and a data-version record.
  void writeDataFolder(const std::string& version = "15.01.09");
  // Makes every data file a prepared data folder holds (missing ones, empty),
  // as the preparation of a new folder does: a folder with data is refused
  // the making of a missing one once the program runs.
  void prepareDataFiles();
  // Writes a data-version record with this version.
  void writeDataVersion(const std::string& version);

 private:
  std::string folder_, settings_, previous_;
};

// Waits until thread `t` has ended, answering nothing; false on timeout.
bool ended(int thread);
