// The main road through the real program under the Qt backend (offscreen, or
// the X server of the display), clicked with the mouse through the window
// system, where a window blocked by a modal one gets nothing: the company
// opened from the Company List, its officer, the officer's Forms/Reports and
// the AP01 screen, whose "e-FILE" starts the e-file window on a thread of its
// own; that window must take clicks while the screen stays open and keeps its
// owners blocked. Then the company's Forms/Reports, "Select Form" and SH01 the
// same way, the frame's Forms/Reports showing "Show List" once. The person
// form's typed date of birth saved. With TQ_SCREENSHOT set to a folder, the
// windows met are saved there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include "functions/menus/REPORTMENU.h"
#include "main/company/company_controls.h"
#include "main/companyforms/forms_select_window.h"
#include "main/companyforms/sh01_controls.h"
#include "main/officer_forms/efile_windows.h"
#include "main/officer_forms/forms_menu_window.h"
#include "main/officer_forms/screens_window.h"
#include "main/officers/update_directors_controls.h"
#include "main/persons/person_form_controls.h"
#include "road_fixture.h"

namespace {

using namespace road;
using QtRoad = PracticeOnScreen;

TEST_F(QtRoad, TheAp01EfileWindowTakesClicksWhileTheScreenKeepsItsOwnersBlocked) {
  QWidget* list = startProgram();
  ASSERT_NE(list, nullptr);
  QWidget* company = openCompany(list);
  ASSERT_NE(company, nullptr);
  ASSERT_NO_FATAL_FAILURE(clickTab(company, tq::coform::CURRENTTAB, "Directors etc."));
  ASSERT_NO_FATAL_FAILURE(clickRow(company, tq::coform::BROWSE_OFFICERS, "Smith", 1));
  ASSERT_NO_FATAL_FAILURE(click(company, tq::coform::CHANGE3));
  QWidget* officer = windowTitled("Amending Director Entry");
  ASSERT_NE(officer, nullptr);
  shoot(officer, "officer_form_no_debug_tab.png");

  ASSERT_NO_FATAL_FAILURE(click(officer, tq::officers::UD_FORMS));
  QWidget* menu = windowTitled("Forms/Reports");
  ASSERT_NE(menu, nullptr);
  ASSERT_NO_FATAL_FAILURE(clickRow(menu, tq::RSD_LIST, "Form AP01"));
  ASSERT_NO_FATAL_FAILURE(click(menu, tq::RSD_SELECT));
  QWidget* screen = windowTitled("Appointment Form (AP01-04)");
  ASSERT_NE(screen, nullptr);

  ASSERT_NO_FATAL_FAILURE(click(screen, tq::OSCR_EFILE));
  QWidget* efile = windowTitled("eFile Officer Appointment");
  ASSERT_NE(efile, nullptr);
  EXPECT_NE(windowTitled("Appointment Form (AP01-04)"), nullptr);  // the screen stays open under it
  auto* file = control<QAbstractButton>(efile, tq::EFO_EFILE);
  ASSERT_NE(file, nullptr);
  const QString before = file->text();
  // The filing button says what it will do now.
  ASSERT_NO_FATAL_FAILURE(click(efile, tq::EFO_AWAIT));
  EXPECT_NE(file->text().toStdString(), before.toStdString());
  shoot(efile, "ap01_efile_window_takes_click_with_screen_open.png");

  // The screen still blocks its owners: the officer form and the frame with the company form.
  ASSERT_NO_FATAL_FAILURE(expectBlocked(officer, tq::officers::UD_FORMS));
  ASSERT_NO_FATAL_FAILURE(expectBlocked(company, tq::coform::CHANGE3));

  ASSERT_NO_FATAL_FAILURE(click(efile, tq::EFO_CLOSE));
  EXPECT_EQ(windowTitled("eFile Officer Appointment"), nullptr);
  ASSERT_NO_FATAL_FAILURE(click(screen, tq::OSCR_CLOSE));
  EXPECT_EQ(windowTitled("Appointment Form (AP01-04)"), nullptr);
  ASSERT_NO_FATAL_FAILURE(click(officer, tq::officers::UD_CANCEL));
  EXPECT_EQ(windowTitled("Amending Director Entry"), nullptr);
  ASSERT_NO_FATAL_FAILURE(click(company, tq::coform::CANCEL));
  exitProgram();
}

TEST_F(QtRoad, TheSh01WindowTakesClicksWhileSelectFormKeepsItsOwnersBlocked) {
  QWidget* list = startProgram();
  ASSERT_NE(list, nullptr);
  QWidget* company = openCompany(list);
  ASSERT_NE(company, nullptr);
  // The frame's Forms/Reports holds the list's "Show List" and the company form's: one shows.
  auto* frame = qobject_cast<QMainWindow*>(list->window());
  ASSERT_NE(frame, nullptr);
  int showLists = 0;
  for (QAction* m : frame->menuBar()->actions())
    if (m->menu() && m->text() == "Forms/Reports")
      for (QAction* a : m->menu()->actions()) showLists += a->isVisible() && a->text() == "Show List";
  EXPECT_EQ(showLists, 1);
  ASSERT_NO_FATAL_FAILURE(clickTask(company, tq::coform::XPTASKPANEL, "Forms/Reports"));
  QWidget* menu = windowTitled("Forms/Reports");
  ASSERT_NE(menu, nullptr);
  ASSERT_NO_FATAL_FAILURE(clickRow(menu, tq::REPORTMENU_LIST, "Statutory Forms"));
  ASSERT_NO_FATAL_FAILURE(click(menu, tq::REPORTMENU_SELECT));
  QWidget* select = windowTitled("Select Form");
  ASSERT_NE(select, nullptr);
  ASSERT_NO_FATAL_FAILURE(clickRow(select, tq::SFS_LIST, "Form SH01"));
  ASSERT_NO_FATAL_FAILURE(click(select, tq::SFS_EFILE));
  QWidget* sh01 = windowTitled("Return of Allotment of Shares");
  ASSERT_NE(sh01, nullptr);
  EXPECT_NE(windowTitled("Select Form"), nullptr);
  auto* file = control<QAbstractButton>(sh01, tq::companyforms::SH_FILE);
  ASSERT_NE(file, nullptr);
  const QString before = file->text();
  ASSERT_NO_FATAL_FAILURE(click(sh01, tq::companyforms::SH_AWAIT));
  EXPECT_NE(file->text().toStdString(), before.toStdString());
  shoot(sh01, "sh01_window.png");

  ASSERT_NO_FATAL_FAILURE(expectBlocked(company, tq::coform::CANCEL));

  ASSERT_NO_FATAL_FAILURE(click(sh01, tq::companyforms::SH_EXIT));
  EXPECT_EQ(windowTitled("Return of Allotment of Shares"), nullptr);
  ASSERT_NO_FATAL_FAILURE(click(select, tq::SFS_CLOSE));
  EXPECT_EQ(windowTitled("Select Form"), nullptr);
  ASSERT_NO_FATAL_FAILURE(click(company, tq::coform::CANCEL));
  exitProgram();
}

// A date of birth typed on the person form, opened from the officer form,
// is the date saved: the form opened again shows it as typed. On the way the
// officer form's menu-bar command "Forms/Reports" opens the forms.
TEST_F(QtRoad, APersonsTypedDateOfBirthIsTheDateSaved) {
  using namespace tq::personform;
  QWidget* list = startProgram();
  ASSERT_NE(list, nullptr);
  QWidget* company = openCompany(list);
  ASSERT_NE(company, nullptr);
  ASSERT_NO_FATAL_FAILURE(clickTab(company, tq::coform::CURRENTTAB, "Directors etc."));
  ASSERT_NO_FATAL_FAILURE(clickRow(company, tq::coform::BROWSE_OFFICERS, "Smith", 1));
  ASSERT_NO_FATAL_FAILURE(click(company, tq::coform::CHANGE3));
  QWidget* officer = windowTitled("Amending Director Entry");
  ASSERT_NE(officer, nullptr);
  // The officer's own menu bar: "Forms/Reports" is a command that opens the forms.
  QMenuBar* bar = officer->window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* forms = nullptr;
  for (QAction* a : bar->actions())
    if (a->text() == "Forms/Reports") forms = a;
  ASSERT_NE(forms, nullptr);
  clickAt(bar, bar->actionGeometry(forms).center());
  QWidget* menu = windowTitled("Forms/Reports");
  ASSERT_NE(menu, nullptr);
  ASSERT_NO_FATAL_FAILURE(click(menu, tq::RSD_CLOSE));

  auto openPerson = [officer] {
    click(officer, tq::officers::UD_PERSON_DETAILS);
    return windowTitled("Amending Person Details");
  };
  QWidget* person = openPerson();
  ASSERT_NE(person, nullptr);
  auto* birth = control<QLineEdit>(person, BIRTH);
  ASSERT_NE(birth, nullptr);
  ASSERT_TRUE(birth->isVisible());
  clickAt(birth, birth->rect().center());
  birth->selectAll();
  QTest::keyClicks(birth, "14/02/1975");
  QTest::keyClick(birth, Qt::Key_Return);  // the box is left as typed (a window manager may keep the focus elsewhere)
  ASSERT_NO_FATAL_FAILURE(click(person, SAVE));
  // "Change of DOB" tells that the change is not filed; it is answered.
  for (int round = 0; round < 5 && windowTitled("Amending Person Details"); ++round) {
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
    ASSERT_NE(box, nullptr) << "the person form stays open with no question asked";
    EXPECT_EQ(box->windowTitle().toStdString(), "Change of DOB");
    clickAt(box->buttons().front(), box->buttons().front()->rect().center());
  }
  ASSERT_EQ(windowTitled("Amending Person Details"), nullptr);

  person = openPerson();
  ASSERT_NE(person, nullptr);
  birth = control<QLineEdit>(person, BIRTH);
  ASSERT_NE(birth, nullptr);
  EXPECT_EQ(birth->text().toStdString(), "14/02/1975");
  shoot(person, "person_form_typed_date_of_birth_saved.png");
  ASSERT_NO_FATAL_FAILURE(click(person, CANCEL));
  ASSERT_NO_FATAL_FAILURE(click(officer, tq::officers::UD_CANCEL));
  ASSERT_NO_FATAL_FAILURE(click(company, tq::coform::CANCEL));
  exitProgram();
}

}  // namespace
