// The combined register's parts run in order on one thread: which part files
// exist for each set of switches, stale files, the section 12 dividers and
// their period, and the joined register's pages and texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <atomic>
#include <optional>
#include <thread>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "registers_fixture.h"
#include "reports/registers/register_pages.h"
#include "reports/registers/register_parts.h"
#include "reports/registers/register_run.h"
#include "reports/registers/workstation_lock.h"
#include "runtime/pdf/pdf_document.h"

namespace {

namespace fs = std::filesystem;
using tq::registers::registerParts;
using tq::registers::runRegisterParts;

// Every test starts with a cert record, one private limited company, one share class, one person
// and member F1 holding 100 shares from a movement dated before the period, so the data-driven
// parts have something to print.
class RegisterRunTest : public RegistersTest {
 protected:
  void SetUp() override {
    RegistersTest::SetUp();
    addCertRecord();
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED", [] { COM.TYPECOMPANY = "Private Limited"; });
    addShareType(1, "Ordinary");
    addPerson(1, "Mr", "Adam", "Ash");
    addMember(1, "F1", 1, day(1, 1, 2019));
    addMovement(1, 1, day(1, 1, 2019), 100, "A1");
  }
  // The base names of the part files that exist.
  std::vector<std::string> names(const tq::registers::RegisterRunResult& r) const {
    std::vector<std::string> out;
    for (const std::string& f : r.files) out.push_back(fs::path(f).filename().string());
    return out;
  }
  // Builds divider file names in the order the section numbers are given; for example, {3, 4}
  // yields the section 3 divider and then the section 4 divider.
  static std::vector<std::string> dividers(std::initializer_list<int> sections) {
    std::vector<std::string> out;
    for (int n : sections) out.push_back("Print_register_divider_" + std::to_string(n) + ".pdf");
    return out;
  }
};

// The part table holds 27 entries, and each entry's order field is its one-based position. The
// directors part sits at index 9, and the minutes procedure is last, just after the no-entries
// divider for section 12.
TEST(RegisterParts, TableOrderFilesAndRegisteredNames) {
  const auto& parts = registerParts();
  ASSERT_EQ(parts.size(), 27u);
  for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].order, static_cast<int>(i + 1));
  EXPECT_STREQ(parts[0].file, "Print_register_cover.pdf");
  EXPECT_STREQ(parts[9].procedure, "PRINTREGDIRECTORS");
  EXPECT_STREQ(parts[9].file, "Print_register_directors.pdf");
  EXPECT_STREQ(parts[25].file, "Print_register_divider_12_noentries.pdf");
  EXPECT_STREQ(parts[26].procedure, "PRINT_REGISTER_MINUTES");
  // Each of these procedure names must be registered.
  for (const char* name : {"PRINT_REGISTER_COVER", "PRINT_REGISTER_CONTENTS", "PRINT_REGISTER_DIVIDER_1",
                           "PRINT_REGISTER_DIVIDER_11", "PRINT_REGISTER_DIVIDER_12", "PRINT_REGISTER_D_12_NOENTRIES",
                           "PRINT_REG_MEMBERS", "PRINT_SHARECERTLOG_COMPANY", "POPULATESIGNIFICANTHOLDINGS",
                           "PRINT_SIGNIFICANTMEMBERS"})
    EXPECT_TRUE(tq::procedureRegistered(name)) << name;
  // Section seven uses the list without holdings for an LLP and for the guarantee and
  // unlimited-without-share-capital types. A private limited company keeps the shareholder
  // balances.
  EXPECT_STREQ(tq::registers::sectionSevenProcedure("LLP"), "PRINT_MEMBERLIST_NOHOLDINGS");
  EXPECT_STREQ(tq::registers::sectionSevenProcedure("Private Limited by Guarantee"), "PRINT_MEMBERLIST_NOHOLDINGS");
  EXPECT_STREQ(tq::registers::sectionSevenProcedure("Unlimited without share capital"),
               "PRINT_MEMBERLIST_NOHOLDINGS");
  EXPECT_STREQ(tq::registers::sectionSevenProcedure("Private Limited"), "PRINT_SHAREHOLDER_BALANCES");
  // The prefix is the section number and a dot only when the second argument is true; otherwise it
  // is empty.
  EXPECT_EQ(tq::registers::sectionPrefix(12, true), "12.");
  EXPECT_EQ(tq::registers::sectionPrefix(1, false), "");
}

