// The cascade delete of a person: all or nothing over its five tables.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "functions/persons/RIDELETE_PERSON.h"
#include "rules_fixture.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"

namespace {

// A second process holding a write transaction on one table until released.
class LockHolder {
 public:
  // Forks a child whose standard output writes into one pipe and whose standard input reads from
  // another. The child runs rules_child, found next to this test binary. locked_ becomes true only
  // if the child's first line is exactly "locked". If a pipe cannot be made, or the exec fails
  // (exit 127), locked_ stays false.
  LockHolder(const std::string& folder, const char* table) {
    int out[2], in[2];
    if (pipe(out) != 0 || pipe(in) != 0) return;
    std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "rules_child").string();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      dup2(in[0], 0);
      close(out[0]);
      close(in[1]);
      execl(program.c_str(), "rules_child", folder.c_str(), table, (char*)nullptr);
      _exit(127);
    }
    close(out[1]);
    close(in[0]);
    release_ = in[1];
    FILE* from = fdopen(out[0], "r");
    char line[32] = {0};
    locked_ = std::fgets(line, sizeof line, from) && std::string(line) == "locked\n";
    std::fclose(from);
  }
  // Closing the write end gives the child end-of-file on its standard input, which releases its
  // transaction. Waiting for it means the lock is gone before the test goes on.
  ~LockHolder() {
    if (release_ >= 0) close(release_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool locked() const { return locked_; }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool locked_ = false;
};

// Starting counts are "2 3 2". Person 1 owns reminders 1 and 2 and one other directorship. Person
// 2 owns no reminder and one other directorship. Reminder 3 belongs to no person.
class PersonDelete : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    hold({&PERSON, &DIRECTORS, &FILINGACTION, &MEMBERS, &OTHERDIRECTORSHIPS});
    addPerson(1, "UID:one");
    addPerson(2, "UID:two");
    addReminder(1, "UID:one");
    addReminder(2, "UID:one");
    addReminder(3, "");  // a company reminder: no person
    addOther(1);
    addOther(2);
  }

  void addPerson(int32_t id, const char* ref) {
    PERSON.clear();
    PER.PERSONID = id;
    PER.UNIQUEREF = ref;
    PER.SURNAME = "Person " + std::to_string(id);
    ASSERT_EQ(PERSON.add(), 0);
  }
  void addReminder(int32_t id, const char* personRef) {
    FILINGACTION.clear();
    FIA.FILINGACTIONID = id;
    FIA.COMPANYREGNO = "111";
    FIA.FORMNO = "CH01";
    FIA.PERSONUNIQUEREF = personRef;
    ASSERT_EQ(FILINGACTION.add(), 0);
  }
  void addOther(int32_t personId) {
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = personId;
    OTH.COMPANY_NAME = "Elsewhere " + std::to_string(personId);
    ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
  }
  // Loads the person into PER, which is the record RIDELETE_PERSON deletes.
  void readPerson(int32_t id) {
    PERSON.clear();
    PER.PERSONID = id;
    ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  }
  // persons, reminders, other directorships
  std::string counts() {
    return std::to_string(PERSON.records()) + " " + std::to_string(FILINGACTION.records()) + " " +
           std::to_string(OTHERDIRECTORSHIPS.records());
  }
};

// Deleting person 1 removes its row, its two reminders and its other directorship, leaving "1 1
// 1".
TEST_F(PersonDelete, DeletesThePersonWithItsRemindersAndOtherDirectorships) {
  readPerson(1);
  EXPECT_EQ(tq::RIDELETE_PERSON(), 0);
  EXPECT_EQ(counts(), "1 1 1");
  EXPECT_TRUE(rt::headless::shownMessages().empty());
}

// A 1 return means refused. Counts of "2 3 2" show the reminders already deleted were restored.
TEST_F(PersonDelete, AMemberIsRefusedAndTheDeletedRemindersComeBack) {
  MEMBERS.clear();
  MEM.COMPANYID = 1;
  MEM.MEMBERID = "1";
  MEM.PERSONID = 1;
  ASSERT_EQ(MEMBERS.add(), 0);
  readPerson(1);
  EXPECT_EQ(tq::RIDELETE_PERSON(), 1);
  EXPECT_EQ(counts(), "2 3 2");  // the reminders deleted before the refusal came back
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Referential Integrity Delete Error");
  EXPECT_EQ(shown[0].text, "This record is referenced from the file Members.  This record cannot be deleted while these references exist.");
}

// Person 2 has no reminders, so this checks that a directorship alone blocks the delete.
TEST_F(PersonDelete, AnOfficerIsRefused) {
  DIRECTORS.clear();
  DIR.DIRECTORID = 1;
  DIR.PERSONID = 2;
  ASSERT_EQ(DIRECTORS.add(), 0);
  readPerson(2);
  EXPECT_EQ(tq::RIDELETE_PERSON(), 1);
  EXPECT_EQ(counts(), "2 3 2");
}

TEST_F(PersonDelete, ATableLockedByAnotherProcessLeavesEverythingAsItWas) {
  // Another process holds one of the five tables beyond the 2-second wait.
  for (const char* table : {"MEMBERS"}) {
    rt::headless::clearMessages();
    // The holder is destroyed at the end of each pass, so the lock is released before the final
    // delete below.
    LockHolder other(rt::currentFolder(), table);
    ASSERT_TRUE(other.locked()) << table;
    readPerson(1);
    EXPECT_EQ(tq::RIDELETE_PERSON(), 1) << table;
    EXPECT_EQ(counts(), "2 3 2") << table;
    auto shown = rt::headless::shownMessages();
    ASSERT_EQ(shown.size(), 1u) << table;
    EXPECT_EQ(shown[0].title, "Transaction Framing Error");
  }
  // Once released the delete goes through.
  readPerson(1);
  EXPECT_EQ(tq::RIDELETE_PERSON(), 0);
  EXPECT_EQ(counts(), "1 1 1");
}

}  // namespace
