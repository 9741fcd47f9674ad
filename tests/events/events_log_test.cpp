// The events log window and the counts window under the headless driver.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/events.h"
#include "events_fixture.h"
#include "main/events/events_log.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/kit_view.h"
#include "runtime/ui/test_driver.h"

namespace {

using rt::ui::TestDriver;
namespace elog = tq::eventslog;

// Two companies and four events. Company 1 has three events whose dates rise with their ids;
// company 2 has one event with no file name.
class EventsLog : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    addCompany(1, "Acme Ltd", "01234567");
    addCompany(2, "Beta Ltd", "07654321");
    // Only present.pdf exists in Reports, so event 2, which names missing.pdf, exercises the
    // missing-file icon.
    writeFile(reports("present.pdf"), "x");
    addEvent(1, 1, 80001, "present.pdf", [] { EVE.DESCRIPTION = "Minutes"; });
    addEvent(2, 1, 80002, "missing.pdf", [] { EVE.DESCRIPTION = "Annual return"; });
    // Event 3 is company 1's newest event. It is archived, has a request key, and its note holds a
    // CRLF, which the list shows flattened to two spaces.
    addEvent(3, 1, 80003, "present.pdf", [] {
      EVE.DESCRIPTION = "Minutes";
      EVE.ARCHIVEFLAG = 1;
      EVE.XMLDOCREQUESTKEY = "R";
      EVE.NOTE = "line one\r\nline two";
    });
    addEvent(4, 2, 80004, "", [] { EVE.DESCRIPTION = "Other company"; });
  }
  void TearDown() override {
    // The window runs on its own thread. Closing the window lets that thread end, and waitThread
    // checks that it did before the tables are released.
    if (thread) {
      if (drv.hasWindow("Report/Event Log")) drv.press(drv.window("Report/Event Log"), elog::CLOSE);
      EXPECT_TRUE(rt::waitThread(thread));
    }
    // EVENT_COID is a global read by Events_log, so it is reset here and the next test starts from
    // zero.
    tq::EVENT_COID = 0;
    EventsTest::TearDown();
  }
  int open(int32_t company) {
    // Set before the thread starts. open(0) lists all four events, as the all-companies test
    // shows.
    tq::EVENT_COID = company;
    thread = rt::start([](const rt::ThreadParameters&) { tq::Events_log(); });
    drv.settle();
    return drv.window("Report/Event Log");
  }
  std::vector<std::string> column(int w, int c) {
    std::vector<std::string> out;
    // Driver rows are 1-based, and the row count is read again on each call.
    for (int r = 1; r <= int(drv.rows(w, elog::LIST).size()); ++r) out.push_back(drv.cell(w, elog::LIST, r, c));
    return out;
  }
  TestDriver drv;
  int thread = 0;
};

