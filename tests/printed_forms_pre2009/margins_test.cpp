// The margin windows driven as the user would, the margins kept in the
// workstation's settings within -2..2, and the origin of a form.
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "old_forms_fixture.h"
#include "reports/forms2009/form_run.h"
#include "reports/forms_pre2009/margins_controls.h"
#include "reports/forms_pre2009/margins_rules.h"
#include "reports/forms_pre2009/margins_window.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace m = tq::margins;
namespace p = tq::forms_pre2009;

namespace {

// Reads an entry of the "Report Margins" section in tessalon.ini. An absent entry comes back as
// "missing", so it is not mistaken for a zero margin.
std::string stored(const char* entry) { return rt::getIni("Report Margins", entry, "missing", "tessalon.ini"); }

}  // namespace

// The margins are saved whichever way the window is closed. Only CANCELFLAG and GLOBALRESPONSE
// tell OK ("N", 1) from cancel or the close box ("Y", 2).
TEST_F(OldFormsTest, MarginsWindowAnswersAndAlwaysKeepsTheMargins) {
  rt::ui::TestDriver d;
  struct Case {
    const char* how;
    std::string cancelFlag;
    int response;
  } cases[] = {{"ok", "N", 1}, {"cancel", "Y", 2}, {"close box", "Y", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The settings are set again in each case, since the case before stored 0.30 and -0.20.
    rt::putIni("Report Margins", "topmargin", "0.1", "tessalon.ini");
    rt::putIni("Report Margins", "leftmargin", "0", "tessalon.ini");
    tq::PRESENTER_FLAG = 1;
    int response = 0;
    // MARGINS runs on its own thread while the driver works its window from the test thread. The
    // response is read there after MARGINS returns.
    int thread = rt::start([&response](const rt::ThreadParameters&) {
      tq::MARGINS();
      response = tq::GLOBALRESPONSE;
    });
    d.settle();
    int w = d.window("Form Margin Adjustment");
    // The stored "0.1" is shown with two decimals.
    EXPECT_EQ(d.read(w, m::TOP_MARGIN_ENTRY), "0.10");
    EXPECT_TRUE(d.visible(w, m::PRESENTER_1));
    // Unticking PRINT_PRESENTER hides PRESENTER_1 at once, and PRESENTER_FLAG ends at 0.
    d.check(w, m::PRINT_PRESENTER, false);
    EXPECT_FALSE(d.visible(w, m::PRESENTER_1));
    d.type(w, m::TOP_MARGIN_ENTRY, "0.3");
    d.type(w, m::LEFT_MARGIN_ENTRY, "-0.2");
    if (std::string(c.how) == "ok")
      d.press(w, m::OK_BUTTON);
    else if (std::string(c.how) == "cancel")
      d.press(w, m::CANCEL_BUTTON);
    else
      d.closeWindow(w);
    // The thread must end before the globals and the settings are checked.
    ASSERT_TRUE(rt::waitThread(thread));
    EXPECT_EQ(tq::CANCELFLAG.clip(), c.cancelFlag);
    EXPECT_EQ(response, c.response);
    EXPECT_EQ(tq::PRESENTER_FLAG, 0);
    // Typed "0.3" and "-0.2" are kept with two decimals: "0.30" and "-0.20".
    EXPECT_EQ(stored("topmargin"), "0.30");
    EXPECT_EQ(stored("leftmargin"), "-0.20");
  }
}

// The form 190 window copies the chosen register value into SINGLEFLAG, the duplicate tick into
// DUPLICATEFLAG and the description into TEMPTEXT. It also stores the top margin, here "0.00".
TEST_F(OldFormsTest, Form190WindowSetsTheOptionsAndTakesATitle) {
  rt::ui::TestDriver d;
  tq::SINGLEFLAG = 99;
  int thread = rt::start([](const rt::ThreadParameters&) { tq::F190_WINDOW(); });
  d.settle();
  int w = d.window("Form 190");
  EXPECT_EQ(d.read(w, m::REGISTERS_GROUP), "");
  d.chooseValue(w, m::REGISTERS_GROUP, "1");
  d.check(w, m::DUPLICATE, true);
  d.type(w, m::DESCRIPTION, "Loan stock");
  d.press(w, m::OK_BUTTON);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(tq::CANCELFLAG.clip(), "N");
  EXPECT_EQ(tq::SINGLEFLAG, 1);
  EXPECT_EQ(tq::DUPLICATEFLAG, 1);
  EXPECT_EQ(tq::TEMPTEXT.clip(), "Loan stock");
  EXPECT_EQ(stored("topmargin"), "0.00");

  // A title argument replaces "Form 190" as the window's title. Cancel sets CANCELFLAG to "Y".
  thread = rt::start([](const rt::ThreadParameters&) { tq::F190_WINDOW("Form LLP190"); });
  d.settle();
  w = d.window("Form LLP190");
  d.press(w, m::CANCEL_BUTTON);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(tq::CANCELFLAG.clip(), "Y");
}

TEST_F(OldFormsTest, ASecondMarginsCallBringsTheOpenWindowForward) {
  rt::ui::TestDriver d;
  int first = rt::start([](const rt::ThreadParameters&) { tq::MARGINS(); });
  d.settle();
  int w = d.window("Form Margin Adjustment");
  tq::CANCELFLAG = "Y";
  // While the window is open, a second MARGINS call returns at once with CANCELFLAG "N" and opens
  // no second window.
  int second = rt::start([](const rt::ThreadParameters&) { tq::MARGINS(); });
  ASSERT_TRUE(rt::waitThread(second));
  EXPECT_EQ(tq::CANCELFLAG.clip(), "N");
  EXPECT_EQ(d.openedCount("Form Margin Adjustment"), 1u);
  d.press(w, m::OK_BUTTON);
  ASSERT_TRUE(rt::waitThread(first));
}

// marginFrom keeps values within -2..2 and reads non-numbers and "" as 0; marginText gives two
// decimals. For example "5" becomes 2.00, and "-7.5" becomes -2.00.
TEST(MarginRules, KeptWithinTwoInchesEitherWay) {
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {{"0.25", "0.25"}, {"-0.1", "-0.10"}, {"5", "2.00"}, {"-7.5", "-2.00"}, {"abc", "0.00"}, {"", "0.00"}};
  for (const Case& c : cases) EXPECT_EQ(p::marginText(p::marginFrom(c.typed)), c.kept) << c.typed;
}

// readMargins applies the same range to stored values, so "9" becomes 2.00 while "-0.35" is kept.
// A missing section gives 0.00.
TEST_F(OldFormsTest, MarginsReadFromTheSettingsAreKeptInRange) {
  rt::putIni("Report Margins", "topmargin", "9", "tessalon.ini");
  rt::putIni("Report Margins", "leftmargin", "-0.35", "tessalon.ini");
  p::readMargins();
  EXPECT_EQ(tq::TOP_MARGIN.value().toString(2), "2.00");
  EXPECT_EQ(tq::LEFT_MARGIN.value().toString(2), "-0.35");
  rt::deleteIniSection("Report Margins", "tessalon.ini");
  p::readMargins();
  EXPECT_EQ(tq::TOP_MARGIN.value().toString(2), "0.00");
}

// The origin is the margin times 1000 less the form's constant. For example 0.25 with 50 gives 250
// - 50 = 200, and -0.10 with 150 gives -100 - 150 = -250.
TEST(FormOrigin, MarginsLessTheFormsConstants) {
  struct Case {
    const char* form;
    double margin, constant, origin;
  } cases[] = {
      {"LLP288a top 0.25", 0.25, 50, 200},  {"LLP288a top 0", 0, 50, -50},     {"LLP288a left 0", 0, 320, -320},
      {"287 left 0.25", 0.25, 150, 100},     {"287 top -0.10", -0.10, 150, -250}, {"LLP288b top 0", 0, 100, -100},
      {"LLP288c left 0.5", 0.5, 220, 280},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(tq::forms2009::formOrigin(c.margin, c.constant), c.origin) << c.form;
}
