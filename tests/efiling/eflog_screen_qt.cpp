// The e-filing log window under the Qt backend (offscreen, or the X server of
// the display): its filter bar, lists and history as the user sees them; the
// server settings with their two tabs and the archive's entry lists in their
// order. With TQ_SCREENSHOT set to a folder, the windows are saved there as
// PNGs (eflog.png and, with a received e-mail highlighted, eflog_email.png;
// server_settings_1.png and _2; archive_entries.png).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QTabBar>
#include <QTreeView>
#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "efiling_fixture.h"
#include "functions/efiling/efiling_log.h"
#include "main/efiling/eflog_controls.h"
#include "main/efiling/eflog_rules.h"
#include "main/efiling/eflog_window.h"
#include "main/efiling/log_archive_controls.h"
#include "main/efiling/log_archive_window.h"
#include "main/efiling/server_settings_controls.h"
#include "main/efiling/server_settings_window.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/program.h"

namespace {

using namespace tq;

// Runs the log, settings and archive windows under the real Qt backend. SetUp seeds two companies
// and five log headers dated relative to today, so the lists hold the same rows whatever day it is
// run.
class LogOnScreen : public EfilingTest {
 protected:
  // QApplication is built once for the whole suite and shared through the static app pointer.
  static void SetUpTestSuite() {
    // argc and argv are static because QApplication keeps references to them for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "efiling_qt_tests";
    static char* argv[] = {name, nullptr};
    // The last argument 0 leaves an existing QT_QPA_PLATFORM alone; otherwise xcb is used when
    // DISPLAY is set and offscreen when it is not.
    setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 0);
    app = new QApplication(argc, argv);
  }
  void SetUp() override {
    EfilingTest::SetUp();
    // Sending and receiving on open is switched off in tessalon.ini before any window is started.
    rt::putIni("eFiling Log", "Send/Receive on Open", "0", "tessalon.ini");
    GLO::WORKSTATIONCANEMAIL = 0;
    GLO::LISTBOXLINEHEIGHT = 10;
    addCompany(1, "Acme Widgets Limited", "01234567");
    addCompany(2, "Bramble Holdings Limited", "07654321");
    // Rows are created 9, 6, 2 and 1 days ago and today; the received e-mail is newest, so it
    // heads a list ordered newest first.
    const int32_t today = rt::today();
    add(1, 118, "AP01", "Accepted", today - 9, "Appointed J Smith");
    add(2, 119, "TM01", "Rejected", today - 6, "Date of termination in the future");
    add(1, 120, "CH01", "Submitted - awaiting response", today - 2, "");
    add(2, 0, "AP01", "Awaiting Authority", today - 1, "");
    add(0, 0, "", "Other Received Email", today, "", "Email sent on: Mon\r\n\r\nPlease call us about the return.");
    // The Qt backend is installed only after the rows exist, before any test thread starts a
    // window.
    backend = rt::ui::makeQtBackend();
    rt::ui::setBackend(backend);
  }
  void TearDown() override {
    // Pending Qt events are processed before the backend is taken away.
    rt::ui::processUntilIdle();
    rt::ui::setBackend(nullptr);
    backend.reset();
    EfilingTest::TearDown();
  }
  void add(int company, int envelope, const char* form, const char* status, int32_t created, const char* notes,
           const char* email = "") {
    EF_LOG_HEADER.clear();
    EFL.COMPANYID = company;
    // Names match the companies added in SetUp; company 0, the received e-mail, gets no name.
    EFL.COMPANYNAME = company == 1 ? "Acme Widgets Limited" : company == 2 ? "Bramble Holdings Limited" : "";
    EFL.ENVELOPENUMBER = envelope;
    EFL.FORMNUMBER = form;
    EFL.FILINGSTATUS = status;
    // Only the row with neither envelope nor company, the received e-mail, has no e-filing method.
    EFL.EFILEMETHOD = envelope || company ? "XML" : "";
    EFL.DATECREATED = created;
    // Seconds come from the envelope number, so rows differ in time; envelope 118 gives 10:15:58.
    EFL.TIMECREATED = rt::makeTime(10, 15, envelope % 60);
    // Only numbered envelopes not awaiting authority get a submission; the awaiting-authority row
    // of Bramble has envelope 0 and none.
    if (envelope && std::string(status) != "Awaiting Authority") {
      EFL.DATESUBMITTED = created;
      EFL.TIMESUBMITTED = rt::makeTime(10, 16, 0);
    }
    EFL.USERMEMO = notes;
    EFL.OTHEREMAILTEXT = email;
    // Sender and subject are filled only when e-mail text was given.
    if (*email) {
      EFL.FROMADDRESS = "client@example.com";
      EFL.SUBJECT = "Our annual return";
    }
    // The history row below is linked through EFL.EF_LOG_HEADERID as it stands after this call.
    ASSERT_EQ(tq::efiling::addHeaderRow(), 0);
    // Each numbered envelope gets one history entry "Submitted to Companies House" at its
    // submission time.
    if (envelope) {
      EF_LOG_TRANS.clear();
      EFLTRAN.EF_LOG_HEADERID = EFL.EF_LOG_HEADERID;
      EFLTRAN.ENVELOPENUMBER = envelope;
      EFLTRAN.TYPEENTRY = "Submitted to Companies House";
      EFLTRAN.DATE = created;
      EFLTRAN.TIME = rt::makeTime(10, 16, 0);
      ASSERT_EQ(tq::efiling::addTransRow(), 0);
    }
  }
  // Matches the exact title and only visible windows; returns null when none is found.
  static QWidget* topLevel(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == title && w->isVisible()) return w;
    return nullptr;
  }
  void shoot(QWidget* w, const char* file) {
    // Saves nothing unless TQ_SCREENSHOT names a folder.
    if (const char* folder = std::getenv("TQ_SCREENSHOT")) w->grab().save(QString(folder) + "/" + file);
  }

  std::shared_ptr<rt::ui::Backend> backend;
  // Shared by every test in the suite; set in SetUpTestSuite.
  static inline QApplication* app = nullptr;
};

