// The frame's record toolbar under the Qt backend (offscreen): with the
// company form open from the Company List, the toolbar's "next" button takes
// what is being typed in the form, saves it and shows the next company in the
// form. With TQ_SCREENSHOT set to a folder, the frame is saved there as
// record_moves.png after the move.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdlib>

#include "colist_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/info.h"
#include "dictionary/tables/settings/inforead.h"
#include "main/company/company_controls.h"
#include "main/company/company_window.h"
#include "main/company_list/company_list_controls.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/program.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"

namespace {

// The application frame with its record toolbar.
void ToolbarFrame(const rt::ThreadParameters&) {
  rt::ui::Window frame("Tessalon", "");
  frame.at({0, 0, 760, 460}).flags(rt::ui::WF_FRAME | rt::ui::WF_RESIZABLE | rt::ui::WF_SYSTEM_MENU);
  // The toolbar is declared before open so that its actions exist when the test looks for
  // "toolbar" plus TOOLBAR_DOWN.
  frame.toolbar(rt::ui::toolbarDeclaration());
  frame.open();
  // This thread ends only when accept reports EVENT_NONE, which follows the EVENT_CLOSEDOWN posted
  // at the end of the test.
  while (frame.accept().code != rt::EVENT_NONE) {
  }
}

// Each test gets four companies, Alpha, Beta, Delta and Gamma (ids 1 to 4), all on presenter 1,
// and a fresh Qt backend. The helpers find the form's subwindow and its line edits.
class MovesOnScreen : public ColistTest {
 protected:
  void SetUp() override {
    // The QApplication is created only when none exists yet, so any suite run earlier in the same
    // process shares the one already made.
    if (!qApp) {
      static int argc = 1;
      static char name[] = "company_list_qt_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
    ColistTest::SetUp();
    rt::putIni("preferences", "Service Messages at Startup", 0, "tessalon.ini");
    GLO::NOAUTOCHECKFORUPDATES = 1;
    GLO::CHDATAMODULE = 0;
    tq::MASTER_PASSWORD.clear();
    tq::registerProcedure("LoadDateCriteria", [](const rt::ThreadParameters&) {});
    // Here the recount stub does nothing. UpdateCompany runs the real tq::UpdateCompany so that
    // the company form actually opens.
    tq::registerProcedure("CountCompanyList", [](const rt::ThreadParameters&) {});
    tq::registerProcedure(tq::proc::UpdateCompany, [](const rt::ThreadParameters&) { tq::UpdateCompany(); });
    for (rt::Table* t : std::initializer_list<rt::Table*>{&CONTACTS, &INFO, &INFOREAD}) {
      rt::openTable(*t, true);
      t->close();
    }
    {
      // Presenter 1 is stored so that every company's PRESENTER_ID of 1 refers to a real row.
      rt::TableUse use(PRESENTERS);
      PRESENTERS.clear();
      PRE.ID = 1;
      PRE.NAME = "Acme Presenters";
      ASSERT_EQ(PRESENTERS.add(), 0);
    }
    {
      rt::TableUse use(COMPANY);
      int id = 0;
      // Ids follow name order, so the list's first company is Alpha (1) and the next is Beta (2).
      for (const char* name : {"Alpha Ltd", "Beta Ltd", "Delta Ltd", "Gamma Ltd"})
        addCompany(++id, name, [] { COM.PRESENTER_ID = 1; });
    }
    backend = rt::ui::makeQtBackend();
    rt::ui::setBackend(backend);
  }
  void TearDown() override {
    rt::ui::processUntilIdle();
    rt::ui::setBackend(nullptr);
    backend.reset();
    ColistTest::TearDown();
  }
  // Returns the form's line edit named "c" plus the control number, or null when there is none.
  QLineEdit* entry(QMdiSubWindow* sub, int control) {
    return sub->widget()->findChild<QLineEdit*>("c" + QString::number(control));
  }
  // The form's window is looked up by title prefix. The test looks it up again after the move,
  // since the form shown then may be another subwindow.
  QMdiSubWindow* formWindow() {
    for (QMdiSubWindow* s : mdi->subWindowList())
      if (s->windowTitle().startsWith("Combined Register")) return s;
    return nullptr;
  }

  std::shared_ptr<rt::ui::Backend> backend;
  QMainWindow* frame = nullptr;
  QMdiArea* mdi = nullptr;
};

TEST_F(MovesOnScreen, NextTakesTheTypedEntrySavesAndShowsTheNextCompany) {
  int frameThread = rt::start(ToolbarFrame);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  int list = tq::startProcedure(tq::proc::Company_List, {}, {}, {}, 50000);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  // The frame is the top-level QMainWindow whose title starts with "Tessalon", and its central
  // widget must be the QMdiArea.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<QMainWindow*>(w); main && main->windowTitle().startsWith("Tessalon")) frame = main;
  ASSERT_NE(frame, nullptr);
  mdi = qobject_cast<QMdiArea*>(frame->centralWidget());
  ASSERT_NE(mdi, nullptr);

  rt::Event open;
  open.code = rt::EVENT_ACCEPTED;
  open.control = tq::colist::OPEN_BUTTON;
  // Posting EVENT_ACCEPTED for OPEN_BUTTON acts as a press of Open. No row has been chosen, so the
  // form opens on the first company.
  rt::post(list, open);  // "Open" on the first company
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QMdiSubWindow* sub = formWindow();
  ASSERT_NE(sub, nullptr);
  // The form is made the active MDI child before the toolbar is used.
  mdi->setActiveSubWindow(sub);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_EQ(entry(sub, tq::coform::NAME)->text(), "Alpha Ltd");

  // Typed and not left: the press takes it first.
  QLineEdit* auditors = entry(sub, tq::coform::T2);
  ASSERT_NE(auditors, nullptr);
  auditors->setFocus();
  auditors->setText("Typed Auditors LLP");
  // QLineEdit::setText clears the modified flag, so it is set again here to make the text look
  // typed.
  auditors->setModified(true);
  // The action must be enabled and carry the "next" tooltip before it is triggered.
  auto* next = frame->findChild<QAction*>(QString("toolbar%1").arg(rt::ui::TOOLBAR_DOWN));
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(next->isEnabled());
  EXPECT_EQ(next->toolTip(), "Go to the Next Record");
  next->trigger();
  ASSERT_TRUE(rt::ui::processUntilIdle());

  sub = formWindow();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(entry(sub, tq::coform::NAME)->text(), "Beta Ltd");
  {
    // Company 1 is read back from COMPANY: its T2 must hold the typed text, which shows the save
    // happened before the move.
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 1;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    EXPECT_EQ(COM.T2.clip(), "Typed Auditors LLP");
  }
  mdi->setActiveSubWindow(sub);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  // The screenshot is taken only when TQ_SCREENSHOT names a folder.
  if (const char* folder = std::getenv("TQ_SCREENSHOT")) frame->grab().save(QString(folder) + "/record_moves.png");

  rt::Event down;
  down.code = rt::EVENT_CLOSEDOWN;
  rt::post(list, down);  // the form, then the list
  ASSERT_TRUE(rt::ui::processUntilIdle());
  // The second closedown reaches the list itself. Only then can its thread be joined, and after it
  // the frame's thread.
  rt::post(list, down);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(list));
  rt::post(frameThread, down);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(frameThread));
}

}  // namespace
