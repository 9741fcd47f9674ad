// The row of one company: icons, colours of the name and date columns, and
// the alternate-line shading of a page.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/tables/company.h"
#include "main/company_list/company_row.h"
#include "runtime/core/picture.h"

namespace {

using namespace tq::colist;
// A fixed day number, so that every date in these tests is set relative to it and the results
// never depend on the clock.
constexpr int32_t kToday = 80000;

// Each row starts from a cleared COMPANY record, so no field from an earlier case carries over.
// The name is set before the edit so the row is never an empty company, and the edit may still
// overwrite it.
rt::ui::Row rowOf(const std::function<void()>& edit, CompanyFlags flags = {}) {
  COMPANY.clear();
  COM.NAME = "Acme Ltd";
  if (edit) edit();
  return FillCompanyRow(flags, kToday);
}

// Columns are numbered from 1, as the list numbers them, so column 1 is cells[0]; a column of 0 is
// not valid here.
const rt::ui::Cell& cell(const rt::ui::Row& r, int column) { return r.cells[size_t(column - 1)]; }

TEST(CompanyRow, NameColoursFollowHiddenThenExportedThenDormant) {
  struct Case {
    uint8_t hidden, exported, dormant;
    rt::ui::Colour fg, bg, selectedBg;
  };
  // Rows run in order of precedence: each one clears the flag that won in the row before it, so
  // the next flag's colours show. The last row, with no flag set, expects no colour at all.
  const Case cases[] = {
      {1, 1, 1, kWhite, kGrey, kPurple},  // hidden wins over dormant and exported
      {0, 1, 1, kRed, rt::ui::COLOUR_NONE, kRed},
      {0, 0, 1, kGreen, rt::ui::COLOUR_NONE, kGreen},
      {0, 0, 0, rt::ui::COLOUR_NONE, rt::ui::COLOUR_NONE, rt::ui::COLOUR_NONE},
  };
  for (const auto& c : cases) {
    auto r = rowOf([&] {
      COM.ARCHIVE_FLAG = c.hidden;
      COM.EXPORTED = c.exported;
      COM.DORMANT_FLAG = c.dormant;
    });
    const auto& name = cell(r, kNameColumn);
    EXPECT_EQ(name.fg, c.fg);
    EXPECT_EQ(name.bg, c.bg);
    EXPECT_EQ(name.selectedBg, c.selectedBg);
    // Hidden companies get no colour outside the name column.
    EXPECT_EQ(cell(r, 9).fg, rt::ui::COLOUR_NONE);
  }
}

// Worked thresholds: DATE_LAST_ACS 400 days back is past ACTION1's 365 and shows red, while
// exactly 365 does not. N1 at 30 days ahead meets ACTION2's 30, but 31 does not. DATE3 at 29 days
// ahead falls inside DRED3's 30 days, but 31 does not.
TEST(CompanyRow, DatesNeedingAttentionShowRed) {
  tq::ACTION1 = 365;
  tq::ACTION2 = 30;
  tq::DRED3 = -30;
  auto over = rowOf([] { COM.DATE_LAST_ACS = kToday - 400; COM.N1 = kToday + 30; COM.DATE3 = kToday + 29; });
  EXPECT_EQ(cell(over, 12).fg, kRed);
  EXPECT_EQ(cell(over, 12).selectedBg, kRed);
  EXPECT_EQ(cell(over, 13).fg, kRed);  // 30 days to go with a threshold of 30
  EXPECT_EQ(cell(over, 20).fg, kRed);  // user date 3, from 30 days before it
  auto within = rowOf([] { COM.DATE_LAST_ACS = kToday - 365; COM.N1 = kToday + 31; COM.DATE3 = kToday + 31; });
  EXPECT_EQ(cell(within, 12).fg, rt::ui::COLOUR_NONE);
  EXPECT_EQ(cell(within, 13).fg, rt::ui::COLOUR_NONE);
  EXPECT_EQ(cell(within, 20).fg, rt::ui::COLOUR_NONE);
  EXPECT_EQ(cell(within, 12).text, rt::format(kToday - 365, "@d06"));
  // An empty date is day 0: blank but needing attention.
  auto empty = rowOf({});
  EXPECT_EQ(cell(empty, 14).text, "");
  EXPECT_EQ(cell(empty, 14).selectedBg, kRed);
  // These thresholds are globals shared by every test, so they are set back to zero for the tests
  // that follow.
  tq::ACTION1 = tq::ACTION2 = 0;
  tq::DRED3 = 0;
}

TEST(CompanyRow, IconsOfTheFlags) {
  struct Case {
    std::string code;
    int accepted, icon;
  };
  // Each case pairs a code with an accepted value: one letter gives the X icon, four letters give
  // the problem icon whatever the value, and six letters give the e-file icon only when the value
  // is 1. A value of 2 or an empty code gives no icon.
  const Case efiling[] = {{"X", 0, ICON_EFILE_X}, {"ABCD", 1, ICON_EFILE_PROBLEM}, {"ABCD", 0, ICON_EFILE_PROBLEM},
                          {"ABCDEF", 1, ICON_EFILE}, {"ABCDEF", 0, ICON_EFILE_PROBLEM}, {"ABCDEF", 2, 0}, {"", 1, 0}};
  for (const auto& c : efiling) EXPECT_EQ(efilingIcon(c.code, c.accepted), c.icon) << c.code << " " << c.accepted;
  // With a link code, the two flags pick one of four sync icons, and both at 0 means both ways.
  // Without a code there is no icon, whatever the flags.
  EXPECT_EQ(linkIcon("L1", 1, 0), ICON_SYNC_NOIN);
  EXPECT_EQ(linkIcon("L1", 0, 1), ICON_SYNC_NOOUT);
  EXPECT_EQ(linkIcon("L1", 1, 1), ICON_SYNC_NEITHER);
  EXPECT_EQ(linkIcon("L1", 0, 0), ICON_SYNC_BOTH);
  EXPECT_EQ(linkIcon("", 1, 1), 0);
  EXPECT_EQ(chDataIcon(3, false), ICON_NOT_FOUND);
  EXPECT_EQ(chDataIcon(3, true), 0);
  EXPECT_EQ(chDataIcon(20, true), ICON_CHECK_MINOR);

  // Both CompanyFlags values set to 1 bring the icons of columns 2 and 3, which the plain row
  // below lacks. A YEAR_END_DAY of 0 leaves column 10 blank.
  auto r = rowOf([] { COM.TODO = 1; COM.PASSWORD = "secret"; COM.BANK_LETTERFLAG = 1; COM.YEAR_END_DAY = 0; },
                 {1, 1});
  EXPECT_EQ(cell(r, 1).icon, ICON_TODO);
  EXPECT_EQ(cell(r, 2).icon, ICON_AUTHORITY);
  EXPECT_EQ(cell(r, 3).icon, ICON_REMINDER);
  EXPECT_EQ(cell(r, 6).icon, ICON_PASSWORD);
  EXPECT_EQ(cell(r, 29).text, "BL");
  EXPECT_EQ(cell(r, 10).text, "");
  auto plain = rowOf({});
  EXPECT_EQ(cell(plain, 2).icon, 0);
  EXPECT_EQ(cell(plain, 3).icon, 0);
  EXPECT_EQ(companyListIcons().size(), 15u);
}

TEST(CompanyRow, EvenLinesOfThePageAreShadedByPosition) {
  // Hidden rows have a grey name background of their own, which shading must leave in place.
  std::vector<rt::ui::Row> page(8, rowOf([] { COM.ARCHIVE_FLAG = 1; }));
  shadeRows(page, false);
  for (size_t i = 0; i < page.size(); ++i) {
    EXPECT_EQ(cell(page[i], 9).bg, i % 2 ? kStripe : rt::ui::COLOUR_NONE) << i;
    EXPECT_EQ(cell(page[i], kNameColumn).bg, kGrey);  // a background of its own stays
  }
  // After a scroll of one line the stripes stay with the positions.
  page.erase(page.begin());
  page.push_back(rowOf({}));
  shadeRows(page, false);
  for (size_t i = 0; i < page.size(); ++i) EXPECT_EQ(cell(page[i], 9).bg, i % 2 ? kStripe : rt::ui::COLOUR_NONE) << i;
  // With the second argument true, no row keeps a stripe.
  shadeRows(page, true);
  for (auto& r : page) EXPECT_EQ(cell(r, 9).bg, rt::ui::COLOUR_NONE);
}

}  // namespace
