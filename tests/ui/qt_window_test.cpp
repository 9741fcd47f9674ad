// The same windows under the Qt backend (offscreen): the frame with its MDI
// list of 31 columns and the modal form, built where they are declared.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdlib>

#include "company_windows.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/ui/program.h"
#include "tests/support/thread_end.h"

namespace {

using namespace fixture;
using namespace rt::ui;

// The id of the Window menu's Tile item.
constexpr int MENU_TILE = 101;

// The application frame: menus, five status zones; starts the list on its own thread.
void Main(const rt::ThreadParameters&) {
  Window frame("Tessalon", "Main");
  frame.at({0, 0, 640, 400}).flags(WF_FRAME | WF_RESIZABLE | WF_SYSTEM_MENU);
  frame.menus({{0, "&File", "", "", false, {{MENU_LIST, "Company List"}, {}, {MENU_EXIT, "E&xit", "Exit this application", "close"}}},
               {0, "&Window", "", "", false, {{MENU_TILE, "T&ile", "", "tile"}}}});
  // The frame's status bar gets one label per zone, five in all.
  frame.statusZones({60, 60, 80, 90, -1});
  frame.open();
  int list = 0;
  for (;;) {
    rt::Event e = frame.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The list starts when the frame opens, which is why the test finds it right after start;
    // choosing Company List again starts another list and overwrites list.
    if (e.code == rt::EVENT_OPENWINDOW || (e.code == rt::EVENT_ACCEPTED && e.control == MENU_LIST)) {
      // Zone 1 is the first label, which the test reads as "Supervisor".
      frame.setStatus(1, "Supervisor");
      // The list's parameter is passed as text; the test expects a list of 31 columns.
      list = rt::start(CompanyList, "31");
    }
    // The frame closes the list and waits for its thread to end before its own loop goes on; list
    // is still 0 if no list was ever started.
    if (e.code == rt::EVENT_CLOSEWINDOW && list) {
      rt::Event close;
      close.code = rt::EVENT_CLOSEWINDOW;
      rt::post(list, close);
      EXPECT_TRUE(threadEnds(list));
    }
  }
}

class QtWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // An overwrite flag of 0 keeps a QT_QPA_PLATFORM already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static because QApplication requires argc and argv to stay valid for as long as it exists.
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    // Created once for the whole suite and never deleted here.
    app = new QApplication(argc, argv);
  }
  void SetUp() override {
    ASSERT_TRUE(settings.isValid());
    // Each test gets a fresh temporary directory for its settings.
    setenv("TESSALON_SETTINGS", settings.path().toLocal8Bit().constData(), 1);
    std::lock_guard<std::mutex> lock(table().mutex);
    // Beta comes before Alpha here, yet the list shows Alpha first, so the list sorts its rows.
    table().rows = {{1, "Beta Ltd", "0002"}, {2, "Alpha Ltd", "0001"}};
    backend = makeQtBackend();
    setBackend(backend);
  }
  void TearDown() override {
    // Every running thread is asked to close and given time to finish before the backend is
    // detached and released.
    for (int t : rt::runningThreads()) {
      rt::Event close;
      close.code = rt::EVENT_CLOSEWINDOW;
      rt::post(t, close);
    }
    processUntilIdle();
    setBackend(nullptr);
    backend.reset();
  }
  template <class T>
  static T* widget(QWidget* in, const QString& name) {
    // Returns the first descendant at any depth with exactly this name, or null.
    for (T* w : in->findChildren<T*>(name))
      if (w->objectName() == name) return w;
    return nullptr;
  }
  static QWidget* topLevel(const QString& title) {
    // Only visible windows count, so a closed form is reported as null.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == title) return w;
    return nullptr;
  }

  static inline QApplication* app = nullptr;
  QTemporaryDir settings;
  std::shared_ptr<Backend> backend;
};

// Pixels of a dialog-unit rectangle in a font: a quarter of the average
// character width across, an eighth of the height down.
QRect pixels(const QFont& font, Rect r) {
  // For example, if the 52 letters advance 312 pixels, cx is 312 / 52 / 4 = 1.5 and an x of 41
  // gives 61.5, which rounds to 62; a height of 16 makes cy 2.
  QFontMetricsF fm(font);
  double cx = fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0 / 4.0;
  double cy = fm.height() / 8.0;
  // Adds 0.5 and truncates, which rounds non-negative values half up.
  auto px = [](double v) { return static_cast<int>(v + 0.5); };
  return QRect(px(r.x * cx), px(r.y * cy), px(r.w * cx), px(r.h * cy));
}

