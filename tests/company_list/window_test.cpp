// The Company List window driven headless: it opens on the name order with
// its counts, sorts by heading clicks, calls the company form with the
// request words, and runs once.
#include <gtest/gtest.h>

#include <atomic>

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
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace {

using namespace tq::colist;

std::atomic<int> formRequest{0};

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
    for (int t : rt::runningThreads()) rt::waitThread(t, std::chrono::milliseconds(100));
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
  int thread = tq::startProcedure("Company_List", {}, {}, {}, 50000);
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
  d.pressKey(w, LIST, 'g');
  EXPECT_EQ(d.cell(w, LIST, d.selectedRow(w, LIST), 7), "Gamma Ltd");
  close(d, thread);
}

TEST_F(ListWindowTest, NewCallsTheFormAndHighlightsTheNewCompany) {
  rt::ui::TestDriver d;
  int thread = tq::startProcedure("Company_List", {}, {}, {}, 50000);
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

TEST_F(ListWindowTest, ASecondStartBringsTheOpenListForward) {
  rt::ui::TestDriver d;
  int first = tq::startProcedure("Company_List", {}, {}, {}, 50000);
  d.settle();
  int second = tq::startProcedure("Company_List", {}, {}, {}, 50000);
  EXPECT_TRUE(rt::waitThread(second));
  d.settle();
  EXPECT_EQ(tq::COMPANY_LIST_THREAD, first);
  auto titles = d.titles();
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Company List"), 1);
  close(d, first);
}

}  // namespace
