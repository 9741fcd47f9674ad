// The Company List window driven headless: it opens on the name order with
// its counts, sorts by heading clicks, calls the company form with the
// request words, takes its keys as the keyboard sends them, and runs once.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "colist_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/info.h"
#include "dictionary/tables/settings/inforead.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "dictionary/tables/subscription.h"
#include "main/company_list/company_list_window.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/ini.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq::colist;

std::atomic<int> formRequest{0};
std::atomic<int> formCalls{0};

// A key as the Qt backend delivers it: the key's code and the text it typed.
void sendKey(rt::ui::TestDriver& d, int w, int key, std::string typed = {}) {
  rt::Event e;
  e.code = rt::EVENT_ALERTKEY;
  e.control = LIST;
  e.param = key;
  e.text = std::move(typed);
  d.postEvent(w, std::move(e));
}

// Typing a text into the list, one key per character.
void typeText(rt::ui::TestDriver& d, int w, const std::string& text) {
  for (char c : text) sendKey(d, w, rt::ui::keyOfCharacter(static_cast<unsigned char>(c)), std::string(1, c));
}

class ListWindowTest : public ColistTest {
 protected:
  void SetUp() override {
    ColistTest::SetUp();
    rt::putIni("preferences", "Service Messages at Startup", 0, "tessalon.ini");
    GLO::NOAUTOCHECKFORUPDATES = 1;
    tq::registerProcedure("LoadDateCriteria", [](const rt::ThreadParameters&) {});
    // The recount: counts and the flag it raises at the end.
    tq::registerProcedure("CountCompanyList", [](const rt::ThreadParameters& p) {
      GLO::COLISTFILTERCOUNT = 3;
      tq::ACTUAL_COMPANIES = 4;
      (p.p1.empty() ? GLO::REFRESHCOLISTTOTALS : GLO::REFRESHCOLIST) = 1;
    });
    // A company form that adds "Zulu Ltd" on an insert.
    tq::registerProcedure("UpdateCompany", [](const rt::ThreadParameters&) {
      formRequest = tq::GLOBALREQUEST;
      ++formCalls;
      if (tq::GLOBALREQUEST == 1) {
        addCompany(9, "Zulu Ltd");
        tq::GLOBALRESPONSE = 1;
      } else {
        tq::GLOBALRESPONSE = 2;
      }
    });
    // The files the program's start-up makes.
    for (rt::Table* t : std::initializer_list<rt::Table*>{&CONTACTS, &COUNTRIES, &EF_LOG_HEADER, &FILINGACTION, &MINWIZ,
                                                          &PERSON, &PRESENTERS, &SUBSCRIPTION, &UKCOUNTRIES, &INFO,
                                                          &INFOREAD}) {
      rt::openTable(*t, true);
      t->close();
    }
    {
      rt::TableUse use(COMPANY);
      addCompany(1, "Beta Ltd");
      addCompany(2, "Alpha Ltd", [] { COM.ARCHIVE_FLAG = 1; });
      addCompany(3, "Gamma Ltd");
      addCompany(4, "Delta Ltd", [] { COM.REGNO = "00000001"; });
    }
  }
  void TearDown() override {
    for (int t : rt::runningThreads()) EXPECT_TRUE(threadEnds(t, std::chrono::milliseconds(100)));
    ColistTest::TearDown();
  }
  void close(rt::ui::TestDriver& d, int thread) {
    d.answerInAdvance("Are you sure you wish to exit?", rt::BUTTON_YES);
    d.closeWindow(d.window("Company List"));
    EXPECT_TRUE(rt::waitThread(thread));
    EXPECT_EQ(tq::COMPANY_LIST_THREAD, 0);
  }
  static std::vector<std::string> names(rt::ui::TestDriver& d, int w) {
    std::vector<std::string> out;
    for (auto& r : d.rows(w, LIST)) out.push_back(r.cells[6].text);
    return out;
  }
};

