// The two archive windows under the headless driver: the controls that
// follow the ticks, a run from the window and the folder kept in tessalon.ini.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "events_fixture.h"
#include "main/events/archive_windows.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace {

using rt::ui::TestDriver;
namespace arcw = tq::archive;

class ArchiveWindows : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    addCompany(1, "Acme Ltd", "01234567");
    archive = scratch("archive");
  }
  // Starts the window on a thread whose COMPANY buffer holds company 1.
  int open(void (*procedure)(), const std::string& title) {
    thread = rt::start([procedure](const rt::ThreadParameters&) {
      rt::TableUse use(COMPANY);
      COMPANY.clear();
      COM.COMPANYID = 1;
      COMPANY.get(COM.COMPANYIDKEY);
      procedure();
    });
    drv.settle();
    return drv.window(title);
  }
  TestDriver drv;
  int thread = 0;
  std::string archive;
};

TEST_F(ArchiveWindows, EventsCopiedAndDeletedFromTheWindowFolderKept) {
  // The folder is saved before the window opens; ticking COPY later fills FOLDER with this value,
  // and the run writes the folder back, which the last check reads.
  rt::putIni("Archive Events", "Previous Folder", archive, "tessalon.ini");
  for (int i = 1; i <= 3; ++i) {
    std::string name = "r" + std::to_string(i) + ".pdf";
    // Each report is 2048 bytes and undated, so with both dates blank all three are counted: 3 ×
    // 2048 = 6144 bytes, which the window shows as SIZE "6", that is 6144 / 1024.
    writeFile(reports(name), std::string(2048, 'x'));
    addEvent(i, 1, 0, name);
  }
  // A file of the same name already in the archive makes the copy of r2 fail with error code 17,
  // which brings up the continue question answered below.
  writeFile(archive + "/r2.pdf", "already archived");
  // EVENT_COID picks the company whose events the window lists; the test sets it back to 0 at its
  // end so later tests start without it.
  tq::EVENT_COID = 1;
  int w = open(tq::ArchiveEvents, "Archive Events & Attached Reports");
  EXPECT_EQ(drv.read(w, arcw::COMPANY_NAME), "Acme Ltd");
  EXPECT_EQ(drv.read(w, arcw::RECORDS), "3");  // both dates blank: the undated events
  EXPECT_EQ(drv.read(w, arcw::SIZE), "6");
  EXPECT_FALSE(drv.visible(w, arcw::FOLDER));
  EXPECT_FALSE(drv.enabled(w, arcw::PERFORM));  // nothing ticked
  // DELETE_EVENTS stays disabled while nothing is ticked; the test ticks it only after COPY and
  // DELETE_FILES are on.
  EXPECT_FALSE(drv.enabled(w, arcw::DELETE_EVENTS));

  drv.check(w, arcw::COPY, true);
  EXPECT_TRUE(drv.visible(w, arcw::FOLDER));
  EXPECT_EQ(drv.read(w, arcw::FOLDER), archive);
  EXPECT_TRUE(drv.enabled(w, arcw::PERFORM));
  drv.check(w, arcw::DELETE_FILES, true);
  drv.check(w, arcw::DELETE_EVENTS, true);

  // The question comes up while the PERFORM press is being handled, so its answer is given before
  // the press; Yes lets the run go on to r3.
  drv.answerInAdvance("There was an error copying file: " + reports("r2.pdf") +
                          "||File exists (Error Code: 17)||Do you wish to continue to try and copy remaining files?",
                      rt::BUTTON_YES);
  drv.press(w, arcw::PERFORM);
  // After the run the Finished summary is the only message left, and it counts the one report that
  // was not copied; answering it lets the procedure thread end.
  const auto pending = drv.pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Finished");
  EXPECT_NE(pending[0].text.find("1 reports could not be copied and were left in place."), std::string::npos);
  drv.answer(pending[0].text, rt::BUTTON_OK);
  EXPECT_TRUE(rt::waitThread(thread));

  EXPECT_FALSE(exists(reports("r1.pdf")));
  EXPECT_TRUE(exists(archive + "/r1.pdf"));
  EXPECT_TRUE(exists(reports("r2.pdf")));
  EXPECT_EQ(readFile(archive + "/r2.pdf"), "already archived");
  // Event 2 stays because its copy failed, while event 3, whose copy succeeded, is deleted.
  EVENTS.clear();
  EVE.EVENTID = 2;
  EXPECT_EQ(EVENTS.get(EVE.BYEVENTID), 0);
  EVE.EVENTID = 3;
  EXPECT_NE(EVENTS.get(EVE.BYEVENTID), 0);
  EXPECT_EQ(rt::getIni("Archive Events", "Previous Folder", "", "tessalon.ini"), archive);
  tq::EVENT_COID = 0;
}

TEST_F(ArchiveWindows, ScansChosenFolderAndDeleteQuestion) {
  addDocument(42, "Acme Ltd", 100, "Minutes", "Board meeting");
  writeFile(scans("00000042.pdf"), "scan");
  // FROM_DATE and TO_DATE give the window its date range, 1 to 200, which takes in document 42
  // dated 100.
  tq::FROM_DATE = 1;
  tq::TO_DATE = 200;
  int w = open(tq::ArchiveScans, "Archive Scanned Documents");
  EXPECT_EQ(drv.read(w, arcw::COMPANY_NAME), "Acme Ltd");
  EXPECT_EQ(drv.read(w, arcw::COPY), "1");
  EXPECT_EQ(drv.read(w, arcw::RECORDS), "1");
  // COPY starts ticked here, so PERFORM waits for a folder, which the folder button's file answer
  // supplies.
  EXPECT_FALSE(drv.enabled(w, arcw::PERFORM));  // copy ticked, no folder yet

  drv.press(w, arcw::FOLDER_BUTTON);
  drv.answerFile(archive);
  EXPECT_TRUE(drv.enabled(w, arcw::PERFORM));
  drv.check(w, arcw::DELETE_FILES, true);
  // Ticking DELETE_FILES asks this question: No unticks the box again and Yes keeps it ticked.
  drv.answer("Delete matching documents from main records?", rt::BUTTON_NO);
  EXPECT_EQ(drv.read(w, arcw::DELETE_FILES), "0");
  drv.check(w, arcw::DELETE_FILES, true);
  drv.answer("Delete matching documents from main records?", rt::BUTTON_YES);

  drv.press(w, arcw::PERFORM);
  drv.answer("The archive operation has finished.||Press OK button to continue.", rt::BUTTON_OK);
  EXPECT_TRUE(rt::waitThread(thread));
  // The archive name joins type, description and document number with underscores.
  EXPECT_EQ(readFile(archive + "/Minutes_Board meeting_42"), "scan");
  EXPECT_FALSE(exists(scans("00000042.pdf")));
  DOCUMENT.clear();
  DOC.DOCUMENTNUMBER = rt::Decimal(42LL);
  EXPECT_NE(DOCUMENT.get(DOC.DOCUMENTNUMBER_KEY), 0);
  EXPECT_EQ(rt::getIni("Archive Documents", "Previous Folder", "", "tessalon.ini"), archive);
}

}  // namespace
