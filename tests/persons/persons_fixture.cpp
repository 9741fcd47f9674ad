/*
 * Builds fixture records for the person tests and runs a procedure against a scripted headless
 * driver. Each add helper opens its table with rt::TableUse for the length of the call, clears the
 * record buffer and fills fields derived from the id. It then adds the record and fails the test
 * with the table's error text if add returns nonzero. SetUp gives each test a fresh temporary
 * folder as data path and settings folder, and TearDown restores the previous folder and removes
 * that one. run starts the procedure on its own thread, lets the script drive it, answers what is
 * still pending and keeps every shown message.
 */
#include "persons_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "tests/support/thread_end.h"

namespace pfix {

// A fatal ASSERT in this void helper returns from the helper only, so the calling test goes on
// after a failed add. For example, id 12 gives REGNO "000000012" and TQ_GUID "GUID-12".
void addCompany(int32_t id, const std::string& name, const std::string& type, bool hidden) {
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  COM.REGNO = "0000000" + std::to_string(id);
  COM.TYPECOMPANY = type;
  COM.TQ_GUID = "GUID-" + std::to_string(id);
  COM.ARCHIVE_FLAG = hidden ? 1 : 0;
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
}

// FILEDAS joins surname and forenames with one space. The address is the same for every person,
// and mark goes straight into POSSIBLEDUPLICATE.
void addPerson(int32_t id, const std::string& surname, const std::string& forenames, uint8_t mark) {
  rt::TableUse use(PERSON);
  PERSON.clear();
  PER.PERSONID = id;
  PER.SURNAME = surname;
  PER.FORENAMES = forenames;
  PER.FILEDAS = surname + " " + forenames;
  PER.UNIQUEREF = "PER-" + std::to_string(id);
  PER.ADDRESS1 = "1 Old Road";
  PER.ADDRESSTOWN = "Oldtown";
  PER.ADDRESSPOSTCODE = "OT1 1AA";
  PER.POSSIBLEDUPLICATE = mark;
  ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
}

void addAppointment(int32_t directorId, int32_t companyId, int32_t personId, const std::string& flag,
                    int32_t appointed, int32_t left) {
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = directorId;
  DIR.COMPANYID = companyId;
  DIR.PERSONID = personId;
  DIR.DIRECTORFLAG = flag;
  DIR.FILEDAS = "old name";
  // An appointed date of 0 falls back to 1 January 2010, while left stays as given, 0 by default.
  DIR.DATE_APPOINTED = appointed ? appointed : rt::makeDate(1, 1, 2010);
  DIR.DATE_LEFT = left;
  DIR.UNIQUEREF = "DIR-" + std::to_string(directorId);
  ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
}

void addMembership(int32_t companyId, int32_t personId, const std::string& memberId) {
  rt::TableUse use(MEMBERS);
  MEMBERS.clear();
  MEM.COMPANYID = companyId;
  MEM.PERSONID = personId;
  MEM.MEMBERID = memberId;
  // MEMBER_COMPANYID joins the two ids with a dash, so memberId "M1" and company 3 give "M1-3".
  MEM.MEMBER_COMPANYID = memberId + "-" + std::to_string(companyId);
  MEM.FILEDAS = "old name";
  MEM.UNIQUEREF = "MEM-" + memberId;
  MEM.DATE_ENTERED = rt::makeDate(1, 1, 2010);
  ASSERT_EQ(MEMBERS.add(), 0) << MEMBERS.errorText();
}

int count(rt::Table& table) {
  rt::TableUse use(table);
  return table.records();
}

// Unlike the add helpers this opens nothing. It reads by the BYPERSONID key and returns true only
// when get returns 0.
bool readPerson(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  return PERSON.get(PER.BYPERSONID) == 0;
}

}  // namespace pfix

void PersonsTest::SetUp() {
  previous_ = rt::currentFolder();
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-persons-XXXXXX").string();
  // mkdtemp fills in the X's inside tmpl's own buffer, so tmpl then names the folder it created.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  folder_ = tmpl;
  std::filesystem::create_directory(folder_ + "/settings");
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  rt::setCurrentFolder(folder_);
  GLO::DATAPATH = folder_;
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
  GLO::ENABLESYNCOUT = 0;
  GLO::OZL_ENABLED = 0;
}

void PersonsTest::TearDown() {
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void PersonsTest::run(const std::function<void()>& procedure, const std::function<void(rt::ui::TestDriver&)>& script) {
  rt::ui::TestDriver driver;
  int thread = rt::start([&](const rt::ThreadParameters&) { procedure(); });
  driver.settle();
  script(driver);
  driver.settle();
  // Each answer can raise a further message, so up to 20 rounds answer every pending message with
  // its default button, or OK when it has none. The bound ends a procedure that keeps asking.
  for (int i = 0; i < 20 && !driver.pendingMessages().empty(); ++i) {
    for (const auto& m : driver.pendingMessages())
      driver.answer(m.text, m.defaultButton ? m.defaultButton : rt::BUTTON_OK);
    driver.settle();
  }
  EXPECT_TRUE(threadEnds(thread));
  // shown_ is rebuilt on each run, so shown() holds the last run only.
  shown_.clear();
  for (const auto& m : driver.shownMessages()) shown_.push_back(m.title + ": " + m.text);
}

// Only the first pending message with a matching title is answered. With no match the test is
// marked failed and an empty string is returned.
std::string answerTitled(rt::ui::TestDriver& d, const std::string& title, unsigned button) {
  for (const auto& m : d.pendingMessages())
    if (m.title == title) {
      std::string text = m.text;
      d.answer(text, button);
      return text;
    }
  ADD_FAILURE() << "no pending message titled " << title;
  return {};
}
