// "Print Registers etc.": the criteria texts and company kinds, the print
// options kept in the INI, the window's section rules, and the registers run
// joining its parts into one PDF for the print options.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "main/output_files/print_all_registers.h"
#include "main/output_files/print_registers_controls.h"
#include "main/output_files/print_registers_rules.h"
#include "main/output_files/print_registers_window.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/pdf/pdf_document.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "tests/registers/registers_fixture.h"
#include "tests/support/small_disk.h"
#include "tests/support/thread_end.h"

namespace of = tq::output_files;
namespace fs = std::filesystem;

namespace {

// The hook stands in for the print-options step. Each PDF it is handed is copied beside itself as
// kept-0.pdf, kept-1.pdf and so on, so the test still has it after the run removes or replaces the
// original.
std::vector<std::string> handedPdfs;
void takePdf(int32_t) {
  std::string kept = fs::path(tq::PDF_FILENAME.clip()).parent_path().string() + "/kept-" +
                     std::to_string(handedPdfs.size()) + ".pdf";
  fs::copy_file(tq::PDF_FILENAME.clip(), kept);
  handedPdfs.push_back(kept);
}

// SetUp installs the hook and adds one private company with one member holding 100 shares.
// TearDown removes the hook before the base teardown, so later tests do not call into this file.
class RegistersPdf : public RegistersTest {
 protected:
  void SetUp() override {
    RegistersTest::SetUp();
    handedPdfs.clear();
    of::setPrintOptionsHook(takePdf);
    addCertRecord();
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED", [] { COM.TYPECOMPANY = "Private Limited"; });
    addShareType(1, "Ordinary");
    addPerson(1, "Mr", "Adam", "Ash");
    addMember(1, "F1", 1, day(1, 1, 2019));
    addMovement(1, 1, day(1, 1, 2019), 100, "A1");
  }
  void TearDown() override {
    of::setPrintOptionsHook(nullptr);
    RegistersTest::TearDown();
  }
};

// The company-kind test is case-sensitive, so the lower-case guarantee type falls back to
// WithShares. Criteria texts use FROM_DATE and TO_DATE as dd/mm/yyyy. FLAG switches section 4 and
// M_FLAG switches sections 6 to 8 to "Regardless of dates". M_FLAG is reset at the end because
// these globals outlive the test.
TEST(PrintRegistersRules, KindsAndCriteria) {
  struct {
    const char* type;
    of::CompanyKind kind;
  } kinds[] = {{"LLP", of::CompanyKind::Llp},
               {"Private Company Limited by Guarantee (exempt)", of::CompanyKind::WithoutShares},
               {"Private Unlimited Company without Share Capital", of::CompanyKind::WithoutShares},
               {"Private Unlimited Company with Share Capital", of::CompanyKind::WithShares},
               {"private company limited by guarantee", of::CompanyKind::WithShares}};  // the test is case-sensitive
  for (const auto& k : kinds) EXPECT_EQ(of::companyKind(k.type), k.kind) << k.type;

  tq::FROM_DATE = rt::makeDate(1, 1, 1900);
  tq::TO_DATE = rt::makeDate(31, 3, 2021);
  tq::FLAG = 0;
  tq::M_FLAG = 0;
  EXPECT_EQ(of::criteriaText(3), "Holding office at any time from 01/01/1900 to 31/03/2021");
  EXPECT_EQ(of::criteriaText(5), "Interests as at 31/03/2021");
  EXPECT_EQ(of::criteriaText(7), "Balances at 31/03/2021 and not left as at 31/03/2021");
  EXPECT_EQ(of::criteriaText(10), "Started after 01/01/1900 and not discharged at 31/03/2021");
  EXPECT_EQ(of::criteriaText(11), "Started after 01/01/1900 and not repaid at 31/03/2021");
  EXPECT_EQ(of::criteriaText(2), "Regardless of dates");
  tq::FLAG = 1;
  tq::M_FLAG = 1;
  EXPECT_EQ(of::criteriaText(4), "Regardless of dates (Include all directors ticked)");
  for (int n : {6, 7, 8}) EXPECT_EQ(of::criteriaText(n), "Regardless of dates (Include all members ticked)");
  tq::M_FLAG = 0;
}

// The stored values are inverted on load: Pageprefix 0 gives PRINT_SUFFIX 1, and Pagenumbers 1
// gives PRINT_PAGENUMBERS 0. Saving inverts them back, so Pageprefix is written as "0" again.
TEST_F(RegistersPdf, PrintOptionsInTheIniAreCrossed) {
  rt::putIni("Print Registers", "Pageprefix", "0", "tessalon.ini");
  rt::putIni("Print Registers", "Pagenumbers", "1", "tessalon.ini");
  of::loadPrintOptions();
  EXPECT_EQ(tq::PRINT_PAGENUMBERS, 0);
  EXPECT_EQ(tq::PRINT_SUFFIX, 1);
  EXPECT_EQ(tq::PRINT_COVERPAGE, 1) << "a missing entry reads as 1";
  tq::PRINT_CONTENTS = 0;
  of::savePrintOptions();
  EXPECT_EQ(rt::getIni("Print Registers", "Contents", "", "tessalon.ini"), "0");
  EXPECT_EQ(rt::getIni("Print Registers", "Pageprefix", "", "tessalon.ini"), "0");
}

TEST_F(RegistersPdf, TheRunJoinsThePartsInOrder) {
  of::PrintAllRegisters("0");
  ASSERT_EQ(handedPdfs.size(), 1u) << (messages().empty() ? "" : messages()[0]);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Registers.");
  EXPECT_EQ(tq::PDF_EMAILSUBJECT.clip(), "Registers");
  EXPECT_NE(fs::path(tq::PDF_FILENAME.clip()).filename().string().find("Registers "), std::string::npos);
  rt::pdf::Document doc;
  ASSERT_TRUE(doc.read(handedPdfs[0]));
  // The cover, the contents and 12 dividers make 14 pages, so the sections with data add 7 more.
  EXPECT_EQ(doc.pageCount(), 21) << "cover, contents, 12 dividers and the sections that have data";
  EXPECT_EQ(doc.info("Title"), "Registers");
  std::string text = pdfText(handedPdfs[0]);
  // The parts in their order: each heading after the one before.
  size_t at = 0;
  for (const char* heading : {"COMBINED REGISTER", "CONTENTS", "COMPANY DETAILS", "SHARE TYPES", "LIST OF",
                              "REGISTER OF", "DIRECTORS INTERESTS IN SHARES", "ALLOTMENTS & TRANSFERS ETC.",
                              "LIST OF MEMBERS", "REGISTER OF MEMBERS", "DIVIDENDS", "MORTGAGES & CHARGES",
                              "DEBENTURES", "MINUTES & RESOLUTIONS"}) {
    size_t next = text.find(heading, at);
    ASSERT_NE(next, std::string::npos) << heading;
    at = next;
  }
  std::string png = root() + "/page";
  // pdftoppm renders the first page at 50 dpi. The page number in its output name may or may not
  // be zero-padded, so both names are accepted.
  ASSERT_EQ(std::system(("pdftoppm -png -r 50 -f 1 -l 1 '" + handedPdfs[0] + "' '" + png + "'").c_str()), 0);
  EXPECT_TRUE(fs::exists(png + "-01.png") || fs::exists(png + "-1.png"));
}

// With every switch off, cover and contents alone make a two-page PDF. With nothing at all
// switched on, no PDF is handed over and a "No Report Information" message is shown instead.
TEST_F(RegistersPdf, CoverAndContentsOnlyAndNothingAtAll) {
  allSwitches(0);
  tq::PRINT_COVERPAGE = tq::PRINT_CONTENTS = 1;
  of::PrintAllRegisters("0");
  ASSERT_EQ(handedPdfs.size(), 1u);
  rt::pdf::Document doc;
  ASSERT_TRUE(doc.read(handedPdfs[0]));
  EXPECT_EQ(doc.pageCount(), 2);

  allSwitches(0);
  of::PrintAllRegisters("0");
  EXPECT_EQ(handedPdfs.size(), 1u);
  EXPECT_EQ(messages().back(),
            "No Report Information: There was no information for the report - nothing will be printed.");
}

TEST_F(RegistersPdf, AJoinThatFailsIsToldAndWritesNothing) {
  allSwitches(0);
  tq::PRINT_COVERPAGE = 1;
  of::PrintAllRegisters("0");
  ASSERT_EQ(handedPdfs.size(), 1u);
  fs::remove(tq::PDF_FILENAME.clip());  // the next name may fall in the same hundredth
  // A file that starts like a PDF but is cut short. Joining it must fail, name the broken part,
  // and leave neither the target file nor its .part file behind.
  std::string bad = root() + "/temp/Reports/broken.pdf";
  std::ofstream(bad) << "%PDF-1.4 cut short";
  EXPECT_FALSE(of::CombineRegisterPDFs({handedPdfs[0], bad}));
  EXPECT_NE(messages().back().find("broken.pdf"), std::string::npos) << messages().back();
  EXPECT_FALSE(fs::exists(tq::PDF_FILENAME.clip()));
  EXPECT_FALSE(fs::exists(tq::PDF_FILENAME.clip() + ".part"));
}

// A part that cannot do its work ends the run: the register without it is
// neither joined nor offered, and the user is told which part and why.
TEST_F(RegistersPdf, APartThatFailsEndsTheRunAndIsTold) {
  // The file of an earlier run that cannot be removed (here a folder of that name).
  fs::create_directories(partFile("Print_reg_members.pdf") + "/held");
  of::PrintAllRegisters("0");
  EXPECT_TRUE(handedPdfs.empty());
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(),
            "Print Registers: The registers could not be put together into one PDF:||Section \"8. Register of "
            "Members\" could not be written (its file of an earlier run, Print_reg_members.pdf, could not be "
            "removed).||Nothing has been printed.");
  EXPECT_FALSE(partExists("Print_register_divider_9.pdf")) << "the parts after it are not run";
  fs::remove_all(partFile("Print_reg_members.pdf"));