TEST_F(RegisterRunTest, SwitchSetsAgainstPartFiles) {
  // A minute dated on the period's first day lies inside the period, so section 12 gets its
  // ordinary divider and the minutes part.
  addMinute(1, day(1, 1, 2020), "Board meeting on the from date");
  const std::vector<std::string> front{"Print_register_cover.pdf", "Print_register_contents.pdf"};
  const std::vector<std::string> info{"Print_company_info.pdf"}, types{"Print_share_types.pdf"},
      allotments{"Print_list_allotments.pdf"}, balances{"Print_shareholder_balances.pdf"},
      members{"Print_reg_members.pdf"}, minutes{"Print_register_minutes.pdf"};
  // Flattens the groups, in order, into one expected list of base names.
  auto join = [](std::vector<std::vector<std::string>> groups) {
    std::vector<std::string> out;
    for (auto& g : groups) out.insert(out.end(), g.begin(), g.end());
    return out;
  };
  struct Case {
    const char* name;
    std::function<void()> set;
    std::string type;
    std::vector<std::string> expected;
  } cases[] = {
      {"all on, a minute in the period", [] {}, "Private Limited",
       join({front, dividers({1}), info, dividers({2}), types, dividers({3, 4, 5, 6}), allotments, dividers({7}),
             balances, dividers({8}), members, dividers({9, 10, 11, 12}), minutes})},
      {"no dividers", [] { tq::PRINT_DIVIDERS = 0; }, "Private Limited",
       join({front, info, types, allotments, balances, members, minutes})},
      {"section 12 off", [] { tq::REGISTER_PRINT_12 = 0; }, "Private Limited",
       join({front, dividers({1}), info, dividers({2}), types, dividers({3, 4, 5, 6}), allotments, dividers({7}),
             balances, dividers({8}), members, dividers({9, 10, 11})})},
      {"no minute in the period: the no-entries divider",
       [] { tq::FROM_DATE = RegistersTest::day(2, 1, 2020); }, "Private Limited",
       join({front, dividers({1}), info, dividers({2}), types, dividers({3, 4, 5, 6}), allotments, dividers({7}), balances,
             dividers({8}), members, dividers({9, 10, 11}), {"Print_register_divider_12_noentries.pdf"}})},
      {"only section 8, no cover or contents",
       [] {
         // Everything is switched off first, then only section 8 and the dividers come back on, so
         // the cover and contents disappear and only the section 8 divider and the members part
         // remain.
         RegistersTest::allSwitches(0);
         tq::REGISTER_PRINT_8 = tq::PRINT_DIVIDERS = 1;
       },
       "Private Limited", join({dividers({8}), members})},
      {"LLP: section 7 is the list without holdings", [] {}, "LLP",
       join({front, dividers({1}), info, dividers({2}), types, dividers({3, 4, 5, 6}), allotments, dividers({7}),
             balances, dividers({8}), members, dividers({9, 10, 11, 12}), minutes})},
  };
  // The cases change process-wide globals, so each one starts again from all switches on and the
  // fixture's from date before applying its own change.
  for (const Case& c : cases) {
    allSwitches(1);
    tq::FROM_DATE = day(1, 1, 2020);
    c.set();
    auto result = runRegisterParts(c.type, 0);
    // In every expected list, sections 3 to 6 and 9 to 11 contribute only their dividers. The LLP
    // case expects the same names as a private limited run.
    EXPECT_EQ(names(result), c.expected) << c.name;
    // The list-without-holdings procedure must not appear among the parts the run reported as not
    // available.
    bool llpList = std::find(result.notAvailable.begin(), result.notAvailable.end(), "PRINT_MEMBERLIST_NOHOLDINGS") !=
                   result.notAvailable.end();
    EXPECT_FALSE(llpList) << c.name << ": the list without holdings is built";
  }
}

