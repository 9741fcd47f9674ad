/*
 * Turns loaded ImportFiles into what the "Import All Companies" window shows and decides, with no
 * screen involved. It covers the companies and persons rows, the list order and typed search, the
 * tick counts, the statistics text, whether Import is enabled, and the backup command line. Ticks
 * live in the tag store under kCompanyTags, keyed by company name, so every tick read or change
 * goes through IsTagged, SetTag, FlipTag, ClearTags or TagCount. Each row's key holds a company's
 * index in files.companies, or a person's position in the file, so the window can map list rows
 * back.
 */
#include "import/choose_companies_rules.h"

#include <algorithm>
#include <cstdio>

#include "import/import_columns.h"
#include "import/tag_store.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace imp {

namespace {

constexpr rt::ui::Colour kBar = rt::ui::rgb(238, 241, 255);
constexpr rt::ui::Colour kGrey = rt::ui::rgb(128, 128, 128);

rt::ui::Cell text(std::string_view t) {
  rt::ui::Cell c;
  c.text = std::string(t);
  return c;
}

// Blank cells stay blank. Anything else goes through strtod and is shown with two decimals, so
// "12.5" shows "12.50" and non-numeric text shows "0.00".
std::string money(std::string_view cell) {
  if (rt::clip(cell).empty()) return "";
  char out[48];
  std::snprintf(out, sizeof out, "%.2f", std::strtod(std::string(cell).c_str(), nullptr));
  return out;
}

// COLOUR_NONE leaves that colour untouched. A text colour is also written to the selected
// background, so a grey row still shows grey when selected.
void shade(rt::ui::Row& row, rt::ui::Colour bg, rt::ui::Colour fg = rt::ui::COLOUR_NONE) {
  for (auto& c : row.cells) {
    if (bg != rt::ui::COLOUR_NONE) c.bg = bg;
    if (fg != rt::ui::COLOUR_NONE) {
      c.fg = fg;
      c.selectedBg = fg;
    }
  }
}

// Ticks are looked up by company name, so companies sharing a name share one tick.
bool ticked(const CompanyToImport& c) { return IsTagged(kCompanyTags, c.companyName()) != 0; }

}  // namespace

std::vector<std::string> companyListIcons() {
  return {"~check_on.ico", "~check_off.ico", "~F_reject.ico", "~f_register.ico", "~F_star.ico"};
}

