#pragma once
// A scratch data and settings folder made current for each test, tables held
// open for the whole test, a procedure started on its own thread, and a
// small RFC-4180 reader for the files the tests check.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void hold(std::initializer_list<rt::Table*> tables);
  const std::string& folder() const { return folder_; }
  // Starts `body` on a thread of its own and waits until it is idle.
  int start(std::function<void()> body);
  void waitEnd(int thread);
  // The test driver, installed at first use (tables held before it open
  // without one, so a failure shows as a recorded message).
  rt::ui::TestDriver& driver() {
    if (!driver_) driver_ = std::make_unique<rt::ui::TestDriver>();
    return *driver_;
  }

 private:
  std::string folder_, previous_;
  std::vector<std::unique_ptr<rt::TableUse>> held_;
  std::unique_ptr<rt::ui::TestDriver> driver_;
};

// The records of a comma-separated file as a spreadsheet reads them:
// quoted fields may hold commas, doubled quotes and line breaks.
std::vector<std::vector<std::string>> readRfc4180(const std::string& path);
