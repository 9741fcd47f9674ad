// The printed sets by the date of the return, joined from stand-ins of the
// printed parts that write fixed-name PDFs, and the move of the company's
// return dates.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/annual_return/produce.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/return_setup.h"
#include "pdf_fixtures.h"
#include "return_fixture.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/core/thread.h"
#include "tests/support/thread_end.h"

namespace fs = std::filesystem;

namespace {

using namespace tq;

// The fixed file of each printed part.
const std::map<std::string, std::string>& partFiles() {
  // Runs ProduceAnnualReturn without a window and checks which printed parts it calls, for each
  // return date and company type, and the order in which their PDFs are joined. Every part name is
  // registered as a procedure that logs its call, with p1 in brackets when given, to gCalled.
  // Unless the name is in gSilent, that procedure writes a PDF whose pages carry the part name, at
  // the file name given by partFiles, and points PDF_FILENAME at it. order() rebuilds the sequence
  // of parts from the joined text. DateMoveTest checks that moveCompanyDates saves the new dates
  // and tells the user, and that a failed save gives a different warning. Several names share one
  // file: the old and revised 363a parts, and F363A_2_LLP_PDF with F363A_3_PDF.
  static const std::map<std::string, std::string> files = {
      {"F363A_1_PDF", "363a_1.pdf"}, {"F363A_2_PDF", "363a_2.pdf"}, {"F363A_3_PDF", "363a_3.pdf"},
      {"F363A_4_PDF", "363a_4.pdf"}, {"F363A_DIRCONT_PDF", "363a_dircont.pdf"},
      {"F363A_SECRETARIESCONT_PDF", "363a_seccont.pdf"}, {"F363A_1_NEW_PDF", "363a_1.pdf"},
      {"F363A_2_NEW_PDF", "363a_2.pdf"}, {"F363A_3_NEW_PDF", "363a_3.pdf"}, {"F363A_4_NEW_PDF", "363a_4.pdf"},
      {"F363A_DIRCONT_NEW_PDF", "363a_dircont.pdf"}, {"F363A_SECRETARIESCONT_NEW_PDF", "363a_seccont.pdf"},
      {"F363A_ISSUEDSHARES_PDF", "363a_issshares.pdf"}, {"F363A_1_LLP_PDF", "363a_1.pdf"},
      {"F363A_2_LLP_PDF", "363a_3.pdf"}, {"F363A_MEMBERS_LLP_PDF", "363a_dircont.pdf"},
      {"PRINT_363", "363a_ppmembers.pdf"}, {"PRINT_363_CHANGES", "363a_ppmembers.pdf"},
      {"FORM_AR01_PART1", "AR01_1.pdf"}, {"FORM_AR01_PART2_SEC", "AR01_2_sec.pdf"},
      {"FORM_AR01_PART2_DIR", "AR01_2_dir.pdf"}, {"FORM_AR01_PART3", "AR01_3.pdf"},
      {"FORM_AR01_PART3_VR", "AR01_3_VR.pdf"}, {"FORM_AR01_PART4_FRONTPAGE", "AR01_4_1.pdf"},
      {"FORM_AR01_PART4_PRIVATE", "AR01_4_2.pdf"}, {"FORM_AR01_PART4_TRADEDPLC", "AR01_4_3.pdf"},
      {"FORM_AR01_PART5", "AR01_5.pdf"}, {"FORM_LLAR01_PART1", "LLAR01_1.pdf"},
      {"FORM_LLAR01_PART2_1", "LLAR01_2_1.pdf"}, {"FORM_LLAR01_PART2_2", "LLAR01_2_2.pdf"},
      {"FORM_LLAR01_PART3", "LLAR01_3.pdf"}};
  return files;
}

// The registered lambdas capture only the name and path, so the call log and the silent set are
// globals that SetUp clears.
std::vector<std::string> gCalled;
std::set<std::string> gSilent;  // parts with nothing to print

class ProduceTest : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    gCalled.clear();
    gSilent.clear();
    for (const auto& [name, file] : partFiles()) {
      const std::string path = temp + "/" + file;
      registerProcedure(name, [name, path](const rt::ThreadParameters& p) {
        gCalled.push_back(name + (p.p1.empty() ? "" : "(" + p.p1 + ")"));
        // A silent part returns before writing, so any file already at its path is left as it was.
        if (gSilent.count(name)) return;
        // These two parts write two pages and every other part writes one. The old 363a set of
        // eight parts therefore has nine pages, and the AR01 set of nine parts has ten.
        tqtest::makePdf(path, name, name == "F363A_1_PDF" || name == "FORM_AR01_PART2_DIR" ? 2 : 1);
        PDF_FILENAME = path;
      });
    }
    addCompanyWithPresenter();
    NUMSHTYPES = 1;
    COID = "7";
  }
  void TearDown() override {
    NUMSHTYPES = 0;
    ReturnTest::TearDown();
  }
  // A no-window run for a return made up to `date`.
  std::string produce(int32_t date) {
    // The dates are set the way the window would: no next date, movements from 1/4/2008, and the
    // report span running from that date to the return date.
    ARDATE = date;
    ARDATENEXT = 0;
    MOVEMENTS_FROM = day(1, 4, 2008);
    FROM_DATE = MOVEMENTS_FROM;
    TO_DATE = ARDATE;
    COMPANY.clear();  // the driver reads the company itself
    ProduceAnnualReturn(1, 0, 0, 1);
    // After the run, PDF_FILENAME names the joined file.
    return PDF_FILENAME.clip();
  }
  // The part names in the order their first pages stand in the joined PDF.
  static std::vector<std::string> order(const std::string& pdf) {
    std::vector<std::string> parts;
    const std::string text = pdfText(pdf);
    // Only first pages are matched, so a two-page part appears once. The \b keeps "page 10" from
    // matching as "page 1".
    const std::regex first("([A-Z0-9_]+) page 1\\b");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), first); it != std::sregex_iterator(); ++it)
      parts.push_back((*it)[1]);
    return parts;
  }
};

