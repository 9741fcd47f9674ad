// Start-up constants: the CRC table, the single-instance name, the status-bar
// clock and the date-criteria texts.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_settings.h"
#include "main/frame/SetProgramVersion.h"
#include "main/frame/frame_run.h"
#include "main/frame/frame_window.h"
#include "main/frame/opening_steps.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"

TEST(FrameConstants, CrcTableHoldsTheReflectedCrc32Values) {
  tq::BuildCRCTable();
  EXPECT_EQ(tq::CRC_TABLE[0], 0u);
  // In the reflected table each entry is built from its index by eight shift-right steps.
  EXPECT_EQ(tq::CRC_TABLE[1], 0x77073096u);
  // For index 128 the single set bit reaches bit 0 only on the eighth step, so the entry equals
  // the polynomial itself.
  EXPECT_EQ(tq::CRC_TABLE[128], 0xEDB88320u);
  EXPECT_EQ(tq::CRC_TABLE[255], 0x2D02EF8Du);
}

TEST(FrameConstants, SingleInstanceNameFollowsTheFirstDirectKeyAndIsCutAtFifty) {
  struct Case {
    std::vector<std::string> args;
    std::string name;
  };
  // The fixed part is 15 characters, the dashes 34 and the closing sign 1, making exactly fifty.
  std::string fixed = "QuellonTessalon" + std::string(34, '-') + ">";
  for (const Case& c : {Case{{"t"}, fixed},
                        Case{{"t", "PERGUID=p1", "GUID=g1"}, "QuellonTessalong1"},
                        Case{{"t", "CONAME=" + std::string(60, 'x')}, "QuellonTessalon" + std::string(35, 'x')}}) {
    rt::setCommandLine(c.args);
    EXPECT_EQ(tq::quellonIdString(tq::directModeKey()), c.name);
  }
}

TEST(FrameConstants, ClockAndDateCriteriaTexts) {
  int32_t date = rt::makeDate(1, 10, 2009);  // a Thursday
  EXPECT_EQ(tq::clockDateText(date), "Thursday, 01/10/2009");
  // Hour 0 shows as 12 and hour 14 as 2, with no leading zero on the hour.
  EXPECT_EQ(tq::clockTimeText(rt::makeTime(0, 5, 0)), "12:05AM");
  EXPECT_EQ(tq::clockTimeText(rt::makeTime(14, 7, 0)), "2:07PM");
  // A negative count gives the "within" text and a positive one the "over ... ago" text, both
  // using the size of the number.
  EXPECT_EQ(tq::dateCriterionText(-30), "Within 30 days of today");
  EXPECT_EQ(tq::dateCriterionText(12), "Over 12 days ago");
}
