#pragma once
// A private data folder per test with companies, persons, members, share
// classes and movements, and a runner that calls a procedure on a thread of
// its own while a script drives it through the headless test driver.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dictionary/tables/member/movements.h"
#include "runtime/storage/table.h"
#include "runtime/ui/test_driver.h"

namespace mfix {

void addCompany(int32_t id, const std::string& name, const std::string& type = "Private Company Limited by Shares");
void addPerson(int32_t id, const std::string& surname, const std::string& forenames);
void addMember(int32_t companyId, int32_t personId, const std::string& folio, uint8_t employee = 0);
void addClass(int32_t id, int32_t companyId, const std::string& description, const std::string& typeOfSecurities = "");
void addOfficer(int32_t directorId, int32_t companyId, int32_t personId, int32_t appointed, int32_t left = 0);
// Adds a movement of `folio` (member link built from company); returns its identifier.
int32_t addMovement(int32_t companyId, const std::string& folio, int32_t classId, const std::string& type,
                    long long shares, int32_t date, uint8_t unregistered = 0, const std::string& state = "A");
// Every movement, in identifier order.
std::vector<MOVEMENTS_RECORD> movements();
int count(rt::Table& table);

// While it lives, the engine refuses writes of the table's file (all of them,
// only updates and deletes of record `onlyRecord`, or only inserts for -1),
// as a full disk would.
class RefusedWrites {
 public:
  explicit RefusedWrites(rt::Table& (*table)(), int64_t onlyRecord = 0);
  ~RefusedWrites();

 private:
  rt::Table& (*table_)();
};

// Makes and removes a private data folder; the current folder points there.
class DataFolder {
 public:
  DataFolder();
  ~DataFolder();
  const std::string& path() const { return folder_; }

 private:
  std::string folder_, previous_;
};

}  // namespace mfix

class MembersTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs `procedure` on a thread of its own, runs `script` with the driver,
  // answers what is left with the default buttons and waits for the thread.
  void run(const std::function<void()>& procedure, const std::function<void(rt::ui::TestDriver&)>& script);
  // Every message shown in the last run: "title: text".
  const std::vector<std::string>& shown() const { return shown_; }
  const std::string& folder() const { return data_->path(); }

 private:
  std::unique_ptr<mfix::DataFolder> data_;
  std::vector<std::string> shown_;
};
