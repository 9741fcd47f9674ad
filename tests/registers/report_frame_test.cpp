// What the register sections take from the report frame: the extra height of
// a long company name in the page header, and the report clock.
#include <gtest/gtest.h>

#include "registers_fixture.h"
#include "reports/engine/report_frame.h"
#include "runtime/report/report.h"

namespace {

TEST(LongNameExtra, OnlyANameThatWrapsMovesTheBody) {
  rt::report::Report report;
  report.font = rt::report::FontSpec{"Arial", 10, 700, 0};
  std::string shortName = "FIXTURE HOLDINGS LIMITED";
  std::string longName =
      "THE VERY LONG NAME OF A COMPANY WHOSE NAME DOES NOT FIT ON ONE LINE OF THE PAGE HEADER AT ALL LIMITED";
  rt::report::Control c{.kind = rt::report::ControlKind::Text, .w = 3479, .h = 170};
  c.text = shortName;
  EXPECT_EQ(tq::longNameExtra(report, c), 0.0);
  c.text = longName;
  double extra = tq::longNameExtra(report, c);
  EXPECT_GT(extra, 150.0) << "at least one more line";
}

TEST(ReportClock, FooterTakesTheInjectedToday) {
  tq::setReportClock([] { return RegistersTest::day(29, 2, 2028); });
  EXPECT_EQ(tq::footerText(true), "Printed on 29/02/2028");
  EXPECT_EQ(tq::footerText(false), "");
  tq::setReportClock({});
  EXPECT_NE(tq::reportToday(), RegistersTest::day(29, 2, 2028));
}

}  // namespace