TEST_F(RegisterRunTest, StaleFileIsDeletedWhileItsPartIsOff) {
  fs::create_directories(partFile(""));
  // Placeholder PDFs stand in for leftovers from an earlier run for another company. Each one
  // belongs to a part that is switched off below.
  for (const char* f : {"Print_register_divider_3.pdf", "Print_reg_members.pdf", "Print_register_cover.pdf",
                        "Print_company_info.pdf"})
    std::ofstream(partFile(f)) << "%PDF-1.4 another company's pages";
  // With the dividers, the cover and sections 1, 2, 6, 7 and 8 off, contents is the only part file
  // left. The sections still on write nothing with this data.
  tq::PRINT_DIVIDERS = 0;
  tq::REGISTER_PRINT_8 = 0;
  tq::PRINT_COVERPAGE = 0;
  tq::REGISTER_PRINT_1 = tq::REGISTER_PRINT_2 = tq::REGISTER_PRINT_6 = tq::REGISTER_PRINT_7 = 0;
  auto result = runRegisterParts("Private Limited", 0);
  for (const char* f : {"Print_register_divider_3.pdf", "Print_reg_members.pdf", "Print_register_cover.pdf",
                        "Print_company_info.pdf"})
    EXPECT_FALSE(partExists(f)) << f;
  EXPECT_EQ(names(result), std::vector<std::string>{"Print_register_contents.pdf"});
}

TEST_F(RegisterRunTest, MinutesDividerPeriodBoundaries) {
  struct Case {
    const char* name;
    int32_t date;
    bool listed;
  } cases[] = {
      {"on FROM_DATE", day(1, 1, 2020), true},
      {"on TO_DATE", day(31, 12, 2020), true},
      {"a day before", day(31, 12, 2019), false},
      {"a day after", day(1, 1, 2021), false},
  };
  // There is one minute on each side of each period edge, plus one inside the period for company
  // 99, which must be left out because it belongs to another company.
  int32_t id = 0;
  for (const Case& c : cases) addMinute(++id, c.date, c.name);
  addMinute(++id, day(1, 6, 2020), "another company's", 99);
  // With minutes inside the period, the divider sets NO_MINUTES_FLAG to 1, and the no-entries twin
  // then writes no file.
  tq::PRINT_REGISTER_DIVIDER_12();
  EXPECT_EQ(tq::NO_MINUTES_FLAG, 1);
  tq::PRINT_REGISTER_D_12_NOENTRIES();
  EXPECT_FALSE(partExists("Print_register_divider_12_noentries.pdf"));
  std::string text = pdfText(partFile("Print_register_divider_12.pdf"));
  EXPECT_NE(text.find("MINUTES & RESOLUTIONS"), std::string::npos);
  // Only the two minutes on the edges are listed; the days just outside are not.
  for (const Case& c : cases) EXPECT_EQ(text.find(c.name) != std::string::npos, c.listed) << c.name << "\n" << text;
  EXPECT_EQ(text.find("another company's"), std::string::npos);

  // Switched off, the divider still resets the flag for the no-entries twin.
  tq::PRINT_DIVIDERS = 0;
  tq::PRINT_REGISTER_DIVIDER_12();
  EXPECT_EQ(tq::NO_MINUTES_FLAG, 0);
  EXPECT_FALSE(partExists("Print_register_divider_12.pdf"));
}

TEST_F(RegisterRunTest, CoverNotesFollowTheFlags) {
  // With both flags cleared, the cover carries the period line but neither of the "Including all"
  // notes.
  tq::FLAG = 0;
  tq::M_FLAG = 0;
  tq::PRINT_REGISTER_COVER();
  std::string text = pdfText(partFile("Print_register_cover.pdf"));
  EXPECT_NE(text.find("For the Period 01/01/2020 to 31/12/2020"), std::string::npos) << text;
  EXPECT_EQ(text.find("Including all"), std::string::npos);
  // Setting both flags brings both notes, and PRINT_FOOTER brings the printed-on line, which is
  // dated by the fixed report clock from SetUp.
  tq::FLAG = 1;
  tq::M_FLAG = 1;
  tq::PRINT_FOOTER = 1;
  tq::PRINT_REGISTER_COVER();
  text = pdfText(partFile("Print_register_cover.pdf"));
  EXPECT_NE(text.find("Including all Directors (regardless of dates)"), std::string::npos);
  EXPECT_NE(text.find("Including all Members (regardless of dates)"), std::string::npos);
  EXPECT_NE(text.find("Printed on 17/12/2026"), std::string::npos) << "the report clock's today";
}