TEST_F(QtWindows, FrameWithMdiListAndModalForm) {
  int mainThread = rt::start(Main);
  ASSERT_TRUE(processUntilIdle());

  QWidget* frameWidget = topLevel("Tessalon");
  auto* frame = qobject_cast<QMainWindow*>(frameWidget);
  ASSERT_NE(frame, nullptr);
  auto* mdi = qobject_cast<QMdiArea*>(frame->centralWidget());
  ASSERT_NE(mdi, nullptr);
  // Exactly one child: the list started from the frame's open event.
  ASSERT_EQ(mdi->subWindowList().size(), 1);
  QMdiSubWindow* sub = mdi->subWindowList().first();
  EXPECT_EQ(sub->windowTitle(), "Company List");
  EXPECT_EQ(frame->statusBar()->findChildren<QLabel*>().size(), 5);
  EXPECT_EQ(frame->statusBar()->findChildren<QLabel*>().first()->text(), "Supervisor");
  QStringList menus;
  for (QAction* a : frame->menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, QStringList({"&File", "&Window"}));

  // The list: 31 columns, the rows, the first highlighted, the tooltip.
  QWidget* content = sub->widget();
  auto* view = widget<QTreeView>(content, "c1");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->model()->columnCount(), 31);
  EXPECT_EQ(view->model()->rowCount(), 2);
  EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), "Reg. No.");
  EXPECT_EQ(view->model()->index(0, 0).data().toString(), "Alpha Ltd");
  EXPECT_EQ(view->currentIndex().row(), 0);
  EXPECT_EQ(view->toolTip(), "To re-sort the list, click on the column headings.");
  // Column 1's width is declared as 41 dialog units.
  EXPECT_EQ(view->header()->sectionSize(1), pixels(content->font(), {0, 0, 41, 0}).width());

  // Controls sit where declared, shifted by their anchors for the window's actual size.
  QSize declared = pixels(content->font(), {0, 0, 521, 260}).size();
  int dx = content->width() - declared.width(), dy = content->height() - declared.height();
  auto* insert = widget<QPushButton>(content, "c2");
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(insert->text(), "&New");
  EXPECT_EQ(insert->toolTip(), "Insert a New Company");
  // The New button moves by both dx and dy because it keeps its distance to the bottom right,
  // while label c9 moves only down, by dy.
  EXPECT_EQ(insert->geometry(), pixels(content->font(), {300, 240, 50, 14}).translated(dx, dy));
  EXPECT_EQ(widget<QLabel>(content, "c9")->geometry(), pixels(content->font(), {136, 230, 60, 10}).translated(0, dy));

  // A larger window: the list grows, the buttons keep their distance to the corner.
  QRect before = insert->geometry(), listBefore = view->geometry();
  // Growing the child by 40 by 30 moves the button and grows the list by exactly that.
  sub->resize(sub->size() + QSize(40, 30));
  ASSERT_TRUE(processUntilIdle());
  EXPECT_EQ(insert->geometry(), before.translated(40, 30));
  EXPECT_EQ(view->geometry().size(), listBefore.size() + QSize(40, 30));

  // The modal form on its own thread.
  insert->click();
  ASSERT_TRUE(processUntilIdle());
  QWidget* form = topLevel("Insert a Company");
  ASSERT_NE(form, nullptr);
  // The form blocks the whole application while it is open.
  EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(form->size(), pixels(form->font(), {0, 0, 220, 110}).size());
  auto* name = widget<QLineEdit>(form, "c20");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->geometry(), pixels(form->font(), {50, 6, 160, 12}));
  // The offscreen platform may leave no focus widget at all, which is also accepted.
  EXPECT_TRUE(name->hasFocus() || QApplication::focusWidget() == nullptr);
  EXPECT_TRUE(widget<QPushButton>(form, "c26")->isDefault());

  // Screenshots are saved only when TQ_SCREENSHOT names a directory.
  if (const char* shot = std::getenv("TQ_SCREENSHOT")) {
    frame->grab().save(QString(shot) + "/frame.png");
    form->grab().save(QString(shot) + "/form.png");
  }

  // setText does not mark the entry modified, so the test marks it and emits editingFinished by
  // name, as leaving the field would.
  name->setText("Gamma Ltd");
  name->setModified(true);
  QMetaObject::invokeMethod(name, "editingFinished");
  // c26 is the default button; it saves the entry, closes the form, and the new row sorts third,
  // after Alpha and Beta.
  widget<QPushButton>(form, "c26")->click();
  ASSERT_TRUE(processUntilIdle());
  EXPECT_EQ(topLevel("Insert a Company"), nullptr);
  EXPECT_EQ(view->model()->rowCount(), 3);
  EXPECT_EQ(view->model()->index(2, 0).data().toString(), "Gamma Ltd");

  // Closing the frame's close box asks the procedure, which closes the list first.
  frame->close();
  ASSERT_TRUE(processUntilIdle());
  EXPECT_TRUE(rt::waitThread(mainThread));
  EXPECT_EQ(topLevel("Tessalon"), nullptr);
  EXPECT_GT(rt::getIniNumber("Company_List", "Width", 0, "tessalon.ini"), 0);
}

