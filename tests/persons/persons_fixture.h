#pragma once
// A private data folder per test with a few companies, persons, appointments
// and memberships, and a runner that calls a procedure on a thread of its own
// while a script drives it through the headless test driver.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/storage/table.h"
#include "runtime/ui/test_driver.h"

namespace pfix {

void addCompany(int32_t id, const std::string& name, const std::string& type = "Private Company Limited by Shares",
                bool hidden = false);
void addPerson(int32_t id, const std::string& surname, const std::string& forenames, uint8_t mark = 0);
void addAppointment(int32_t directorId, int32_t companyId, int32_t personId, const std::string& flag = "Director",
                    int32_t appointed = 0, int32_t left = 0);
void addMembership(int32_t companyId, int32_t personId, const std::string& memberId);
int count(rt::Table& table);
// Reads person `id` into the calling thread's PERSON buffer (PERSON open by the caller).
bool readPerson(int32_t id);

}  // namespace pfix

class PersonsTest : public ::testing::Test {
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
