#pragma once
// A scratch data folder (current folder and GLO:DATAPATH, with its "Reports"
// and "pdfscans" folders) and settings folder for each test, the tables of
// the events area held open, and builders of fixture records.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/storage/open_protocol.h"

class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string& data() const { return data_; }
  std::string reports(const std::string& name = {}) const;
  std::string scans(const std::string& name = {}) const;
  std::string scratch(const std::string& name) const;  // a folder outside the data folder

 private:
  std::string folder_, data_, previous_;
  std::vector<std::unique_ptr<rt::TableUse>> held_;
};

void writeFile(const std::string& path, const std::string& content);
std::string readFile(const std::string& path);
bool exists(const std::string& path);

// Records, added through the calling thread's tables; `edit` sets more fields.
void addCompany(int32_t id, const std::string& name, const std::string& regNo,
                const std::function<void()>& edit = {});
void addReminder(int32_t id, const std::string& regNo, const std::string& formNo,
                 const std::function<void()>& edit = {});
void addEvent(int32_t id, int32_t companyId, int32_t date, const std::string& pdfFileName = {},
              const std::function<void()>& edit = {});
void addDocument(int64_t number, const std::string& companyName, int32_t date, const std::string& type,
                 const std::string& description);
