// The Export Wizard under the headless driver: the list, the options'
// warnings, the password of a protected company and the export itself.
#include <filesystem>

#include "dictionary/globals/handover_current.h"
#include "exchange/exchange_globals.h"
#include "exchange/export_wizard_controls.h"
#include "exchange/export_wizard_window.h"
#include "exchange_fixture.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace fs = std::filesystem;
using namespace tq::exchange;
using rt::ui::TestDriver;

namespace {

const char* const kQuestion =
    "This company is password-protected.||If you choose to export this company's data, it will be|exported in the "
    "form of unprotected \"CSV\" files,|which can be viewed without requiring the password.||You will be asked to "
    "enter the password if you continue|with the export process.||Are you sure you with to continue?";

class ExportWizardTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    addFixture();
    tq::MASTER_PASSWORD = "";
    exportOptions = {};
    rt::putIni("Data Exchange", "Driveletter", out(), "tessalon.ini");
  }
  void TearDown() override {
    if (thread) {
      if (drv.hasWindow("Export Wizard")) drv.closeWindow(drv.window("Export Wizard"));
      rt::waitThread(thread);
    }
    tq::MASTER_PASSWORD = "";
    ExchangeTest::TearDown();
  }
  int open() {
    thread = rt::start([](const rt::ThreadParameters&) { ExportWizard(); });
    drv.settle();
    return drv.window("Export Wizard");
  }
  // Exports the company on `row` of the list (1 Acme, protected; 2 Second Co).
  void exportRow(int w, int row) {
    drv.chooseRow(w, EW_LIST, row);
    drv.press(w, EW_EXPORT);
  }
  void typePassword(const std::string& text) {
    int p = drv.window("Enter Password");
    if (!text.empty()) drv.type(p, 3, text);
    drv.press(p, 4);
  }
  TestDriver drv;
  int thread = 0;
};

TEST_F(ExportWizardTest, ListsCompaniesAndExportsTheChosenOne) {
  int w = open();
  EXPECT_TRUE(WizardOpenFlag);
  EXPECT_EQ(drv.read(w, EW_FOLDER), out());
  EXPECT_EQ(drv.cell(w, EW_LIST, 1, 2), "Acme Widgets Limited");
  EXPECT_EQ(drv.rows(w, EW_LIST)[0].cells[0].icon, 1);  // protected
  EXPECT_EQ(drv.rows(w, EW_LIST)[1].cells[0].icon, 0);
  EXPECT_EQ(drv.heading(w, EW_LIST, 2), "Name\u00bb");
  drv.clickHeading(w, EW_LIST, 2);
  EXPECT_EQ(drv.heading(w, EW_LIST, 2), "Name\u00ab");
  EXPECT_EQ(drv.cell(w, EW_LIST, 1, 2), "Third Co Ltd");
  drv.clickHeading(w, EW_LIST, 3);
  EXPECT_EQ(drv.heading(w, EW_LIST, 2), "Name");
  EXPECT_EQ(drv.cell(w, EW_LIST, 1, 3), "01234567");

  drv.chooseRow(w, EW_LIST, 2);  // by number: SC000008 is the last, 09999999 the second
  drv.answerInAdvance("Export of data is complete!||Third Co Ltd exported to|" + out(), rt::BUTTON_OK);
  drv.press(w, EW_EXPORT);
  EXPECT_TRUE(drv.pendingMessages().empty());
  EXPECT_NE(read(out() + "company.exp").find("Third Co Ltd"), std::string::npos);
  EXPECT_EQ(exportedMark(9), 1);

  // A second start brings this wizard forward instead of opening another.
  int second = rt::start([](const rt::ThreadParameters&) { ExportWizard(); });
  EXPECT_TRUE(rt::waitThread(second));
  drv.settle();
  EXPECT_EQ(drv.openedCount("Export Wizard"), 1u);

  drv.press(w, EW_CLOSE);
  EXPECT_TRUE(rt::waitThread(thread));
  thread = 0;
  EXPECT_FALSE(WizardOpenFlag);
}

