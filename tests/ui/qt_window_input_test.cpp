// What a user's mouse reaches under the Qt backend (offscreen), clicked
// through the window system: a disabled tab is not chosen; a prompt that
// marks its control's access key shows a doubled or lone ampersand once; a
// top-level menu item without entries is a command; items of one caption that
// two MDI children join into a frame's menu show once, the covering window's;
// and a window covered by another of its thread drops the clicks meant for it
// rather than keeping them for when it is uncovered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <atomic>

#include "runtime/core/thread.h"
#include "runtime/ui/program.h"
#include "runtime/ui/window.h"
#include "qt_fixture.h"

namespace {

using namespace rt::ui;

enum : int {
  COMPANY_SHEET = 1, TAB_GENERAL, TAB_SHARES, TAB_COMPANY_NOTES, GENERAL_ENTRY, SHARES_ENTRY, COMPANY_NOTES_ENTRY,
  MEMO_PROMPT, MEMO_ENTRY, PAIR_PROMPT, PAIR_ENTRY, COUNT, OPEN_FORM, CLOSE_FORM,
  FORMS = 100, FILING, FORMS_SHOW_LIST, FRAME_FORMS,
};
constexpr int DISABLE_NOTES = rt::EVENT_USER + 1, ENABLE_NOTES = rt::EVENT_USER + 2, COUNT_REMINDERS = rt::EVENT_USER + 3;

std::atomic<int> generalShown{0}, formsChosen{0}, listCounts{0}, listShowLists{0}, formShowLists{0};

// A form with tabs (Shares disabled as declared, Notes disabled and enabled
// at run time), prompts before entries, and two top-level menu commands.
void Form(const rt::ThreadParameters&) {
  Window w("Member");
  w.at({0, 0, 300, 140}).flags(WF_SYSTEM_MENU);
  w.menus({{FORMS, "Forms/Reports"}, {FILING, "Filing Action Reminders"}});
  w.add(Kind::Sheet, COMPANY_SHEET, "", {4, 4, 292, 70});
  w.add(Kind::Tab, TAB_GENERAL, "General").parent(COMPANY_SHEET);
  w.add(Kind::Tab, TAB_SHARES, "Share Transactions").parent(COMPANY_SHEET).flags(CF_DISABLED);
  w.add(Kind::Tab, TAB_COMPANY_NOTES, "Notes").parent(COMPANY_SHEET);
  w.add(Kind::Entry, GENERAL_ENTRY, "", {10, 30, 80, 11}).parent(TAB_GENERAL);
  w.add(Kind::Entry, SHARES_ENTRY, "", {10, 30, 80, 11}).parent(TAB_SHARES);
  w.add(Kind::Entry, COMPANY_NOTES_ENTRY, "", {10, 30, 80, 11}).parent(TAB_COMPANY_NOTES);
  w.add(Kind::Prompt, MEMO_PROMPT, "Mem. && Arts.:", {4, 80, 80, 10});
  w.add(Kind::Entry, MEMO_ENTRY, "", {90, 80, 80, 11});
  w.add(Kind::Prompt, PAIR_PROMPT, "Smith & Jones:", {4, 96, 80, 10});
  w.add(Kind::Entry, PAIR_ENTRY, "", {90, 96, 80, 11});
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == DISABLE_NOTES) w.disable(TAB_COMPANY_NOTES);
    if (e.code == ENABLE_NOTES) w.enable(TAB_COMPANY_NOTES);
    if (e.code == COUNT_REMINDERS) w.setText(FILING, "Filing Action Reminders (2)");
    if (e.code == rt::EVENT_ACCEPTED && e.control == FORMS) ++formsChosen;
    if (e.code == rt::EVENT_NEWSELECTION && e.control == COMPANY_SHEET && e.param == TAB_GENERAL) ++generalShown;
  }
}

void InputFrame(const rt::ThreadParameters&) {
  Window w("Frame");
  w.at({0, 0, 500, 320}).flags(WF_FRAME | WF_RESIZABLE | WF_SYSTEM_MENU);
  w.menus({{FRAME_FORMS, "Forms/Reports", "", "", false, {}}});  // where the children's items join
  w.open();
  while (w.accept().code != rt::EVENT_NONE) {
  }
}

