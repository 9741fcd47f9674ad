/*
 * Seeds the per-test data folder with companies, persons, members, share classes, officers and
 * movements; each add asserts success and reports the table's error text on failure. DataFolder
 * gives each MembersTest its own temporary folder, made in SetUp and removed in TearDown after the
 * global flags are reset. RefusedWrites makes writes fail by adding SQLite triggers to a table's
 * file, and drops them when it goes out of scope. run starts a procedure on a runtime thread, lets
 * a script drive its windows, answers whatever is left with default buttons, and then collects
 * every message that was shown.
 */
#include "members_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/members/folio_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/storage/driver.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/sqlite_session.h"
#include "tests/support/thread_end.h"

namespace mfix {

void addCompany(int32_t id, const std::string& name, const std::string& type) {
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  // The registration number is made from the identifier: 45 gives "000000045".
  COM.REGNO = "0000000" + std::to_string(id);
  COM.TYPECOMPANY = type;
  COM.TQ_GUID = "GUID-" + std::to_string(id);
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
}

void addPerson(int32_t id, const std::string& surname, const std::string& forenames) {
  rt::TableUse use(PERSON);
  PERSON.clear();
  PER.PERSONID = id;
  PER.SURNAME = surname;
  PER.FORENAMES = forenames;
  PER.FILEDAS = surname + " " + forenames;
  PER.UNIQUEREF = "PER-" + std::to_string(id);
  ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
}

void addMember(int32_t companyId, int32_t personId, const std::string& folio, uint8_t employee) {
  rt::TableUse use(MEMBERS);
  MEMBERS.clear();
  MEM.COMPANYID = companyId;
  MEM.PERSONID = personId;
  MEM.MEMBERID = folio;
  // The link is built as memberLink builds it, so folio "0001" of company 45 becomes "0001C45".
  MEM.MEMBER_COMPANYID = tq::members::memberLink(folio, companyId);
  MEM.FILEDAS = "Member " + folio;
  MEM.UNIQUEREF = "MEM-" + folio;
  MEM.EMPLOYEE = employee;
  MEM.DATE_ENTERED = rt::makeDate(1, 1, 2010);
  MEM.SERVICEADDRESSOPTION = 1;
  ASSERT_EQ(MEMBERS.add(), 0) << MEMBERS.errorText();
}

void addClass(int32_t id, int32_t companyId, const std::string& description, const std::string& typeOfSecurities) {
  rt::TableUse use(SHARETYPES);
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  SHA.COMPANYID = companyId;
  SHA.DESCRIPTION = description;
  SHA.FORM42TYPEOFSECURITIES = typeOfSecurities;
  SHA.S_1 = "1.00";
  ASSERT_EQ(SHARETYPES.add(), 0) << SHARETYPES.errorText();
}

void addOfficer(int32_t directorId, int32_t companyId, int32_t personId, int32_t appointed, int32_t left) {
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = directorId;
  DIR.COMPANYID = companyId;
  DIR.PERSONID = personId;
  DIR.DIRECTORFLAG = "Director";
  DIR.DATE_APPOINTED = appointed;
  DIR.DATE_LEFT = left;
  ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
}

int32_t addMovement(int32_t companyId, const std::string& folio, int32_t classId, const std::string& type,
                    long long shares, int32_t date, uint8_t unregistered, const std::string& state) {
  rt::TableUse use(MOVEMENTS);
  static thread_local int32_t last = 0;
  MOVEMENTS.clear();
  MOVEMENTS.setEnd(MOV.BYMOVEMENTID);
  // The last record in identifier order holds the highest identifier. On an empty table previous()
  // fails and numbering starts from 0, so the first movement gets 1.
  last = MOVEMENTS.previous() == 0 ? MOV.MOVEMENTID : 0;
  // The buffer is cleared again so nothing of the record just read carries into the new one.
  MOVEMENTS.clear();
  MOV.MOVEMENTID = last + 1;
  MOV.COMPANYID = companyId;
  MOV.MEMBE_COMPANYRID = tq::members::memberLink(folio, companyId);
  MOV.SHARETYPEID = classId;
  MOV.TYPE = type;
  MOV.NOSHARES = rt::Decimal(shares);
  MOV.DATE = date;
  MOV.UNREGISTERED = unregistered;
  MOV.FORM42CONVERSIONFLAG = state;
  EXPECT_EQ(MOVEMENTS.add(), 0) << MOVEMENTS.errorText();
  return MOV.MOVEMENTID;
}

std::vector<MOVEMENTS_RECORD> movements() {
  rt::TableUse use(MOVEMENTS);
  std::vector<MOVEMENTS_RECORD> out;
  MOVEMENTS.clear();
  MOVEMENTS.set(MOV.BYMOVEMENTID);
  while (MOVEMENTS.next() == 0) out.push_back(MOV);
  return out;
}

int count(rt::Table& table) {
  rt::TableUse use(table);
  return table.records();
}

namespace {

// Runs SQL on the file of a table through a connection of a thread of its
// own, on which that table is the only file attached.
void execOn(rt::Table& (*table)(), const std::vector<std::string>& statements) {
  // The thread is joined before execOn returns, so the by-reference captures stay valid for its
  // whole run.
  std::thread([&] {
    rt::TableUse use(table());
    // The table's transaction scope is cast to the SQLite session so that raw SQL can be run on
    // it.
    auto* session = static_cast<rt::sqlite::Session*>(table().driver()->transactionScope());
    ASSERT_NE(session, nullptr);
    for (const std::string& sql : statements) ASSERT_TRUE(session->exec(sql).ok()) << sql;
  }).join();
}

}  // namespace

RefusedWrites::RefusedWrites(rt::Table& (*table)(), int64_t onlyRecord) : table_(table) {
  std::vector<std::string> sql;
  // onlyRecord decides which triggers are made. 0 makes all three. A positive record, such as 2,
  // makes UPDATE and DELETE triggers limited by WHEN old.rowid = 2 and no INSERT trigger. -1 makes
  // only the INSERT trigger.
  for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
    std::string when;
    if (onlyRecord > 0) {
      if (std::string(op) == "INSERT") continue;
      when = " WHEN old.rowid = " + std::to_string(onlyRecord);
    } else if (onlyRecord < 0 && std::string(op) != "INSERT") {
      continue;
    }
    // Each trigger fires before the row changes and aborts the statement with RAISE, on the
    // "records" table of the attached file f1.
    sql.push_back(std::string("CREATE TRIGGER f1.refuse_") + op + " BEFORE " + op + " ON records" + when +
                  " BEGIN SELECT RAISE(ABORT, 'refused for the test'); END");
  }
  execOn(table_, sql);
}