TEST_F(LogOnScreen, ShowsTheFilterBarTheInstructionsAndTheirHistory) {
  // The log runs on its own thread while this thread pumps Qt events until idle, letting the
  // window appear.
  const int thread = rt::start([](const rt::ThreadParameters&) { EF_ViewEFLog("0", "1"); });
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* w = topLevel("eFiling Log for All Companies");
  ASSERT_NE(w, nullptr);
  // Controls are found by object name, "c" followed by the control's number.
  auto* list = w->findChild<QTreeView*>("c" + QString::number(EFLOG_LIST));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->model()->rowCount(), 5);
  // Columns are numbered from 1 and the model from 0, hence the minus one; the « mark shows
  // Created sorted newest first.
  EXPECT_EQ(list->model()->headerData(efiling::COL_CREATED - 1, Qt::Horizontal).toString(), QString("Created\u00AB"));
  // Row 0 is the received e-mail, created today.
  EXPECT_EQ(list->model()->index(0, efiling::COL_STATUS - 1).data().toString(), "Other Received Email");
  shoot(w, "eflog_email.png");
  // Highlights the third row, the CH01 filing from two days ago, for the second picture.
  list->setCurrentIndex(list->model()->index(2, 0));
  ASSERT_TRUE(rt::ui::processUntilIdle());
  shoot(w, "eflog.png");
  auto* close = w->findChild<QAbstractButton*>("c" + QString::number(EFLOG_CLOSE));
  ASSERT_NE(close, nullptr);
  // Closing the window lets the thread's function return, which waitThread then confirms.
  close->click();
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(thread));
}

TEST_F(LogOnScreen, TheServerSettingsShowTheirTwoTabs) {
  const int thread = rt::start([](const rt::ThreadParameters&) { EfileServerSettings(); });
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* w = topLevel("Change Settings");
  ASSERT_NE(w, nullptr);
  auto* tabs = w->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  // The settings window has exactly two tabs.
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "Server Mode Password");
  EXPECT_EQ(tabs->tabText(1), "Send/Receive Interval");
  for (int i = 0; i < 2; ++i) {
    tabs->setCurrentIndex(i);
    ASSERT_TRUE(rt::ui::processUntilIdle());
    // One picture per tab, each taken after its tab is shown.
    shoot(w, i == 0 ? "server_settings_1.png" : "server_settings_2.png");
  }
  auto* cancel = w->findChild<QAbstractButton*>("c" + QString::number(SRVSET_CANCEL));
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(thread));
}

TEST_F(LogOnScreen, TheArchiveListsShowTheirOrder) {
  const int thread = rt::start([](const rt::ThreadParameters&) { ArchiveEfilingLog("0", "1"); });
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* w = topLevel("Archive eFiling log Entries");
  ASSERT_NE(w, nullptr);
  auto* tabs = w->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  // The second tab holds the live entries list.
  tabs->setCurrentIndex(1);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  auto* live = w->findChild<QTreeView*>("c" + QString::number(ARCH_LIVE));
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->model()->rowCount(), 5);
  // The » mark shows Form Date as the ascending order of the live list.
  EXPECT_EQ(live->model()->headerData(0, Qt::Horizontal).toString(), QString("Form Date\u00BB"));
  shoot(w, "archive_entries.png");
  auto* close = w->findChild<QAbstractButton*>("c" + QString::number(ARCH_CLOSE));
  ASSERT_NE(close, nullptr);
  close->click();
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(thread));
}

}  // namespace