  // A disk that fills up while a part is written.
  SmallDisk disk(512);
  // If a small disk cannot be made on this machine, the second half is skipped.
  if (!disk.ok()) GTEST_SKIP() << disk.why();
  const std::string temp = GLO::TEMPFOLDER.clip();
  // The temp folder is switched to the small disk for this one run and restored after it returns.
  GLO::TEMPFOLDER = disk.folder();
  disk.fillLeaving(4096);
  of::PrintAllRegisters("0");
  GLO::TEMPFOLDER = temp;
  EXPECT_TRUE(handedPdfs.empty());
  const auto shown = messages();
  ASSERT_GE(shown.size(), 2u);
  // rfind(x, 0) == 0 checks that the message starts with x. The second-to-last message reports the
  // report that failed, and the last one reports the cover page and the full disk.
  EXPECT_EQ(shown[shown.size() - 2].rfind("Report Not Created: ", 0), 0u) << shown[shown.size() - 2];
  EXPECT_EQ(shown.back().rfind("Print Registers: The registers could not be put together into one PDF:||The cover "
                               "page could not be written (",
                               0),
            0u)
      << shown.back();
  EXPECT_NE(shown.back().find("the disk is full"), std::string::npos) << shown.back();
}

// The company is made an LLP before the window opens, and every switch starts off.
TEST_F(RegistersPdf, TheWindowFollowsTheCompanyKind) {
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = kCompany;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.TYPECOMPANY = "LLP";
    ASSERT_EQ(COMPANY.put(), 0);
  }
  allSwitches(0);
  rt::ui::TestDriver d;
  int thread = rt::start([](const rt::ThreadParameters&) {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = kCompany;
    COMPANY.get(COM.COMPANYIDKEY);
    of::PrintRegisters();
  });
  d.settle();
  int w = d.window("Print Registers etc.");
  ASSERT_NE(w, 0);
  EXPECT_EQ(d.read(w, of::PR_KIND_MESSAGE), "LLP - certain reports not applicable");
  // PR_SECTION_1 + n - 1 is the control for section n. Sections 2 to 6 and 9 are expected to be
  // disabled for an LLP.
  for (int n : {2, 3, 4, 5, 6, 9}) EXPECT_FALSE(d.enabled(w, of::PR_SECTION_1 + n - 1)) << n;
  EXPECT_EQ(d.read(w, of::PR_FROM), "01/01/1900");
  d.press(w, of::PR_SECTIONS_ALL);
  d.settle();
  // "All" is expected to tick only the sections that are still enabled: 1, 7, 8, 10, 11 and 12.
  for (int n = 1; n <= 12; ++n) {
    bool expected = n == 1 || n == 7 || n == 8 || n >= 10;
    EXPECT_EQ(of::sectionChooser(n), expected ? 1 : 0) << n;
  }
  EXPECT_EQ(d.background(w, of::PR_CRITERIA_1 + 8), rt::ui::COLOUR_NONE);
  d.check(w, of::PR_ALL_MEMBERS, true);
  d.settle();
  // PR_CRITERIA_1 + 5 is section 6's criteria, which changes once all members are ticked.
  EXPECT_EQ(d.read(w, of::PR_CRITERIA_1 + 5), "Regardless of dates (Include all members ticked)");
  d.press(w, of::PR_OPTIONS_NONE);
  d.settle();
  d.press(w, of::PR_CLOSE);
  d.settle();
  EXPECT_TRUE(threadEnds(thread));
  // Pressing Options None and then Close is expected to leave Coverpage saved as "0" in the INI.
  EXPECT_EQ(rt::getIni("Print Registers", "Coverpage", "", "tessalon.ini"), "0");
}

}  // namespace
