// The form's way out: no stand-in box when it closes, and the company it
// opened goes to the top of the recent companies, which a later run of the
// program loads again.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "company_fixture.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/queues/recent_company_q.h"
#include "dictionary/tables/company.h"
#include "main/company/company_controls.h"
#include "main/company_list/recent_companies.h"
#include "runtime/core/lock.h"

namespace {

using namespace tq::coform;

// The recent companies a later run of the program loads, one a line.
std::string recentInLaterRun(const std::string& folder) {
  std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "company_child").string();
  FILE* p = popen((program + " " + folder + " recent").c_str(), "r");
  if (!p) return "(not started)";
  std::string out;
  char buf[256];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int rc = pclose(p);
  return WIFEXITED(rc) && WEXITSTATUS(rc) == 0 ? out : "(failed)";
}

TEST_F(CompanyFormTest, ClosingPutsUpNoStandInAndTheCompanyIsRecentInTheNextRun) {
  cofixture::addCompany(1, "Earlier Ltd", "01234567");
  cofixture::addCompany(2, "Opened Ltd", "07654321");
  {
    auto& q = GLO::RECENTCOMPANYQ;
    rt::LockGuard guard(q.lock());
    q.free();
    for (const char* name : {"Opened Ltd", "Earlier Ltd"}) {
      q.clear();
      q.NAME = name;
      q.add();
    }
  }
  // A change saved (the save's routines run) and a plain close.
  int response = runForm(2, 2, [](rt::ui::TestDriver& d, int w) {
    d.type(w, T2, "Our Auditors");
    d.press(w, OK);
  });
  EXPECT_EQ(response, 1);
  runForm(2, 1, [](rt::ui::TestDriver& d, int w) { d.press(w, CANCEL); });
  for (const std::string& m : shown()) EXPECT_EQ(m.find("not available"), std::string::npos) << m;

  // The company opened last is first, the other follows once.
  std::vector<std::string> names;
  {
    auto& q = GLO::RECENTCOMPANYQ;
    rt::LockGuard guard(q.lock());
    for (size_t i = 1; q.get(i); ++i) names.push_back(q.NAME.clip());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Earlier Ltd", "Opened Ltd"}));

  // The Company List saves the list when it closes; the next run loads it.
  tq::SaveRecentCompanies();
  EXPECT_EQ(recentInLaterRun(folder()), "Earlier Ltd\nOpened Ltd\n");
}

}  // namespace

namespace {

// The company's password or the master password opens a protected company;
// either way the typed password does not stay behind in the hand-over buffer.
TEST_F(CompanyFormTest, ProtectedCompanyOpensWithItsOrTheMasterPasswordOnly) {
  cofixture::addCompany(1, "Guarded Ltd", "01234567");
  {
    rt::TableUse use(COMPANY);
    ASSERT_TRUE(cofixture::readCompany(1));
    COM.PASSWORD = "Secret";
    ASSERT_EQ(COMPANY.put(), 0);
  }
  tq::MASTER_PASSWORD = "Master";
  struct Case {
    const char* typed;
    bool opens;
  };
  for (const Case& c : {Case{"Secret", true}, Case{"Master", true}, Case{"secret", false}, Case{"", false}}) {
    bool opened = false;
    runForm(2, 1, [&](rt::ui::TestDriver& d, int) {
      int pw = d.window("Enter Password");
      d.type(pw, 3, c.typed);
      d.press(pw, 4);
      d.settle();
      opened = d.hasWindow("Combined Register");
      if (!opened) {
        answerTitled(d, "Incorrect Password", rt::BUTTON_OK);
        return;
      }
      d.press(d.window("Combined Register"), CANCEL);
    });
    EXPECT_EQ(opened, c.opens) << c.typed;
    EXPECT_TRUE(tq::ENTERED_PWRD.blank()) << c.typed;
  }
  tq::MASTER_PASSWORD.clear();
}

}  // namespace