RefusedWrites::~RefusedWrites() {
  // All three names are dropped with IF EXISTS, because the constructor may have made any subset
  // of them.
  execOn(table_, {"DROP TRIGGER IF EXISTS f1.refuse_INSERT", "DROP TRIGGER IF EXISTS f1.refuse_UPDATE",
                  "DROP TRIGGER IF EXISTS f1.refuse_DELETE"});
}

DataFolder::DataFolder() {
  previous_ = rt::currentFolder();
  // mkdtemp replaces the XXXXXX with a unique name and creates the folder; if it cannot, the test
  // run aborts.
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-members-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) std::abort();
  folder_ = tmpl;
  std::filesystem::create_directory(folder_ + "/settings");
  // TESSALON_SETTINGS is pointed at a settings folder inside the data folder.
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  rt::setCurrentFolder(folder_);
  GLO::DATAPATH = folder_;
}

DataFolder::~DataFolder() {
  // The previous current folder is restored before the removal. Errors from remove_all go into ec
  // and are not reported.
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

}  // namespace mfix

void MembersTest::SetUp() {
  // The data folder is made first, so everything after it, and the test body, works inside it.
  data_ = std::make_unique<mfix::DataFolder>();
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
  // Sync-out and the export start off in every test; a test that turns one on is reset by
  // TearDown.
  GLO::ENABLESYNCOUT = 0;
  GLO::OZL_ENABLED = 0;
}

void MembersTest::TearDown() {
  GLO::ENABLESYNCOUT = 0;
  GLO::OZL_ENABLED = 0;
  // The folder is removed last, after the flags are back to 0.
  data_.reset();
}

void MembersTest::run(const std::function<void()>& procedure, const std::function<void(rt::ui::TestDriver&)>& script) {
  rt::ui::TestDriver driver;
  // The thread keeps its own copy: it may outlive this call when it fails to end.
  int thread = rt::start([procedure](const rt::ThreadParameters&) { procedure(); });
  driver.settle();
  script(driver);
  driver.settle();
  // Up to 20 rounds. Each round answers every pending message with its default button, or OK when
  // it has none, and then lets the driver settle, so messages raised by earlier answers are taken
  // too.
  for (int i = 0; i < 20 && !driver.pendingMessages().empty(); ++i) {
    for (const auto& m : driver.pendingMessages())
      driver.answer(m.text, m.defaultButton ? m.defaultButton : rt::BUTTON_OK);
    driver.settle();
  }
  // threadEnds reports whether the procedure's thread finished. The shown messages are collected
  // after that, as "title: text".
  EXPECT_TRUE(threadEnds(thread));
  shown_.clear();
  for (const auto& m : driver.shownMessages()) shown_.push_back(m.title + ": " + m.text);
}
