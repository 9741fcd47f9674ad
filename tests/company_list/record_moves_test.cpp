// The frame's record toolbar moving the company form through the Company
// List: each move saves the company in the form as Save would and opens the
// company the list moves to; past either end the form opens the same company
// again; a save that the user takes back to the form moves nowhere.
#include <gtest/gtest.h>

#include "colist_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/info.h"
#include "dictionary/tables/settings/inforead.h"
#include "main/company/company_controls.h"
#include "main/company/company_window.h"
#include "main/company_list/company_list_controls.h"
#include "main/company_list/company_list_window.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

namespace {

using rt::ui::TestDriver;
namespace form = tq::coform;

constexpr const char* kForm = "Combined Register";

class RecordMovesTest : public ColistTest {
 protected:
  void SetUp() override {
    ColistTest::SetUp();
    rt::putIni("preferences", "Service Messages at Startup", 0, "tessalon.ini");
    GLO::NOAUTOCHECKFORUPDATES = 1;
    GLO::CHDATAMODULE = 0;
    GLO::ENABLESYNCOUT = 0;
    GLO::OZL_ENABLED = 0;
    tq::MASTER_PASSWORD.clear();
    tq::registerProcedure("LoadDateCriteria", [](const rt::ThreadParameters&) {});
    tq::registerProcedure("CountCompanyList", [](const rt::ThreadParameters&) {});
    tq::registerProcedure(tq::proc::UpdateCompany, [](const rt::ThreadParameters&) { tq::UpdateCompany(); });
    for (rt::Table* t : std::initializer_list<rt::Table*>{&CONTACTS, &INFO, &INFOREAD}) {
      rt::openTable(*t, true);
      t->close();
    }
    {
      rt::TableUse use(PRESENTERS);
      PRESENTERS.clear();
      PRE.ID = 1;
      PRE.NAME = "Acme Presenters";
      ASSERT_EQ(PRESENTERS.add(), 0);
    }
    rt::TableUse use(COMPANY);
    int id = 0;
    for (const char* name : {"Alpha Ltd", "Beta Ltd", "Delta Ltd", "Gamma Ltd"})
      addCompany(++id, name, [] {
        COM.PRESENTER_ID = 1;
        COM.YEAR_END_DAY = 31;
        COM.YEAR_END_MONTH = "March";
        COM.NEXTACSTODATE = rt::makeDate(31, 3, 2024);
      });
  }
  void TearDown() override {
    for (int t : rt::runningThreads()) rt::waitThread(t, std::chrono::milliseconds(100));
    ColistTest::TearDown();
  }

  // Opens the Company List and the form on its first company.
  int openFirst(TestDriver& d) {
    thread_ = tq::startProcedure(tq::proc::Company_List, {}, {}, {}, 50000);
    d.settle();
    list_ = d.window("Company List");
    d.chooseRow(list_, tq::colist::LIST, 1);
    d.press(list_, tq::colist::OPEN_BUTTON);
    return d.window(kForm);
  }
  // Presses a toolbar button in the form, its focus in the name, and returns the form then open (0: none).
  static int move(TestDriver& d, int button) {
    int w = d.window(kForm);
    d.focus(w, form::NAME);
    d.pressToolbar(w, button);
    d.settle();
    return d.hasWindow(kForm) ? d.window(kForm) : 0;
  }
  void close(TestDriver& d) {
    if (d.hasWindow(kForm)) d.press(d.window(kForm), form::CANCEL);
    d.answerInAdvance("Are you sure you wish to exit?", rt::BUTTON_YES);
    d.closeWindow(list_);
    EXPECT_TRUE(rt::waitThread(thread_));
  }
  static std::string stored(int32_t id, std::string (*field)()) {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = id;
    EXPECT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    return field();
  }

