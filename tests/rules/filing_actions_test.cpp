// Filing-action reminders: the annual-return reminders follow each company's
// next made-up date, counts are handed over from their own thread, and
// removals go by form family and owner.
#include <gtest/gtest.h>

#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/multi288c.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "functions/filing_actions/ADDARFILINGACTIONS.h"
#include "functions/filing_actions/CHECKCONSENTRY.h"
#include "functions/filing_actions/CHECKFILINGACTION.h"
#include "functions/filing_actions/REMOVEFILINGACTION.h"
#include "rules_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"

namespace {

// Fixture for the reminder rules. It keeps COMPANY, FILINGACTION, EF_LOG_HEADER and
// ALIAS_FILINGACTION open for the whole test, and it numbers the reminders it adds so that all()
// lists them in the order they were added.
class Reminders : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    hold({&COMPANY, &FILINGACTION, &EF_LOG_HEADER, &ALIAS_FILINGACTION});
  }

  // Adds the company and then rereads it by id, so that the next made-up date, the type and the
  // archive flag are written over the row addCompany made. By default the type is empty and the
  // company is not archived.
  void company(int32_t id, const char* regno, int32_t nextAr, const char* type = "", uint8_t archived = 0) {
    addCompany(id, std::string("Company ") + regno, regno);
    COM.COMPANYID = id;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.NEXTARTODATE = nextAr;
    COM.TYPECOMPANY = type;
    COM.ARCHIVE_FLAG = archived;
    ASSERT_EQ(COMPANY.put(), 0);
  }

  // Rereads the record before writing the new date, so every other field of the company stays as
  // it was.
  void setNextAr(int32_t id, int32_t nextAr) {
    COM.COMPANYID = id;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.NEXTARTODATE = nextAr;
    ASSERT_EQ(COMPANY.put(), 0);
  }

  // Clears the buffer first so no field of the previous reminder carries over. The identifiers
  // come from lastId_, so a reminder added later always sorts after the earlier ones in all().
  void reminder(const char* regno, const char* formNo, const char* officer = "", const char* person = "",
                int32_t directorId = 0) {
    FILINGACTION.clear();
    FIA.FILINGACTIONID = ++lastId_;
    FIA.COMPANYREGNO = regno;
    FIA.FORMNO = formNo;
    FIA.DIRECTORUNIQUEREF = officer;
    FIA.PERSONUNIQUEREF = person;
    FIA.DIRECTORID = directorId;
    ASSERT_EQ(FILINGACTION.add(), 0);
  }

  // Every reminder as "regno form", in identifier order.
  std::vector<std::string> all() {
    std::vector<std::string> out;
    // Walks FILINGACTION by identifier. next() returns 0 for as long as rows remain.
    FILINGACTION.set(FIA.BYFILINGACTIONID);
    while (FILINGACTION.next() == 0) out.push_back(FIA.COMPANYREGNO.clip() + " " + FIA.FORMNO.clip());
    return out;
  }

  int32_t lastId_ = 0;
  // Read once when the fixture is built. The due and not-yet-due dates are offsets from this
  // value.
  const int32_t today_ = rt::today();
};

// The first run adds 363a for company 111, whose date is 30 September 2009, and "LL AR01" for the
// LLP whose date is 1 October 2009. It adds nothing for 333, which is not due, for archived 444,
// or for 555, which has a consent row pending. It drops the reminders of 999 and 444.
TEST_F(Reminders, AnnualReturnRemindersFollowTheMadeUpDateByFormFamily) {
  const int32_t sep30 = rt::makeDate(30, 9, 2009), oct1 = rt::makeDate(1, 10, 2009);
  company(1, "111", sep30);
  company(2, "222", oct1, "LLP");
  company(3, "333", today_ + 1);           // not yet due
  company(4, "444", sep30, "", 1);         // archived
  company(5, "555", oct1);                 // its annual return awaits the client's authority
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = 1;
  EFL.ENVELOPENUMBER = 1;
  EFL.COMPANYID = 5;
  EFL.FORMNUMBER = "AR01";
  EFL.CONSENTRYACTION = 1;
  ASSERT_EQ(EF_LOG_HEADER.add(), 0);
  reminder("999", "287");       // its company is gone
  reminder("444", "363a");      // archived company: goes
  reminder("111", "AD01");      // other reminders of existing companies stay

  tq::ADDARFILINGACTIONS();
  EXPECT_EQ(all(), (std::vector<std::string>{"111 AD01", "111 363a", "222 LL AR01"}));

  // Both reminders of 111 are counted (AD01 and 363a), and the completion flag is raised once the
  // count is stored.
  tq::CHECKFILINGACTION("COM", "111", "1");
  EXPECT_EQ(GLO::CHECKFILINGACTIONCOUNT.load(), 2);
  EXPECT_EQ(GLO::CHECKFILINGACTIONCOMPLETE.load(), 1);

  // The date moves into the new forms: the old reminder goes, the new one comes once.
  setNextAr(1, oct1);
  setNextAr(3, today_);
  tq::ADDARFILINGACTIONS();
  tq::ADDARFILINGACTIONS();
  EXPECT_EQ(all(), (std::vector<std::string>{"111 AD01", "222 LL AR01", "111 AR01", "333 AR01"}));

  // A later made-up date that is not yet reached removes the reminder and adds none.
  setNextAr(2, today_ + 30);
  // Moving 222 to 30 days ahead removes its "LL AR01" and adds nothing else.
  tq::ADDARFILINGACTIONS();
  EXPECT_EQ(all(), (std::vector<std::string>{"111 AD01", "111 AR01", "333 AR01"}));
}

