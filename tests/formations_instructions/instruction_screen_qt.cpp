// The instruction forms of both generations, the officer form and the person
// selection under the Qt backend (offscreen): every tab's controls lie inside
// the window. With TQ_SCREENSHOT set to a folder, each tab is saved there as a
// PNG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTabBar>
#include <QTreeView>
#include <QWidget>
#include <cstdlib>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/person/person.h"
#include "formations/instructions/person_import.h"
#include "formations/instructions/updatecompany_controls.h"
#include "formations/instructions/updatecompany_old_window.h"
#include "formations/instructions/updatecompany_window.h"
#include "formations/instructions/updateofficer_controls.h"
#include "instructions_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/program.h"

namespace {

// Runs the instruction forms under the Qt backend. One QApplication is created for the whole
// suite, since Qt permits only one per process, while each test gets a fresh backend and fresh
// seeded records.
class InstructionOnScreen : public InstructionTest {
 protected:
  // argc and argv are static because QApplication requires both to stay valid for its whole
  // lifetime. They must outlive this function.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "formations_instructions_qt_tests";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
  }
  // Seeds one price matrix, a VAT rate, the firm with last instruction 41, the standard "Acme
  // Widgets" instruction and one officer of that company. Only then is the Qt backend installed,
  // so the forms opened by the tests find these records.
  void SetUp() override {
    InstructionTest::SetUp();
    eft::addMatrix(eft::matrix());
    eft::addVatRate(rt::makeDate(1, 1, 2011), "20.00");
    eft::addFirm(41);
    eft::addInstruction(eft::instruction());
    eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 100);
    backend = rt::ui::makeQtBackend();
    rt::ui::setBackend(backend);
  }
  // Pending UI work is run while the backend is still set. The backend is then detached before it
  // is released, and only after that does the base fixture restore the working folder.
  void TearDown() override {
    rt::ui::processUntilIdle();
    rt::ui::setBackend(nullptr);
    backend.reset();
    InstructionTest::TearDown();
  }
  // Matches the title exactly and takes only visible windows, so a form already closed under the
  // same title does not satisfy the lookup. Returns null when none matches.
  static QWidget* topLevel(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == title && w->isVisible()) return w;
    return nullptr;
  }
  // Only visible children that carry an object name are checked. Each child's origin is mapped
  // into window coordinates and its whole rectangle must lie in the window's rect, so a control
  // clipped by a single pixel fails with its name and the tab text.
  static void expectInside(QWidget* window, const char* what) {
    const QRect area = window->rect();
    for (QWidget* c : window->findChildren<QWidget*>()) {
      if (!c->isVisible() || c->objectName().isEmpty()) continue;
      const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
      EXPECT_TRUE(area.contains(r)) << c->objectName().toStdString() << " on " << what;
    }
  }
  // Does nothing unless TQ_SCREENSHOT is set. The folder is used as given and joined to the file
  // name with a slash.
  static void shoot(QWidget* window, const std::string& file) {
    if (const char* folder = std::getenv("TQ_SCREENSHOT")) window->grab().save(QString(folder) + "/" + file.c_str());
  }
  static inline QApplication* app = nullptr;
  std::shared_ptr<rt::ui::Backend> backend;
};

// The company form runs on its own thread. Every visible tab is measured, then INSERT opens "New
// Person" and each of its tabs is measured. Cancel and closedown follow, and any message shown or
// window left visible fails the test.
TEST_F(InstructionOnScreen, EveryTabKeepsItsControlsInside) {
  const int thread = rt::start([](const rt::ThreadParameters&) {
    rt::TableUse use(ECORPATION);
    ECORPATION.clear();
    EFO.COMPANYNAME = "Acme Widgets";
    ECORPATION.get(EFO.NAMEKEY);
    tq::GLOBALREQUEST = 2;
    tq::ef::updatecompany();
  });
  // The form is built on the worker thread. Running the UI queue until idle makes its window exist
  // before topLevel looks for it.
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* w = topLevel("Amend Details");
  ASSERT_NE(w, nullptr);
  QTabBar* sheet = w->findChild<QTabBar*>();
  ASSERT_NE(sheet, nullptr);
  for (int i = 0; i < sheet->count(); ++i) {
    // Tabs hidden for this instruction are skipped. Their index still counts in the file name, so
    // a hidden second tab leaves updatecompany_2.png absent.
    if (!sheet->isTabVisible(i)) continue;
    sheet->setCurrentIndex(i);
    // The tab switch must be laid out before geometry is read, or the previous page's controls
    // would be measured.
    ASSERT_TRUE(rt::ui::processUntilIdle());
    expectInside(w, sheet->tabText(i).toStdString().c_str());
    shoot(w, "updatecompany_" + std::to_string(i + 1) + ".png");
  }
  // The officer form, opened from the list.
  rt::Event insert;
  // Posting EVENT_ACCEPTED for the INSERT control to the form's thread stands for pressing that
  // button.
  insert.code = rt::EVENT_ACCEPTED;
  insert.control = tq::ef::INSERT;
  rt::post(thread, insert);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* o = topLevel("New Person");
  ASSERT_NE(o, nullptr);
  QTabBar* tabs = o->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  // Unlike the company form, every officer tab is selected whether hidden or not.
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    ASSERT_TRUE(rt::ui::processUntilIdle());
    expectInside(o, tabs->tabText(i).toStdString().c_str());
    shoot(o, "updateofficer_" + std::to_string(i + 1) + ".png");
  }
  // Cancel closes the officer form first. The closedown then ends the company form so the worker
  // thread can return.
  rt::Event cancel;
  cancel.code = rt::EVENT_ACCEPTED;
  cancel.control = tq::ef::OF_CANCEL;
  rt::post(thread, cancel);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  rt::Event down;
  down.code = rt::EVENT_CLOSEDOWN;
  rt::post(thread, down);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  // The run is expected to be silent: each recorded message becomes its own failure with title and
  // text.
  for (const auto& m : rt::headless::shownMessages()) ADD_FAILURE() << "message: " << m.title << ": " << m.text;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->isVisible()) ADD_FAILURE() << "still open: " << t->windowTitle().toStdString();
  EXPECT_TRUE(rt::waitThread(thread));
}

