// The schedule of past and present shareholders printed from the extract:
// the part file of the annual return, the stand-alone list, the balances and
// transfer lines, the schedule headings, and the return's parts joined in
// their fixed order without the missing ones.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "reports/forms2009/form_run.h"
#include "reports/forms_pre2009/members_list.h"
#include "reports/forms_pre2009/members_list_rules.h"
#include "reports/forms_pre2009/return_parts.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"
#include "tests/pdf/run_program.h"
#include "tests/registers/registers_fixture.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;
namespace p = tq::forms_pre2009;

namespace {

// Runs pdfinfo and reads the number after "Pages:", the 6 characters skipped. atoi passes over the
// spaces. It returns -1 when the output has no such line.
int pages(const std::string& pdf) {
  auto r = tqtest::runProgram({"pdfinfo", pdf});
  const auto at = r.output.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(r.output.c_str() + at + 6);
}

// Builds a company with two holders and two share types. Holder 1 has a 1000-share Ordinary
// holding and 50 Preference, and transfers 300 Ordinary to holder 2 on 01/06/2020 under reference
// "T1".
class MembersListTest : public RegistersTest {
 protected:
  void SetUp() override {
    RegistersTest::SetUp();
    FIL::ARTMP = root() + "/temp/annualreturn/artmp.tps";
    FIL::ARTMP3 = root() + "/temp/annualreturn/artmp3.tps";
    GLO::TEMPFOLDER = root() + "/temp";
    auto& h = f::hooks();
    // Progress windows are switched off here.
    h.progressWindows = false;
    // Each PDF handed to print options is copied to keptN.pdf, N being the count so far. kept_
    // therefore holds every hand-over in order.
    h.printOptions = [this](const std::string& pdf, const f::PrintOptionsIds&) {
      const std::string kept = root() + "/kept" + std::to_string(kept_.size()) + ".pdf";
      fs::copy_file(pdf, kept, fs::copy_options::overwrite_existing);
      kept_.push_back(kept);
    };
    // Replaces the period prompt. It counts its calls and answers by setting CANCELFLAG from
    // periodCancelled.
    p::periodPrompt() = [this] {
      ++periodAsked;
      tq::CANCELFLAG = periodCancelled ? "Y" : "N";
    };
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
    addShareType(1, "Ordinary");
    addShareType(2, "Preference");
    addPerson(1, "Mr", "", "Ash");
    addPerson(2, "", "", "Birch Holdings Ltd");
    addMember(1, "F1", 1, day(1, 1, 2015));
    addMember(2, "F2", 2, day(1, 1, 2015));
    {
      rt::TableUse use(MEMBERS);
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = "M1";
      ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
      MEM.USER_1 = "Mrs";
      MEM.USER_2 = "Jane";
      MEM.USER_3 = "Ash";
      ASSERT_EQ(MEMBERS.put(), 0);
    }
    addMovement(1, 1, day(1, 3, 2016), 1000);
    // After the -300 transfer, holder 1's Ordinary balance is 1000 - 300 = 700, and holder 2's is
    // 300.
    addMovement(1, 1, day(1, 6, 2020), -300, "T1", false, kCompany, "Transfer out");
    addMovement(1, 2, day(1, 3, 2016), 50);
    addMovement(2, 1, day(1, 6, 2020), 300, "T1", false, kCompany, "Transfer in");
  }
  std::vector<std::string> kept_;
  int periodAsked = 0;
  bool periodCancelled = false;
};

TEST_F(MembersListTest, PartFileListsHoldingsAndDisposalsInThePeriod) {
  // Mode "1" writes the part file 363a_ppmembers.pdf without asking for the period and hands
  // nothing to print options.
  f::FormOutcome out = tq::PRINT_363("1");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(periodAsked, 0);
  EXPECT_TRUE(kept_.empty());
  ASSERT_TRUE(fs::exists(root() + "/temp/363a_ppmembers.pdf"));
  const std::string text = pdfText(root() + "/temp/363a_ppmembers.pdf");
  for (const char* s : {"Schedule A", "(full list)", "Shareholders' name only", "Mr Ash", "& Mrs Jane Ash",
                        "Birch Holdings Ltd", "Ordinary", "Preference", "Balance at 31/12/2020", "700", "300",
                        "01/06/2020", "from 01/01/2020 to 31/12/2020"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Past and Present Shareholders:\r\nFull list from 01/01/2020 to 31/12/2020");
  EXPECT_EQ(tq::NO_DATA, 0);
}

TEST_F(MembersListTest, StandAloneAsksForThePeriod) {
  periodCancelled = true;
  // The stand-alone list asks for the period. A cancelled prompt cancels the run before anything
  // is handed over.
  f::FormOutcome out = tq::PRINT_363_CHANGES();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_TRUE(kept_.empty());
  periodCancelled = false;
  out = tq::PRINT_363_CHANGES();
  ASSERT_EQ(out.response, f::COMPLETED);
  ASSERT_EQ(kept_.size(), 1u);
  EXPECT_EQ(tq::PDF_EMAILSUBJECT.clip(), "Past and present shareholders - changes");
  EXPECT_NE(pdfText(kept_[0]).find("(changes)"), std::string::npos);
  // A company without movements: no list at all.
  tq::COID = "99";
  out = tq::PRINT_363("1");
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_FALSE(fs::exists(root() + "/temp/363a_ppmembers.pdf"));
}

// With the company record deleted, each mode is cancelled with one message containing "(35)".
// NO_DATA is set and nothing is written.
TEST_F(MembersListTest, ACompanyThatCannotBeReadEndsTheRunWithItsError) {
  const std::string list = root() + "/temp/363a_ppmembers.pdf";
  ASSERT_EQ(tq::PRINT_363("1").response, f::COMPLETED);
  ASSERT_TRUE(fs::exists(list));
  {
    // The company's record goes; its members and their movements stay.
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = kCompany;
    ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
    ASSERT_EQ(COMPANY.deleteRecord(), 0);
  }
  for (const char* mode : {"1", ""}) {
    const size_t before = messages().size();
    // NO_DATA is reset first, so the check shows that this run set it.
    tq::NO_DATA = 0;
    f::FormOutcome out = tq::PRINT_363(mode);
    EXPECT_EQ(out.response, f::CANCELLED) << mode;
    EXPECT_EQ(tq::GLOBALRESPONSE, f::CANCELLED) << mode;
    EXPECT_FALSE(out.written) << mode;
    EXPECT_EQ(tq::NO_DATA, 1) << mode;
    ASSERT_EQ(messages().size(), before + 1) << mode;
    EXPECT_NE(messages().back().find("(35)"), std::string::npos) << messages().back();
  }
  // Neither the earlier part nor a list of the members without their company.
  EXPECT_FALSE(fs::exists(list));
  EXPECT_TRUE(kept_.empty());
}

TEST_F(MembersListTest, ReturnPartsJoinInTheirOrderLeavingOutMissingOnes) {
  ASSERT_EQ(tq::PRINT_363("1").response, f::COMPLETED);
  const std::string list = root() + "/temp/363a_ppmembers.pdf";
  // Two earlier parts: copies of the list under the names of pages 1 and 3.
  fs::copy_file(list, root() + "/temp/363a_3.pdf");
  // With a period ending on 30/09/2008 and a new holding from 2005, the list uses the older
  // schedule. Its copy becomes page 1 before the list is printed again.
  tq::TO_DATE = day(30, 9, 2008);
  tq::FROM_DATE = day(1, 10, 2007);
  addPerson(3, "", "Cara", "Cedar");
  addMember(3, "F3", 3, day(1, 1, 2000));
  addMovement(3, 1, day(1, 1, 2005), 5);
  ASSERT_EQ(tq::PRINT_363("1").response, f::COMPLETED);
  fs::copy_file(list, root() + "/temp/363a_1.pdf");
  ASSERT_EQ(tq::PRINT_363("1").response, f::COMPLETED);
  const std::string joined = root() + "/FormLLP363.pdf";
  EXPECT_EQ(p::joinReturnParts(p::returnParts(), joined), 3);
  // The joined file has exactly as many pages as its three parts together.
  EXPECT_EQ(pages(joined), pages(root() + "/temp/363a_1.pdf") + pages(root() + "/temp/363a_3.pdf") + pages(list));
  const std::string text = pdfText(joined);
  // Page 1 (the older schedule) before page 3 (Schedule A).
  EXPECT_LT(text.find("Schedule to form 363"), text.find("Schedule A"));
  // deleteReturnParts removes the list part. Joining when no part is left returns 0 and creates no
  // output file.
  p::deleteReturnParts();
  EXPECT_FALSE(fs::exists(list));
  EXPECT_EQ(p::joinReturnParts(p::returnParts(), root() + "/none.pdf"), 0);
  EXPECT_FALSE(fs::exists(root() + "/none.pdf"));
}

TEST(MembersListRules, ScheduleByReturnDateAndCompany) {
  struct Case {
    int d, m, y;
    const char* type;
    uint8_t traded;
    const char* titleStart;
    bool addresses;
  } cases[] = {
      {30, 9, 2008, "PLC", 1, "List of past and present shareholders", true},
      {1, 10, 2008, "Private Limited", 0, "Schedule A", false},
      {1, 10, 2008, "PLC", 0, "Schedule A", false},
      {1, 10, 2008, "PLC - quoted", 1, "Schedule B", true},
  };
  for (const Case& c : cases) {
    // A return dated 30/09/2008 gets the older list with addresses. From 01/10/2008 the "Private
    // Limited" and untraded "PLC" cases get Schedule A without addresses, and the traded "PLC -
    // quoted" gets Schedule B with addresses.
    p::ScheduleTexts t = p::scheduleTexts(rt::makeDate(c.d, c.m, c.y), c.type, c.traded);
    EXPECT_EQ(t.title.rfind(c.titleStart, 0), 0u) << c.type << " " << c.y;
    EXPECT_EQ(t.addresses, c.addresses) << c.type;
  }
  EXPECT_NE(p::scheduleTexts(rt::makeDate(1, 10, 2008), "PLC", 1).instruction.find("at least 5% of"),
            std::string::npos);
  // holderName joins the parts with single spaces and leaves out empty or blank ones. nameLines
  // adds "& " and the joint name on a second line only when one is given.
  EXPECT_EQ(p::holderName("Mr", "", "Smith"), "Mr Smith");
  EXPECT_EQ(p::holderName("", " ", "Acme Ltd"), "Acme Ltd");
  EXPECT_EQ(p::nameLines("Mr Smith", ""), "Mr Smith");
  EXPECT_EQ(p::nameLines("Mr Smith", "Mrs Jane Smith"), "Mr Smith\r\n& Mrs Jane Smith");
  // addressBlock leaves out empty lines and ends each line it keeps with CRLF.
  EXPECT_EQ(p::addressBlock("1 Road", "", "Town", "", "AB1 2CD"), "1 Road\r\nTown\r\nAB1 2CD\r\n");
  struct Line {
    int32_t date;
    const char* type;
    long long shares;
    bool printed;
  } lines[] = {{150, "Transfer", -30, true},  {99, "Transfer", -30, false}, {150, "Transfer", 30, false},
               {150, "Allotment", -30, false}, {200, "Transfer out", -1, true}, {201, "Transfer", -1, false}};
  // With 100 and 200 as the date bounds, a line prints only for a negative share count dated
  // 100..200 inclusive, with type "Transfer" or "Transfer out". "Allotment" and positive counts
  // never print.
  for (const Line& l : lines) EXPECT_EQ(p::transferLine(l.date, l.type, l.shares, 100, 200), l.printed) << l.date;
}

}  // namespace