// Sorts indices rather than companies, using stable_sort on the clipped upper-case name or number.
// Descending swaps the operands, so companies with equal keys keep their file order either way.
std::vector<std::size_t> companyOrder(const ImportFiles& files, const ListOrder& order) {
  std::vector<std::size_t> out(files.companies.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = i;
  auto key = [&](std::size_t i) {
    const CompanyToImport& c = files.companies[i];
    return rt::upper(rt::clip(order.column == CompanyOrder::Name ? c.companyName() : c.coRegNo()));
  };
  std::stable_sort(out.begin(), out.end(), [&](std::size_t a, std::size_t b) {
    return order.descending ? key(b) < key(a) : key(a) < key(b);
  });
  return out;
}

// Example: Name ascending, clicked on Name, gives Name descending. A following click on Number
// gives Number ascending.
ListOrder clickedOrder(const ListOrder& now, CompanyOrder column) {
  if (now.column == column) return {column, !now.descending};
  return {column, false};
}

// "»" marks ascending and "«" marks descending; only the sorted column gets a mark.
std::string sortHeading(const std::string& text, const ListOrder& order, CompanyOrder column) {
  if (order.column != column) return text;
  return (order.descending ? "\u00AB" : "\u00BB") + text;
}

rt::ui::Row companyRow(const CompanyToImport& c, bool shaded) {
  rt::ui::Row row;
  rt::ui::Cell tick;
  tick.icon = ticked(c) ? kIconTickOn : kIconTickOff;
  rt::ui::Cell status;
  // Excluded wins over existing: an excluded company with a companyId still shows the excluded
  // icon.
  status.icon = c.excluded ? kIconExcluded : c.companyId ? kIconExisting : kIconNew;
  row.cells = {tick, status, text(c.companyName()), text(c.coRegNo())};
  for (int k = 0; k < CompanyToImport::kShown; ++k)
    row.cells.push_back(text(c.shown(static_cast<CompanyToImport::Shown>(k))));
  for (int32_t n : {c.totalDirectors, c.totalSecretaries, c.totalShareholders})
    row.cells.push_back(text(std::to_string(n)));
  for (std::size_t k = 0; k < CompanyToImport::kClassSlots; ++k) {
    row.cells.push_back(text(c.shareType(k)));
    // An empty share type leaves its total blank rather than showing 0.
    row.cells.push_back(text(c.shareType(k).empty() ? "" : std::to_string(c.totalShareholding(k))));
  }
  row.cells.push_back(text(""));  // notes
  if (shaded) shade(row, kBar);
  return row;
}

std::vector<rt::ui::Row> companyRows(const ImportFiles& files, const std::vector<std::size_t>& order, bool bars) {
  std::vector<rt::ui::Row> rows;
  for (std::size_t n = 0; n < order.size(); ++n) {
    // Bars go on every second row by list position (n 1, 3, 5 and so on), not by file index, so
    // they stay alternate after sorting.
    rows.push_back(companyRow(files.companies[order[n]], bars && n % 2 == 1));
    rows.back().key = static_cast<long long>(order[n]);
  }
  return rows;
}

// Reads the persons file again on every call, since the rows are not kept in ImportFiles. Each
// row's key is its position in the file.
std::vector<rt::ui::Row> personRows(const ImportFiles& files, bool bars) {
  // The list shows every row: they are read from the file for it.
  std::vector<CsvRow> persons;
  if (files.personRowCount > 0 && !files.personPath.empty()) {
    persons.reserve(static_cast<std::size_t>(files.personRowCount));
    ImportRows read(files, ImportRows::Persons);
    for (CsvRow row; read.next(row);) {
      row.shrink();
      persons.push_back(std::move(row));
    }
  }
  std::vector<std::size_t> order(persons.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const std::size_t surname = personColumn("SURNAME");
  auto key = [&](std::size_t i) {
    const CsvRow& r = persons[i];
    return std::make_pair(rt::upper(rt::clip(cell(r, 0))), rt::upper(rt::clip(cell(r, surname))));
  };
  // Sorts by clipped upper-case company name (column 0), then by surname. Rows with equal pairs
  // keep their file order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });

  const char* fields[] = {"COMPANYNAME", "SURNAME", "FORENAMES", "TITLE", "DIRECTORSECRETARY", "MEMBERFOLIO",
                          "REFERENCE", "JOINTSHAREHOLDERFORENAMES", "JOINTSHAREHOLDERSURNAME"};
  std::vector<rt::ui::Row> rows;
  for (std::size_t n = 0; n < order.size(); ++n) {
    const CsvRow& r = persons[order[n]];
    rt::ui::Row row;
    row.key = static_cast<long long>(order[n]);
    for (const char* f : fields) row.cells.push_back(text(cell(r, personColumn(f))));
    for (int k = 1; k <= 10; ++k) {
      const std::string n = std::to_string(k);
      row.cells.push_back(text(cell(r, personColumn("SHARETYPE" + n))));
      row.cells.push_back(text(cell(r, personColumn("SHAREBALANCE" + n))));
      row.cells.push_back(text(money(cell(r, personColumn("TOTALPAYABLE" + n)))));
      row.cells.push_back(text(money(cell(r, personColumn("TOTALPAID" + n)))));
    }
    row.cells.push_back(text(cell(r, personColumn("NOTES"))));
    // The company is matched on the first 160 characters of column 0. A row whose company is
    // missing or unticked is greyed, on top of any bar shading.
    const CompanyToImport* company = files.findCompany(cutChars(cell(r, 0), 160));
    const bool grey = !company || !ticked(*company);
    shade(row, bars && n % 2 == 1 ? kBar : rt::ui::COLOUR_NONE, grey ? kGrey : rt::ui::COLOUR_NONE);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Any tagged company counts, including excluded ones. A nonzero companyId counts as existing.
TickCounts countTicks(const ImportFiles& files) {
  TickCounts t;
  for (const auto& c : files.companies)
    if (ticked(c)) ++(c.companyId ? t.existingTagged : t.newTagged);
  return t;
}

// Adds ticks without removing any. Tick All New leaves existing ticks alone and returns
// `now.existingTagged` unchanged. Example: now {3, 2} with five new, non-excluded companies,
// action New gives {5, 2}. Only None clears the tags, and it returns zeros.
TickCounts tickCompanies(const ImportFiles& files, TickAction action, TickCounts now) {
  if (action == TickAction::None) {
    ClearTags(kCompanyTags);
    return {};
  }
  int news = 0, existing = 0;
  for (const auto& c : files.companies) {
    if (c.excluded) continue;
    const bool isNew = c.companyId == 0;
    if (action == TickAction::New && !isNew) continue;
    if (action == TickAction::Existing && isNew) continue;
    SetTag(kCompanyTags, c.companyName());
    ++(isNew ? news : existing);
  }
  if (action != TickAction::Existing) now.newTagged = news;
  if (action != TickAction::New) now.existingTagged = existing;
  return now;
}

// An out-of-range index or an excluded company changes nothing, but the counts are still
// recomputed from the tags.
TickCounts flipCompany(const ImportFiles& files, std::size_t index) {
  if (index < files.companies.size() && !files.companies[index].excluded)
    FlipTag(kCompanyTags, files.companies[index].companyName());
  return countTicks(files);
}

std::string statisticsText(const ImportFiles& files) {
  long long directors = 0, secretaries = 0, members = 0, shares = 0;
  for (const auto& c : files.companies) {
    directors += c.totalDirectors;
    secretaries += c.totalSecretaries;
    members += c.totalShareholders;
    shares += c.totalShares;
  }
  return "Total No Companies: " + std::to_string(files.companies.size()) +
         "|Total No Directors: " + std::to_string(directors) + "|Total No Secretaries: " + std::to_string(secretaries) +
         "|Total No Members: " + std::to_string(members) + "|Total No Shares: " + std::to_string(shares);
}

bool importEnabled(const ImportFiles& files, bool loaded) {
  return loaded && files.importAllowed() && TagCount(kCompanyTags) > 0;
}

// Gives the zero-based position of the first row whose clipped upper-case number compares, as a
// string, at or above the text. Example: numbers 00012, 00345 and 01000 with text "003" give 1. If
// no row reaches the text it gives the last row, and it gives 0 for an empty list.
std::size_t searchRow(const ImportFiles& files, const std::vector<std::size_t>& order, const std::string& text) {
  const std::string wanted = rt::upper(text);
  for (std::size_t n = 0; n < order.size(); ++n)
    if (rt::upper(rt::clip(files.companies[order[n]].coRegNo())) >= wanted) return n;
  return order.empty() ? 0 : order.size() - 1;
}

// Key 8 drops the last character. Keys 32 to 126 are added only while the text is shorter than 31
// characters. Any other key leaves the text unchanged.
std::string typedSearch(const std::string& text, int key) {
  if (key == 8) return text.empty() ? text : text.substr(0, text.size() - 1);
  if (key >= 32 && key < 127 && text.size() < 31) return text + static_cast<char>(key);
  return text;
}

// Example: selfPath "/p/ImportToVARDO" with chain "MENU" gives "CHAIN=/p/ImportToVARDO /tab2
// CHAIN2=MENU". A blank chain leaves CHAIN2 out.
std::string backupArgument(const std::string& selfPath, const std::string& chain) {
  std::string argument = "CHAIN=" + selfPath + " /tab2";
  if (!rt::clip(chain).empty()) argument += " CHAIN2=" + chain;
  return argument;
}

}  // namespace imp
