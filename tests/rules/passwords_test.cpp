// Company passwords: the person rule and the linked-reminder rule, answered
// through the password prompt.
#include <gtest/gtest.h>

#include <atomic>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/passwords/CHECKLINKEDFIA_PASSWORDS.h"
#include "functions/passwords/CHECKPERSONPASSWORD.h"
#include "rules_fixture.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {

// Companies 1 and 4 share the password "alpha", company 2 has "beta" and company 3 has none. The
// master password is cleared both before and after each test, so a value set in one test never
// reaches another.
class Passwords : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    hold({&COMPANY, &DIRECTORS, &MEMBERS, &FILINGACTION});
    company(1, "A Ltd", "111", "alpha");
    company(2, "B Ltd", "222", "beta");
    company(3, "C Ltd", "333", "");
    company(4, "D Ltd", "444", "alpha");
    tq::MASTER_PASSWORD.clear();
  }
  void TearDown() override {
    tq::MASTER_PASSWORD.clear();
    RulesTest::TearDown();
  }
  // Rereads the company made by addCompany and writes only its password.
  void company(int32_t id, const char* name, const char* regno, const char* password) {
    addCompany(id, name, regno);
    COM.COMPANYID = id;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.PASSWORD = password;
    ASSERT_EQ(COMPANY.put(), 0);
  }
  void officer(int32_t directorId, int32_t personId, int32_t companyId) {
    DIRECTORS.clear();
    DIR.DIRECTORID = directorId;
    DIR.PERSONID = personId;
    DIR.COMPANYID = companyId;
    ASSERT_EQ(DIRECTORS.add(), 0);
  }
  // All the reminders made here share the link "LINK-1", so one linked check covers all four
  // companies.
  void linked(int32_t id, const char* regno) {
    FILINGACTION.clear();
    FIA.FILINGACTIONID = id;
    FIA.COMPANYREGNO = regno;
    FIA.LINKID_STRING = "LINK-1";
    ASSERT_EQ(FILINGACTION.add(), 0);
  }

  // Runs a check on a thread of its own (with its own tables) and types each answer into the prompt.
  int run(std::function<int()> check, std::vector<std::string> answers, bool okAfterWrong = true) {
    rt::ui::TestDriver driver;
    std::atomic<int> result{-1};
    std::string folder = rt::currentFolder();
    int thread = rt::start([&](const rt::ThreadParameters&) {
      // The check runs with its own instances of the four tables, which stay open until the thread
      // finishes.
      rt::TableUse a(COMPANY), b(DIRECTORS), c(MEMBERS), d(FILINGACTION);
      result = check();
    });
    for (const std::string& answer : answers) {
      driver.settle();
      if (!driver.hasWindow("Enter Password")) break;
      int w = driver.window("Enter Password");
      driver.type(w, 3, answer);
      driver.press(w, 4);
      driver.settle();
      for (const auto& m : driver.pendingMessages()) driver.answer(m.text, okAfterWrong ? rt::BUTTON_OK : rt::BUTTON_CANCEL);
    }
    driver.settle();
    for (const auto& m : driver.pendingMessages()) driver.answer(m.text, rt::BUTTON_OK);
    EXPECT_TRUE(threadEnds(thread));
    shown_ = driver.shownMessages();
    return result;
  }
  std::vector<rt::MessageBox> shown_;
};

// Person 10 has one protected company and one unprotected, giving 5. Person 11 has only protected
// companies, giving 4. Person 12 has none protected, giving 3. Person 13 has no directorships,
// giving 13. The unargued call is skipped for person 11, which is the case that shows the prompt
// in the next test.
TEST_F(Passwords, PersonIsClassifiedByHowManyOfItsCompaniesAreProtected) {
  officer(1, 10, 1);
  officer(2, 10, 3);  // person 10: one protected, one not
  officer(3, 11, 1);
  officer(4, 11, 2);  // person 11: both protected
  officer(5, 12, 3);  // person 12: none protected
  struct Case {
    int32_t person;
    int classified, asked;
  } cases[] = {{10, 5, 2}, {11, 4, -1}, {12, 3, 2}, {13, 13, 2}};
  for (const auto& c : cases) {
    PER.PERSONID = c.person;
    EXPECT_EQ(tq::CHECKPERSONPASSWORD(1), c.classified) << c.person;
    if (c.asked >= 0) {
      EXPECT_EQ(tq::CHECKPERSONPASSWORD(), c.asked) << c.person;
    }
  }
}

// Either company password opens person 11. The comparison is case-sensitive, so "Alpha" fails with
// a message. The master password also opens, and the typed text is blanked afterwards.
TEST_F(Passwords, PersonOpensWithAnyOfItsPasswordsOrTheMasterOnly) {
  officer(3, 11, 1);
  officer(4, 11, 2);
  auto check = [] {
    PERSON.clear();
    PER.PERSONID = 11;
    return int(tq::CHECKPERSONPASSWORD());
  };
  EXPECT_EQ(run(check, {"beta"}), 1);
  EXPECT_EQ(run(check, {"alpha"}), 1);
  EXPECT_EQ(run(check, {"Alpha"}), 0);
  ASSERT_FALSE(shown_.empty());
  EXPECT_EQ(shown_.back().text, "The password entered was incorrect");
  EXPECT_EQ(run(check, {""}), 0);  // no master password: an empty entry never opens
  tq::MASTER_PASSWORD = "master";
  EXPECT_EQ(run(check, {"master"}), 1);
  EXPECT_TRUE(tq::ENTERED_PWRD.blank());  // the typed password is not kept
}

// With alpha on 111 and 444, beta on 222 and nothing on 333, two answers are enough: one per
// distinct password. Three wrong answers for B Ltd end the check with 0. The master password alone
// opens all four. A link with no reminders returns 2 and never prompts.
TEST_F(Passwords, LinkedReminderAsksOncePerDistinctPassword) {
  linked(1, "111");
  linked(2, "222");
  linked(3, "333");
  linked(4, "444");
  FIA.FILINGACTIONID = 4;
  auto check = [] {
    FILINGACTION.clear();
    FIA.FILINGACTIONID = 3;
    FILINGACTION.get(FIA.BYFILINGACTIONID);
    int r = tq::CHECKLINKEDFIA_PASSWORDS("LINK-1");
    // The check returns 99 if the call left the caller's reminder record changed.
    return FIA.FILINGACTIONID == 3 ? r : 99;  // the caller's reminder is read back
  };
  EXPECT_EQ(run(check, {"alpha", "beta"}), 1);
  EXPECT_EQ(run(check, {"alpha", "wrong", "wrong", "wrong"}), 0);
  ASSERT_FALSE(shown_.empty());
  EXPECT_EQ(shown_.back().text, "The password entered for B Ltd was incorrect.");
  tq::MASTER_PASSWORD = "master";
  EXPECT_EQ(run(check, {"master"}), 1);
  EXPECT_EQ(run([] { return int(tq::CHECKLINKEDFIA_PASSWORDS("NO-LINK")); }, {}), 2);

  // The reminder's own link, passed straight from its buffer, is still asked for.
  tq::MASTER_PASSWORD.clear();
  // The link is passed as a view into the reminder buffer that the call itself reads. Three wrong
  // answers must still give 0.
  auto own = [] {
    FILINGACTION.clear();
    FIA.FILINGACTIONID = 3;
    FILINGACTION.get(FIA.BYFILINGACTIONID);
    return int(tq::CHECKLINKEDFIA_PASSWORDS(FIA.LINKID_STRING.view()));
  };
  EXPECT_EQ(run(own, {"wrong", "wrong", "wrong"}), 0);
}

}  // namespace