// An MDI list that opens an MDI form over itself on its own thread, as the
// Company List opens a company; both join "Show List" to the frame's menu.
void InputListAndForm(const rt::ThreadParameters&) {
  Window list("List");
  list.at({0, 0, 160, 60}).flags(WF_MDI_CHILD | WF_SYSTEM_MENU);
  list.menus({{0, "Forms/Reports", "", "", false, {{FORMS_SHOW_LIST, "Show List"}}}});
  list.add(Kind::Button, COUNT, "Count", {4, 4, 50, 14});
  list.add(Kind::Button, OPEN_FORM, "Open", {60, 4, 50, 14});
  list.open();
  for (;;) {
    rt::Event e = list.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == COUNT) ++listCounts;
    if (e.code == rt::EVENT_ACCEPTED && e.control == FORMS_SHOW_LIST) ++listShowLists;
    if (e.code != rt::EVENT_ACCEPTED || e.control != OPEN_FORM) continue;
    Window form("Company");
    form.at({0, 0, 160, 60}).flags(WF_MDI_CHILD | WF_SYSTEM_MENU);
    form.menus({{0, "Forms/Reports", "", "", false, {{FORMS_SHOW_LIST, "Show List"}}}});
    form.add(Kind::Button, CLOSE_FORM, "Close", {4, 4, 50, 14});
    form.open();
    for (;;) {
      rt::Event f = form.accept();
      if (f.code == rt::EVENT_NONE) break;
      if (f.code == rt::EVENT_ACCEPTED && f.control == FORMS_SHOW_LIST) ++formShowLists;
      if (f.code == rt::EVENT_ACCEPTED && f.control == CLOSE_FORM) form.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

class QtInput : public QtBackendTest {
 protected:
  // The content of the open window titled so (an MDI child's, inside the frame).
  static QWidget* window(const QString& title) {
    for (QWidget* w : QApplication::allWidgets())
      if (w->isVisible() && w->windowTitle() == title && (w->isWindow() || qobject_cast<QMdiSubWindow*>(w))) {
        if (w->objectName().startsWith("window")) return w;
        for (QWidget* c : w->findChildren<QWidget*>())
          if (c->objectName().startsWith("window")) return c;
      }
    return nullptr;
  }
  // A left click at `at` in `w`, through the window system.
  static void click(QWidget* w, QPoint at) {
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, at));
    EXPECT_TRUE(processUntilIdle());
  }
  static QAbstractButton* button(const QString& title, int id) {
    QWidget* w = window(title);
    return w ? w->findChild<QAbstractButton*>(QString("c%1").arg(id)) : nullptr;
  }
  static QMenuBar* frameBar() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible()) return main->menuBar();
    return nullptr;
  }
  // The items of the bar's menu so captioned that a user sees.
  static QList<QAction*> shownItems(QMenuBar* bar, const QString& menu, const QString& item) {
    QList<QAction*> out;
    for (QAction* m : bar->actions())
      if (m->menu() && m->text() == menu)
        for (QAction* a : m->menu()->actions())
          if (a->isVisible() && a->text() == item) out << a;
    return out;
  }

};

TEST_F(QtInput, ADisabledTabIsNotChosenUntilEnabled) {
  generalShown = 0;
  int t = rt::start(Form);
  ASSERT_TRUE(processUntilIdle());
  QWidget* w = window("Member");
  ASSERT_NE(w, nullptr);
  auto* tabs = w->findChild<QTabBar*>(QString("tabs%1").arg(COMPANY_SHEET));
  ASSERT_NE(tabs, nullptr);
  auto shown = [w](int id) { return w->findChild<QWidget*>(QString("c%1").arg(id))->isVisible(); };
  auto clickTab = [&](int index) { click(tabs, tabs->tabRect(index).center()); };

  clickTab(1);  // Share Transactions, disabled as declared
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(shown(GENERAL_ENTRY));
  EXPECT_FALSE(shown(SHARES_ENTRY));

  rt::post(t, rt::Event{DISABLE_NOTES});
  ASSERT_TRUE(processUntilIdle());
  clickTab(2);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_FALSE(shown(COMPANY_NOTES_ENTRY));
  rt::post(t, rt::Event{ENABLE_NOTES});
  ASSERT_TRUE(processUntilIdle());
  clickTab(2);
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_TRUE(shown(COMPANY_NOTES_ENTRY));
  clickTab(0);
  EXPECT_EQ(generalShown.load(), 1);  // the procedure heard of the tab the user could choose
}

