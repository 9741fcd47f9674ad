#pragma once
// A temporary data folder (the current folder) beside an exchange folder,
// with a fixture company whose every register the export writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class ExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string data() const { return root_ + "/data/"; }
  std::string out() const { return root_ + "/out/"; }
  static std::string read(const std::string& file);
  static void write(const std::string& file, const std::string& content);

  // The fixture company (identifier 7, registration number 01234567), a
  // presenter, events, a minute, a charge, a debenture, a reminder, two
  // scanned documents with their files, and a second company (8).
  void addFixture();
  uint8_t exportedMark(int32_t companyId);

 private:
  std::string previous_, root_;
};
