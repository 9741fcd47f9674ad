// The Import Wizard: the decision to add or replace, the check boxes of the
// last step, a whole run under the headless driver, and the printed log.
#include <filesystem>

#include "../pdf/run_program.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "exchange/exchange_globals.h"
#include "exchange/export_run.h"
#include "exchange/import_log_window.h"
#include "exchange/import_wizard_controls.h"
#include "exchange/import_wizard_rules.h"
#include "exchange/import_wizard_window.h"
#include "exchange/report_created_window.h"
#include "exchange_fixture.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

namespace fs = std::filesystem;
using namespace tq::exchange;
using rt::ui::TestDriver;

namespace {

// Tests the Import Wizard. decideImport chooses to add, replace, cancel or refuse from a folder's
// company name and guid, asking questions through an AskUser callback. applyDependencies and
// includeAll keep the check boxes consistent. RunImportWizard runs on its own thread while a
// TestDriver reads, types into and presses its windows, and ShowOtherDirLog shows and prints the
// log. SetUp gives companies 7 and 8 the guids {G7} and {G8}, and gives 7 the outside guid X7, for
// the decisions to match against.
class ImportWizardTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    addFixture();
    rt::TableUse use(COMPANY);
    for (auto [id, guid, outside] : {std::tuple{7, "{G7}", "X7"}, std::tuple{8, "{G8}", ""}}) {
      COMPANY.clear();
      COM.COMPANYID = id;
      ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
      COM.TQ_GUID = guid;
      COM.GUID_3RDPARTY = outside;
      ASSERT_EQ(COMPANY.put(), 0);
    }
  }
  void TearDown() override {
    // WizardOpenFlag is cleared so one test's wizard state does not reach the next.
    WizardOpenFlag = false;
    ExchangeTest::TearDown();
  }
};

// Records every question text and gives the same answer to each, so a case can check both what was
// asked and how the decision followed.
struct Asked {
  std::vector<std::string> texts;
  unsigned answer = 1;
  AskUser ask() {
    return [this](const std::string& text, const std::string&, const std::string&, unsigned) {
      texts.push_back(text);
      return answer;
    };
  }
};