// The form has a fixed size: it takes back its saved place, not a saved size.
TEST_F(QtWindows, WindowReopensAtItsSavedPlace) {
  // The saved size of 300 by 150 differs from the form's fixed 220 by 110, so the test can show
  // that only the place is taken back.
  rt::putIni("UpdateCompany", "XPos", 20, "tessalon.ini");
  rt::putIni("UpdateCompany", "YPos", 30, "tessalon.ini");
  rt::putIni("UpdateCompany", "Width", 300, "tessalon.ini");
  rt::putIni("UpdateCompany", "Height", 150, "tessalon.ini");
  rt::putIni("UpdateCompany", "Maximize", 0, "tessalon.ini");
  int t = rt::start(UpdateCompany, "1", "0", std::to_string(rt::thisThread()));
  ASSERT_TRUE(processUntilIdle());
  QWidget* form = topLevel("Insert a Company");
  ASSERT_NE(form, nullptr);
  // The saved place is in dialog units: 20 and 30 are converted with pixels() like the size.
  EXPECT_EQ(QRect(form->pos(), form->size()), pixels(form->font(), {20, 30, 220, 110}));
  form->close();  // asks the procedure, which closes and saves
  ASSERT_TRUE(processUntilIdle());
  EXPECT_TRUE(rt::waitThread(t));
  // On closing, the form saves its fixed width of 220, not the 300 stored before.
  EXPECT_EQ(rt::getIniNumber("UpdateCompany", "Width", 0, "tessalon.ini"), 220);
  EXPECT_EQ(rt::getIniNumber("UpdateCompany", "XPos", 0, "tessalon.ini"), 20);
}

TEST_F(QtWindows, MessageBoxShowsTextAndReturnsThePressedButton) {
  // presenter is null if the backend does not present messages.
  auto presenter = std::dynamic_pointer_cast<rt::MessagePresenter>(backend);
  rt::setMessagePresenter(presenter);
  std::atomic<unsigned> answer{0};
  // message blocks its thread until a button is pressed, so it runs on a thread of its own; answer
  // is atomic because that thread writes it.
  int t = rt::start([&](const rt::ThreadParameters&) {
    answer = rt::message("First line|Second line", "Confirm", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                         rt::BUTTON_NO);
  });
  ASSERT_TRUE(processUntilIdle());
  QMessageBox* box = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
  ASSERT_NE(box, nullptr);
  // The bar in the text becomes a line break, and No is the default as requested.
  EXPECT_EQ(box->text(), "First line\nSecond line");
  EXPECT_EQ(box->windowTitle(), "Confirm");
  EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
  box->button(QMessageBox::Yes)->click();
  // The thread ends only after the click lets message return.
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(answer.load(), unsigned(rt::BUTTON_YES));
  // Clears the presenter so that later tests do not use this backend.
  rt::setMessagePresenter(nullptr);
}

}  // namespace
