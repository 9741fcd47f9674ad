#pragma once
// A private data folder for each test with a presenter and small companies,
// and a runner that opens the company form on a thread of its own and lets
// a script drive it through the headless test driver.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/storage/table.h"
#include "runtime/ui/test_driver.h"

namespace cofixture {

// Seeds (on the calling thread, tables opened for the call).
void addPresenter(int32_t id, const std::string& name, const std::string& add1 = "1 Presenter Row");
void addCompany(int32_t id, const std::string& name, const std::string& regno, const std::string& type = "Private Company Limited by Shares",
                int32_t presenter = 1);
void addOfficer(int32_t directorId, int32_t companyId, int32_t personId, const std::string& surname, const std::string& flag = "Director",
                const std::string& email = "");
void addMember(int32_t companyId, int32_t personId, const std::string& folio, const std::string& surname,
               const std::string& email = "");
void addShareType(int32_t id, int32_t companyId, const std::string& description);
void addMovement(int32_t id, int32_t companyId, int32_t shareType, const std::string& memberCompanyId, long long shares);
void addDividend(int32_t companyId, int32_t id);
int count(rt::Table& table);
// Reads a company by identifier into the calling thread's COMPANY buffer; false when missing.
bool readCompany(int32_t id);

// Sets the data folder up in the current folder (used by the second workstation too).
void useFolder(const std::string& folder);

}  // namespace cofixture

class CompanyFormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the form with `request` for company `id` (0 for an insert) on a
  // thread of its own, runs `script` with the form's window, and waits for
  // the form to end. Returns GLOBALRESPONSE.
  int runForm(int request, int32_t id, const std::function<void(rt::ui::TestDriver&, int)>& script);

  // Every message shown so far: "title: text".
  std::vector<std::string> shown() const { return shown_; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_, previous_;
  std::vector<std::string> shown_;
};

// Answers the message with this title (it must be pending) with `button`; returns its text.
std::string answerTitled(rt::ui::TestDriver& d, const std::string& title, unsigned button);