TEST_F(ImportWizardTest, DecisionFollowsGuidAndName) {
  rt::TableUse use(COMPANY);
  // answer picks the first, second or third button of the one question. A renamed company with a
  // known guid may be replaced, added with new references or cancelled. A new name already used by
  // another company is refused.
  struct Case {
    const char *what, *name, *guid;
    unsigned answer;
    ImportDecision::Kind kind;
    int32_t replaced;
    const char *question, *companyGuid, *outsideGuid;
    bool newRefs, changeRow;
  } cases[] = {
      {"new guid, new name", "New Co Ltd", "{NEW}", 1, ImportDecision::Add, 0, "", "{NEW}", "F", false, false},
      {"same guid and name", "Acme Widgets Limited", "{G7}", 1, ImportDecision::Replace, 7, "", "{G7}", "X7",
       false, false},
      {"renamed, replace", "Acme Renamed Ltd", "{G7}", 1, ImportDecision::Replace, 7, "It appears that the name",
       "{G7}", "X7", false, false},
      {"renamed, add", "Acme Renamed Ltd", "{G7}", 2, ImportDecision::Add, 0, "It appears that the name", "", "",
       true, false},
      {"renamed, cancel", "Acme Renamed Ltd", "{G7}", 3, ImportDecision::Cancelled, 0, "It appears", "", "",
       false, false},
      {"renamed onto another", "Second Co Ltd", "{G7}", 1, ImportDecision::Refused, 0,
       "Second Co Ltd CANNOT BE IMPORTED.", "", "", false, false},
      {"other folder's guid, overwrite", "Acme Widgets Limited", "{ELSEWHERE}", 1, ImportDecision::Replace, 7,
       "already exists in your data.||Do you wish to overwrite", "", "X7", true, true},
      {"no guid, overwrite", "Second Co Ltd", "", 1, ImportDecision::Replace, 8, "Do you wish to overwrite", "{G8}",
       "F", false, false},
      {"no guid, cancel", "Second Co Ltd", "", 2, ImportDecision::Cancelled, 0, "Do you wish to overwrite", "", "",
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Asked a;
    a.answer = c.answer;
    // F is passed as the folder's outside guid. It comes back as outsideGuid only where the
    // company added or replaced has no outside guid of its own to keep.
    ImportDecision d = decideImport(c.name, c.guid, "F", a.ask());
    EXPECT_EQ(d.kind, c.kind);
    if (*c.question) {
      ASSERT_EQ(a.texts.size(), 1u);
      EXPECT_NE(a.texts[0].find(c.question), std::string::npos) << a.texts[0];
    } else {
      EXPECT_TRUE(a.texts.empty());
    }
    // Cancelled and refused decisions are checked only for their kind and question.
    if (c.kind == ImportDecision::Cancelled || c.kind == ImportDecision::Refused) continue;
    EXPECT_EQ(d.replaceId, c.replaced);
    EXPECT_EQ(d.companyGuid, c.companyGuid);
    EXPECT_EQ(d.outsideGuid, c.outsideGuid);
    EXPECT_EQ(d.newRefs, c.newRefs);
    EXPECT_EQ(d.changeRow, c.changeRow);
    EXPECT_NE(d.description.find(c.kind == ImportDecision::Add ? "will be ADDED." : "REPLACED."), std::string::npos);
  }
}

TEST(ImportSwitchesRules, BoxesFollowEachOther) {
  ImportSwitches s;
  // pdfAndCert is set here and may be cleared by applyDependencies.
  bool pdfAndCert = true;
  s.members = false;
  // Clearing a box clears the boxes that depend on it, and setting one sets the boxes it needs.
  applyDependencies(s, Include::Members, pdfAndCert);
  EXPECT_FALSE(s.shareTypes || s.movements || s.dividends);
  s.dividends = true;
  applyDependencies(s, Include::Dividends, pdfAndCert);
  EXPECT_TRUE(s.members && s.shareTypes && s.movements);
  s.directors = false;
  applyDependencies(s, Include::Directors, pdfAndCert);
  EXPECT_FALSE(s.directorsInterests || s.otherDirectorships);
  s.otherDirectorships = true;
  applyDependencies(s, Include::OtherDirectorships, pdfAndCert);
  EXPECT_TRUE(s.directors);
  s.events = false;
  applyDependencies(s, Include::Events, pdfAndCert);
  EXPECT_FALSE(pdfAndCert || s.pdfs || s.certificateLog);
  s.pdfs = true;
  // includeAll(false) clears the listed boxes but leaves pdfs as it was. includeAll(true) then
  // sets all but certificateLog.
  includeAll(s, false);
  EXPECT_TRUE(s.pdfs);  // left as it was
  EXPECT_FALSE(s.members || s.scans || s.docsFolder || s.certificateLog);
  includeAll(s, true);
  EXPECT_TRUE(s.members && s.scans && s.docsFolder && s.pdfs);
  EXPECT_FALSE(s.certificateLog);
}

TEST_F(ImportWizardTest, StepsLeadFromTheFolderToTheImport) {
  {
    rt::TableUse use(EVENTS);
    EVENTS.clear();
    EVE.EVENTID = 2;
    ASSERT_EQ(EVENTS.get(EVENTS_RECORD::BYEVENTID), 0);
    EVE.PDF_FILENAME = "";  // an escaping name refuses the folder
    ASSERT_EQ(EVENTS.put(), 0);
  }
  ASSERT_TRUE(exportCompanyRecord(7, out(), {false, true, true}).complete);
  rt::putIni("Data Exchange", "Driveletter", data(), "tessalon.ini");  // no company there
  TestDriver drv;
  // The wizard runs on its own thread so the driver can work its windows from this one. w is
  // fetched again after each settle.
  int thread = rt::start([](const rt::ThreadParameters&) { RunImportWizard(); });
  drv.settle();
  int w = drv.window("Import Wizard");
  EXPECT_EQ(drv.read(w, IW_FOLDER), data());
  drv.press(w, IW_NEXT);
  drv.settle();
  w = drv.window("Import Wizard");
  EXPECT_EQ(drv.read(w, IW_COMPANY), "No Company found in selected folder");
  // Next stays disabled while the chosen folder holds no company.
  EXPECT_FALSE(drv.enabled(w, IW_NEXT));
  drv.press(w, IW_PREVIOUS);
  drv.settle();
  w = drv.window("Import Wizard");
  drv.type(w, IW_FOLDER, out());
  drv.press(w, IW_NEXT);
  drv.settle();
  w = drv.window("Import Wizard");
  EXPECT_EQ(drv.read(w, IW_COMPANY), "Company to import: Acme Widgets Limited");
  drv.press(w, IW_NEXT);
  drv.settle();
  w = drv.window("Import Wizard");
  EXPECT_NE(drv.read(w, IW_DESCRIPTION).find("This company already exists and will be REPLACED."), std::string::npos);
  drv.check(w, IW_FIRST_SWITCH + int(Include::Members), false);
  EXPECT_EQ(drv.read(w, IW_FIRST_SWITCH + int(Include::Dividends)), "0");
  drv.press(w, IW_INCLUDE_ALL);
  // The completion message is answered before it appears, so the wizard thread does not wait on
  // it.
  drv.answerInAdvance("Import of data complete!", rt::BUTTON_OK);
  drv.press(w, IW_IMPORT);
  drv.settle();
  // Any other pending message is reported as a failure, with its title and text.
  for (const auto& m : drv.pendingMessages()) ADD_FAILURE() << m.title << ": " << m.text;
  EXPECT_TRUE(rt::waitThread(thread));
  EXPECT_FALSE(drv.hasWindow("Import Log"));  // nothing stored was changed
  EXPECT_FALSE(WizardOpenFlag);
  // After the import, the folder used is stored as the Driveletter.
  EXPECT_EQ(rt::getIni("Data Exchange", "Driveletter", "", "tessalon.ini"), out());
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.TQ_GUID = "{G7}";
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::BYTQ_GUID), 0);
  // Company 7 is replaced under identifier 10, after 7, 8 and 9, and keeps its outside guid X7.
  EXPECT_EQ(COM.COMPANYID, 10);
  EXPECT_EQ(COM.GUID_3RDPARTY.view(), "X7");
}

