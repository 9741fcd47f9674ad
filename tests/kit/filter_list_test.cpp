// The query builder on a list of a window: rows edited in place, dropped
// values, deleting rows, and named queries saved to and loaded from the INI file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "kit/filter_list.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "runtime/ui/window.h"
#include "tests/support/thread_end.h"

namespace {

using rt::ui::TestDriver;
using tq::FILTERQ_RECORD;

// The editing fields are numbered from EDIT + 1 in the list's column order. INIT is given EDIT as
// the base, and the tests reach the fields through these numbers.
enum : int { LIST = 1, SHOW = 2, APPLY = 3, SAVE = 4, SAVEAS = 5, LOAD = 6, DROP = 7, EDIT = 100 };
enum : int { COL = EDIT + 1, OPE = EDIT + 2, VAL = EDIT + 3, CON = EDIT + 4 };

// One file per test process: CTest runs the tests of this program side by side.
std::string iniFile() {
  // Static, so the window thread's INITINI, SetUp's remove and the INI reads in the tests all use
  // the same path.
  static const std::string name = "filter_list_test_" + std::to_string(::getpid()) + ".ini";
  return (std::filesystem::path(::testing::TempDir()) / name).string();
}

// The window thread. p.p1 is the text handed to ONDROP when DROP is pressed. After any accepted
// event other than APPLY, SHOW holds the rows as column|operator|value|connector; after APPLY it
// holds GETFILTER's result.
void QueryWindow(const rt::ThreadParameters& p) {
  tq::CFilterList q;
  q.APPNAME = "tessalon";
  q.PROCNAME = "Companies";
  q.INITINI(iniFile());
  q.ADDCOL("Name", "COM:NAME", tq::QB_TEXT, "@s60", false);
  q.ADDCOL("Number", "COM:NUMBER", 3, "@n10", false);
  q.ADDCOL("Incorporated", "COM:DATEINCORP", tq::QB_DATE, "@d06", false);
  std::string shown, dropped = p.p1;
  rt::ui::Window w("Query builder");
  w.at({0, 0, 300, 160});
  w.add(rt::ui::Kind::List, LIST, "", {4, 4, 292, 100})
      .column({"Column", 60}).column({"Operator", 60}).column({"Value", 100}).column({"Connector", 50});
  w.add(rt::ui::Kind::String, SHOW, "", {4, 108, 292, 10}).use(shown);
  for (int b : {APPLY, SAVE, SAVEAS, LOAD, DROP}) w.add(rt::ui::Kind::Button, b, "B" + std::to_string(b), {4 + 40 * (b - APPLY), 140, 36, 14});
  q.INIT(LIST, w, EDIT);
  w.open();
  q.REGISTEREVENTS();
  // The loop ends when accept returns EVENT_NONE. TearDown closes the window and then expects this
  // thread to have ended.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == APPLY) shown = q.GETFILTER();
    if (e.control == SAVE) q.SAVE();
    if (e.control == SAVEAS) q.SAVEAS();
    if (e.control == LOAD) q.LOAD();
    if (e.control == DROP) q.ONDROP(dropped);
    std::string rows;
    for (auto& r : q.FILTERQ) rows += r.COLUMN + "|" + r.OPERATOR + "|" + r.VALUE + "|" + r.CONNECTION + ";";
    if (e.control != APPLY) shown = rows;
  }
}

class QueryList : public ::testing::Test {
 protected:
  // The drop text becomes the thread's p1. settle lets the window appear before it is looked up.
  void start(const char* drop = "") {
    thread = rt::start(QueryWindow, drop);
    drv.settle();
    win = drv.window("Query builder");
  }
  // Removes the INI file so that queries saved by an earlier test do not show in the next one.
  void SetUp() override { std::filesystem::remove(iniFile()); }
  // The query dialogs are closed before the main window, then the thread must end.
  void TearDown() override {
    for (const char* t : {"Query Name", "Query List"})
      if (drv.hasWindow(t)) drv.closeWindow(drv.window(t));
    if (drv.hasWindow("Query builder")) drv.closeWindow(win);
    EXPECT_TRUE(threadEnds(thread));
  }
  // Fills the row being edited and keeps it with Enter.
  void row(const char* col, const char* op, const char* value, const char* con) {
    ASSERT_TRUE(drv.visible(win, COL));
    drv.chooseValue(win, COL, col);
    drv.chooseValue(win, OPE, op);
    drv.type(win, VAL, value);
    drv.chooseValue(win, CON, con);
    drv.pressKey(win, VAL, tq::QB_KEY_ENTER);
  }
  // Each cell is followed by "|" and each row by ";", so an empty list gives "".
  std::string table() {
    std::string out;
    for (auto& r : drv.rows(win, LIST)) {
      for (auto& c : r.cells) out += c.text + "|";
      out += ";";
    }
    return out;
  }
  std::string filter() {
    drv.press(win, APPLY);
    return drv.read(win, SHOW);
  }
  TestDriver drv;
  int thread = 0, win = 0;
};

