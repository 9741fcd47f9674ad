// The communications log window: "Clear" on "All" spares the data check's
// log, and a second opening brings the open window forward.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "efiling_fixture.h"
#include "main/efiling/comms_log_controls.h"
#include "main/efiling/comms_log_window.h"
#include "runtime/core/thread.h"

namespace {

// Shares the e-filing fixture, whose driver() settles, finds, presses and reads windows.
class CommsLogTest : public EfilingTest {};

// Each log global gets a distinct text, so the test can tell which ones Clear empties.
TEST_F(CommsLogTest, ClearOnAllSparesTheDataCheckAndASecondOpeningOpensNothingNew) {
  GLO::SENDRECEIVELOG = "all";
  GLO::MAILOUTLOG = "sent";
  GLO::XML_COMMSLOG = "xml";
  GLO::OUTPUT_COMMSLOG = "data check";
  // The viewer blocks until its window closes, so it runs on its own thread; settle lets the
  // window open before it is looked up.
  const int first = rt::start([](const rt::ThreadParameters&) { tq::ViewSRLog(); });
  driver().settle();
  const int w = driver().window("Communications Log");
  // A second opening must end by itself without a new window; openedCount stays at 1.
  const int second = rt::start([](const rt::ThreadParameters&) { tq::ViewSRLog(); });
  EXPECT_TRUE(rt::waitThread(second));
  driver().settle();
  EXPECT_EQ(driver().openedCount("Communications Log"), 1u);
  driver().press(w, tq::SRLOG_CLEAR);
  EXPECT_EQ(driver().read(w, tq::SRLOG_TEXT), "");
  EXPECT_EQ(GLO::MAILOUTLOG.str(), "");
  EXPECT_EQ(GLO::XML_COMMSLOG.str(), "");
  EXPECT_EQ(GLO::OUTPUT_COMMSLOG.str(), "data check");
  // Closing the window lets the first thread's ViewSRLog return.
  driver().press(w, tq::SRLOG_CLOSE);
  EXPECT_TRUE(rt::waitThread(first));
}

}  // namespace
