// Closing the backup window: without a backup made in this run the user is
// reminded that none was performed, by the "Close" button and by the close
// box alike; after a backup nothing is asked.
#include <gtest/gtest.h>

#include "backup/backup_controls.h"
#include "backup/backup_window.h"
#include "backup_fixture.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace {

class BackupClose : public BackupTest {
 protected:
  void SetUp() override {
    BackupTest::SetUp();
    makeDataFiles("tessalon");
    rt::putIni("DontShowAgain", "Document Files", "1", "backup_tq.ini");
    rt::putIni("Copy Data Files", "Folder", dest(), "backup_tq.ini");
    rt::setCommandLine(std::vector<std::string>{"backup_tq"});
  }

  // Opens the window, runs `script` and closes it with `close`; the messages
  // shown on the way out.
  std::vector<rt::MessageBox> closeWith(const std::function<void(rt::ui::TestDriver&, int)>& script,
                                        const std::function<void(rt::ui::TestDriver&, int)>& close) {
    rt::ui::TestDriver driver;
    const int t = rt::start([](const rt::ThreadParameters&) { tq::backup::BackupDataFiles(); });
    driver.settle();
    const int w = driver.window("Backup/Restore Data Files");
    script(driver, w);
    close(driver, w);
    driver.settle();
    const auto shown = driver.pendingMessages();
    for (const auto& m : shown) driver.answer(m.text, rt::BUTTON_OK);
    EXPECT_TRUE(rt::waitThread(t));
    return shown;
  }
};

TEST_F(BackupClose, ClosingWithoutABackupSaysSoByButtonOrCloseBox) {
  const auto nothing = [](rt::ui::TestDriver&, int) {};
  for (const auto& close : {std::function<void(rt::ui::TestDriver&, int)>(
                                [](rt::ui::TestDriver& d, int w) { d.press(w, tq::backup::BK_EXIT); }),
                            std::function<void(rt::ui::TestDriver&, int)>(
                                [](rt::ui::TestDriver& d, int w) { d.closeWindow(w); })}) {
    const auto shown = closeWith(nothing, close);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "No Backup Performed");
    EXPECT_EQ(shown[0].text, "Warning!|You have NOT performed a backup.");
    EXPECT_EQ(shown[0].icon, rt::Icon::Information);
  }
}

TEST_F(BackupClose, AfterABackupClosingAsksNothing) {
  const auto shown = closeWith(
      [](rt::ui::TestDriver& d, int w) {
        d.press(w, tq::backup::BK_START);
        EXPECT_EQ(d.read(w, tq::backup::BK_START), "View Backup Set");
      },
      [](rt::ui::TestDriver& d, int w) { d.press(w, tq::backup::BK_EXIT); });
  EXPECT_TRUE(shown.empty());
}

}  // namespace
