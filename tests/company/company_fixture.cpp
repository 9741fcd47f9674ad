/*
 * Seeds a test's private data folder with presenters, companies, officers, members, share types,
 * movements and dividends. Each seeding helper opens its table with rt::TableUse for the call,
 * clears the record buffer, fills the fields and adds the record. CompanyFormTest::SetUp makes a
 * fresh temporary folder, points the runtime and the settings at it and resets globals, then adds
 * presenter 1, the default presenter of addCompany. runForm starts the company form on a thread of
 * its own, passes the window to a script, answers any messages still pending and keeps every shown
 * message for shown().
 */
#include "company_fixture.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "main/company/company_window.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "tests/support/thread_end.h"

namespace cofixture {

// Sets both the runtime's current folder and GLO::DATAPATH, so tables opened afterwards use this
// folder; the child program calls it first so that both processes work on the same files.
void useFolder(const std::string& folder) {
  rt::setCurrentFolder(folder);
  GLO::DATAPATH = folder;
}

// The second address line and postcode are fixed here; an add that does not return 0 fails the
// current test with the table's error text and returns from the helper.
void addPresenter(int32_t id, const std::string& name, const std::string& add1) {
  rt::TableUse use(PRESENTERS);
  PRESENTERS.clear();
  PRE.ID = id;
  PRE.NAME = name;
  PRE.ADD1 = add1;
  PRE.ADD2 = "Presenter Town";
  PRE.POSTCODE = "PR1 1PR";
  ASSERT_EQ(PRESENTERS.add(), 0) << PRESENTERS.errorText();
}

// The GUIDs come from the id: for example, id 2 gives TQ_GUID "GUID-2" and GUID_3RDPARTY "3RD-2".
// The year end is always 31 March.
void addCompany(int32_t id, const std::string& name, const std::string& regno, const std::string& type, int32_t presenter) {
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  COM.REGNO = regno;
  COM.TYPECOMPANY = type;
  COM.PRESENTER_ID = presenter;
  COM.TQ_GUID = "GUID-" + std::to_string(id);
  COM.GUID_3RDPARTY = "3RD-" + std::to_string(id);
  COM.ADD1 = "1 High Street";
  COM.ADD3 = "London";
  COM.ADD5 = "W1 1AA";
  COM.YEAR_END_DAY = 31;
  COM.YEAR_END_MONTH = "March";
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
}

void addOfficer(int32_t directorId, int32_t companyId, int32_t personId, const std::string& surname,
                const std::string& flag, const std::string& email) {
  rt::TableUse a(DIRECTORS), b(PERSON);
  PERSON.clear();
  PER.PERSONID = personId;
  PER.SURNAME = surname;
  PER.FORENAMES = "John";
  PER.FILEDAS = surname + ", John";
  PER.EMAIL = email;
  PER.UNIQUEREF = "P" + std::to_string(personId);
  // When the add fails, as when this person id is already taken, put is tried instead and its
  // result is ignored, so two officers or members may share a person; the director row itself must
  // be new.
  if (PERSON.add() != 0) PERSON.put();
  DIRECTORS.clear();
  DIR.DIRECTORID = directorId;
  DIR.COMPANYID = companyId;
  DIR.PERSONID = personId;
  DIR.FILEDAS = surname + ", John";
  DIR.DIRECTORFLAG = flag;
  DIR.DATE_APPOINTED = rt::makeDate(1, 1, 2010);
  DIR.DATE_APP_FILED = rt::makeDate(2, 1, 2010);
  DIR.UNIQUEREF = "D" + std::to_string(directorId);
  ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
}

void addMember(int32_t companyId, int32_t personId, const std::string& folio, const std::string& surname,
               const std::string& email) {
  rt::TableUse a(MEMBERS), b(PERSON);
  PERSON.clear();
  PER.PERSONID = personId;
  PER.SURNAME = surname;
  PER.FILEDAS = surname;
  PER.EMAIL = email;
  if (PERSON.add() != 0) PERSON.put();
  MEMBERS.clear();
  MEM.COMPANYID = companyId;
  MEM.PERSONID = personId;
  MEM.MEMBERID = folio;
  // Folio and company are joined: folio "F1" in company 1 gives "F1-1", the value addMovement
  // expects as memberCompanyId.
  MEM.MEMBER_COMPANYID = folio + "-" + std::to_string(companyId);
  MEM.FILEDAS = surname;
  MEM.DATE_ENTERED = rt::makeDate(1, 1, 2010);
  ASSERT_EQ(MEMBERS.add(), 0) << MEMBERS.errorText();
}

void addShareType(int32_t id, int32_t companyId, const std::string& description) {
  rt::TableUse use(SHARETYPES);
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  SHA.COMPANYID = companyId;
  SHA.DESCRIPTION = description;
  ASSERT_EQ(SHARETYPES.add(), 0) << SHARETYPES.errorText();
}

void addMovement(int32_t id, int32_t companyId, int32_t shareType, const std::string& memberCompanyId, long long shares) {
  rt::TableUse use(MOVEMENTS);
  MOVEMENTS.clear();
  MOV.MOVEMENTID = id;
  MOV.COMPANYID = companyId;
  MOV.SHARETYPEID = shareType;
  MOV.MEMBE_COMPANYRID = memberCompanyId;
  MOV.DATE = rt::makeDate(1, 1, 2010);
  MOV.NOSHARES = rt::Decimal(shares);
  ASSERT_EQ(MOVEMENTS.add(), 0) << MOVEMENTS.errorText();
}

void addDividend(int32_t companyId, int32_t id) {
  rt::TableUse use(DIVIDENDS);
  DIVIDENDS.clear();
  DIV.COID = companyId;
  DIV.DIVIID = id;
  DIV.DATE = rt::makeDate(1, 6, 2012);
  ASSERT_EQ(DIVIDENDS.add(), 0) << DIVIDENDS.errorText();
}

// Opens the table for the call and returns its record count.
int count(rt::Table& table) {
  rt::TableUse use(table);
  return table.records();
}

// Opens nothing itself, so the caller must hold COMPANY open; on success the record found is left
// in COM.
bool readCompany(int32_t id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  return COMPANY.get(COM.COMPANYIDKEY) == 0;
}

}  // namespace cofixture