// Before each case the count is set to -1, so a value left from an earlier case cannot pass.
// Company 333 has no reminders, and type "XYZ" counts none even for 111.
TEST_F(Reminders, CountRunsOnItsOwnThreadAndHandsOverCountThenFlag) {
  reminder("111", "AP01");
  reminder("111", "AR01");
  reminder("222", "AP01");
  ALIAS_FILINGACTION.close();  // the counting thread opens its own instance
  struct Case {
    const char* type;
    const char* id;
    int count;
  } cases[] = {{"COM", "111", 2}, {"COM", "333", 0}, {"XYZ", "111", 0}};
  for (const auto& c : cases) {
    GLO::CHECKFILINGACTIONCOUNT.store(-1);
    int thread = tq::startCheckFilingAction(c.type, c.id);
    // The flag and the count are read only after the counting thread has ended.
    ASSERT_TRUE(rt::waitThread(thread));
    EXPECT_EQ(GLO::CHECKFILINGACTIONCOMPLETE.load(), 1) << c.type << " " << c.id;
    EXPECT_EQ(GLO::CHECKFILINGACTIONCOUNT.load(), c.count) << c.type << " " << c.id;
  }
}

// Answering No keeps all six reminders. Answering Yes to "AP0x" for DIR-1 removes AP01 and AP03
// only. DIR-1's TM01 stays because it is outside the family, and AP02 stays because it belongs to
// DIR-2.
TEST_F(Reminders, RemovalGoesByFamilyAndOwnerAfterAsking) {
  reminder("111", "AP01", "DIR-1");
  reminder("111", "AP03", "DIR-1");
  reminder("111", "TM01", "DIR-1");
  reminder("111", "AP02", "DIR-2");
  reminder("111", "287");
  reminder("222", "287");

  rt::headless::scriptAnswer(rt::BUTTON_NO);
  tq::REMOVEFILINGACTION("AP0x", "DIR-1");
  EXPECT_EQ(all().size(), 6u);

  rt::headless::clearMessages();
  rt::headless::scriptAnswer(rt::BUTTON_YES);
  tq::REMOVEFILINGACTION("AP0x", "DIR-1");
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Do you want to remove the Filing Action reminders for Form AP01-04 for this Director/Secretary?");
  EXPECT_EQ(shown[0].title, "Filing Action");
  EXPECT_EQ(all(), (std::vector<std::string>{"111 TM01", "111 AP02", "111 287", "222 287"}));

  rt::headless::clearMessages();
  // With the third argument 1 no question is shown. Here the owner is the registration number, so
  // only 111's form 287 goes and 222's stays.
  tq::REMOVEFILINGACTION("287", "111", 1);
  tq::REMOVEFILINGACTION("AP0", "DIR-2", 1);  // not a family: only form "AP0" would go
  EXPECT_TRUE(rt::headless::shownMessages().empty());
  EXPECT_EQ(all(), (std::vector<std::string>{"111 TM01", "111 AP02", "222 287"}));
}

// The MULTI288C rows mark directorships 10, 11 and 12 as efileable 1, 0 and 1. Choosing "eFiled"
// removes 111 CH01 (directorship 10) and 333 CH03 (directorship 12), and keeps 222 CH01
// (directorship 11), the one form counted in the message.
TEST_F(Reminders, EfiledChoiceKeepsTheFormsThatCouldNotBeEfiled) {
  hold({&MULTI288C});
  reminder("111", "CH01", "", "PER-1", 10);
  reminder("222", "CH01", "", "PER-1", 11);
  reminder("333", "CH03", "", "PER-1", 12);
  int32_t efileable[] = {1, 0, 1};
  for (int i = 0; i < 3; ++i) {
    MULTI288C.clear();
    M288C.DIRECTORID = 10 + i;
    M288C.EFILEABLE = efileable[i];
    ASSERT_EQ(MULTI288C.add(), 0);
  }
  // The answer picks the second of the three captions checked below.
  rt::headless::scriptAnswer(2);  // "eFiled"
  tq::REMOVEFILINGACTION("CH0x", "PER-1", 1);
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);  // asked although told not to ask
  EXPECT_EQ(shown[0].captions, (std::vector<std::string>{"All", "eFiled", "None"}));
  EXPECT_EQ(shown[0].text,
            "1 Form(s) CH01-04 were not able to be efiled.||Do you want to remove ALL the Filing Action reminders for "
            "Form CH01-04 for this Person,|just the ones for Companies that were able to be eFiled, or None?");
  EXPECT_EQ(all(), (std::vector<std::string>{"222 CH01"}));
  EXPECT_EQ(MULTI288C.records(), 0);
}

// A header row with CONSENTRYACTION 1 makes company 7 report 1, while company 8 has no row.
// Setting DISABLECSQCHECK turns the check off unless the second argument forces it. The global is
// reset at the end so later tests see it off.
TEST_F(Reminders, AuthorityCheckCanBeSwitchedOffUnlessForced) {
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = 1;
  EFL.ENVELOPENUMBER = 1;
  EFL.COMPANYID = 7;
  EFL.CONSENTRYACTION = 1;
  ASSERT_EQ(EF_LOG_HEADER.add(), 0);
  EXPECT_EQ(tq::CHECKCONSENTRY(7), 1);
  EXPECT_EQ(tq::CHECKCONSENTRY(8), 0);
  GLO::DISABLECSQCHECK = 1;
  EXPECT_EQ(tq::CHECKCONSENTRY(7), 0);
  EXPECT_EQ(tq::CHECKCONSENTRY(7, 1), 1);
  GLO::DISABLECSQCHECK = 0;
}

}  // namespace