// The stored instruction is first turned into an earlier-style one (POSTOCT09 0, 80 shares) before
// the earlier form opens it as "View Record".
TEST_F(InstructionOnScreen, TheEarlierFormKeepsEveryTabInside) {
  {
    rt::TableUse use(ECORPATION);
    ECORPATION.clear();
    EFO.COMPANYNAME = "Acme Widgets";
    // The get must succeed because SetUp added this instruction.
    ASSERT_EQ(ECORPATION.get(EFO.NAMEKEY), 0);
    EFO.POSTOCT09 = 0;
    EFO.SHARECAP_NUMBER = 80;
    ASSERT_EQ(ECORPATION.put(), 0);
  }
  const int thread = rt::start([](const rt::ThreadParameters&) {
    rt::TableUse use(ECORPATION);
    ECORPATION.clear();
    EFO.COMPANYNAME = "Acme Widgets";
    ECORPATION.get(EFO.NAMEKEY);
    tq::ef::updatecompany_old();
  });
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* w = topLevel("View Record");
  ASSERT_NE(w, nullptr);
  QTabBar* sheet = w->findChild<QTabBar*>();
  ASSERT_NE(sheet, nullptr);
  for (int i = 0; i < sheet->count(); ++i) {
    if (!sheet->isTabVisible(i)) continue;
    sheet->setCurrentIndex(i);
    ASSERT_TRUE(rt::ui::processUntilIdle());
    expectInside(w, sheet->tabText(i).toStdString().c_str());
    shoot(w, "updatecompany_old_" + std::to_string(i + 1) + ".png");
  }
  rt::Event down;
  down.code = rt::EVENT_CLOSEDOWN;
  rt::post(thread, down);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  const auto shown = rt::headless::shownMessages();
  // This form is expected to show exactly one message, the notice about the instruction's age, and
  // no other.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Pre-October 2009 Instruction");
  EXPECT_TRUE(rt::waitThread(thread));
}

TEST_F(InstructionOnScreen, SelectPersonShowsAPageOfPersonsInItsOrder) {
  // Forty persons are more than one page, so a correct list holds some but not all of them.
  for (int i = 1; i <= 40; ++i) {
    rt::TableUse use(PERSON);
    PERSON.clear();
    PER.PERSONID = i;
    PER.SURNAME = "Person" + std::to_string(100 + i);
    PER.FORENAMES = "Ann";
    PER.FILEDAS = PER.SURNAME.clip();
    PER.ADDRESSTOWN = "Leeds";
    PER.UNIQUEREF = "P" + std::to_string(i);
    ASSERT_EQ(PERSON.add(), 0);
  }
  const int thread = rt::start([](const rt::ThreadParameters&) { tq::ef::SelectPersonToImport(1); });
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* w = topLevel("Select Person");
  ASSERT_NE(w, nullptr);
  // The list is found by its object name, built from "c" and the control's number.
  auto* list = w->findChild<QTreeView*>("c" + QString::number(tq::ef::SP_LIST));
  ASSERT_NE(list, nullptr);
  EXPECT_GT(list->model()->rowCount(), 0);
  EXPECT_LT(list->model()->rowCount(), 40);
  // The first heading carries the ordering marker because the list starts in filed-as order.
  EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), QString("\u00BBSurname"));
  expectInside(w, "Person");
  shoot(w, "select_person.png");
  rt::Event down;
  down.code = rt::EVENT_CLOSEDOWN;
  rt::post(thread, down);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(thread));
}

}  // namespace
