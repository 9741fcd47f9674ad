#pragma once
// One row of the Company List: the 31 columns with their headings, widths,
// tooltips and icon table, and FillCompanyRow, which turns the company in the
// COMPANY buffer into a row with its icons and colours.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/ui/types.h"

namespace tq::colist {

constexpr int kColumns = 31;
constexpr int kNameColumn = 7;
constexpr int kFirstUserDateColumn = 18;

// Icon numbers into the list's icon table.
enum Icon : int {
  ICON_NOT_FOUND = 1, ICON_REMINDER = 2, ICON_PASSWORD = 3, ICON_AUTHORITY = 4, ICON_CRITICAL = 5,
  ICON_EFILE = 6, ICON_EFILE_PROBLEM = 7, ICON_EFILE_X = 8, ICON_CHECK_OK = 9, ICON_CHECK_MINOR = 10,
  ICON_TODO = 11, ICON_SYNC_BOTH = 12, ICON_SYNC_NEITHER = 13, ICON_SYNC_NOIN = 14, ICON_SYNC_NOOUT = 15,
};

// The shading of even rows and the colours of the rules.
constexpr rt::ui::Colour kStripe = rt::ui::rgb(238, 241, 255);
constexpr rt::ui::Colour kRed = rt::ui::rgb(255, 0, 0);
constexpr rt::ui::Colour kWhite = rt::ui::rgb(255, 255, 255);
constexpr rt::ui::Colour kGrey = rt::ui::rgb(128, 128, 128);
constexpr rt::ui::Colour kPurple = rt::ui::rgb(64, 0, 64);
constexpr rt::ui::Colour kGreen = rt::ui::rgb(0, 128, 0);

std::vector<rt::ui::Column> companyListColumns();
std::vector<std::string> companyListIcons();

// The company's list flags (from COLISTFLAGS; 0 when it has no row yet).
struct CompanyFlags {
  uint8_t authority = 0;     // CLF:CONSENTRY
  uint8_t filingAction = 0;  // CLF:FILINGACTION
};

int chDataIcon(int flag, bool detailed);
int efilingIcon(const std::string& code, int accepted);
int linkIcon(const std::string& link, int noSyncIn, int noSyncOut);

// The row of the company in the COMPANY buffer on day `today`, with the date
// thresholds of the date-criteria globals. Cells that take the stripe keep
// the default background; shadeRows() gives it to them by position.
rt::ui::Row FillCompanyRow(const CompanyFlags& flags, int32_t today);

// Shows the list flags in the row's columns 2 and 3.
void setFlagIcons(rt::ui::Row& row, const CompanyFlags& flags);
// Reads the list flags of the rows' companies (each row's key) for a page
// together and shows them: the page's finishing step.
void applyListFlags(const std::vector<rt::ui::Row*>& rows);

// Alternate-line shading of a page: even rows (2, 4, ...) get the stripe in
// every cell without a background of its own, unless bars are switched off.
void shadeRows(std::vector<rt::ui::Row>& rows, bool barsOff);

}  // namespace tq::colist
