/*
 * Checks the starting state of dictionary globals, queues and table buffers: a few named flags and
 * colours start at set values, while texts start blank, numbers at zero and queues empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dictionary/globals/ch_data.h"
#include "dictionary/globals/col.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/queues/add_event_q.h"
#include "dictionary/queues/recent_company_q.h"

// These tests read globals that no other test of this program changes.
namespace {

TEST(InitialValues, NamedValuesHoldTheirInitialValue) {
  EXPECT_EQ(GLO::ACTIONFILTER_ANDOR, "ALL");
  // Both the full value and its clipped form must equal "ALL".
  EXPECT_EQ(GLO::ACTIONFILTER_ANDOR.clip(), "ALL");
  struct Case {
    const char* name;
    long long value;
    long long expected;
  };
  // Each value is widened to long long, so flags and colours of different integer types fit into
  // one table.
  const Case cases[] = {
      {"GLO:INCLUDEFORM42DECLARATION", GLO::INCLUDEFORM42DECLARATION, 1},
      {"FLAG", tq::FLAG, 1},
      {"ALL_PRESENTERS", tq::ALL_PRESENTERS, 1},
      {"ALLMANAGERS", tq::ALLMANAGERS, 1},
      {"PRINT_FOLIO", tq::PRINT_FOLIO, 1},
      {"MINUTES_WIZARD_FLAG", tq::MINUTES_WIZARD_FLAG, 1},
      {"ARPRINT_ISSUEDSHCAP", tq::ARPRINT_ISSUEDSHCAP, 1},
      // Colours are 0x00BBGGRR.
      {"COL:TASKPANEL_TASKS_BACKGROUND", COL::TASKPANEL_TASKS_BACKGROUND, 0xF9E7E0},
      {"COL:TASKPANEL_HEADERGRADIENT_FROM", COL::TASKPANEL_HEADERGRADIENT_FROM, 0xB24D07},
      {"COL:TASKPANEL_TASKS_DISABLED", COL::TASKPANEL_TASKS_DISABLED, 0},
  };
  // The name is printed with any failure, since the table gives no other clue to which global is
  // wrong.
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(InitialValues, TextsAreBlankAndNumbersZero) {
  EXPECT_TRUE(GLO::DATAPATH.blank());
  EXPECT_TRUE(GLO::STC_LOG.blank());
  EXPECT_TRUE(GLO::WINDOWSDIRECTORY.blank());
  EXPECT_TRUE(tq::COID.blank());
  EXPECT_TRUE(tq::CACLIST.blank());
  EXPECT_EQ(GLO::PERSONID, 0);
  EXPECT_EQ(GLO::XML_MODE, 0);
  EXPECT_EQ(GLO::REFRESHCOLIST.load(), 0);
  EXPECT_EQ(tq::DIRID, 0);
  EXPECT_EQ(tq::BROWSEBARS, 0);
  EXPECT_TRUE(tq::THISNOSHARES.value().isZero());
  EXPECT_TRUE(tq::MOV_PAYABLE_PER_SHARE.value().isZero());
  // Every element of the T_FACE and CRC_TABLE arrays is checked, not just the first one.
  for (const auto& face : tq::T_FACE) EXPECT_TRUE(face.blank());
  for (uint32_t entry : tq::CRC_TABLE) EXPECT_EQ(entry, 0u);

  EXPECT_TRUE(GLO::CH_DATA.COMPANYNAME.blank());
  EXPECT_TRUE(GLO::CH_DATA.ADDRESS.blank());
  EXPECT_EQ(GLO::CH_DATA.INCORPORATIONDATE, 0);
  EXPECT_EQ(GLO::CH_DATA.INLIQUIDATION, 0);

  EXPECT_EQ(GLO::RECENTCOMPANYQ.records(), 0u);
  EXPECT_EQ(tq::ADDEVENTQ.records(), 0u);
  EXPECT_EQ(tq::ADDEVENTQ.COMPANYID, 0);
}

// Decimals whose width the declaration leaves open take that of the table
// field they carry, so no places are lost on the way.
TEST(InitialValues, OpenWidthDecimalsKeepThePlacesOfTheirTableField) {
  // fromUnits(12345678, 7) is 12345678 times 10 to the minus 7, that is 1.2345678; the text comes
  // back with all seven places, so the global holds at least seven.
  tq::MOV_PAYABLE_PER_SHARE = rt::Decimal::fromUnits(12345678, 7);
  EXPECT_EQ(tq::MOV_PAYABLE_PER_SHARE.toString(), "1.2345678");
  // The value goes back to zero so the blank-and-zero test still passes if it runs after this one.
  tq::MOV_PAYABLE_PER_SHARE = rt::Decimal(0);
}

}  // namespace
