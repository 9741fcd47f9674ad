/*
 * Builds the Company List's column layout and icon table, and turns the company in the COMPANY
 * buffer into a display row. FillCompanyRow reads the buffer once and picks icons through
 * chDataIcon, efilingIcon and linkIcon. It colours the name by archive, export or dormant state
 * and turns dates red past the date-criteria thresholds. Columns 2 and 3 show COLISTFLAGS values,
 * either passed in or read for a whole page by applyListFlags. shadeRows then adds the
 * alternate-row stripe by position, after the rows are filled.
 */
#include "main/company_list/company_row.h"

#include <algorithm>
#include <utility>

#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"

namespace tq::colist {

using rt::ui::Align;
using rt::ui::Cell;
using rt::ui::Column;
using rt::ui::Row;

// The push order is the column numbering that FillCompanyRow's cell(n) uses: icons 1-6, name 7,
// user dates 18-27, 31 columns in all, matching kColumns.
std::vector<Column> companyListColumns() {
  auto icon = [](int width, std::string tip, int indent = 0) {
    Column c;
    c.width = width;
    c.indent = indent;
    c.iconOnly = true;
    c.fixed = true;
    c.tip = std::move(tip);
    return c;
  };
  auto text = [](std::string heading, int width, Align align, int indent, std::string tip) {
    Column c;
    c.heading = std::move(heading);
    c.width = width;
    c.align = align;
    c.indent = indent;
    c.resizable = true;
    c.tip = std::move(tip);
    return c;
  };
  std::vector<Column> cols;
  cols.push_back(icon(10, "Company marked with a To Do flag?"));
  cols.push_back(icon(10, "Consentry Outstanding?"));
  cols.push_back(icon(13, "Filing Action required?"));
  cols.push_back(icon(13, "Result of last Companies House Company data check"));
  cols.push_back(icon(13, "Result of last Companies House Detailed data check including Officers etc."));
  cols.push_back(icon(10, "Password-protected?", 2));
  cols.back().rightBorder = false;
  Column name = text("Name", 160, Align::Left, 2, "Company Name");
  name.fixed = true;
  cols.push_back(name);
  Column ef = icon(11, "ef = eFiling set up for this company (ef! = problem)", 2);
  ef.fixed = false;
  cols.push_back(ef);
  cols.push_back(text("Reg. No.", 41, Align::Left, 2, "Company Registration Number"));
  // The unheaded day column has no right border, so it sits against the "Year End" month column
  // beside it.
  Column day = text("", 11, Align::Right, 2, "Year End - day");
  day.resizable = false;
  day.rightBorder = false;
  cols.push_back(day);
  cols.push_back(text("Year End", 38, Align::Left, 0, "Year End - month"));
  cols.push_back(text("Last A/cs To", 48, Align::Centre, 0, "Last Accounts date"));
  cols.push_back(text("Next A/cs Due", 52, Align::Centre, 0, "Next Accounts due date"));
  cols.push_back(text("Last A/R To", 48, Align::Centre, 0, "Last Annual Return made up to"));
  cols.push_back(text("Next A/R Due", 50, Align::Centre, 0, "Next Annual Return due"));
  cols.push_back(text("Client Ref.", 37, Align::Left, 2, "Client Reference"));
  cols.push_back(text("Manager", 46, Align::Left, 2, "Manager Reference"));
  for (int i = 1; i <= 10; ++i)
    cols.push_back(text(i < 10 ? "Date " + std::to_string(i) : "Date 10x", 55, Align::Left, 3, ""));
  cols.push_back(text("Group Name", 100, Align::Left, 2, ""));
  cols.push_back(text("", 11, Align::Centre, 0, "Bank Letter Required?"));
  Column link = icon(12, "Link to 3rd Party software", 4);
  link.fixed = false;
  cols.push_back(link);
  cols.push_back(text("", 150, Align::Left, 2, ""));
  return cols;
}

// Icon values index this table, so inserting or reordering entries changes the picture each Icon
// number shows.
std::vector<std::string> companyListIcons() {
  return {"~EXCL.ICO",        "~F_fia.ico",     "~F_secure.ico",   "~csq.ico",           "~cross_sml.ico",
          "~efile2.ico",      "~efileex2.ico",  "~efileex3.ico",   "~key_tick.ico",      "~key_tick_blue.ico",
          "~spot2_s.ico",     "~sync_both.ico", "~sync_neither.ico", "~sync_noin.ico",   "~sync_noout.ico"};
}

// Flag 3 shows ICON_NOT_FOUND only in the company check column; in the detailed column it gives no
// icon, as does any unlisted value.
int chDataIcon(int flag, bool detailed) {
  switch (flag) {
    case 1: return ICON_CHECK_OK;
    case 2: return ICON_CRITICAL;
    case 20: return ICON_CHECK_MINOR;
    case 3: return detailed ? 0 : ICON_NOT_FOUND;
    default: return 0;
  }
}

// After trailing blanks are clipped, "X" gets its own icon and blank gets none. Any other code
// must be 6 characters long with accepted 1 to show ICON_EFILE. For example, "AB12" with accepted
// 1 shows the problem icon, and a 6-character code with accepted 2 shows nothing.
int efilingIcon(const std::string& code, int accepted) {
  std::string c = rt::clip(code);
  if (c == "X") return ICON_EFILE_X;
  if (c.empty()) return 0;
  if (rt::charLength(c) != 6 || accepted == 0) return ICON_EFILE_PROBLEM;
  if (accepted == 1) return ICON_EFILE;
  return 0;
}

// The sync flags count only when exactly 1, and only when a link is present.
int linkIcon(const std::string& link, int noSyncIn, int noSyncOut) {
  if (rt::clip(link).empty()) return 0;
  if (noSyncOut == 1 && noSyncIn == 1) return ICON_SYNC_NEITHER;
  if (noSyncOut == 1) return ICON_SYNC_NOOUT;
  if (noSyncIn == 1) return ICON_SYNC_NOIN;
  return ICON_SYNC_BOTH;
}

namespace {

// Date 0 is an empty date and shows as blank text.
std::string dateText(int32_t date) { return date ? rt::format(date, "@d06") : std::string(); }

// A date cell: red text on the stripe and white on red when selected, when the date needs attention.
Cell dateCell(int32_t date, bool attention) {
  Cell c{dateText(date)};
  if (attention) {
    c.fg = kRed;
    c.selectedFg = kWhite;
    c.selectedBg = kRed;
  }
  return c;
}

}  // namespace

void setFlagIcons(Row& row, const CompanyFlags& flags) {
  // Rows shorter than three cells are left alone, since the flags go in cells[1] and cells[2].
  if (row.cells.size() < 3) return;
  row.cells[1].icon = flags.authority == 1 ? ICON_AUTHORITY : 0;
  row.cells[2].icon = flags.filingAction == 1 ? ICON_REMINDER : 0;
}

void applyListFlags(const std::vector<Row*>& rows) {
  // In company order: neighbouring companies' flags lie side by side in the file.
  std::vector<std::pair<int32_t, Row*>> companies;
  companies.reserve(rows.size());
  // The row key holds the company id that FillCompanyRow stored, narrowed back to int32_t.
  for (Row* r : rows) companies.emplace_back(int32_t(r->key), r);
  std::sort(companies.begin(), companies.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [id, row] : companies) {
    CompanyFlags f;
    CLF.COMPANYID = id;
    // When the company has no flags record, f stays all zero, so any earlier flag icons are
    // cleared.
    if (COLISTFLAGS.get(CLF.BYCOMPANYID) == 0) f = {CLF.CONSENTRY, CLF.FILINGACTION};
    setFlagIcons(*row, f);
  }
}

Row FillCompanyRow(const CompanyFlags& flags, int32_t today) {
  const COMPANY_RECORD& com = COM;  // the calling thread's buffer, looked up once
  Row r;
  r.key = com.COMPANYID;
  r.cells.resize(kColumns);
  // Maps the 1-based column numbers onto 0-based cells: cell(1) is cells[0].
  auto cell = [&](int column) -> Cell& { return r.cells[size_t(column - 1)]; };
  cell(1).icon = com.TODO == 1 ? ICON_TODO : 0;
  // These flags come from the caller; a page's finishing step may replace them later through
  // applyListFlags.
  setFlagIcons(r, flags);
  cell(4).icon = chDataIcon(com.CHDATAFLAG, false);
  cell(5).icon = chDataIcon(com.CHDATAFLAG_DETAILED, true);
  cell(6).icon = com.PASSWORD.blank() ? 0 : ICON_PASSWORD;
  // The icon columns are too narrow for the value beside the icon.
  cell(1).text = std::to_string(com.TODO);
  cell(4).text = std::to_string(com.CHDATAFLAG);
  cell(5).text = std::to_string(com.CHDATAFLAG_DETAILED);
  cell(6).text = com.PASSWORD.clip();

  Cell& name = cell(kNameColumn);
  name.text = com.NAME.clip();
  // The tests run in order, so an archived company that is also exported or dormant shows grey,
  // and an exported dormant one shows red.
  if (com.ARCHIVE_FLAG == 1) {
    name.fg = kWhite, name.bg = kGrey, name.selectedFg = kWhite, name.selectedBg = kPurple;
  } else if (com.EXPORTED == 1) {
    name.fg = kRed, name.selectedFg = kWhite, name.selectedBg = kRed;
  } else if (com.DORMANT_FLAG == 1) {
    name.fg = kGreen, name.selectedFg = kWhite, name.selectedBg = kGreen;
  }
  cell(8).icon = efilingIcon(com.EF_TAG.str(), com.EF_TAG_ACCEPTED);
  cell(9).text = com.REGNO.clip();
  cell(10).text = com.YEAR_END_DAY ? std::to_string(com.YEAR_END_DAY) : std::string();
  cell(11).text = com.YEAR_END_MONTH.clip();
  // An empty date takes part as day 0 (the cell stays blank).
  cell(12) = dateCell(com.DATE_LAST_ACS, today - com.DATE_LAST_ACS > ACTION1);
  // The due-date tests run the other way: with ACTION2 at 30, a date 30 days ahead, or already
  // past, is red.
  cell(13) = dateCell(com.N1, com.N1 - today <= ACTION2);
  cell(14) = dateCell(com.DATE_LAST_AR, today - com.DATE_LAST_AR > ACTION3);
  cell(15) = dateCell(com.NEXTARDUEDATE, com.NEXTARDUEDATE - today <= ACTION4);
  cell(16).text = com.CLIENTREF.clip();
  cell(17).text = com.T3.clip();
  const int32_t dates[10] = {com.DATE1, com.DATE2, com.DATE3, com.DATE4, com.DATE5,
                             com.DATE6, com.DATE7, com.DATE8, com.DATE9, com.DATE10};
  const int16_t limits[10] = {DRED1, DRED2, DRED3, DRED4, DRED5, DRED6, DRED7, DRED8, DRED9, DRED10};
  // Each user date is checked against its own DRED limit in days since the date, filling columns
  // 18 to 27.
  for (int i = 0; i < 10; ++i) cell(kFirstUserDateColumn + i) = dateCell(dates[i], today - dates[i] > limits[i]);
  cell(28).text = com.GROUPNAME.clip();
  // Any nonzero flag shows "BL", not only 1.
  cell(29).text = com.BANK_LETTERFLAG != 0 ? "BL" : "";
  cell(30).icon = linkIcon(com.GUID_3RDPARTY.str(), com.NOSYNCIN, com.NOSYNCOUT);
  cell(30).text = com.GUID_3RDPARTY.clip();
  cell(31).text = com.TYPECOMPANY.clip();
  return r;
}

// Index i counts from 0, so i % 2 == 1 marks the 2nd, 4th and later rows. Cells with their own
// background, such as an archived name in grey, keep it.
void shadeRows(std::vector<Row>& rows, bool barsOff) {
  for (size_t i = 0; i < rows.size(); ++i) {
    bool even = i % 2 == 1;
    for (auto& c : rows[i].cells) {
      // A cell that had the stripe before the page moved loses it first.
      if (c.bg == kStripe) c.bg = rt::ui::COLOUR_NONE;
      // With bars off, the stripe is still taken away above, so switching bars off clears the
      // stripes already shown.
      if (even && !barsOff && c.bg == rt::ui::COLOUR_NONE) c.bg = kStripe;
    }
  }
}

}  // namespace tq::colist
