// The "Presenter Details" prompt, driven as the user would: OK, Cancel, and
// the window closed another way (a Cancel too).
#include <filesystem>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "forms_fixture.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/presenter_details.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;
namespace pd = tq::presenter_details;

// Each case runs the prompt on its own thread, because the prompt waits for an answer. The driver
// settles the window, finds it by title, acts on it, then the test joins the thread.
TEST_F(FormsTest, PresenterPromptAnswers) {
  rt::ui::TestDriver d;
  struct Case {
    const char* how;
    std::string cancelFlag;
    uint8_t presenterFlag;
  } cases[] = {{"ok unticked", "N", 0}, {"cancel", "Y", 1}, {"close box", "Y", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // PRESENTER_FLAG and LEFT_MARGIN are set again before each case, so every case starts from a
    // flag of 1 and a margin of 0.25.
    tq::PRESENTER_FLAG = 1;
    tq::LEFT_MARGIN = rt::Decimal(25) / rt::Decimal(100);
    int thread = rt::start([](const rt::ThreadParameters&) { tq::INCLUDEPRESENTERDETAILS(); });
    d.settle();
    int w = d.window("Presenter Details");
    EXPECT_EQ(d.read(w, pd::PRINT_PRESENTER), "1");
    EXPECT_TRUE(d.visible(w, pd::PRESENTER_1));
    if (std::string(c.how) == "ok unticked") {
      d.check(w, pd::PRINT_PRESENTER, false);
      // Unticking the print box hides the first presenter field before OK is pressed.
      EXPECT_FALSE(d.visible(w, pd::PRESENTER_1));
      d.press(w, pd::OK_BUTTON);
    } else if (std::string(c.how) == "cancel") {
      d.press(w, pd::CANCEL_BUTTON);
    } else {
      d.closeWindow(w);
    }
    ASSERT_TRUE(rt::waitThread(thread));
    // OK with the box unticked gives CANCELFLAG "N" and flag 0. Cancel and closing the window both
    // give "Y" and leave the flag at 1. The margin ends at 0 in every case.
    EXPECT_EQ(tq::CANCELFLAG.clip(), c.cancelFlag);
    EXPECT_EQ(tq::PRESENTER_FLAG, c.presenterFlag);
    EXPECT_EQ(tq::LEFT_MARGIN.value().toDouble(), 0);
  }
}

TEST_F(FormsTest, FormWithThePromptCancelledWritesNothing) {
  rt::ui::TestDriver d;
  // The presenter-prompt hook is pointed at the real prompt, so AP01 stops on it. Cancelling there
  // yields CANCELLED, no PDF, no event and nothing handed over.
  f::hooks().presenterPrompt = [] { tq::INCLUDEPRESENTERDETAILS(); };
  tq::DIRID = 10;
  f::FormOutcome out;
  int thread = rt::start([&out](const rt::ThreadParameters&) { out = tq::FORM_AP01(""); });
  d.settle();
  d.press(d.window("Presenter Details"), pd::CANCEL_BUTTON);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_FALSE(fs::exists(out.pdf));
  EXPECT_EQ(events(), 0);
  EXPECT_TRUE(handed.empty());
}