TEST_F(QtInput, APromptMarkingItsControlsKeyShowsEachAmpersandOnce) {
  rt::start(Form);
  ASSERT_TRUE(processUntilIdle());
  QWidget* w = window("Member");
  ASSERT_NE(w, nullptr);
  // Drawn as a label without an access key that reads the caption as the user should.
  auto drawn = [](QLabel* l) {
    QImage image(l->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    l->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
  };
  struct Case {
    int prompt, control;
    const char* reads;
  } cases[] = {{MEMO_PROMPT, MEMO_ENTRY, "Mem. & Arts.:"}, {PAIR_PROMPT, PAIR_ENTRY, "Smith & Jones:"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reads);
    auto* prompt = w->findChild<QLabel*>(QString("c%1").arg(c.prompt));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->buddy(), w->findChild<QWidget*>(QString("c%1").arg(c.control)));
    QLabel plain(QString::fromUtf8(c.reads));
    plain.setFont(prompt->font());
    plain.setPalette(prompt->palette());
    plain.setAlignment(prompt->alignment());
    plain.resize(prompt->size());
    EXPECT_TRUE(drawn(prompt) == drawn(&plain)) << "the prompt shows other than it reads";
  }
}

TEST_F(QtInput, ATopLevelMenuItemWithoutEntriesIsACommand) {
  formsChosen = 0;
  int t = rt::start(Form);
  ASSERT_TRUE(processUntilIdle());
  QWidget* w = window("Member");
  ASSERT_NE(w, nullptr);
  auto* bar = w->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* forms = nullptr;
  for (QAction* a : bar->actions())
    if (a->text() == "Forms/Reports") forms = a;
  ASSERT_NE(forms, nullptr);
  EXPECT_EQ(forms->menu(), nullptr);
  click(bar, bar->actionGeometry(forms).center());
  EXPECT_EQ(formsChosen.load(), 1);

  // Its caption follows the procedure.
  rt::post(t, rt::Event{COUNT_REMINDERS});
  ASSERT_TRUE(processUntilIdle());
  QStringList captions;
  for (QAction* a : bar->actions()) captions << a->text();
  EXPECT_EQ(captions.join('|').toStdString(), "Forms/Reports|Filing Action Reminders (2)");
}

TEST_F(QtInput, OneCaptionJoinedTwiceShowsOnceTheCoveringWindows) {
  listShowLists = formShowLists = 0;
  rt::start(InputFrame);
  ASSERT_TRUE(processUntilIdle());
  rt::start(InputListAndForm);
  ASSERT_TRUE(processUntilIdle());
  QMenuBar* bar = frameBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(shownItems(bar, "Forms/Reports", "Show List").size(), 1);
  ASSERT_NE(button("List", OPEN_FORM), nullptr);
  button("List", OPEN_FORM)->click();
  ASSERT_TRUE(processUntilIdle());
  ASSERT_NE(window("Company"), nullptr);

  auto items = shownItems(bar, "Forms/Reports", "Show List");
  ASSERT_EQ(items.size(), 1);
  items.front()->trigger();
  ASSERT_TRUE(processUntilIdle());
  EXPECT_EQ(formShowLists.load(), 1);

  button("Company", CLOSE_FORM)->click();
  ASSERT_TRUE(processUntilIdle());
  items = shownItems(bar, "Forms/Reports", "Show List");
  ASSERT_EQ(items.size(), 1);
  items.front()->trigger();
  ASSERT_TRUE(processUntilIdle());
  EXPECT_EQ(listShowLists.load(), 1);
}

TEST_F(QtInput, ACoveredWindowDropsTheClicksMeantForIt) {
  listCounts = 0;
  rt::start(InputFrame);
  ASSERT_TRUE(processUntilIdle());
  rt::start(InputListAndForm);
  ASSERT_TRUE(processUntilIdle());
  QAbstractButton* count = button("List", COUNT);
  ASSERT_NE(count, nullptr);
  click(count, count->rect().center());
  EXPECT_EQ(listCounts.load(), 1);

  click(button("List", OPEN_FORM), button("List", OPEN_FORM)->rect().center());
  ASSERT_NE(window("Company"), nullptr);
  // The form stands aside, so the click reaches the list's button.
  QWidget* formSub = window("Company")->parentWidget();
  formSub->move(formSub->parentWidget()->width() - formSub->width(), formSub->parentWidget()->height() - formSub->height());
  ASSERT_EQ(count->window()->childAt(count->mapTo(count->window(), count->rect().center())), count);
  click(count, count->rect().center());  // the list's procedure is not listening
  auto* sub = qobject_cast<QMdiSubWindow*>(window("List")->parentWidget());
  ASSERT_NE(sub, nullptr);
  sub->close();  // nor is closing it from its title bar kept for later
  ASSERT_TRUE(processUntilIdle());
  button("Company", CLOSE_FORM)->click();
  ASSERT_TRUE(processUntilIdle());
  EXPECT_EQ(window("Company"), nullptr);
  ASSERT_NE(window("List"), nullptr);
  EXPECT_EQ(listCounts.load(), 1);

  click(count, count->rect().center());  // uncovered, it listens again
  EXPECT_EQ(listCounts.load(), 2);
}

}  // namespace