TEST_F(ListWindowTest, OpensByNameSortsByHeadingsAndShowsCounts) {
  rt::ui::TestDriver d;
  int thread = tq::startProcedure(tq::proc::Company_List, {}, {}, {}, 50000);
  d.settle();
  int w = d.window("Company List");
  // The hidden company is filtered out; name order ascending.
  EXPECT_EQ(names(d, w), (std::vector<std::string>{"Beta Ltd", "Delta Ltd", "Gamma Ltd"}));
  EXPECT_EQ(d.heading(w, LIST, 7), "\xC2\xBBName");
  EXPECT_FALSE(d.visible(w, BUSY) && d.read(w, DISPLAYED) == "3");
  d.tick(w);  // the recount's flag is seen on the timer
  EXPECT_EQ(d.read(w, DISPLAYED), "3");
  EXPECT_EQ(d.read(w, TOTAL), "4");
  EXPECT_FALSE(d.visible(w, BUSY));

  d.chooseRow(w, LIST, 2);  // Delta
  d.clickHeading(w, LIST, 7);
  EXPECT_EQ(d.heading(w, LIST, 7), "\xC2\xABName");
  EXPECT_EQ(names(d, w), (std::vector<std::string>{"Gamma Ltd", "Delta Ltd", "Beta Ltd"}));
  d.clickHeading(w, LIST, 9);  // registration number: Delta first, still highlighted
  EXPECT_EQ(d.heading(w, LIST, 7), "Name");
  EXPECT_EQ(d.heading(w, LIST, 9), "\xC2\xBBReg. No.");
  EXPECT_EQ(d.cell(w, LIST, d.selectedRow(w, LIST), 7), "Delta Ltd");
  d.clickHeading(w, LIST, 10);  // not sortable
  EXPECT_EQ(d.heading(w, LIST, 9), "\xC2\xBBReg. No.");

  // Typing finds by name in the name order.
  d.clickHeading(w, LIST, 7);
  typeText(d, w, "g");
  EXPECT_EQ(d.cell(w, LIST, d.selectedRow(w, LIST), 7), "Gamma Ltd");
  close(d, thread);
}

TEST_F(ListWindowTest, NewCallsTheFormAndHighlightsTheNewCompany) {
  rt::ui::TestDriver d;
  int thread = tq::startProcedure(tq::proc::Company_List, {}, {}, {}, 50000);
  d.settle();
  int w = d.window("Company List");
  d.press(w, NEW_BUTTON);
  EXPECT_EQ(formRequest, 1);
  EXPECT_EQ(d.cell(w, LIST, d.selectedRow(w, LIST), 7), "Zulu Ltd");
  d.chooseRow(w, LIST, 1);
  d.press(w, OPEN_BUTTON);
  EXPECT_EQ(formRequest, 2);
  close(d, thread);
}

// File > Backup/Restore and File > Import from CSV Files hand the program over
// to a program of the program folder, found by its own name. Missing, it is
// named in a message and the list carries on; present, it takes over.
TEST_F(ListWindowTest, HandOverMenusStartTheirProgramOrSayWhyNotAndCarryOn) {
  struct Case {
    int menu;
    const char* file;
    const char* title;
  } cases[] = {{MENU_BACKUP, "backup_tq", "Backup/Restore Data Files"},
               {MENU_IMPORT_CSV, "ImportToVARDO", "Import from CSV Files"}};
  std::string programs = rt::currentFolder() + "/programs-XXXXXX";  // inside the test's scratch folder
  ASSERT_NE(mkdtemp(programs.data()), nullptr);
  GLO::PROGPATH = programs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    rt::ui::TestDriver d;
    int thread = tq::startProcedure(tq::proc::Company_List, {}, {}, {}, 50000);
    d.settle();
    int w = d.window("Company List");
    d.press(w, c.menu);
    d.settle();
    auto pending = d.pendingMessages();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, c.title);
    EXPECT_EQ(pending[0].text, std::string(c.title) + " is not available: the program \"" + c.file +
                                   "\" is not in the program folder " + programs + "/.");
    d.answer(pending[0].text, rt::BUTTON_OK);
    d.settle();
    EXPECT_TRUE(d.hasWindow("Company List"));  // still running

    const std::string program = programs + "/" + c.file;
    std::filesystem::copy_file(TQ_HANDOVER_STUB, program);
    d.press(w, c.menu);
    EXPECT_TRUE(rt::waitThread(thread));  // handed over: the list has ended
    std::ifstream args(program + ".args");
    std::string line;
    std::getline(args, line);
    EXPECT_EQ(line, "CHAIN=" + rt::commandArgument(0));
  }
  GLO::PROGPATH.clear();
  std::filesystem::remove_all(programs);
}