// 30/9/2008 gives the old 363a set and 1/10/2008 the revised one. The revised set has eight pages
// because only the old first part writes two. From 1/10/2009 the AR01 set is used, and the LLP
// type picks the LLP sets on either side of that date.
TEST_F(ProduceTest, EachDateGivesItsSetInItsOrder) {
  struct Case {
    int32_t date;
    const char* type;
    std::vector<std::string> parts;
    int pages;
    const char* description;
  } cases[] = {
      {day(30, 9, 2008), "",
       {"F363A_1_PDF", "F363A_2_PDF", "F363A_3_PDF", "F363A_4_PDF", "F363A_DIRCONT_PDF", "F363A_SECRETARIESCONT_PDF",
        "F363A_ISSUEDSHARES_PDF", "PRINT_363"},
       9, "Form 363a"},
      {day(1, 10, 2008), "",
       {"F363A_1_NEW_PDF", "F363A_2_NEW_PDF", "F363A_3_NEW_PDF", "F363A_4_NEW_PDF", "F363A_DIRCONT_NEW_PDF",
        "F363A_SECRETARIESCONT_NEW_PDF", "F363A_ISSUEDSHARES_PDF", "PRINT_363"},
       8, "Form 363a"},
      {day(1, 10, 2009), "",
       {"FORM_AR01_PART1", "FORM_AR01_PART2_SEC", "FORM_AR01_PART2_DIR", "FORM_AR01_PART3", "FORM_AR01_PART3_VR",
        "FORM_AR01_PART4_FRONTPAGE", "FORM_AR01_PART4_PRIVATE", "FORM_AR01_PART4_TRADEDPLC", "FORM_AR01_PART5"},
       10, "Form AR01"},
      {day(30, 9, 2009), "LLP", {"F363A_1_LLP_PDF", "F363A_2_LLP_PDF", "F363A_MEMBERS_LLP_PDF", "F363A_ISSUEDSHARES_PDF"},
       4, "Form LLP363"},
      {day(1, 10, 2009), "LLP", {"FORM_LLAR01_PART1", "FORM_LLAR01_PART2_1", "FORM_LLAR01_PART2_2", "FORM_LLAR01_PART3"},
       4, "Form LL AR01"},
  };
  for (const Case& c : cases) {
    COMPANY.clear();
    COM.COMPANYID = 7;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    // The type is saved before each run so that the procedure, which reads the company itself,
    // picks the set for that type.
    COM.TYPECOMPANY = c.type;
    ASSERT_EQ(COMPANY.put(), 0);
    gCalled.clear();
    const std::string pdf = produce(c.date);
    ASSERT_TRUE(fs::exists(pdf)) << annual_return::dmy(c.date) << " " << c.type;
    EXPECT_EQ(pdfPages(pdf), c.pages) << annual_return::dmy(c.date) << " " << c.type;
    EXPECT_EQ(order(pdf), c.parts) << annual_return::dmy(c.date) << " " << c.type;
    // The run also sets the e-mail subject to the description of the form.
    EXPECT_EQ(PDF_EMAILSUBJECT.clip(), c.description);
  }
  EXPECT_FALSE(fs::exists(temp + "/AR01_1.pdf")) << "the AR01 parts are deleted once joined";
}

