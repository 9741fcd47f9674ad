// Modal windows under the Qt backend (offscreen), clicked through the window
// system as the mouse does: a modal window blocks the windows it was opened
// over on its thread (an MDI child's owner being the frame) and nothing else;
// a window started from it on another thread takes clicks, and the message
// box that window asks for blocks that window, not the modal one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <atomic>

#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/ui/program.h"
#include "runtime/ui/window.h"
#include "qt_fixture.h"

namespace {

using namespace rt::ui;

constexpr int BUTTON = 1, START = 2, ASK = 3;

std::atomic<int> startedPresses{0}, modalPresses{0};
std::atomic<unsigned> answered{0};

// The window started from the modal one, on a thread of its own.
void Started(const rt::ThreadParameters&) {
  Window w("Started");
  w.at({0, 0, 120, 40});
  w.add(Kind::Button, BUTTON, "Count", {4, 4, 50, 14});
  w.add(Kind::Button, ASK, "Ask", {60, 4, 50, 14});
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == BUTTON) ++startedPresses;
    if (e.code == rt::EVENT_ACCEPTED && e.control == ASK)
      answered = rt::message("Sure?", "Asked", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO);
  }
}

// On one thread: the frame, an MDI child, a form over it and a modal window over the form.
void Chain(const rt::ThreadParameters&) {
  Window frame("Frame");
  frame.at({0, 0, 400, 300}).flags(WF_FRAME | WF_RESIZABLE | WF_SYSTEM_MENU);
  frame.open();
  Window child("Child");
  child.at({0, 0, 120, 40}).flags(WF_MDI_CHILD | WF_SYSTEM_MENU);
  child.add(Kind::Button, BUTTON, "Child button", {4, 4, 60, 14});
  child.open();
  Window form("Form");
  form.at({0, 0, 120, 40}).flags(WF_SYSTEM_MENU);
  form.add(Kind::Button, BUTTON, "Form button", {4, 4, 60, 14});
  form.open();
  Window modal("Modal");
  modal.at({0, 0, 120, 40}).flags(WF_SYSTEM_MENU | WF_MODAL);
  modal.add(Kind::Button, START, "Start", {4, 4, 50, 14});
  modal.add(Kind::Button, BUTTON, "Count", {60, 4, 50, 14});
  modal.open();
  for (;;) {
    rt::Event e = modal.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == START) rt::start(Started);
    if (e.code == rt::EVENT_ACCEPTED && e.control == BUTTON) ++modalPresses;
  }
}

class QtModality : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    rt::setMessagePresenter(std::dynamic_pointer_cast<rt::MessagePresenter>(backend));
  }
  void TearDown() override {
    for (int t : rt::runningThreads()) rt::post(t, rt::Event{rt::EVENT_CLOSEDOWN});
    processUntilIdle();
    rt::setMessagePresenter(nullptr);
    QtBackendTest::TearDown();
  }
  static QWidget* titled(const QString& title) {
    for (QWidget* w : QApplication::allWidgets())
      if (w->isVisible() && w->windowTitle() == title && w->findChild<QAbstractButton*>()) return w;
    return nullptr;
  }
  // Clicks the button as the mouse does; true when the button heard of it.
  static bool clicked(QAbstractButton* b) {
    QSignalSpy pressed(b, &QAbstractButton::pressed);
    QWidget* top = b->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, b->mapTo(top, b->rect().center()));
    EXPECT_TRUE(processUntilIdle());
    return pressed.count() == 1;
  }
  static QAbstractButton* button(const QString& window, int id) {
    QWidget* w = titled(window);
    return w ? w->findChild<QAbstractButton*>(QString("c%1").arg(id)) : nullptr;
  }

};

TEST_F(QtModality, AModalWindowBlocksItsOwnersAndNotWhatItStarted) {
  startedPresses = 0;
  modalPresses = 0;
  rt::start(Chain);
  ASSERT_TRUE(processUntilIdle());
  for (const char* title : {"Child", "Form", "Modal"}) ASSERT_NE(titled(title), nullptr) << title;
  // The form belongs to the frame of the MDI child it was opened over, the modal window to the form.
  EXPECT_EQ(titled("Form")->windowHandle()->transientParent(), titled("Child")->window()->windowHandle());
  EXPECT_EQ(titled("Modal")->windowHandle()->transientParent(), titled("Form")->windowHandle());

  EXPECT_FALSE(clicked(button("Child", BUTTON)));
  EXPECT_FALSE(clicked(button("Form", BUTTON)));
  ASSERT_TRUE(clicked(button("Modal", START)));
  ASSERT_NE(titled("Started"), nullptr);
  EXPECT_EQ(titled("Started")->windowHandle()->transientParent(), nullptr);
  EXPECT_TRUE(clicked(button("Started", BUTTON)));
  EXPECT_EQ(startedPresses.load(), 1);

  // The started window's question blocks that window only.
  ASSERT_TRUE(clicked(button("Started", ASK)));
  QMessageBox* box = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parentWidget(), titled("Started"));
  EXPECT_FALSE(clicked(button("Started", BUTTON)));
  EXPECT_TRUE(clicked(button("Modal", BUTTON)));
  EXPECT_EQ(modalPresses.load(), 1);
  ASSERT_TRUE(clicked(box->button(QMessageBox::Yes)));
  EXPECT_EQ(answered.load(), unsigned(rt::BUTTON_YES));
  EXPECT_TRUE(clicked(button("Started", BUTTON)));
}

}  // namespace