TEST_F(ListWindowTest, KeysActAsTheKeyboardSendsThem) {
  static std::atomic<int> rightsEdits{0};
  rightsEdits = 0;
  tq::registerProcedure("ds_SetAccess", [](const rt::ThreadParameters& p) {
    if (p.p1 == "Company List" && p.p2 == "Access|Insert|Delete|Formation|Import CSVs|||||||||||||||||||||||||||")
      ++rightsEdits;
  });
  rt::ui::TestDriver d;
  int thread = tq::startProcedure(tq::proc::Company_List, {}, {}, {}, 50000);
  d.settle();
  int w = d.window("Company List");
  auto highlighted = [&] { return d.cell(w, LIST, d.selectedRow(w, LIST), 7); };

  // Typed text finds by prefix, letter case aside; Backspace takes a character off.
  typeText(d, w, "GA");
  EXPECT_EQ(highlighted(), "Gamma Ltd");
  sendKey(d, w, rt::ui::KEY_BACKSPACE);
  sendKey(d, w, rt::ui::KEY_BACKSPACE);
  typeText(d, w, "de");
  EXPECT_EQ(highlighted(), "Delta Ltd");
  // Keys with Ctrl or Alt type nothing.
  sendKey(d, w, rt::ui::KEY_CTRL | (rt::ui::KEY_A + 6));
  EXPECT_EQ(highlighted(), "Delta Ltd");

  struct Case {
    int key;
    int request;  // 0: the form is not called
  } cases[] = {{rt::ui::KEY_INSERT, 1}, {KEY_CTRL_ENTER, 2}, {rt::ui::KEY_DELETE, 3}, {KEY_CTRL_ALT_F8, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    formRequest = 0;
    formCalls = 0;
    sendKey(d, w, c.key);
    EXPECT_EQ(formCalls, c.request ? 1 : 0);
    EXPECT_EQ(formRequest, c.request);
  }
  EXPECT_EQ(rightsEdits, 1);
  close(d, thread);
}

TEST(CompanyListLocator, AppliesKeysToTheOrdersText) {
  using rt::ui::KEY_BACKSPACE;
  Locator l;
  int32_t now = 1000;
  auto press = [&](int key, const std::string& typed) { return l.key(1, key, typed, now); };
  EXPECT_TRUE(press(rt::ui::KEY_A, "a"));
  EXPECT_TRUE(press(rt::ui::KEY_SPACE, ""));  // Space appends a blank even without its text
  EXPECT_TRUE(press(rt::ui::KEY_SHIFT | (rt::ui::KEY_0 + 3), "\xC2\xA3"));
  EXPECT_EQ(l.text(1), "a \xC2\xA3");
  EXPECT_TRUE(press(KEY_BACKSPACE, ""));  // a whole character, not one byte
  EXPECT_EQ(l.text(1), "a ");
  EXPECT_FALSE(press(rt::ui::KEY_CTRL | rt::ui::KEY_A, ""));
  EXPECT_FALSE(press(rt::ui::KEY_F1, ""));
  EXPECT_EQ(l.text(1), "a ");
  EXPECT_EQ(l.text(2), "");
  // At most 30 characters.
  for (int i = 0; i < 40; ++i) press(rt::ui::KEY_A + 1, "b");
  EXPECT_EQ(l.text(1).size(), 30u);
  // More than 2 seconds after the last key every order starts afresh.
  now += 201;
  press(rt::ui::KEY_A + 2, "c");
  EXPECT_EQ(l.text(1), "c");
  now += 200;
  press(rt::ui::KEY_A + 3, "d");
  EXPECT_EQ(l.text(1), "cd");
}

TEST_F(ListWindowTest, ASecondStartBringsTheOpenListForward) {
  rt::ui::TestDriver d;
  int first = tq::startProcedure(tq::proc::Company_List, {}, {}, {}, 50000);
  d.settle();
  int second = tq::startProcedure(tq::proc::Company_List, {}, {}, {}, 50000);
  EXPECT_TRUE(rt::waitThread(second));
  d.settle();
  EXPECT_EQ(tq::COMPANY_LIST_THREAD, first);
  auto titles = d.titles();
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Company List"), 1);
  close(d, first);
}

}  // namespace
