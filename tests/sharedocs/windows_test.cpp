// The set-up windows of the share documents: what they offer, and what OK,
// Cancel and the close box leave for the document.
#include <gtest/gtest.h>

#include <atomic>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "reports/sharedocs/dividend_history.h"
#include "reports/sharedocs/form42_schedule.h"
#include "reports/sharedocs/margins.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "tests/office_reports/office_fixture.h"
#include "tests/support/thread_end.h"

namespace {

using rt::makeDate;

class ShareDocsWindowTest : public OfficeTest {};

// OK leaves CANCELFLAG at "N" and Cancel sets "Y". The close box leaves the previous value, and
// only the first letter is compared. A zero start date shows as 01/01/1900. The typed start date
// is kept in all three cases.
TEST_F(ShareDocsWindowTest, DividendDatesOkCancelAndCloseBox) {
  using namespace tq::divi_dates;
  rt::ui::TestDriver ui;
  struct Case {
    const char* what;
    int how;  // 0 OK, 1 Cancel, 2 close box
    const char* flag;
  } cases[] = {{"OK", 0, "N"}, {"Cancel", 1, "Y"}, {"close box", 2, "as before"}};
  for (const Case& c : cases) {
    tq::DIVIDATE_FROM = 0;
    tq::DIVIDATE_TO = makeDate(15, 6, 2025);
    tq::CANCELFLAG = "as before";
    // The window runs on its own thread while the driver fills it in. threadEnds confirms that the
    // window call has returned.
    const int thread = rt::start([](const rt::ThreadParameters&) { tq::DIVI_DATES(); });
    ui.settle();
    int w = ui.window("Report Date Range");
    EXPECT_EQ(ui.read(w, FROM), "01/01/1900") << c.what;
    EXPECT_EQ(ui.read(w, TO), "15/06/2025");
    ui.type(w, FROM, "01/01/2025");
    if (c.how == 0) ui.press(w, OK_BUTTON);
    if (c.how == 1) ui.press(w, CANCEL_BUTTON);
    if (c.how == 2) ui.closeWindow(w);
    ui.settle();
    EXPECT_TRUE(threadEnds(thread)) << c.what;
    EXPECT_EQ(tq::CANCELFLAG.str().substr(0, 1), std::string(c.flag).substr(0, 1)) << c.what;
    EXPECT_EQ(tq::DIVIDATE_FROM, makeDate(1, 1, 2025));
  }
}

TEST_F(ShareDocsWindowTest, Form42DatesAnswerAndOptions) {
  using namespace tq::form42;
  rt::ui::TestDriver ui;
  // The answer is a static atomic because the lambda has no captures and sets it from the window's
  // thread.
  static std::atomic<int> answer{-1};
  for (int how = 0; how < 2; ++how) {
    GLO::FORM42FROMDATE = 0;
    GLO::FORM42TODATE = makeDate(5, 4, 2021);
    GLO::SHOWFORM42FLAG = 0;
    tq::ALL_PRESENTERS = 0;
    tq::PRESENTER_SELECTED = "Smith & Co";
    answer = -1;
    const int thread = rt::start([](const rt::ThreadParameters&) { answer = tq::DATERANGE_FORM42(); });
    ui.settle();
    int w = ui.window("Form 42 Date Range");
    // With no start date, the window offers 06/04/2020, which is the tax year ending on the given
    // 5 April 2021.
    EXPECT_EQ(ui.read(w, FROM), "06/04/2020");
    EXPECT_EQ(ui.read(w, PRESENTERS), "For presenter: Smith & Co");
    EXPECT_EQ(ui.read(w, MANAGERS), "For ALL managers");
    EXPECT_EQ(ui.read(w, HIDDEN), "Excluding \"Hidden\" Companies");
    ui.check(w, SHOW_FLAG, true);
    ui.press(w, how == 0 ? OK_BUTTON : CANCEL_BUTTON);
    ui.settle();
    EXPECT_TRUE(threadEnds(thread));
    // The window returns 0 for OK and 1 for Cancel, with CANCELFLAG at "N" and "Y" to match. The
    // show flag that was ticked is kept either way.
    EXPECT_EQ(answer, how);
    EXPECT_EQ(tq::CANCELFLAG.clip(), how == 0 ? "N" : "Y");
    EXPECT_EQ(GLO::SHOWFORM42FLAG, 1);
  }
  // Puts back the presenter and period globals so that later tests start from defaults.
  tq::ALL_PRESENTERS = 1;
  GLO::FORM42FROMDATE = GLO::FORM42TODATE = 0;
  GLO::SHOWFORM42FLAG = 0;
}

// The first pass shows the stored 0.10. The typed -0.3 is saved as -0.30 after Proceed and after
// Cancel alike, so the second pass opens showing -0.30.
TEST_F(ShareDocsWindowTest, MarginWindowSavesWhatWasTyped) {
  using namespace tq::sharedocs::margins;
  rt::ui::TestDriver ui;
  rt::putIni("Report Margins", "topmargin", "0.10", "tessalon.ini");
  for (int how = 0; how < 2; ++how) {
    const int thread = rt::start([](const rt::ThreadParameters&) { tq::sharedocs::reportMargins(); });
    ui.settle();
    int w = ui.window("Form Margin Adjustment");
    EXPECT_EQ(ui.read(w, TOP), how == 0 ? "0.10" : "-0.30");
    ui.type(w, TOP, "-0.3");
    ui.press(w, how == 0 ? PROCEED : CANCEL_BUTTON);
    ui.settle();
    EXPECT_TRUE(threadEnds(thread));
    EXPECT_EQ(tq::CANCELFLAG.clip(), how == 0 ? "N" : "Y");
    EXPECT_EQ(rt::getIni("Report Margins", "topmargin", "", "tessalon.ini"), "-0.30");
  }
  tq::TOP_MARGIN = tq::LEFT_MARGIN = rt::Decimal(0);
}

}  // namespace