  int thread_ = 0, list_ = 0;
};

TEST_F(RecordMovesTest, TheToolbarMovesTheFormAlongTheListAndStopsAtItsEnds) {
  TestDriver d;
  int w = openFirst(d);
  EXPECT_EQ(d.read(w, form::NAME), "Alpha Ltd");
  for (int b : {rt::ui::TOOLBAR_TOP, rt::ui::TOOLBAR_UP, rt::ui::TOOLBAR_DOWN, rt::ui::TOOLBAR_BOTTOM})
    EXPECT_TRUE(d.toolbar(w).isEnabled(b)) << b;

  struct Step {
    int button;
    const char* company;
  };
  const Step steps[] = {
      {rt::ui::TOOLBAR_DOWN, "Beta Ltd"},   {rt::ui::TOOLBAR_BOTTOM, "Gamma Ltd"},
      {rt::ui::TOOLBAR_DOWN, "Gamma Ltd"},  // past the last: the last again
      {rt::ui::TOOLBAR_UP, "Delta Ltd"},    {rt::ui::TOOLBAR_TOP, "Alpha Ltd"},
      {rt::ui::TOOLBAR_UP, "Alpha Ltd"},    // before the first: the first again
  };
  size_t opened = d.openedCount(kForm);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.company);
    w = move(d, s.button);
    ASSERT_NE(w, 0);
    EXPECT_EQ(d.openedCount(kForm), ++opened);
    EXPECT_EQ(d.read(w, form::NAME), s.company);
  }
  // The list shows the company the form is on when the form closes.
  d.press(w, form::CANCEL);
  d.settle();
  EXPECT_EQ(d.cell(list_, tq::colist::LIST, d.selectedRow(list_, tq::colist::LIST), 7), "Alpha Ltd");
  EXPECT_TRUE(d.pendingMessages().empty());
  close(d);
}

TEST_F(RecordMovesTest, AChangedCompanyIsSavedOnTheWayOrKeptInTheFormWhenTheUserGoesBack) {
  TestDriver d;
  int w = openFirst(d);
  d.type(w, form::T2, "New Auditors LLP");
  w = move(d, rt::ui::TOOLBAR_DOWN);
  ASSERT_NE(w, 0);
  EXPECT_EQ(d.read(w, form::NAME), "Beta Ltd");
  EXPECT_EQ(stored(1, [] { return COM.T2.clip(); }), "New Auditors LLP");

  // A change the save asks about: Edit goes back to the form, which stays on the company.
  const std::string warning =
      "The Accounting Reference Date of 31 March is inconsistent|with the \"Next A/Cs made up to\" date of 30/06/2024.";
  d.type(w, form::NEXTACSTODATE, "30/06/2024");
  d.focus(w, form::NAME);
  d.pressToolbar(w, rt::ui::TOOLBAR_DOWN);
  d.answer(warning, 1);  // Edit
  d.settle();
  EXPECT_EQ(d.window(kForm), w);
  EXPECT_EQ(stored(2, [] { return std::to_string(COM.NEXTACSTODATE); }),
            std::to_string(rt::makeDate(31, 3, 2024)));
  // Cancel then leaves the list where it is: no other company opens.
  size_t opened = d.openedCount(kForm);
  d.answerInAdvance("Are you sure you want to cancel?", rt::BUTTON_YES);
  d.press(w, form::CANCEL);
  d.settle();
  EXPECT_FALSE(d.hasWindow(kForm));
  EXPECT_EQ(d.openedCount(kForm), opened);

  // Asked again, Ignore saves the change and moves on.
  d.press(list_, tq::colist::OPEN_BUTTON);
  w = d.window(kForm);
  EXPECT_EQ(d.read(w, form::NAME), "Beta Ltd");
  d.type(w, form::NEXTACSTODATE, "30/06/2024");
  d.focus(w, form::NAME);
  d.pressToolbar(w, rt::ui::TOOLBAR_DOWN);
  d.answer(warning, 2);  // Ignore
  d.settle();
  w = d.window(kForm);
  EXPECT_EQ(d.read(w, form::NAME), "Delta Ltd");
  EXPECT_EQ(stored(2, [] { return std::to_string(COM.NEXTACSTODATE); }),
            std::to_string(rt::makeDate(30, 6, 2024)));
  close(d);
}

}  // namespace