TEST_F(ProduceTest, APartWithNothingToPrintDropsOutAndStaleFilesGo) {
  // A file left over at the path of a part that will stay silent must not end up in the joined
  // set.
  tqtest::makePdf(temp + "/363a_seccont.pdf", "STALE_SECRETARIES", 1);
  gSilent = {"F363A_SECRETARIESCONT_NEW_PDF", "F363A_4_NEW_PDF"};
  const std::string pdf = produce(day(1, 10, 2008));
  EXPECT_EQ(order(pdf), (std::vector<std::string>{"F363A_1_NEW_PDF", "F363A_2_NEW_PDF", "F363A_3_NEW_PDF",
                                                  "F363A_DIRCONT_NEW_PDF", "F363A_ISSUEDSHARES_PDF", "PRINT_363"}));
  // PRINT_363 is called once, with p1 "1".
  EXPECT_EQ(std::count(gCalled.begin(), gCalled.end(), "PRINT_363(1)"), 1);
}

// With no share classes, PRINT_363 is not called with "1" and ARLISTONPAPER stays empty.
TEST_F(ProduceTest, WithoutShareClassesNoMembersListIsPrinted) {
  NUMSHTYPES = 0;
  produce(day(30, 9, 2008));
  EXPECT_EQ(std::count(gCalled.begin(), gCalled.end(), "PRINT_363(1)"), 0);
  EXPECT_TRUE(ARLISTONPAPER.clip().empty());
}

class DateMoveTest : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    addCompanyWithPresenter();
  }
};

TEST_F(DateMoveTest, TheCompanyDatesMoveAndTheUserIsTold) {
  // The expected text is built with the same functions the save uses and answered in advance, so
  // the message does not block this thread.
  const annual_return::DateMove move = annual_return::moveDates(day(31, 3, 2013), 0, true);
  driver().answerInAdvance(annual_return::dateMoveText(move), rt::BUTTON_OK);
  EXPECT_TRUE(annual_return::moveCompanyDates(day(31, 3, 2013), 0, true));
  COMPANY.clear();
  COM.COMPANYID = 7;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  EXPECT_EQ(COM.DATE_LAST_AR, day(31, 3, 2013));
  EXPECT_EQ(COM.NEXTARTODATE, day(31, 3, 2014));
  EXPECT_EQ(COM.NEXTARDUEDATE, day(28, 4, 2014));
  EXPECT_EQ(COM.LASTFULLMEMDATE, day(31, 3, 2013));
  EXPECT_NE(shown().find("Annual Return Dates: The following dates have been changed:"), std::string::npos);
}

TEST_F(DateMoveTest, AFailedSaveGivesTheFileErrorWarningNotTheDates) {
  COID = "99";  // no such company: the record cannot be saved
  // The save runs on its own thread because its warning waits for an answer that this thread has
  // to give.
  const int run =
      rt::start([](const rt::ThreadParameters&) { annual_return::moveCompanyDates(day(31, 3, 2013), 0, true); });
  driver().settle();  // until the thread waits for the answer to its message
  auto pending = driver().pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  // The warning must be the file-error one, not the list of changed dates.
  EXPECT_EQ(pending[0].text.find("The following dates"), std::string::npos);
  EXPECT_NE(pending[0].title, "Annual Return Dates");
  driver().answer(pending[0].text, rt::BUTTON_OK);
  // Once answered, the thread has to end.
  EXPECT_TRUE(threadEnds(run));
}

}  // namespace
