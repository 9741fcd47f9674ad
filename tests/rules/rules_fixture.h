#pragma once
// A private, empty data folder made the current folder, with a private
// settings folder, program stops thrown and message boxes recorded; and
// small builders of register rows for the rules tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/storage/open_protocol.h"

class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string& folder() const { return folder_; }
  // Keeps tables open for the whole test: opening an encrypted file derives
  // its key, which is slow, so tests hold what they fill and read.
  void hold(std::initializer_list<rt::Table*> tables);

 private:
  std::string folder_, previous_;
  std::vector<std::unique_ptr<rt::TableUse>> held_;
};

// Makes and removes a scratch data and settings folder (also for benchmarks).
std::string makeScratchFolder();
void enterScratchFolder(const std::string& folder);

// Rows added through the calling thread's tables (opened and closed here).
void addCompany(int32_t id, const std::string& name, const std::string& regno);
void addReminder(int32_t id, const std::string& regno, const std::string& formNo, int32_t eventDate = 0);
