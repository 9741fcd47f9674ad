// MAKEZIP interactive and silent, under the headless driver.
#include <gtest/gtest.h>

#include <atomic>

#include "functions/net/desktop_services.h"
#include "functions/zip/MAKEZIP.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "runtime/zip/zip_reader.h"
#include "zip_fixture.h"

namespace {

using namespace testzip;
using rt::ui::TestDriver;

// Dialog control ids as MAKEZIP numbers them, from 1.
enum { CLOSE = 1, SHEET, TAB, SOURCE_PROMPT, SOURCE, FOLDER_PROMPT, FOLDER, CHOOSE_FOLDER, PROGRESS, MEMBER, PERCENT,
       START, VIEW_FOLDER };

// Shown before every run, silent or not; answering it in advance keeps the run from waiting on the
// dialog.
const char* kPrepare = "There will be a delay whilst the files are prepared.||Click on OK to continue.";

class MakeZip : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(s.path("data/Reports/r1.pdf"), std::string(50000, '1'));
    writeFile(s.path("data/Reports/r2.PDF"), std::string(50000, '2'));
    std::filesystem::create_directories(s.path("backups"));
    // The spec is quoted like a folder with blanks; the upper-case r2.PDF still matches "*.pdf".
    spec = "\"" + s.path("data/Reports") + "/*.pdf\"";
    // Opening a path records it instead of launching anything; TearDown restores the services.
    tq::desktop::services().open = [this](const std::string& p) { opened.push_back(p); };
    drv.answerInAdvance(kPrepare, rt::BUTTON_OK);
  }
  void TearDown() override { tq::desktop::services() = {}; }

  int start(std::string folder, uint8_t silent, std::string password = {}, std::string fileSpec = {}) {
    if (fileSpec.empty()) fileSpec = spec;
    // MAKEZIP runs on its own thread because the interactive dialog blocks until closed; result is
    // atomic since that thread writes it.
    thread = rt::start([=, this](const rt::ThreadParameters&) {
      result = tq::MAKEZIP(fileSpec, "Reports_20240101.zip", folder, silent, "Backup Archived Report PDF Files",
                           password);
    });
    drv.settle();
    // A silent run shows no window, so 0 is returned.
    return silent ? 0 : drv.window("Backup Archived Report PDF Files");
  }
  int finish() {
    EXPECT_TRUE(rt::waitThread(thread));
    return result;
  }

  Scratch s;
  TestDriver drv;
  std::string spec;
  int thread = 0;
  std::atomic<int> result{-1};
  std::vector<std::string> opened;
};

TEST_F(MakeZip, InteractiveBackupRemembersTheFolderAndOffersTheArchive) {
  int w = start("", 0);
  // With no folder given, the dialog proposes makeZipDefaultFolder until a folder has been chosen.
  EXPECT_EQ(drv.read(w, FOLDER), tq::makeZipDefaultFolder());
  EXPECT_EQ(drv.read(w, SOURCE), spec);
  drv.press(w, CHOOSE_FOLDER);
  drv.answerFile(s.path("backups"));
  EXPECT_EQ(drv.read(w, FOLDER), s.path("backups"));

  drv.answerInAdvance("Backup Successfully Completed", rt::BUTTON_OK);
  drv.press(w, START);
  std::string archive = s.path("backups/Reports_20240101.zip");
  EXPECT_EQ(rt::zip::listZip(archive), (std::vector<std::string>{"r1.pdf", "r2.PDF"}));
  EXPECT_EQ(run("7zz t '" + archive + "'").first, 0);
  // After success START is relabelled; pressing it opens the archive, and VIEW_FOLDER opens its
  // folder.
  EXPECT_EQ(drv.read(w, START), "View Backup Set");
  EXPECT_TRUE(drv.enabled(w, START));
  EXPECT_TRUE(drv.enabled(w, CLOSE));
  EXPECT_TRUE(drv.enabled(w, VIEW_FOLDER));
  EXPECT_FALSE(drv.visible(w, MEMBER));
  EXPECT_EQ(drv.read(w, PROGRESS), "100");
  auto shown = drv.shownMessages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "About to prepare files");

  drv.press(w, START);
  drv.press(w, VIEW_FOLDER);
  EXPECT_EQ(opened, (std::vector<std::string>{archive, s.path("backups")}));
  drv.press(w, CLOSE);
  // 1 after a completed backup; closing without one gives 0.
  EXPECT_EQ(finish(), 1);

  // The chosen folder is proposed next time.
  EXPECT_EQ(rt::getIni("Copy Data Files", "Folder", "", "tessalon.ini"), s.path("backups"));
  drv.answerInAdvance(kPrepare, rt::BUTTON_OK);
  w = start("", 0);
  EXPECT_EQ(drv.read(w, FOLDER), s.path("backups"));
  drv.press(w, CLOSE);
  EXPECT_EQ(finish(), 0);
}

TEST_F(MakeZip, FailedBackupShowsTheErrorCodeAndKeepsButtonsDisabled) {
  // "*.none" matches no file, which is reported as error code -2.
  int w = start(s.path("backups"), 0, "", "\"" + s.path("data") + "/*.none\"");
  drv.answerInAdvance("There was a problem creating the backup file.|Error Code:-2", rt::BUTTON_OK);
  drv.press(w, START);
  EXPECT_EQ(drv.shownMessages().back().title, "Backup Error");
  EXPECT_FALSE(drv.enabled(w, START));
  EXPECT_FALSE(drv.enabled(w, CLOSE));
  // CLOSE stays disabled after the failure, so the window is closed directly.
  drv.closeWindow(w);
  EXPECT_EQ(finish(), 0);
}

TEST_F(MakeZip, SilentRunsTellOnlyByTheResultAndRememberNothing) {
  // A silent run with a password yields an archive that opens only with that password.
  start(s.path("backups"), 1, "pw for support");
  EXPECT_EQ(finish(), 1);
  std::string archive = s.path("backups/Reports_20240101.zip");
  EXPECT_EQ(run("7zz t -p'pw for support' '" + archive + "'").first, 0);
  EXPECT_NE(run("7zz t -pother '" + archive + "'").first, 0);

  drv.answerInAdvance(kPrepare, rt::BUTTON_OK);
  // A missing folder makes a silent run return 0 without any message beyond the prepare notice.
  start(s.path("no such folder"), 1);
  EXPECT_EQ(finish(), 0);
  auto shown = drv.shownMessages();
  ASSERT_EQ(shown.size(), 2u);  // only "About to prepare files", once per run
  EXPECT_EQ(shown[1].text, kPrepare);
  EXPECT_EQ(rt::getIni("Copy Data Files", "Folder", "unset", "tessalon.ini"), "unset");
}

}  // namespace
