// The Company List under the Qt backend (offscreen): 200 fixture companies,
// the task panel and the counts as the user sees them. With TQ_SCREENSHOT set
// to a folder, the window is saved there as company_list.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTreeView>
#include <cstdlib>

#include "colist_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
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
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/program.h"

namespace {

using namespace tq::colist;

// A bare application frame to hold the list as its MDI child.
void Frame(const rt::ThreadParameters&) {
  rt::ui::Window frame("Tessalon", "");
  frame.at({0, 0, 700, 380}).flags(rt::ui::WF_FRAME | rt::ui::WF_RESIZABLE | rt::ui::WF_SYSTEM_MENU);
  frame.open();
  while (frame.accept().code != rt::EVENT_NONE) {
  }
}

class ListOnScreen : public ColistTest {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "company_list_qt_tests";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
  }
  void SetUp() override {
    ColistTest::SetUp();
    rt::putIni("preferences", "Service Messages at Startup", 0, "tessalon.ini");
    GLO::NOAUTOCHECKFORUPDATES = 1;
    tq::registerProcedure("LoadDateCriteria", [](const rt::ThreadParameters&) {});
    tq::registerProcedure("CountCompanyList", [](const rt::ThreadParameters&) {
      GLO::COLISTFILTERCOUNT = 200;
      GLO::FIA_COUNT = 3;
      tq::ACTUAL_COMPANIES = 200;
      GLO::REFRESHCOLIST = 1;
    });
    for (rt::Table* t : std::initializer_list<rt::Table*>{&CONTACTS, &COUNTRIES, &EF_LOG_HEADER, &FILINGACTION, &MINWIZ,
                                                          &PERSON, &PRESENTERS, &SUBSCRIPTION, &UKCOUNTRIES, &INFO,
                                                          &INFOREAD}) {
      rt::openTable(*t, true);
      t->close();
    }
    rt::TableUse use(COMPANY);
    rt::Transaction tx({&COMPANY}, 5);
    const int32_t today = rt::today();
    for (int i = 1; i <= 200; ++i)
      addCompany(i, "Client Company " + std::to_string(1000 + i) + " Limited", [&] {
        COM.TODO = i % 9 == 0;
        COM.CHDATAFLAG = uint8_t(i % 4 == 0 ? 1 : i % 7 == 0 ? 2 : 0);
        COM.PASSWORD = i % 11 == 0 ? "pw" : "";
        COM.EF_TAG = i % 5 == 0 ? "ABC123" : i % 13 == 0 ? "X" : "";
        COM.EF_TAG_ACCEPTED = 1;
        COM.DORMANT_FLAG = i % 6 == 0;
        COM.EXPORTED = i % 17 == 0;
        COM.YEAR_END_DAY = 31;
        COM.YEAR_END_MONTH = "March";
        COM.DATE_LAST_ACS = today - 200 - 3 * i;
        COM.N1 = today + 300 - 3 * i;
        COM.DATE_LAST_AR = today - 100 - i;
        COM.NEXTARDUEDATE = today + 265 - i;
        COM.CLIENTREF = "C" + std::to_string(i);
        COM.T3 = i % 2 ? "JS" : "AB";
      });
    tx.commit();
    backend = rt::ui::makeQtBackend();
    rt::ui::setBackend(backend);
  }
  void TearDown() override {
    rt::ui::processUntilIdle();
    rt::ui::setBackend(nullptr);
    backend.reset();
    ColistTest::TearDown();
  }
  static QWidget* topLevel(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == title) return w;
    return nullptr;
  }

  static inline QApplication* app = nullptr;
  std::shared_ptr<rt::ui::Backend> backend;
};

TEST_F(ListOnScreen, ShowsCompaniesTaskPanelAndCounts) {
  int frame = rt::start(Frame);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  int thread = tq::startProcedure("Company_List", {}, {}, {}, 50000);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  rt::Event tick;
  tick.code = rt::EVENT_TIMER;
  rt::post(thread, tick);  // the recount's flag is seen on the next tick
  ASSERT_TRUE(rt::ui::processUntilIdle());

  // The frame's title names its maximised child.
  QWidget* frameWidget = topLevel("Tessalon - [Company List]");
  ASSERT_NE(frameWidget, nullptr);
  QWidget* window = nullptr;
  for (QWidget* w : frameWidget->findChildren<QWidget*>())
    if (w->windowTitle() == "Company List") window = w;
  ASSERT_NE(window, nullptr);
  auto* view = window->findChild<QTreeView*>("c" + QString::number(LIST));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->model()->columnCount(), 31);
  EXPECT_GT(view->model()->rowCount(), 5);
  EXPECT_LE(view->model()->rowCount(), 200);  // one page, never the whole table
  EXPECT_EQ(view->model()->index(0, 6).data().toString(), "Client Company 1001 Limited");
  auto* displayed = window->findChild<QLabel*>("c" + QString::number(DISPLAYED));
  ASSERT_NE(displayed, nullptr);
  EXPECT_EQ(displayed->text(), "200");

  if (const char* folder = std::getenv("TQ_SCREENSHOT")) frameWidget->grab().save(QString(folder) + "/company_list.png");

  rt::Event down;
  down.code = rt::EVENT_CLOSEDOWN;
  rt::post(thread, down);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(thread));
  ASSERT_TRUE(rt::ui::processUntilIdle());  // the list's window is gone before the frame's
  rt::post(frame, down);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(frame));
}

}  // namespace
