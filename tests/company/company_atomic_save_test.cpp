// One save of the company form writes the company and its satellite rows
// (register locations, filing-action reminders, the Company List flags)
// together: refused because another station changed the company, or failing
// in the middle, it leaves every table as it was and writes no change file
// and no export-link row.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "company_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "main/company/company_controls.h"
#include "main/sync_out/sync_out_values.h"
#include "runtime/core/message.h"
#include "runtime/storage/driver.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/sqlite_session.h"

namespace {

using namespace tq::coform;
using TableOf = rt::Table& (*)();

int runSavingChild(const std::string& folder, const std::string& args) {
  std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "company_child").string();
  int rc = std::system((program + " " + folder + " " + args).c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Every row of a table in physical order, each as its fields' texts.
std::vector<std::string> rowsOf(rt::Table& table) {
  rt::TableUse use(table);
  std::vector<std::string> rows;
  if (table.set() != 0) return rows;
  while (table.next() == 0) {
    std::string row;
    for (size_t i = 0; i < table.decl().fields.size(); ++i) row += tq::fieldText(table, int(i)) + "|";
    rows.push_back(row);
  }
  return rows;
}

struct SavedState {
  std::vector<std::string> company, registers, reminders, flags, exportLinks, changeFiles;
  bool operator==(const SavedState&) const = default;
};

void PrintTo(const SavedState& s, std::ostream* os) {
  auto list = [&](const char* name, const std::vector<std::string>& rows) {
    *os << "\n  " << name << ":";
    for (const auto& r : rows) *os << "\n    " << r.substr(0, 160);
  };
  list("company", s.company);
  list("registers", s.registers);
  list("reminders", s.reminders);
  list("flags", s.flags);
  list("export links", s.exportLinks);
  list("change files", s.changeFiles);
}

// Runs SQL on the file of a table through a connection of a thread of its
// own, on which that table is the only file attached.
void execOn(TableOf table, const std::vector<std::string>& statements) {
  std::thread([&] {
    rt::TableUse use(table());
    auto* session = static_cast<rt::sqlite::Session*>(table().driver()->transactionScope());
    ASSERT_NE(session, nullptr);
    for (const std::string& sql : statements) ASSERT_TRUE(session->exec(sql).ok()) << sql;
  }).join();
}

// While it lives, the engine refuses every write of the table's file, as a
// full disk or a damaged file would.
class RefusedWrites {
 public:
  explicit RefusedWrites(TableOf table) : table_(table) {
    std::vector<std::string> sql;
    for (const char* op : {"INSERT", "UPDATE", "DELETE"})
      sql.push_back(std::string("CREATE TRIGGER f1.refuse_") + op + " BEFORE " + op +
                    " ON records BEGIN SELECT RAISE(ABORT, 'refused for the test'); END");
    execOn(table_, sql);
  }
  ~RefusedWrites() {
    execOn(table_, {"DROP TRIGGER IF EXISTS f1.refuse_INSERT", "DROP TRIGGER IF EXISTS f1.refuse_UPDATE",
                    "DROP TRIGGER IF EXISTS f1.refuse_DELETE"});
  }

 private:
  TableOf table_;
};

class CompanySave : public CompanyFormTest {
 protected:
  void SetUp() override {
    CompanyFormTest::SetUp();
    keepFlags.emplace(COLISTFLAGS);
    std::filesystem::create_directory(folder() + "/SyncOut");
    GLO::ENABLESYNCOUT = 1;
    GLO::OZL_ENABLED = 1;
    cofixture::addCompany(1, "Shared Ltd", "01234567");
    // Another company's register locations.
    rt::TableUse r(REGISTERS), fa(FILINGACTION);
    REGISTERS.clear();
    REG.COMPANYID = 2;
    REG.MEMBER_ADD1 = "Other Company's Registers";
    ASSERT_EQ(REGISTERS.add(), 0) << REGISTERS.errorText();
    // A reminder the company already has.
    FILINGACTION.clear();
    FIA.FILINGACTIONID = 1;
    FIA.COMPANYREGNO = "01234567";
    FIA.COMPANYNAME = "Shared Ltd";
    FIA.FORMNO = "AA01";
    ASSERT_EQ(FILINGACTION.add(), 0) << FILINGACTION.errorText();
    // Flags that a save would rewrite: no authority awaited, reminders present.
    COLISTFLAGS.clear();
    CLF.COMPANYID = 1;
    CLF.CONSENTRY = 1;
    CLF.FILINGACTION = 0;
    ASSERT_EQ(COLISTFLAGS.add(), 0) << COLISTFLAGS.errorText();
  }
  void TearDown() override {
    GLO::ENABLESYNCOUT = 0;
    GLO::OZL_ENABLED = 0;
    keepFlags.reset();
    CompanyFormTest::TearDown();
  }

  SavedState state() {
    SavedState s{rowsOf(COMPANY), rowsOf(REGISTERS), rowsOf(FILINGACTION), rowsOf(COLISTFLAGS), rowsOf(OZL_EXPORT), {}};
    for (const auto& e : std::filesystem::directory_iterator(folder() + "/SyncOut"))
      s.changeFiles.push_back(e.path().filename());
    return s;
  }

  // The in-memory flags live while a thread has them open.
  std::optional<rt::TableUse> keepFlags;
};

TEST_F(CompanySave, WritesTheCompanyWithItsSatellitesAndThenTheChangeFile) {
  const SavedState before = state();
  int response = runForm(2, 1, [&](rt::ui::TestDriver& d, int w) {
    d.type(w, ADD1, "2 Low Road");
    d.press(w, OK);
    d.settle();
    answerTitled(d, "Change of Registered Office", rt::BUTTON_NO);
  });
  EXPECT_EQ(response, 1);
  const SavedState after = state();
  EXPECT_NE(after.company, before.company);
  ASSERT_EQ(after.registers.size(), 2u);
  ASSERT_EQ(after.reminders.size(), 2u);
  EXPECT_NE(after.reminders[1].find("|AD01"), std::string::npos) << after.reminders[1];
  // Authority awaited 0, reminders present 1: counted inside the save.
  EXPECT_EQ(after.flags, std::vector<std::string>{"1|0|1|"});
  EXPECT_EQ(after.exportLinks.size(), 1u);
  EXPECT_EQ(after.changeFiles.size(), 1u);
}

TEST_F(CompanySave, ARefusedSaveLeavesEveryTableAsItWas) {
  int response = runForm(2, 1, [&](rt::ui::TestDriver& d, int w) {
    // The other station saves first, while this form is open.
    ASSERT_EQ(runSavingChild(folder(), "1 Renamed-Elsewhere"), 1);
    const SavedState before = state();
    d.type(w, ADD1, "2 Low Road");
    d.press(w, OK);
    d.settle();
    std::string text = answerTitled(d, "Record Was Not Updated", rt::BUTTON_OK);
    EXPECT_NE(text.find("This record was changed by another station."), std::string::npos) << text;
    d.settle();
    EXPECT_EQ(state(), before);
    d.press(w, CANCEL);
    d.settle();
    for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_YES);
    d.settle();
    EXPECT_EQ(state(), before);
  });
  EXPECT_EQ(response, 2);
}

struct MidwayFailure {
  const char* what;
  TableOf table;
};

void PrintTo(const MidwayFailure& m, std::ostream* os) { *os << m.what; }

class CompanySaveFailing : public CompanySave, public ::testing::WithParamInterface<MidwayFailure> {};

TEST_P(CompanySaveFailing, LeavesEveryTableAsItWas) {
  RefusedWrites refused(GetParam().table);
  SavedState before;
  int response = runForm(2, 1, [&](rt::ui::TestDriver& d, int w) {
    before = state();  // as the form left them on opening
    d.type(w, ADD1, "2 Low Road");
    d.press(w, OK);
    d.settle();
    std::string text = answerTitled(d, "Update Operation Error", rt::BUTTON_OK);
    EXPECT_NE(text.find("refused for the test"), std::string::npos) << text;
    d.settle();
    answerTitled(d, "Record Update Error", rt::BUTTON_NO);  // do not try again
    d.settle();
    answerTitled(d, "Update Cancelled", rt::BUTTON_YES);
  });
  EXPECT_EQ(response, 2);
  EXPECT_EQ(state(), before);
}

rt::Table& listFlags() { return COLISTFLAGS; }
rt::Table& companies() { return COMPANY; }

// The flags are the last satellite written; the company record comes after them.
INSTANTIATE_TEST_SUITE_P(Midway, CompanySaveFailing,
                         ::testing::Values(MidwayFailure{"AtTheListFlags", &listFlags},
                                           MidwayFailure{"AtTheCompanyRecord", &companies}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