TEST_F(ExportWizardTest, ProtectedCompanyAsksItsPasswordFirst) {
  tq::MASTER_PASSWORD = "master";
  struct Case {
    const char* name;
    unsigned answer;      // to the question
    const char* entered;  // in the password window
    bool exported;
  } cases[] = {
      {"declined", rt::BUTTON_NO, nullptr, false},
      {"wrong", rt::BUTTON_YES, "guess", false},
      {"blank", rt::BUTTON_YES, "", false},
      {"master", rt::BUTTON_YES, "master", true},
      {"own", rt::BUTTON_YES, "secret", true},
  };
  int w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(out() + "company.exp");
    drv.answerInAdvance(kQuestion, c.answer);
    if (!c.exported && c.entered) drv.answerInAdvance("The password entered was incorrect.", rt::BUTTON_OK);
    if (c.exported) drv.answerInAdvance("Export of data is complete!||Acme Widgets Limited exported to|" + out(), rt::BUTTON_OK);
    exportRow(w, 1);
    if (c.entered) {
      int p = drv.window("Enter Password");
      EXPECT_NE(drv.read(p, 2).find("\"Master Password\""), std::string::npos);
      typePassword(c.entered);
    }
    EXPECT_TRUE(drv.pendingMessages().empty());
    EXPECT_EQ(fs::exists(out() + "company.exp"), c.exported);
    EXPECT_TRUE(tq::ENTERED_PWRD.clip().empty());
  }
}

TEST_F(ExportWizardTest, OptionsWarnOnlyWhenTicked) {
  int w = open();
  for (auto [control, text] : {std::pair{EW_EXPORT_SCANS, "You have ticked the option to export Scanned Document Images."},
                               std::pair{EW_EXPORT_PDFS, "You have ticked the option to export PDF Reports."}}) {
    drv.check(w, control, true);
    auto pending = drv.pendingMessages();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, "Warning");
    EXPECT_EQ(pending[0].text.rfind(text, 0), 0u);
    drv.answer(pending[0].text, rt::BUTTON_OK);
    drv.check(w, control, false);
    EXPECT_TRUE(drv.pendingMessages().empty());
  }
  drv.check(w, EW_EXPORT_PDFS, true);
  drv.answer(drv.pendingMessages().at(0).text, rt::BUTTON_OK);
  drv.press(w, EW_CLOSE);
  EXPECT_TRUE(rt::waitThread(thread));
  thread = 0;
  // The ticks last while the program runs.
  int again = open();
  EXPECT_EQ(drv.read(again, EW_EXPORT_PDFS), "1");
  EXPECT_EQ(drv.read(again, EW_EXPORT_SCANS), "0");
}

TEST_F(ExportWizardTest, UnwritableFolderIsToldAndTheWizardStaysOpen) {
  int w = open();
  drv.press(w, EW_SELECT_FOLDER);
  drv.answerFile(out() + "missing");
  EXPECT_EQ(drv.read(w, EW_FOLDER), out() + "missing/");
  exportRow(w, 2);
  auto pending = drv.pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Export Stopped");
  EXPECT_NE(pending[0].text.find(out() + "missing"), std::string::npos);
  drv.answer(pending[0].text, rt::BUTTON_OK);
  EXPECT_TRUE(drv.hasWindow("Export Wizard"));
  EXPECT_EQ(exportedMark(8), 0);
}

TEST_F(ExportWizardTest, AnotherWizardOnScreenKeepsItShut) {
  WizardOpenFlag = true;
  thread = rt::start([](const rt::ThreadParameters&) { ExportWizard(); });
  EXPECT_TRUE(rt::waitThread(thread));
  thread = 0;
  EXPECT_EQ(drv.openedCount("Export Wizard"), 0u);
  WizardOpenFlag = false;
}

}  // namespace
