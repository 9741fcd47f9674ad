// The forms and reports menu: the caller's rows in order, headings that
// cannot be chosen, the description of the highlighted row, typed characters,
// and the choice handed back in the result, GLOBALRESPONSE and the buffer.
#include <gtest/gtest.h>

#include <vector>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/reports.h"
#include "functions/menus/REPORTMENU.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "services_fixture.h"

namespace {

using rt::ui::TestDriver;
using namespace tq;

struct Entry {
  int32_t order, id;
  const char* name;
  const char* description;
};

class ReportMenu : public ServicesTest {
 protected:
  // Fills REPORTS on a thread of its own and calls the menu there (by name
  // when `byName`), as the company form and the Company List do.
  void open(std::vector<Entry> entries, bool byName = false) {
    thread = rt::start([this, entries, byName](const rt::ThreadParameters&) {
      rt::TableUse use(REPORTS);
      for (const Entry& e : entries) {
        REPORTS.clear();
        REP.ORDER = e.order;
        REP.ID = e.id;
        REP.NAME = e.name;
        REP.DESCRIPTION = e.description;
        REPORTS.add();
      }
      REPORTS.clear();
      GLOBALRESPONSE = -1;
      if (byName)
        callProcedure(tq::proc::REPORTMENU);
      else
        result = REPORTMENU();
      response = GLOBALRESPONSE;
      bufferId = REP.ID;
      bufferName = REP.NAME.clip();
      rows = REPORTS.records();
    });
    drv.settle();
    w = drv.window("Forms/Reports");
  }
  void finish() { ASSERT_TRUE(rt::waitThread(thread)); }

  TestDriver drv;
  int thread = 0, w = 0;
  int32_t result = -1, response = -1, bufferId = -1, rows = -1;
  std::string bufferName;
};

const std::vector<Entry> kMenu = {
    {30, 3, "Members Details", "A summary of members."},
    {10, 1, "Statutory Forms", "A list of Statutory Forms."},
    {20, 0, "----------", ""},
    {40, 4, "Share Certificates", "Print Share Certificates."},
};

TEST_F(ReportMenu, ShowsRowsInOrderWithHeadingsGreyAndTheFirstDescription) {
  open(kMenu);
  auto shown = drv.rows(w, REPORTMENU_LIST);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].cells[0].text, "Statutory Forms");
  EXPECT_EQ(shown[1].cells[0].text, "----------");
  EXPECT_EQ(shown[2].cells[0].text, "Members Details");
  EXPECT_EQ(shown[1].cells[0].fg, REPORTMENU_HEADINGCOLOUR);
  EXPECT_EQ(shown[1].cells[0].selectedFg, REPORTMENU_HEADINGCOLOUR);
  EXPECT_EQ(shown[1].cells[0].selectedBg, 0xFFFFFF);
  EXPECT_EQ(shown[0].cells[0].fg, rt::ui::COLOUR_NONE);
  EXPECT_EQ(drv.selectedRow(w, REPORTMENU_LIST), 1);
  EXPECT_EQ(drv.read(w, REPORTMENU_DESCRIPTION), "A list of Statutory Forms.");
  EXPECT_TRUE(drv.enabled(w, REPORTMENU_SELECT));

  // A heading cannot be chosen: no button, and a double click does nothing.
  drv.chooseRow(w, REPORTMENU_LIST, 2);
  EXPECT_EQ(drv.read(w, REPORTMENU_DESCRIPTION), "");
  EXPECT_FALSE(drv.enabled(w, REPORTMENU_SELECT));
  drv.openRow(w, REPORTMENU_LIST, 2);
  EXPECT_TRUE(drv.hasWindow("Forms/Reports"));

  drv.chooseRow(w, REPORTMENU_LIST, 3);
  EXPECT_EQ(drv.read(w, REPORTMENU_DESCRIPTION), "A summary of members.");
  drv.press(w, REPORTMENU_SELECT);
  finish();
  EXPECT_EQ(result, 3);
  EXPECT_EQ(response, 3);
  EXPECT_EQ(bufferId, 3);
  EXPECT_EQ(bufferName, "Members Details");
  EXPECT_EQ(rows, 4);  // the caller's rows stay
}

TEST_F(ReportMenu, DoubleClickChoosesAndCloseReturnsZeroWithAClearBuffer) {
  open(kMenu, true);
  drv.openRow(w, REPORTMENU_LIST, 4);
  finish();
  EXPECT_EQ(response, 4);
  EXPECT_EQ(bufferName, "Share Certificates");

  open(kMenu);
  drv.chooseRow(w, REPORTMENU_LIST, 3);
  drv.press(w, REPORTMENU_CLOSE);
  finish();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(response, 0);
  EXPECT_EQ(bufferId, 0);
  EXPECT_EQ(bufferName, "");
}

TEST_F(ReportMenu, EmptyMenuCannotSelect) {
  open({});
  EXPECT_TRUE(drv.rows(w, REPORTMENU_LIST).empty());
  EXPECT_FALSE(drv.enabled(w, REPORTMENU_SELECT));
  drv.closeWindow(w);
  finish();
  EXPECT_EQ(result, 0);
}

TEST_F(ReportMenu, TypedCharactersMoveByOrderNumber) {
  open({{1, 1, "One", ""}, {2, 2, "Two", ""}, {30, 3, "Thirty", ""}, {35, 4, "Thirty-five", ""}, {50, 5, "Fifty", ""}});
  struct { int key, row; } steps[] = {
      {'3', 3},  // the first entry whose order is at least 3
      {'3', 4},  // the highlighted order starts with "3": one row down
      {'1', 1},  // at least 1
      {'1', 2},  // "1" starts the highlighted order: down
      {'x', 1},  // not a digit: at least 0
      {'9', 3},  // at least 9
  };
  for (auto s : steps) {
    drv.pressKey(w, REPORTMENU_LIST, s.key);
    EXPECT_EQ(drv.selectedRow(w, REPORTMENU_LIST), s.row) << char(s.key);
  }
  drv.press(w, REPORTMENU_SELECT);
  finish();
  EXPECT_EQ(result, 3);
}

}  // namespace
