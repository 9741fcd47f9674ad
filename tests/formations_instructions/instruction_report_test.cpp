// The instruction report as a PDF (read back with pdftotext), a name with no
// instruction, the texts it works out, and the report-created dialog and
// e-mail window.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "dictionary/tables/formation/articles.h"
#include "formations/instructions/formation_globals.h"
#include "formations/instructions/instruction_report.h"
#include "formations/instructions/instruction_report_rules.h"
#include "formations/instructions/report_created_window.h"
#include "instructions_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

namespace fs = std::filesystem;

namespace {

std::string pdfText(const std::string& pdf) {
  const std::string txt = pdf + ".txt";
  const std::string command = "pdftotext -layout '" + pdf + "' '" + txt + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return eft::readFile(txt);
}

class Report : public InstructionTest {
 protected:
  // Turns off the progress window and captures the created PDF and its title, so the report runs
  // without a dialog.
  void SetUp() override {
    InstructionTest::SetUp();
    eft::addFirm(41);
    tq::ef::instructionReportHooks().progressWindow = false;
    tq::ef::instructionReportHooks().created = [this](const std::string& pdf, const std::string& title) {
      pdf_ = pdf;
      title_ = title;
    };
  }
  void TearDown() override {
    // Resetting the hooks keeps this capture out of later tests.
    tq::ef::instructionReportHooks() = {};
    InstructionTest::TearDown();
  }
  // InstructionReport reads the company name from the coname global, so it is set before the
  // thread starts. A report gets up to 60 seconds.
  void print(const std::string& name) {
    tq::ef::coname = name;
    const int t = rt::start([](const rt::ThreadParameters&) { tq::ef::InstructionReport(); });
    ASSERT_TRUE(rt::waitThread(t, std::chrono::seconds(60)));
  }
  std::string pdf_, title_;
};

TEST_F(Report, TheInstructionAndItsOfficersArePrinted) {
  {
    rt::TableUse use(ARTICLES);
    ARTICLES.clear();
    ARTICLES.REF = "5";
    ARTICLES.NAME = "Model articles A and B";
    ARTICLES.AANDBSHARES = "x";
    ASSERT_EQ(ARTICLES.add(), 0);
  }
  ECORPATION_RECORD o = eft::instruction();
  o.ID = 42;
  o.SEAL = 1;
  o.PRINTEDMA = 3;
  o.EXTRAS[1] = 2;
  o.EXTRAS_DESCR[1] = "Share certificates";
  o.INSTRUCTIONS = "Please ring before filing.";
  eft::addInstruction(o);
  eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 100);
  eft::addOfficer("Acme Widgets", 2, "Jones", "Bob", 0);
  {
    rt::TableUse use(EFDIRECTORS);
    EFDIRECTORS.clear();
    EFD.DIRECTORID = 1;
    ASSERT_EQ(EFDIRECTORS.get(EFD.IDKEY), 0);
    EFD.NOSHARES_B = 40;
    ASSERT_EQ(EFDIRECTORS.put(), 0);
  }
  print("ACME widgets");
  ASSERT_FALSE(pdf_.empty());
  EXPECT_EQ(title_, "eCorpation Instruction");
  // rfind at position 0 checks that the path starts with the temp Reports folder.
  EXPECT_EQ(pdf_.rfind(temp() + "Reports/", 0), 0u) << pdf_;
  ASSERT_TRUE(fs::exists(pdf_));
  const std::string text = pdfText(pdf_);
  for (const char* s : {"ELECTRONIC FORMATION INSTRUCTION", "ACC9/42", "Acme Widgets", "Model articles",
                        "Company Seal - Plier", "3 Printed copies of Memorandum & Articles of Association",
                        "Share certificates", "Please ring before filing.", "Smith", "Jones", "Fornames:",
                        "No. \"A\" Shares:", "No. \"B\" Shares:", "Total Subscriber Shares:", "07/03/1961",
                        "YO1 2BB", "Page"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // Copy a page for a look: pdftoppm -png -r 60 -f 1 -l 1 <pdf> <stem>
  if (const char* keep = std::getenv("TQ_KEEP_REPORT")) fs::copy_file(pdf_, keep, fs::copy_options::overwrite_existing);
}

TEST_F(Report, ANameWithoutInstructionMakesNoPdfAndNoMessage) {
  eft::addInstruction(eft::instruction());
  print("Nobody Ltd");
  EXPECT_TRUE(pdf_.empty());
  EXPECT_TRUE(rt::headless::shownMessages().empty());
  // Either the Reports folder was never made or it is empty.
  EXPECT_FALSE(fs::exists(temp() + "Reports") && !fs::is_empty(temp() + "Reports"));
}

// sealLine and agentReference trim trailing spaces. The copies line switches between singular and
// plural, and a number of 0 gives an empty reference. residentialBlock joins its non-blank parts
// with CRLF, putting the country code before the country.
TEST(ReportRules, TextsOfARow) {
  ECORPATION_RECORD o{};
  EXPECT_EQ(tq::ef::sealLine(o), "No Company Seal");
  o.SEAL = 1;
  o.SEALTYPE = "Lever ";
  EXPECT_EQ(tq::ef::sealLine(o), "Company Seal - Lever");
  EXPECT_EQ(tq::ef::memArtsLine(o), "No Printed copies of Memorandum & Articles of Association");
  o.PRINTEDMA = 1;
  EXPECT_EQ(tq::ef::memArtsLine(o), "1 Printed copy of Memorandum & Articles of Association");
  EXPECT_EQ(tq::ef::agentReference("ACC9 ", 0), "");
  EXPECT_EQ(tq::ef::agentReference("ACC9 ", 7), "ACC9/7");
  EFDIRECTORS_RECORD d{};
  d.ADDRESSPOSTCODE = "YO1 2BB";
  EXPECT_EQ(tq::ef::residentialBlock(d), "YO1 2BB") << "a blank code and country add no line";
  d.ADDRESS1 = "2 Low Road";
  d.ADDRESSCOUNTRYISO = "FR";
  d.ADDRESSCOUNTRY = "France";
  EXPECT_EQ(tq::ef::residentialBlock(d), "2 Low Road\r\nYO1 2BB\r\nFR France");
  EXPECT_EQ(tq::ef::separatorLine().size(), 300u);
}

// reportMailText puts a CRLF and the standard sentence in front of the body. It does this only
// when the body does not already start with that sentence.
TEST(ReportMail, TheSentenceIsPutInFrontOnce) {
  const std::string sentence = "A file is attached to this message in Adobe Acrobat (PDF) format in respect of ";
  EXPECT_EQ(tq::ef::reportMailText(sentence + "eCorpation Instruction.\r\n\r\n"),
            "\r\n" + sentence + "eCorpation Instruction.\r\n\r\n");
  EXPECT_EQ(tq::ef::reportMailText("Here it is."), "\r\n" + sentence + "Here it is.");
}

class ReportWindows : public InstructionTest {};

// The e-mail window allows only one instance, so a second start ends at once. Sending while the
// PDF is missing shows "Report Not Found" and runs no mailout. Once the file is back, sending ends
// the thread and clears the thread marker.
TEST_F(ReportWindows, TheMailWindowSendsThePdfAndRefusesWithoutIt) {
  const std::string pdf = temp() + "report.pdf";
  std::ofstream(pdf) << "%PDF-1.4";
  using rt::ui::TestDriver;
  const std::string title = "Email copy of Form/Report in Adobe Acrobat (PDF) Format";
  {
    TestDriver d;
    const int t = rt::start([&](const rt::ThreadParameters&) { tq::ef::EmailReportPDF(pdf, "eCorpation Instruction"); });
    d.settle();
    const int w = d.window(title);
    // A second start brings the first forward and opens nothing.
    const int second = rt::start([&](const rt::ThreadParameters&) { tq::ef::EmailReportPDF(pdf, "x"); });
    ASSERT_TRUE(rt::waitThread(second));
    d.settle();
    EXPECT_EQ(d.openedCount(title), 1u);
    d.type(w, tq::ef::ER_TO, "client@example.test");
    fs::rename(pdf, pdf + ".gone");
    d.press(w, tq::ef::ER_SEND);
    ASSERT_EQ(d.pendingMessages().size(), 1u);
    EXPECT_EQ(d.pendingMessages()[0].title, "Report Not Found");
    d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
    EXPECT_TRUE(mailoutRuns().empty());
    fs::rename(pdf + ".gone", pdf);
    d.press(w, tq::ef::ER_SEND);
    ASSERT_TRUE(rt::waitThread(t));
  }
  EXPECT_EQ(tq::ef::EF_EMAILPDFTHREAD.load(), 0);
  EXPECT_EQ(mailoutRuns(1).size(), 1u);
}

// Viewing leaves the PDF in place, and closing the report-created dialog deletes it.
TEST_F(ReportWindows, CloseDeletesThePdf) {
  const std::string pdf = temp() + "report.pdf";
  std::ofstream(pdf) << "%PDF-1.4";
  rt::ui::TestDriver d;
  const int t = rt::start([&](const rt::ThreadParameters&) { tq::ef::ReportCreated(pdf, "eCorpation Instruction"); });
  d.settle();
  const int w = d.window("Report: eCorpation Instruction");
  d.press(w, tq::ef::RC_VIEW);
  EXPECT_TRUE(fs::exists(pdf));
  d.press(w, tq::ef::RC_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
