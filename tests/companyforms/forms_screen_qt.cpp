// "Select Form" and the densest form windows under the Qt backend
// (offscreen): each opens with its controls inside the window. With
// TQ_SCREENSHOT set to a folder, each window is saved there as a PNG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "companyforms_fixture.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company/registers.h"
#include "main/companyforms/form_start.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/ui/program.h"

namespace {

using namespace tq;
using companyforms::Form;

class FormsOnScreen : public CompanyFormsTest {
 protected:
  // Created once for the whole suite. argc and argv are static because QApplication keeps
  // references to them for as long as it lives.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "companyforms_qt_tests";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
  }
  void SetUp() override {
    CompanyFormsTest::SetUp();
    addCompanyWithPresenter();
    // Each test installs a fresh Qt backend before any window opens. TearDown removes it only
    // after pending UI work has been processed.
    backend = rt::ui::makeQtBackend();
    rt::ui::setBackend(backend);
  }
  void TearDown() override {
    rt::ui::processUntilIdle();
    rt::ui::setBackend(nullptr);
    backend.reset();
    CompanyFormsTest::TearDown();
  }
  // Only a visible top-level window whose title matches exactly is returned; otherwise the result
  // is null.
  static QWidget* topLevel(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == title && w->isVisible()) return w;
    return nullptr;
  }
  // Every visible control lies inside the window.
  static void expectInside(QWidget* window) {
    const QRect area = window->rect();
    for (QWidget* c : window->findChildren<QWidget*>()) {
      // Hidden controls and controls with no object name are skipped, so the check covers only
      // named, visible controls.
      if (!c->isVisible() || c->objectName().isEmpty()) continue;
      // Maps the control's top-left corner into window coordinates. For example, a 100x20 control
      // at (590, 10) in a 600-wide window reaches x 689 and fails.
      const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
      EXPECT_TRUE(area.contains(r)) << c->objectName().toStdString() << " of " << window->windowTitle().toStdString();
    }
  }
  void shoot(QWidget* window, const char* file) {
    if (const char* folder = std::getenv("TQ_SCREENSHOT")) window->grab().save(QString(folder) + "/" + file);
  }
  // Posts a close-down event to the form's thread, settles the UI, then waits for the thread to
  // end, so it is no longer running when the next pass starts.
  void closeThread(int thread) {
    rt::Event down;
    down.code = rt::EVENT_CLOSEDOWN;
    rt::post(thread, down);
    ASSERT_TRUE(rt::ui::processUntilIdle());
    EXPECT_TRUE(rt::waitThread(thread));
  }
  static inline QApplication* app = nullptr;
  std::shared_ptr<rt::ui::Backend> backend;
};

TEST_F(FormsOnScreen, TheFormWindowsKeepTheirControlsInside) {
  const struct {
    Form form;
    const char* file;
  } forms[] = {{Form::AA01, "efile_aa01.png"}, {Form::F123, "efile_123.png"}, {Form::AD03, "efile_ad03.png"},
               {Form::AD01, "efile_ad01.png"}};
  for (const auto& f : forms) {
    // The claim is asserted on every pass, each time after the previous form's thread has been
    // closed.
    ASSERT_TRUE(companyforms::takeStatutoryForm());
    const int thread = companyforms::startFormWindow(f.form, "");
    ASSERT_TRUE(rt::ui::processUntilIdle());
    // The window is found by the title the form's traits give, not by a fixed string.
    QWidget* w = topLevel(QString::fromStdString(std::string(companyforms::traits(f.form).title)));
    ASSERT_NE(w, nullptr) << f.file;
    expectInside(w);
    shoot(w, f.file);
    closeThread(thread);
  }
}

TEST_F(FormsOnScreen, SelectFormShowsTheListAndItsButtons) {
  const int thread = startProcedure(proc::StatFormsSelect_Company, "");
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* w = topLevel("Select Form");
  ASSERT_NE(w, nullptr);
  expectInside(w);
  shoot(w, "select_form.png");
  closeThread(thread);
}

}  // namespace