// A row whose connector is not DONE leaves the editor open for the next row. Keeping a DONE row
// closes it. The filter is upper-cased because case sensitivity is off.
TEST_F(QueryList, InsertingRowsInPlaceBuildsTheFilter) {
  start();
  drv.pressKey(win, LIST, tq::QB_KEY_INSERT);
  row("Name", "Equal", "O'Neil", "AND");
  // The row did not end the query: the next row is being edited.
  row("Number", "Greater Than", "5", "DONE");
  EXPECT_FALSE(drv.visible(win, COL));
  EXPECT_EQ(table(), "Name|Equal|O'Neil|AND|;Number|Greater Than|5|DONE|;");
  EXPECT_EQ(filter(), "( upper(COM:NAME)  = 'O''NEIL' AND COM:NUMBER > 5)");

  // Esc while inserting drops the new row and ends the query again.
  drv.pressKey(win, LIST, tq::QB_KEY_INSERT);
  // Insert after the last row turns its DONE into AND and appends a blank row that ends with DONE.
  EXPECT_EQ(table(), "Name|Equal|O'Neil|AND|;Number|Greater Than|5|AND|;|||DONE|;");
  drv.pressKey(win, VAL, tq::QB_KEY_ESC);
  EXPECT_EQ(table(), "Name|Equal|O'Neil|AND|;Number|Greater Than|5|DONE|;");

  // Editing an earlier row to end the query drops the rows after it.
  drv.openRow(win, LIST, 1);
  EXPECT_EQ(drv.read(win, VAL), "O'Neil");
  drv.chooseValue(win, CON, "DONE");
  drv.pressKey(win, COL, tq::QB_KEY_ENTER);
  EXPECT_EQ(table(), "Name|Equal|O'Neil|DONE|;");
}

TEST_F(QueryList, DeletingTheLastRowMovesItsEndMarkUp) {
  // Each drop appends a row, Name Equal Smith, and turns the previous last row's DONE into AND.
  start("Name [+];Smith");
  drv.press(win, DROP);
  drv.press(win, DROP);
  drv.press(win, DROP);
  EXPECT_EQ(table(), "Name|Equal|Smith|AND|;Name|Equal|Smith|AND|;Name|Equal|Smith|DONE|;");
  drv.chooseRow(win, LIST, 3);
  // Deleting the DONE row moves DONE onto the new last row.
  drv.pressKey(win, LIST, tq::QB_KEY_DELETE);
  EXPECT_EQ(table(), "Name|Equal|Smith|AND|;Name|Equal|Smith|DONE|;");
  drv.chooseRow(win, LIST, 1);
  drv.pressKey(win, LIST, tq::QB_KEY_DELETE);
  EXPECT_EQ(table(), "Name|Equal|Smith|DONE|;");
}