TEST_F(EventsLog, OneCompanyNewestFirstWithFileAndChargeIcons) {
  int w = open(1);
  EXPECT_TRUE(drv.visible(w, elog::NEW));
  EXPECT_EQ(column(w, 4), (std::vector<std::string>{"Minutes", "Annual return", "Minutes"}));
  auto rows = drv.rows(w, elog::LIST);
  // The archive flag takes priority over the file check when the icon is chosen.
  EXPECT_EQ(rows[0].cells[1].icon, 1);  // archived, although the file is there
  EXPECT_EQ(rows[0].cells[2].icon, 4);  // charged
  EXPECT_EQ(rows[1].cells[1].icon, 2);  // missing
  EXPECT_EQ(rows[2].cells[1].icon, 3);  // present
  EXPECT_EQ(rows[0].cells[4].text, "line one  line two");
  // The sort column's heading carries a marker prefix. Once Description is sorted A to Z, its
  // heading shows a different marker.
  EXPECT_EQ(drv.heading(w, elog::LIST, 1), "\xC2\xAB" "Date");
  auto key = std::dynamic_pointer_cast<const rt::ui::TaskPanelView>(drv.kit(w, elog::KEY_PANEL));
  ASSERT_TRUE(key);
  ASSERT_EQ(key->headers.size(), 1u);
  EXPECT_EQ(key->headers[0].title, "Key");
  ASSERT_EQ(key->headers[0].tasks.size(), 4u);
  EXPECT_EQ(key->headers[0].tasks[3].title, "Charge has been incurred at Companies House");
  EXPECT_TRUE(key->headers[0].tasks[3].disabled);

  drv.clickHeading(w, elog::LIST, 4);  // A to Z, equal descriptions newest first
  EXPECT_EQ(column(w, 4), (std::vector<std::string>{"Annual return", "Minutes", "Minutes"}));
  // rows is still the snapshot taken before the sort, so rows[0] is event 3. Its first cell now
  // shows in row 2, the first "Minutes" in A-to-Z order.
  EXPECT_EQ(rows[0].cells[0].text, drv.cell(w, elog::LIST, 2, 1));  // event 3 (newest) before event 1
  EXPECT_EQ(drv.heading(w, elog::LIST, 4), "\xC2\xBB" "Description");
  rt::Event typed{rt::EVENT_ALERTKEY, 0, elog::LIST, rt::ui::keyOfCharacter(U'm'), "m"};
  drv.postEvent(w, typed);  // typing locates on the description
  drv.settle();
  // Typing "m" selects row 2, the first description starting with m in the current order.
  EXPECT_EQ(drv.selectedRow(w, elog::LIST), 2);
  drv.clickHeading(w, elog::LIST, 4);  // Z to A
  EXPECT_EQ(column(w, 4).front(), "Minutes");
  EXPECT_EQ(column(w, 4).back(), "Annual return");
  drv.clickHeading(w, elog::LIST, 1);  // newest first again
  EXPECT_EQ(column(w, 4), (std::vector<std::string>{"Minutes", "Annual return", "Minutes"}));

  // The e-filing log is started by name on a thread of its own.
  std::atomic<bool> started{false};
  std::string p1, p2;
  tq::registerProcedure("EF_ViewEFLog", [&](const rt::ThreadParameters& p) {
    p1 = p.p1;
    p2 = p.p2;
    started = true;
  });
  tq::COID = "1";
  drv.press(w, elog::EFILING_LOG);
  drv.settle();
  EXPECT_TRUE(started);
  EXPECT_EQ(p1, "1");
  EXPECT_EQ(p2, "1");
}

TEST_F(EventsLog, AllCompaniesHasNoNewAndASecondOpenComesForward) {
  int w = open(0);
  EXPECT_FALSE(drv.visible(w, elog::NEW));
  EXPECT_EQ(drv.rows(w, elog::LIST).size(), 4u);
  EXPECT_EQ(drv.cell(w, elog::LIST, 1, 6), "Beta Ltd");

  // The running window picks up the changed global. The second Events_log thread ends at once
  // instead of opening a second window.
  tq::EVENT_COID = 2;  // the open one comes forward and shows the company now chosen
  int second = rt::start([](const rt::ThreadParameters&) { tq::Events_log(); });
  EXPECT_TRUE(rt::waitThread(second));
  drv.settle();
  EXPECT_EQ(drv.openedCount("Report/Event Log"), 1u);
  EXPECT_EQ(drv.rows(w, elog::LIST).size(), 1u);
  EXPECT_TRUE(drv.visible(w, elog::NEW));
}

TEST_F(EventsLog, EntryNumbersCountEntriesAndCharges) {
  // Event 5 has date 0 and a request key. Company 1 then has four events, two of them charged
  // (events 3 and 5).
  addEvent(5, 1, 0, "", [] { EVE.XMLDOCREQUESTKEY = "R"; });
  int w = open(1);
  drv.press(w, elog::SHOW_NUMBERS);
  int n = drv.window("Log Entry Numbers");
  EXPECT_EQ(drv.read(n, elog::NUMBERS_ENTRIES), "4");
  EXPECT_EQ(drv.read(n, elog::NUMBERS_CHARGES), "2");
  drv.type(n, elog::NUMBERS_TO, "");
  // Refresh recounts from the dialog's date fields, not from the figures shown when the dialog
  // opened.
  drv.press(n, elog::NUMBERS_REFRESH);  // both dates blank: the undated event alone
  EXPECT_EQ(drv.read(n, elog::NUMBERS_ENTRIES), "1");
  EXPECT_EQ(drv.read(n, elog::NUMBERS_CHARGES), "1");
  drv.press(n, elog::NUMBERS_CLOSE);
}

}  // namespace
