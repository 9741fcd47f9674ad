#pragma once
// A scratch data and settings folder for each e-filing test, with the
// e-filing tables held open, a presenter in the thread's buffer and the
// communications logs emptied.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

class EfilingTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string& folder() const { return folder_; }
  rt::ui::TestDriver& driver() {
    if (!driver_) driver_ = std::make_unique<rt::ui::TestDriver>();
    return *driver_;
  }
  // A presenter with an 11-character ID and code, saved and left in PRE.
  void addPresenter(int id = 1, const std::string& presenterId = "12345678901",
                    const std::string& code = "AB12CD34EF5");
  // A company with the presenter, registration number and authentication code.
  void addCompany(int id, const std::string& name, const std::string& regNo, int presenter = 1,
                  const std::string& code = "");
  // Every line shown by the message boxes so far.
  std::string shownMessages() const;

 private:
  std::string folder_, previous_;
  std::vector<std::unique_ptr<rt::TableUse>> held_;
  std::unique_ptr<rt::ui::TestDriver> driver_;
};

// The whole text of a file.
std::string readWholeFile(const std::string& path);
