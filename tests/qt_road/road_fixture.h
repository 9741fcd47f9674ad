#pragma once
// The practice on screen: a data folder prepared as the installer does, with
// a presenter that files electronically, a company ready to e-file and a
// director appointed today, and the program run under the Qt backend
// (offscreen, or the X server of the display). Clicks go through the window
// system as the mouse's do, so a window that a modal window blocks gets none.
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "runtime/ui/backend.h"

namespace road {

// The visible window titled `title`: a top-level window or an MDI child's content.
QWidget* windowTitled(const QString& title);

template <class W>
W* control(QWidget* window, int id) {
  return window ? window->findChild<W*>(QString("c%1").arg(id)) : nullptr;
}

// A left click at `at` (in `w`'s own pixels), handed to the window system.
void clickAt(QWidget* w, QPoint at);
// Clicks button `id` of `window`, which must be shown and enabled.
void click(QWidget* window, int id);
// Clicks the first row of list `id` whose cell in `column` begins with `text`.
void clickRow(QWidget* window, int id, const QString& text, int column = 0);
void clickTab(QWidget* window, int sheet, const QString& caption);
// Clicks the task of a task panel that shows `title`, scrolling the panel to it.
void clickTask(QWidget* window, int panel, const QString& title);
// A click on a button of a window that a modal window must block: the button never hears of it.
void expectBlocked(QWidget* window, int id);
// Saves the window of `w` (on a display, the whole screen) as `file` in the
// folder TQ_SCREENSHOT names, if set.
void shoot(QWidget* w, const char* file);

}  // namespace road

class PracticeOnScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Starts the program, creates the supervisor and waits for the Company List.
  QWidget* startProgram();
  void exitProgram();
  // The company form of the practice's company, opened from the Company List.
  QWidget* openCompany(QWidget* list);

  std::string base_, folder_, previous_;
  std::shared_ptr<rt::ui::Backend> backend_;
  int program_ = 0;
};
