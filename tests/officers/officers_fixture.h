#pragma once
// A private data folder per test with companies, persons, appointments and
// memberships, and a runner that calls a procedure on a thread of its own
// while a script drives it through the headless test driver.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/storage/table.h"
#include "runtime/ui/test_driver.h"

namespace ofix {

void addCompany(int32_t id, const std::string& name, bool hidden = false);
void addPerson(int32_t id, const std::string& surname, const std::string& forenames, int16_t corporate = 0);
void addAppointment(int32_t directorId, int32_t companyId, int32_t personId, const std::string& flag = "Director",
                    int32_t appointed = 0, int32_t left = 0);
void addMember(int32_t companyId, int32_t personId, const std::string& folio, int32_t entered, int32_t ceased = 0,
               uint8_t noInterest = 0);
int count(rt::Table& table);
int32_t day(int d, int m, int y);

}  // namespace ofix

class OfficersTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs `procedure` on a thread of its own, runs `script` with the driver,
  // answers what is left with the default buttons and waits for the thread.
  void run(const std::function<void()>& procedure, const std::function<void(rt::ui::TestDriver&)>& script);

  // Every message shown in the last run: "title: text".
  const std::vector<std::string>& shown() const { return shown_; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_, previous_;
  std::vector<std::string> shown_;
};

// Answers the pending message with this title with `button`; returns its text.
std::string answerTitled(rt::ui::TestDriver& d, const std::string& title, unsigned button);