void CompanyFormTest::SetUp() {
  previous_ = rt::currentFolder();
  // mkdtemp replaces the XXXXXX in place, so tmpl names the created folder when the result is not
  // null.
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-coform-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  folder_ = tmpl;
  std::filesystem::create_directory(folder_ + "/settings");
  // Settings are kept inside the test folder so that TearDown removes them; the last argument, 1,
  // overwrites any value already set.
  setenv("TESSALON_SETTINGS", (folder_ + "/settings").c_str(), 1);
  cofixture::useFolder(folder_);
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
  tq::MASTER_PASSWORD.clear();
  // These globals outlive a single test within the process, so each test starts them from 0.
  GLO::CHDATAMODULE = 0;
  GLO::ENABLESYNCOUT = 0;
  GLO::OZL_ENABLED = 0;
  cofixture::addPresenter(1, "Acme Presenters");
}

void CompanyFormTest::TearDown() {
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing inside TearDown.
  std::filesystem::remove_all(folder_, ec);
}

int CompanyFormTest::runForm(int request, int32_t id, const std::function<void(rt::ui::TestDriver&, int)>& script) {
  rt::ui::TestDriver driver;
  std::atomic<int> response{-1};
  // The lambda captures response by reference; it stays -1 unless UpdateCompany returns on the
  // form thread.
  int thread = rt::start([&](const rt::ThreadParameters&) {
    rt::TableUse use(COMPANY);
    // An id of 0 skips the read, which is how an insert is run.
    if (id) cofixture::readCompany(id);
    tq::GLOBALREQUEST = request;
    tq::UpdateCompany();
    response = tq::GLOBALRESPONSE;
  });
  driver.settle();
  // win is 0 when no form window opened, as for a delete request or refused access.
  int win = driver.hasWindow("Combined Register") ? driver.window("Combined Register") : 0;
  script(driver, win);
  driver.settle();
  // Messages the script left are answered with their default button, or OK when none is set, so
  // the form can finish and the thread can end.
  for (const auto& m : driver.pendingMessages()) driver.answer(m.text, m.defaultButton ? m.defaultButton : rt::BUTTON_OK);
  driver.settle();
  EXPECT_TRUE(threadEnds(thread));
  // shown_ grows across calls within one test, so shown().back() is the latest message.
  for (const auto& m : driver.shownMessages()) shown_.push_back(m.title + ": " + m.text);
  return response;
}

// Only the first pending message with this title is answered; when none matches, the test is
// marked failed and an empty string is returned so the script can go on.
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
