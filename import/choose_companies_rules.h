#pragma once
// What the window "Import All Companies" decides without a screen: the rows
// of its two lists, the ticks and their counts, the statistics, whether
// "Import" may be pressed, the order and search of the companies list, and
// the command line that hands over to a backup.
#include <cstdint>
#include <string>
#include <vector>

#include "import/import_files.h"
#include "runtime/ui/types.h"

namespace imp {

// Icons of the companies list, in its icon table's order (icon numbers from 1).
inline constexpr int kIconTickOn = 1, kIconTickOff = 2, kIconExcluded = 3, kIconExisting = 4, kIconNew = 5;
std::vector<std::string> companyListIcons();

enum class CompanyOrder { Name, Number };

struct ListOrder {
  CompanyOrder column = CompanyOrder::Name;
  bool descending = false;
};

// The companies' indices in `files.companies` in list order.
std::vector<std::size_t> companyOrder(const ImportFiles& files, const ListOrder& order);
// A click on the heading of `column`: that column ascending, or the other way on a second click.
ListOrder clickedOrder(const ListOrder& now, CompanyOrder column);
// The heading of a sort column: "»" or "«" before the text.
std::string sortHeading(const std::string& text, const ListOrder& order, CompanyOrder column);

rt::ui::Row companyRow(const CompanyToImport& company, bool shaded);
std::vector<rt::ui::Row> companyRows(const ImportFiles& files, const std::vector<std::size_t>& order, bool bars);
// The persons rows by company then surname (case ignored); rows of companies
// not ticked (or not in the list) grey.
std::vector<rt::ui::Row> personRows(const ImportFiles& files, bool bars);

struct TickCounts {
  int newTagged = 0, existingTagged = 0;
};
enum class TickAction { All, New, Existing, None };
// Ticks (or unticks) as the window's four action buttons do; answers the counts afterwards.
TickCounts tickCompanies(const ImportFiles& files, TickAction action, TickCounts now);
// A click on a company's tick icon: flips it unless the company is excluded; answers the recounted ticks.
TickCounts flipCompany(const ImportFiles& files, std::size_t index);
TickCounts countTicks(const ImportFiles& files);

// "Total No Companies: ..." of "Show Statistics".
std::string statisticsText(const ImportFiles& files);

// "Import" needs a ticked company and files whose checks passed.
bool importEnabled(const ImportFiles& files, bool loaded);

// The row of the companies list, in number order, that a typed search text reaches.
std::size_t searchRow(const ImportFiles& files, const std::vector<std::size_t>& order, const std::string& text);

// The search text after a typed key: a printable character or blank is added
// (31 characters at most), Backspace takes the last one off.
std::string typedSearch(const std::string& text, int key);

// The one argument backup_tq is started with to come back to the second tab.
std::string backupArgument(const std::string& selfPath, const std::string& chain);

}  // namespace imp
