#pragma once
// A scratch data folder and settings folder per test, the tables of the
// minutes held open, builders of fixture records, and a thread that runs a
// procedure of the minutes under the headless driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

class MinutesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string& data() const { return data_; }

  // Runs `body` on a thread of its own and waits until it is idle; `finish()` waits for its end.
  void run(std::function<void()> body);
  void finish();

  rt::ui::TestDriver drv;

 private:
  std::string folder_, data_, previous_;
  std::vector<std::unique_ptr<rt::TableUse>> held_;
  int thread_ = 0;
};

int32_t day(int d, int m, int y);
void addCompany(int32_t id, const std::string& name, const std::string& regNo, const std::function<void()>& edit = {});
void addMinute(int32_t id, int32_t company, int32_t date, const std::string& subject, const std::string& narrative);
void addStandardMinute(const std::string& name, const std::string& narrative);
// The stored minute, or an empty record with id 0 when there is none.
struct StoredMinute {
  int32_t id = 0, date = 0;
  std::string subject, narrative;
};
StoredMinute storedMinute(int32_t id);
size_t minuteCount();
