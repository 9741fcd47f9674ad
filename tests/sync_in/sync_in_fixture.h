#pragma once
// A scratch data folder with a synchronisation-in folder for each test, and
// builders of company and officer/member files cell by cell.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/storage/table.h"

// One line of a synchronisation file: `count` cells, blank unless set.
struct CsvLine {
  explicit CsvLine(int count) : cells(static_cast<size_t>(count)) {}
  CsvLine& set(int column, std::string value) {
    cells[static_cast<size_t>(column)] = std::move(value);
    return *this;
  }
  std::string text() const;
  std::vector<std::string> cells;
};

// A header with every column supplied ("C1", "C2", ...).
CsvLine fullHeader(int count);

class SyncInTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file into the synchronisation-in folder, dated a minute ago.
  void drop(const std::string& name, const std::string& content);
  bool present(const std::string& name) const;
  // Runs SyncIn on this thread; returns the titles and texts shown.
  std::vector<std::string> sync();
  std::string fullSyncEntry() const;
  // The bytes of every table file of the data folder.
  std::map<std::string, std::string> tableBytes() const;

  const std::string& folder() const { return folder_; }
  const std::string& inFolder() const { return in_; }

 private:
  std::string folder_, in_, previous_;
};

int tableCount(rt::Table& table);
