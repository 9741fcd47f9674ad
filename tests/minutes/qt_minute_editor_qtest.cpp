// The minute editor under the Qt backend (offscreen): text typed into the
// rich-text box, a word made bold through the toolbar, saved, and opened
// again showing the same rich text; the toolbar following the caret and the
// find dialog selecting in the box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdlib>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minutes.h"
#include "main/minutes/minute_editor_controls.h"
#include "main/minutes/minute_editor_window.h"
#include "minutes_fixture.h"
#include "runtime/core/thread.h"
#include "runtime/richtext/document.h"
#include "runtime/richtext/rtf_dialogs.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/program.h"
#include "runtime/ui/qt/qt_richtext.h"

namespace {

using namespace tq::minutes;
namespace rx = rt::richtext;

// Drives the real minute editor window, with a Qt backend created and installed for each test and
// removed again afterwards.
class QtMinuteEditor : public MinutesTest {
 protected:
  // setenv with 0 keeps any platform already chosen. QApplication is created once per process, and
  // argc and argv are static because QApplication needs them to stay valid for as long as it
  // lives.
  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "minutes_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }
  void SetUp() override {
    MinutesTest::SetUp();
    addCompany(7, "Acme Ltd", "01234567");
    tq::COID = "7";
    tq::COMP_NAME = "Acme Ltd";
    tq::COMP_NUMBER = "01234567";
    backend = rt::ui::makeQtBackend();
    rt::ui::setBackend(backend);
  }
  // Pending events are drained before the backend is detached and released, so that none arrive
  // for a backend that is gone.
  void TearDown() override {
    rt::ui::processUntilIdle();
    rt::ui::setBackend(nullptr);
    backend.reset();
    MinutesTest::TearDown();
  }
  // Starts a procedure thread that opens the company and minutes tables, loads minute `id` into
  // the record buffer by its key, sets GLOBALREQUEST to 2 and calls UpdateMinutes. The handle it
  // returns is for waitThread.
  int openEditor(int32_t id) {
    return rt::start([id](const rt::ThreadParameters&) {
      rt::TableUse company(COMPANY), minutes(MINUTES);
      MINUTES.clear();
      MIN.ID = id;
      MINUTES.get(MIN.IDKEY);
      tq::GLOBALREQUEST = 2;
      tq::UpdateMinutes();
    });
  }
  // Only visible windows are matched, so a form that was closed earlier is never returned in place
  // of the one just opened.
  static QWidget* topLevel(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == title) return w;
    return nullptr;
  }
  // Controls are named "c" followed by their id. The first child of type T with that name is
  // returned, or null when there is none.
  template <class T>
  static T* child(QWidget* in, int id) {
    for (T* w : in->findChildren<T*>(QString("c%1").arg(id))) return w;
    return nullptr;
  }
  std::shared_ptr<rt::ui::Backend> backend;
};

