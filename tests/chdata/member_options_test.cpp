// The options of the member import: whether and when share transactions are posted.
#include <gtest/gtest.h>

#include <functional>

#include "main/chdata/member_options_controls.h"
#include "main/chdata/member_options_window.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq::chdata;
using rt::ui::TestDriver;

struct Outcome {
  // These are start values that no shown run expects back.
  uint8_t result = 9;
  int32_t date = -1;
};

// Opens the window for check date 1/6/2011 with `date` handed in and drives it.
Outcome run(const std::function<void(TestDriver&, int)>& script) {
  TestDriver d;
  Outcome o;
  // 12345 is handed in so that each run can tell whether the window wrote a date back.
  o.date = 12345;
  // o.date goes in as the date handed to the window, which writes its answer back into it.
  int t = rt::start([&](const rt::ThreadParameters&) { o.result = ImportCHMembersOptions(rt::makeDate(1, 6, 2011), o.date); });
  d.settle();
  script(d, d.window("Import New Members/Share Types/Balances"));
  d.settle();
  EXPECT_TRUE(threadEnds(t));
  return o;
}

TEST(MemberOptions, TheAnswerIsTheDateOfTheTransactions) {
  Outcome o = run([](TestDriver& d, int w) {
    // With the transactions box off, the date field is disabled, and the add-missing box stays
    // ticked even when unticked.
    EXPECT_FALSE(d.enabled(w, MIO_DATE)) << "no transactions at first";
    d.check(w, MIO_ADDMISSING, false);
    EXPECT_EQ(d.read(w, MIO_ADDMISSING), "1") << "members and share types are always added";
    d.press(w, MIO_OK);
  });
  EXPECT_EQ(o.result, 1);
  // OK with no transactions returns 1 and a date of 0.
  EXPECT_EQ(o.date, 0);

  o = run([](TestDriver& d, int w) {
    d.check(w, MIO_TRANSACTIONS, true);
    EXPECT_TRUE(d.enabled(w, MIO_DATE));
    // Ticking transactions enables the date, which is prefilled with the check date.
    EXPECT_EQ(d.read(w, MIO_DATE), "01/06/2011");
    d.type(w, MIO_DATE, "15/07/2011");
    d.press(w, MIO_OK);
  });
  EXPECT_EQ(o.result, 1);
  EXPECT_EQ(o.date, rt::makeDate(15, 7, 2011));

  o = run([](TestDriver& d, int w) {
    d.check(w, MIO_TRANSACTIONS, true);
    d.type(w, MIO_DATE, "");
    d.press(w, MIO_OK);
  });
  // With the box ticked but the date cleared, OK still writes 0.
  EXPECT_EQ(o.date, 0) << "a cleared date posts nothing";

  o = run([](TestDriver& d, int w) {
    d.check(w, MIO_TRANSACTIONS, true);
    d.press(w, MIO_CANCEL);
  });
  // Cancel returns 0.
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.date, 12345) << "Cancel leaves the date as it was";
}

}  // namespace
