#pragma once
// A scratch data and settings folder made current for each test, the list's
// tables held open for the whole test, and builders of fixture companies.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/storage/open_protocol.h"

std::string makeColistFolder();
void enterColistFolder(const std::string& folder);

class ColistTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void hold(std::initializer_list<rt::Table*> tables);
  // The action filter and date thresholds back at their start-up values.
  static void resetGlobals();

 private:
  std::string folder_, previous_;
  std::vector<std::unique_ptr<rt::TableUse>> held_;
};

// Adds a company through the calling thread's COMPANY (open); `edit` sets
// more fields before the add.
void addCompany(int32_t id, const std::string& name, const std::function<void()>& edit = {});
// Adds `count` companies "Company 0001"... in a transaction, with varied key fields.
void addCompanies(int count, int firstId = 1);