TEST_F(QtMinuteEditor, TypeBoldSaveAndReopenTheSameRichText) {
  addMinute(5, 7, day(1, 2, 2021), "Board", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\fs24 Hello}");
  int thread = openEditor(5);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* form = topLevel("Record Will Be Changed");
  ASSERT_NE(form, nullptr);
  auto* box = child<rt::ui::qt::RichTextBox>(form, NARRATIVE);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->toPlainText(), "Hello");
  // The \qc of the stored RTF must arrive in Qt as horizontal centring. The mask drops any
  // vertical alignment flags.
  EXPECT_EQ(box->document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

  QTextCursor c = box->textCursor();
  c.movePosition(QTextCursor::End);
  box->setTextCursor(c);
  box->insertPlainText(" world");
  c = box->textCursor();
  // After " world" is appended the text is "Hello world", so positions 6 to 11 select exactly
  // "world".
  c.setPosition(6);
  c.setPosition(11, QTextCursor::KeepAnchor);
  box->setTextCursor(c);
  // Processing events lets the new selection reach the editor before the toolbar button is
  // pressed.
  ASSERT_TRUE(rt::ui::processUntilIdle());
  child<QPushButton>(form, BOLD)->click();
  ASSERT_TRUE(rt::ui::processUntilIdle());
  if (const char* shot = std::getenv("TQ_SCREENSHOT")) form->grab().save(QString(shot) + "/minute_editor.png");
  child<QPushButton>(form, SAVE)->click();
  ASSERT_TRUE(rt::ui::processUntilIdle());
  // Save ends the editor procedure. Waiting for its thread ensures that the record is written
  // before it is read back.
  ASSERT_TRUE(rt::waitThread(thread));

  const std::string stored = storedMinute(5).narrative;
  rx::Document d = rx::readRtf(stored);
  EXPECT_EQ(d.plainText(), "Hello world");
  // The stored paragraph must have two runs, "Hello " plain and "world" bold, and must still be
  // centred.
  ASSERT_EQ(d.paragraphs[0].runs.size(), 2u) << stored;
  EXPECT_FALSE(d.paragraphs[0].runs[0].format.bold);
  EXPECT_TRUE(d.paragraphs[0].runs[1].format.bold);
  EXPECT_EQ(rx::toUtf8(d.paragraphs[0].runs[1].text), "world");
  EXPECT_EQ(d.paragraphs[0].format.align, rx::Alignment::Centre);

  thread = openEditor(5);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  form = topLevel("Record Will Be Changed");
  ASSERT_NE(form, nullptr);
  box = child<rt::ui::qt::RichTextBox>(form, NARRATIVE);
  // Turning the reopened Qt document back into RTF and comparing it with the stored string shows
  // that loading into Qt loses nothing.
  EXPECT_EQ(rx::writeRtf(rt::ui::qt::documentFromQt(*box->document())), stored);
  child<QPushButton>(form, CANCEL)->click();
  ASSERT_TRUE(rt::ui::processUntilIdle());
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(storedMinute(5).narrative, stored) << "opened and closed unchanged";
}

TEST_F(QtMinuteEditor, BoldButtonFollowsTheCaretAndFindSelectsInTheBox) {
  // A character beyond the 16-bit range before the word found: one position of the model, two of Qt's.
  addMinute(5, 7, 0, "Board", "{\\rtf1\\ansi Hello \\b world\\b0  \\u-10179?\\u-8704? again}");
  int thread = openEditor(5);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* form = topLevel("Record Will Be Changed");
  ASSERT_NE(form, nullptr);
  auto* box = child<rt::ui::qt::RichTextBox>(form, NARRATIVE);
  auto* bold = child<QPushButton>(form, BOLD);
  ASSERT_TRUE(box && bold && bold->isCheckable());
  QTextCursor c = box->textCursor();
  // Position 8 lies inside the bold "world" (6 to 11) and position 2 lies inside the plain
  // "Hello". The button's checked state must change with the caret.
  c.setPosition(8);
  box->setTextCursor(c);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(bold->isChecked()) << "the caret is in the bold word";
  c.setPosition(2);
  box->setTextCursor(c);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_FALSE(bold->isChecked());

  child<QPushButton>(form, FIND)->click();
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* find = topLevel("Find");
  ASSERT_NE(find, nullptr);
  auto* what = child<QLineEdit>(find, rx::RD_FIND_TEXT);
  what->setText("again");
  // QLineEdit does not emit editingFinished for setText, so the test emits it itself and sets the
  // modified flag, as typing would.
  what->setModified(true);
  emit what->editingFinished();
  child<QPushButton>(find, rx::RD_FIND_NEXT)->click();
  ASSERT_TRUE(rt::ui::processUntilIdle());
  // "again" comes after the character that takes two Qt positions. A selection landing exactly on
  // "again" therefore shows that the match was converted from model positions to Qt positions.
  EXPECT_EQ(box->textCursor().selectedText(), "again");
  if (const char* shot = std::getenv("TQ_SCREENSHOT")) find->grab().save(QString(shot) + "/find_dialog.png");
  child<QPushButton>(find, rx::RD_CLOSE)->click();
  ASSERT_TRUE(rt::ui::processUntilIdle());
  child<QPushButton>(form, CANCEL)->click();
  ASSERT_TRUE(rt::ui::processUntilIdle());
  ASSERT_TRUE(rt::waitThread(thread));
}

}  // namespace