TEST_F(RegisterRunTest, JoinedRegisterPagesAndTexts) {
  // The narrative is stored as RTF. The checks below expect its words as plain text and none of
  // its control words, such as the font table.
  addMinute(1, day(3, 3, 2020), "Approval of accounts",
            kCompany, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 MINUTES OF A MEETING OF THE BOARD\\par It was resolved "
                      "that the accounts be approved.\\par}");
  auto result = runRegisterParts("Private Limited", 0);
  ASSERT_FALSE(result.files.empty());
  // The first part file is read as the base document, and every page of each later part is
  // inserted into it in turn, counting pages along the way.
  rt::pdf::Document joined;
  ASSERT_TRUE(joined.read(result.files[0])) << joined.lastError();
  int expectedPages = joined.pageCount();
  for (size_t i = 1; i < result.files.size(); ++i) {
    rt::pdf::Document part;
    ASSERT_TRUE(part.read(result.files[i])) << result.files[i];
    expectedPages += part.pageCount();
    ASSERT_TRUE(joined.insertPages(part, -1, 1, part.pageCount())) << joined.lastError();
  }
  const std::string out = root() + "/kept/register.pdf";
  // After being written to the kept folder and read back, the page count must equal the sum of the
  // parts' pages.
  ASSERT_TRUE(joined.write(out)) << joined.lastError();
  rt::pdf::Document check;
  ASSERT_TRUE(check.read(out));
  EXPECT_EQ(check.pageCount(), expectedPages);
  EXPECT_EQ(check.pageCount(), 22) << "cover, contents, 12 dividers, company details on two pages, share types, "
                                       "allotments (kind and class totals), holdings, one member, one minute";
  std::string text = pdfText(out);
  size_t at = text.find("COMBINED REGISTER");
  EXPECT_NE(at, std::string::npos);
  // Each contents entry is searched for from the position of the previous one, so the entries must
  // appear after the title in the order contentsEntries gives them.
  for (const std::string& entry : tq::registers::contentsEntries()) {
    size_t next = text.find(entry, at);
    EXPECT_NE(next, std::string::npos) << entry;
    if (next != std::string::npos) at = next;
  }
  EXPECT_NE(text.find("MINUTES & RESOLUTIONS"), std::string::npos);
  EXPECT_NE(text.find("Approval of accounts"), std::string::npos);
  EXPECT_NE(text.find("MINUTES OF A MEETING OF THE BOARD"), std::string::npos) << "the narrative as plain text";
  EXPECT_NE(text.find("It was resolved that the accounts be approved."), std::string::npos);
  EXPECT_EQ(text.find("fonttbl"), std::string::npos);
  EXPECT_NE(text.find("12.1"), std::string::npos);
  EXPECT_NE(text.find("REGISTER OF MEMBERS"), std::string::npos);
  EXPECT_NE(text.find("8.1"), std::string::npos);
  EXPECT_NE(text.find("1.1"), std::string::npos);
  // A second run with PRINT_SUFFIX off: the footers keep the "8." and "1." prefixes but lose their
  // page numbers.
  tq::PRINT_SUFFIX = 0;
  result = runRegisterParts("Private Limited", 0);
  text = pdfText(partFile("Print_reg_members.pdf")) + pdfText(partFile("Print_company_info.pdf"));
  EXPECT_NE(text.find("8."), std::string::npos);
  EXPECT_NE(text.find("1."), std::string::npos);
  EXPECT_EQ(text.find("8.1"), std::string::npos);
  EXPECT_EQ(text.find("1.1"), std::string::npos);
}

// The lock is held for the scope of its object. The same thread may take it again, while another
// thread's lock waits until the outer scope ends.
TEST_F(RegisterRunTest, ASecondRunWaitsForTheWorkstationLock) {
  std::atomic<bool> entered{false};
  std::optional<std::thread> other;
  {
    tq::registers::WorkstationLock lock;
    EXPECT_TRUE(tq::registers::WorkstationLock::heldByMe());
    {
      tq::registers::WorkstationLock again;  // the holder may take it again
    }
    EXPECT_TRUE(tq::registers::WorkstationLock::heldByMe());
    // The second thread sets entered only after it has obtained its own lock.
    other.emplace([&] {
      tq::registers::WorkstationLock second;
      entered = true;
    });
    // The other thread cannot have entered while this one holds the lock.
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    EXPECT_FALSE(entered.load());
  }
  // The join comes after the outer lock's scope has ended, so the second thread can take the lock
  // and finish.
  other->join();
  EXPECT_TRUE(entered.load());
  EXPECT_FALSE(tq::registers::WorkstationLock::heldByMe());
}

}  // namespace
