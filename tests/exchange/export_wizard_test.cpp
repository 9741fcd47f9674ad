// The Export Wizard under the headless driver: the list, the options'
// warnings, the password of a protected company and the export itself.
#include <algorithm>
#include <filesystem>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "exchange/exchange_globals.h"
#include "exchange/export_wizard_controls.h"
#include "exchange/export_wizard_window.h"
#include "exchange_fixture.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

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
      EXPECT_TRUE(threadEnds(thread));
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

// A register of more than 25 rows keeps its "Processing Records" window open
// from tick to tick; the window cannot be closed meanwhile.
TEST_F(ExportWizardTest, EachProcessShowsItsWindowAndCannotBeCancelled) {
  // The records window's controls: its line, bar, percentage and Cancel.
  enum { kText = 1, kBar, kPercent, kCancel };
  {
    rt::TableUse use(MEMBERS);
    for (int i = 0; i < 60; ++i) {
      MEMBERS.clear();
      MEM.COMPANYID = 8;
      MEM.MEMBERID = std::to_string(i + 1);
      MEM.MEMBER_COMPANYID = std::to_string(i + 1) + "C8";
      MEM.FILEDAS = "Member " + std::to_string(100 + i);
      ASSERT_EQ(MEMBERS.add(), 0);
    }
  }
  int w = open();
  exportRow(w, 2);  // Second Co Ltd

  // The members' window waits for its timer after the first 25 rows.
  int p = drv.window("Processing Records");
  EXPECT_EQ(drv.read(p, kText), "Exporting Members");
  EXPECT_EQ(drv.read(p, kPercent), "100% Completed");  // the estimate of two rows is passed at once
  EXPECT_FALSE(drv.visible(p, kCancel));
  EXPECT_EQ(drv.openedCount("Processing Records"), 4u);  // company, presenters, register locations, members
  drv.closeWindow(p);                                    // Esc
  EXPECT_TRUE(drv.hasWindow("Processing Records"));
  drv.tick(p);  // rows 26 to 50
  EXPECT_TRUE(drv.hasWindow("Processing Records"));
  EXPECT_EQ(drv.openedCount("Processing Records"), 4u);

  drv.answerInAdvance("Export of data is complete!||Second Co Ltd exported to|" + out(), rt::BUTTON_OK);
  drv.tick(p);  // the last ten; the later processes close by themselves
  EXPECT_FALSE(drv.hasWindow("Processing Records"));
  EXPECT_TRUE(drv.pendingMessages().empty());
  EXPECT_EQ(drv.openedCount("Processing Records"), 16u);  // no documents without the option
  for (const char* folderStep : {"PDF Reports", "Scanned Documents"}) {
    EXPECT_EQ(drv.openedCount(folderStep), 1u) << folderStep;
    EXPECT_FALSE(drv.hasWindow(folderStep)) << folderStep;
  }
  std::string members = read(out() + "members.exp");
  EXPECT_EQ(std::count(members.begin(), members.end(), '\n'), 60);
  EXPECT_EQ(exportedMark(8), 1);
}

// Typed letters find a company by the sort column; scrolling drops them. The
// thumb moves to the name in proportion between the first and the last, and
// by number only to either end.
TEST_F(ExportWizardTest, TypedLettersAndTheThumbMoveTheList) {
  {
    rt::TableUse use(COMPANY);
    for (int i = 0; i < 40; ++i) {
      COMPANY.clear();
      COM.COMPANYID = 100 + i;
      COM.NAME = "Company " + std::to_string(10 + i);
      COM.REGNO = "0" + std::to_string(5000000 + i);
      ASSERT_EQ(COMPANY.add(), 0);
    }
  }
  int w = open();
  auto highlighted = [&](int column) { return drv.cell(w, EW_LIST, drv.selectedRow(w, EW_LIST), column); };
  auto type = [&](const std::string& text) {
    for (char c : text)
      drv.postEvent(w, {rt::EVENT_ALERTKEY, w, EW_LIST, rt::ui::keyOfCharacter(char32_t(c)), std::string(1, c)});
  };
  type("th");
  EXPECT_EQ(highlighted(2), "Third Co Ltd");
  for (int i = 0; i < 2; ++i) drv.postEvent(w, {rt::EVENT_ALERTKEY, w, EW_LIST, rt::ui::KEY_BACKSPACE, ""});
  type("a");
  EXPECT_EQ(highlighted(2), "Acme Widgets Limited");
  drv.scroll(w, EW_LIST, rt::EVENT_SCROLLTOP);
  type("company 3");  // a fresh text after the scroll
  EXPECT_EQ(highlighted(2), "Company 30");

  drv.scroll(w, EW_LIST, rt::EVENT_SCROLLDRAG, 100);
  EXPECT_EQ(drv.rows(w, EW_LIST).back().cells[1].text, "Third Co Ltd");
  drv.scroll(w, EW_LIST, rt::EVENT_SCROLLDRAG, 1);
  EXPECT_EQ(drv.cell(w, EW_LIST, 1, 2), "Acme Widgets Limited");
  // Half way between "A" and "T", not half way down the forty "Company" rows.
  drv.scroll(w, EW_LIST, rt::EVENT_SCROLLDRAG, 50);
  EXPECT_EQ(highlighted(2), "Second Co Ltd");

  drv.clickHeading(w, EW_LIST, 3);
  type("sc");
  EXPECT_EQ(highlighted(3), "SC000008");
  drv.scroll(w, EW_LIST, rt::EVENT_SCROLLDRAG, 50);  // by number only the ends
  EXPECT_EQ(highlighted(3), "SC000008");
  drv.scroll(w, EW_LIST, rt::EVENT_SCROLLDRAG, 1);
  EXPECT_EQ(drv.cell(w, EW_LIST, 1, 3), "01234567");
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