TEST_F(QueryList, ASavedQueryLoadsBackAndADeletedOneLeavesAHole) {
  // The value holds a comma and brackets, which the INI form must keep whole.
  start("Name;Smith, Jones [Ltd]");
  drv.press(win, LOAD);  // nothing saved yet: no window
  EXPECT_FALSE(drv.hasWindow("Query List"));
  drv.press(win, DROP);
  drv.press(win, SAVE);
  int ask = drv.window("Query Name");
  // In the name dialog, control 2 takes the name and pressing 3 confirms it. The name is stored
  // under the section APPNAME_PROCNAME_QUERIES.
  drv.type(ask, 2, "Smiths");
  drv.press(ask, 3);
  EXPECT_FALSE(drv.hasWindow("Query Name"));
  EXPECT_EQ(rt::getIni("tessalon_Companies_QUERIES", "ENTRY_1", "", iniFile()), "Smiths");

  // Save As with a name that exists is refused and the window stays.
  drv.press(win, SAVEAS);
  ask = drv.window("Query Name");
  drv.type(ask, 2, "Smiths");
  // The answer is queued before the press that shows the message.
  drv.answerInAdvance("This Query name already exists!", rt::BUTTON_OK);
  drv.press(ask, 3);
  EXPECT_TRUE(drv.hasWindow("Query Name"));
  drv.type(ask, 2, "Others");
  drv.press(ask, 3);

  // Loading reads the rows back, the value with its comma and brackets whole.
  drv.chooseRow(win, LIST, 1);
  drv.pressKey(win, LIST, tq::QB_KEY_DELETE);
  EXPECT_EQ(table(), "");
  drv.press(win, LOAD);
  // In the query list dialog, list 1 holds the saved names, 2 loads the chosen one and 3 deletes
  // it after confirmation. Both saved queries are listed.
  int list = drv.window("Query List");
  EXPECT_EQ(drv.rows(list, 1).size(), 2u);
  drv.chooseRow(list, 1, 1);
  drv.press(list, 2);
  EXPECT_EQ(table(), "Name|Equal|Smith, Jones [Ltd]|DONE|;");

  drv.press(win, LOAD);
  list = drv.window("Query List");
  drv.chooseRow(list, 1, 1);
  drv.answerInAdvance("Please confirm!", rt::BUTTON_YES);
  drv.press(list, 3);
  EXPECT_EQ(drv.rows(list, 1).size(), 1u);
  drv.press(list, 4);
  // Deleting the first entry empties ENTRY_1 but keeps ENTRY_2 and an ENTRIES count of 2.
  EXPECT_EQ(rt::getIni("tessalon_Companies_QUERIES", "ENTRY_1", "x", iniFile()), "");
  EXPECT_EQ(rt::getIni("tessalon_Companies_QUERIES", "ENTRY_2", "", iniFile()), "Others");
  EXPECT_EQ(rt::getIni("tessalon_Companies_QUERIES", "ENTRIES", "", iniFile()), "2");
}

TEST_F(QueryList, CancellingTheInsertionLoopEndsTheQueryAgain) {
  start("Number;12");
  drv.press(win, DROP);
  // Changing the last row's connector from DONE to AND starts the insertion loop.
  drv.openRow(win, LIST, 1);
  drv.chooseValue(win, CON, "AND");
  drv.pressKey(win, COL, tq::QB_KEY_ENTER);  // the insertion loop starts a new row
  drv.pressKey(win, VAL, tq::QB_KEY_ESC);    // dropped: the last row ends the query again
  EXPECT_EQ(table(), "Number|Equal|12|DONE|;");
}

// Runs without a window. SAVE checks the ending first and shows the error message; no INI file is
// created.
TEST(QueryRows, AnUnterminatedQueryIsNotSavedAndGivesNoFilter) {
  std::filesystem::remove(iniFile());
  rt::headless::clearMessages();
  tq::CFilterList q;
  q.INITINI(iniFile());
  q.ADDCOL("Number", "COM:NUMBER", 3, "@n10", false);
  q.CURRENTQUERY = "Numbers";
  q.FILTERQ = {{"Number", "Equal", "1", "AND"}};
  q.SAVE();
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Query is not terminated by 'DONE' or '...) DONE'");
  EXPECT_EQ(shown[0].title, "Error!");
  EXPECT_FALSE(std::filesystem::exists(iniFile()));
  EXPECT_EQ(q.GETFILTER(), "");
}

// Each row survives a round trip through its INI text, including a value with brackets inside, an
// empty value and the group connectors.
TEST(QueryRows, IniFormKeepsCommasAndBrackets) {
  FILTERQ_RECORD cases[] = {
      {"Name", "Equal", "plain", "DONE"},
      {"Name", "IN", "(A, B, C)", "...) AND"},
      {"Name", "Equal", "a],b[c]]", "DONE"},
      {"Name", "Equal", "", "AND (..."},
  };
  for (auto& r : cases) EXPECT_EQ(tq::queryRowOf(tq::queryRowText(r)), r) << tq::queryRowText(r);
  // Fields are joined by commas, and a value holding a comma is put inside brackets.
  EXPECT_EQ(tq::queryRowText(cases[1]), "Name,IN,[(A, B, C)],...) AND");
}

}  // namespace