TEST_F(ImportWizardTest, ImportLogIsShownAndPrinted) {
  tqtest::TempFolder temp;
  fs::create_directories(temp.file("Reports"));
  // The printed report is written under this temporary folder.
  GLO::TEMPFOLDER = temp.path();
  TestDriver drv;
  int thread = rt::start([](const rt::ThreadParameters&) {
    ShowOtherDirLog("Carol Carter was added as a Director of Fourth Co Ltd.\r\n\r\nSecond line of the log.\r\n\r\n");
  });
  drv.settle();
  int w = drv.window("Import Log");
  EXPECT_NE(drv.read(w, IL_LOG).find("Second line of the log."), std::string::npos);
  drv.press(w, IL_PRINT);
  drv.settle();
  int dialog = drv.window("Report: Import Log");
  // After printing, the report's path is read from PDF_FILENAME.
  std::string pdf = tq::PDF_FILENAME.clip();
  EXPECT_EQ(fs::path(pdf).filename().string().rfind("Import Log ", 0), 0u) << pdf;
  // pdftotext writes the PDF's text, with its layout, to standard output for the checks below.
  auto text = tqtest::runProgram({"pdftotext", "-layout", pdf, "-"});
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.output.find("Import Log"), std::string::npos);
  EXPECT_NE(text.output.find("Carol Carter was added as a Director of Fourth Co Ltd."), std::string::npos);
  EXPECT_NE(text.output.find("You should check that these changes are correct."), std::string::npos);
  drv.press(dialog, RC_CLOSE);
  drv.settle();
  drv.press(w, IL_CLOSE);
  EXPECT_TRUE(rt::waitThread(thread));
  // A blank log shows nothing.
  ShowOtherDirLog("\r\n");
  EXPECT_EQ(drv.openedCount("Import Log"), 1u);
}

}  // namespace
