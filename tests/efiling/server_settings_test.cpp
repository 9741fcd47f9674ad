// The e-filing server's "Change Settings" window: a record another station
// changed meanwhile, a write that fails and the question that follows it, and
// an interval saved without touching the settings record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/subscription.h"
#include "efiling_fixture.h"
#include "main/efiling/server_settings_controls.h"
#include "main/efiling/server_settings_window.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/storage/driver.h"
#include "runtime/storage/sqlite_session.h"

namespace {

// Runs SQL on the settings file through a connection of a thread of its own.
void execOnSettings(const std::vector<std::string>& statements) {
  std::thread([&] {
    rt::TableUse use(SUBSCRIPTION);
    auto* session = static_cast<rt::sqlite::Session*>(SUBSCRIPTION.driver()->transactionScope());
    ASSERT_NE(session, nullptr);
    for (const std::string& sql : statements) ASSERT_TRUE(session->exec(sql).ok()) << sql;
  }).join();
}

// While it lives, the engine refuses every change of the settings record, as
// a full disk or a damaged file would.
struct RefusedSettingsWrites {
  RefusedSettingsWrites() {
    execOnSettings({"CREATE TRIGGER f1.refuse_update BEFORE UPDATE ON records BEGIN "
                    "SELECT RAISE(ABORT, 'refused for the test'); END"});
  }
  ~RefusedSettingsWrites() { execOnSettings({"DROP TRIGGER IF EXISTS f1.refuse_update"}); }
};

class ServerSettingsTest : public EfilingTest {
 protected:
  // Opens "Change Settings" on a thread of its own; the window's number.
  int open() {
    thread_ = rt::start([](const rt::ThreadParameters&) { tq::EfileServerSettings(); });
    driver().settle();
    return driver().window("Change Settings");
  }
  void waitClosed() { ASSERT_TRUE(rt::waitThread(thread_)); }
  std::string storedPassword() {
    SUBSCRIPTION.clear();
    SUBSCRIPTION.set();
    EXPECT_EQ(SUBSCRIPTION.next(), 0);
    return SUB.EFILESERVERMASTERPASSWORD.clip();
  }
  // Answers the message waiting with this title; its text.
  std::string answerTitled(const std::string& title, unsigned button) {
    driver().settle();
    for (const auto& m : driver().pendingMessages())
      if (m.title == title) {
        driver().answer(m.text, button);
        driver().settle();
        return m.text;
      }
    ADD_FAILURE() << "no message titled " << title;
    return {};
  }
  // Types a password and presses OK against refused writes: the update's
  // error, then the question whose answer is `button`.
  void failedSave(unsigned button) {
    driver().type(w_, tq::SRVSET_PASSWORD, "mine");
    driver().press(w_, tq::SRVSET_OK);
    EXPECT_NE(answerTitled("Update Operation Error", rt::BUTTON_OK).find("refused for the test"), std::string::npos);
    EXPECT_EQ(answerTitled("Record Update Error", button),
              "An error was experienced changing this record.  Do you want to try to save again?");
  }
  int w_ = 0;

 private:
  int thread_ = 0;
};

TEST_F(ServerSettingsTest, AChangeByAnotherStationIsShownOnceAndItsValuesStayInTheWindow) {
  const int w = open();
  {
    // Another station sets a password while the window is open.
    SUBSCRIPTION.clear();
    SUBSCRIPTION.set();
    ASSERT_EQ(SUBSCRIPTION.next(), 0);
    SUB.EFILESERVERMASTERPASSWORD = "elsewhere";
    ASSERT_EQ(SUBSCRIPTION.put(), 0);
  }
  driver().type(w, tq::SRVSET_PASSWORD, "mine");
  driver().press(w, tq::SRVSET_OK);
  driver().settle();
  ASSERT_EQ(driver().pendingMessages().size(), 1u);
  EXPECT_NE(answerTitled("Record Was Not Updated", rt::BUTTON_OK).find("changed by another station"),
            std::string::npos);
  EXPECT_TRUE(driver().pendingMessages().empty());  // shown once
  EXPECT_EQ(driver().read(w, tq::SRVSET_PASSWORD), "elsewhere");
  EXPECT_EQ(storedPassword(), "elsewhere");
  // The window stayed open; a save now goes through against that version.
  driver().type(w, tq::SRVSET_PASSWORD, "mine");
  driver().press(w, tq::SRVSET_OK);
  waitClosed();
  EXPECT_EQ(storedPassword(), "mine");
}

TEST_F(ServerSettingsTest, AFailedWriteAsksAndCancelReturnsToTheWindowAndYesSavesAgain) {
  w_ = open();
  auto refused = std::make_unique<RefusedSettingsWrites>();
  failedSave(rt::BUTTON_CANCEL);
  EXPECT_TRUE(driver().pendingMessages().empty());
  EXPECT_EQ(driver().read(w_, tq::SRVSET_PASSWORD), "mine");  // back in the window
  failedSave(rt::BUTTON_YES);
  // Yes wrote again and was refused again; once the file takes writes, Yes saves.
  refused.reset();
  answerTitled("Update Operation Error", rt::BUTTON_OK);
  answerTitled("Record Update Error", rt::BUTTON_YES);
  waitClosed();
  EXPECT_EQ(storedPassword(), "mine");
}

TEST_F(ServerSettingsTest, AFailedWriteAnsweredNoClosesWithoutSaving) {
  w_ = open();
  RefusedSettingsWrites refused;
  failedSave(rt::BUTTON_NO);
  waitClosed();
  EXPECT_TRUE(driver().pendingMessages().empty());
  EXPECT_EQ(storedPassword(), "");
}

TEST_F(ServerSettingsTest, CancellingAChangeAsksAndNoKeepsTheWindowOnOk) {
  const int w = open();
  driver().type(w, tq::SRVSET_PASSWORD, "mine");
  driver().press(w, tq::SRVSET_CANCEL);
  answerTitled("Update Cancelled", 2);
  EXPECT_EQ(driver().focused(w), tq::SRVSET_OK);
  driver().closeWindow(w);
  answerTitled("Update Cancelled", 1);
  waitClosed();
  EXPECT_EQ(storedPassword(), "");
}

TEST_F(ServerSettingsTest, OnlyTheIntervalChangedIsWrittenToTheIniFileAlone) {
  RefusedSettingsWrites refused;  // any attempt to write the record would show
  const int w = open();
  driver().type(w, tq::SRVSET_INTERVAL, "30");
  driver().press(w, tq::SRVSET_OK);
  waitClosed();
  EXPECT_TRUE(driver().shownMessages().empty());
  EXPECT_EQ(rt::getIni("Settings", "Send/Receive Interval", "", "efile.INI"), "30");
  EXPECT_EQ(GLO::SENDRECEIVEINTERVAL, 30);
}

}  // namespace
