// The company form under the Qt backend (offscreen) for a fixture company:
// the Company tab and the officers tab are drawn with the company's data.
// Set TQ_COFORM_SHOT to a folder to keep company.png and officers.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>

#include "company_fixture.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "main/company/company_controls.h"
#include "main/company/company_window.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/program.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq::coform;

TEST_F(CompanyFormTest, DrawsTheCompanyAndOfficersTabs) {
  cofixture::addCompany(1, "Screenshot Trading Ltd", "01234567");
  // Two officers for company 1, the second a secretary, so the officers tab has rows to draw.
  cofixture::addOfficer(1, 1, 1, "Smith");
  cofixture::addOfficer(2, 1, 2, "Adams", "Company Secretary");
  // QApplication keeps argc and argv for its whole life, so they are static. The static pointer
  // also stops a second construction within the same process.
  static int argc = 1;
  static char name[] = "company_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  // The Qt backend is set before the form thread starts so that its windows become widgets. It is
  // reset to nullptr at the end.
  auto backend = rt::ui::makeQtBackend();
  rt::ui::setBackend(backend);
  int thread = rt::start([](const rt::ThreadParameters&) {
    rt::TableUse use(COMPANY);
    cofixture::readCompany(1);
    // GLOBALREQUEST is set on the form's own thread, with COMPANY open and the record read, before
    // UpdateCompany runs.
    tq::GLOBALREQUEST = 2;
    tq::UpdateCompany();
  });
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* top = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Combined Register") top = w;
  // If no visible top-level window has the title, any widget with that title is used instead.
  if (!top)
    for (QWidget* w : QApplication::allWidgets())
      if (w->windowTitle() == "Combined Register") top = w;
  ASSERT_NE(top, nullptr);
  // Widgets are named "c" plus the control id, and tab bars "tabs" plus the sheet's id.
  auto* nameEntry = top->findChild<QLineEdit*>(QString("c%1").arg(NAME));
  ASSERT_NE(nameEntry, nullptr);
  EXPECT_EQ(nameEntry->text().toStdString(), "Screenshot Trading Ltd");
  const char* shots = std::getenv("TQ_COFORM_SHOT");
  QImage company = top->grab().toImage();
  EXPECT_FALSE(company.isNull());
  if (shots) company.save(QString(shots) + "/company.png");

  auto* sheet = top->findChild<QTabBar*>(QString("tabs%1").arg(CURRENTTAB));
  ASSERT_NE(sheet, nullptr);
  // Switches to tab index 2. The grabbed image must then differ from the Company tab's.
  sheet->setCurrentIndex(2);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QImage officers = top->grab().toImage();
  EXPECT_NE(officers, company);
  if (shots) officers.save(QString(shots) + "/officers.png");

  // The close is posted as an event to the form's thread. Processing until idle lets the thread
  // handle it and end.
  rt::Event close;
  close.code = rt::EVENT_CLOSEWINDOW;
  rt::post(thread, close);
  rt::ui::processUntilIdle();
  EXPECT_TRUE(threadEnds(thread));
  rt::ui::setBackend(nullptr);
}

}  // namespace
