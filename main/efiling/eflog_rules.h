#pragma once
// What the e-filing log window shows and offers for an instruction: the
// filter values of its filter bar and the counts, the scope of a window for
// one company, the status icons, form descriptions, the command buttons of a
// highlighted row, the caption above its history, the status line and the
// server's timing, the sort orders of the instruction list and what its
// locator reads typed text as.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::efiling {

// The filter bar's items, in order.
enum LogFilter {
  FILTER_ALL, FILTER_AUTH_NOT_SENT, FILTER_AWAITING, FILTER_NOT_AUTHORISED, FILTER_NOT_SUBMITTED, FILTER_SUBMITTED,
  FILTER_PENDING, FILTER_PARKED, FILTER_REJECTED, FILTER_RESOLVED, FILTER_ACCEPTED, FILTER_MANUAL, FILTER_OTHER,
  FILTER_CANCELLED, FILTER_COUNT
};
struct FilterItem {
  const char* caption;  // without its count
  const char* icon;
  const char* value;
};
const FilterItem& filterItem(int filter);
// "All (12)" and so on.
std::string filterCaption(int filter, long count);

// What the filters read of a header.
struct LogRow {
  int32_t companyId = 0;
  int32_t envelope = 0;
  std::string status, form;
  bool manual = false, hidden = false;
};

// Envelope number 0 and not a Consentry status or "Cancelled".
bool isOtherEmail(const LogRow& r);
bool passesFilter(int filter, const LogRow& r);

// The scope before the filter. `ownCompany`: the window's company parameter;
// `allCompanies`: "Show all companies"; `selectionDrops`: the Company List's
// presenter/manager selection drops the row's company.
bool inScope(const LogRow& r, int32_t ownCompany, bool allCompanies, bool showHidden, bool selectionDrops);

const char* statusIcon(std::string_view status, int32_t envelope);
// The icon of a history row by its entry type; "" for none.
const char* entryTypeIcon(std::string_view entryType);
// The icon table of both lists and the number of an icon in it (0: none).
const std::vector<std::string>& logIcons();
int logIconIndex(std::string_view icon);
// The instruction's Consentry reference as the list shows it: the identifier
// and the PDF's checksum, twelve digits each; blank without a kept PDF.
std::string listedReference(int32_t instructionId, uint32_t checksum, std::string_view pdfName);
std::string formDescription(std::string_view form);

// The command buttons for the highlighted row.
enum LogButton {
  BTN_CANCEL_INSTRUCTION = 1, BTN_AUTHORISE = 2, BTN_RESEND_AUTH = 4, BTN_MARK_ACCEPTED = 8, BTN_GET_STATUS = 16,
  BTN_RESUBMIT = 32, BTN_LINK = 64
};
struct RowCommands {
  unsigned shown = 0;
  bool deleteEnabled = false;
};
RowCommands commandsFor(const LogRow& r, std::string_view method);
std::string historyCaption(const LogRow& r);

// "Last Send & Receive OK" ..., with the next run's time in server mode.
std::string statusLine(int ok, bool serverMode, int32_t nextTime);

// The interval of efile.INI kept within 10..600 minutes.
int32_t clampInterval(int32_t minutes);
// A run is due at `now` (clock time) when none has run (`next` 0) or the due
// time of day has come, also when it lies past midnight.
bool runDue(int32_t next, int32_t now, int32_t intervalMinutes);

// The instruction list's columns, 1-based as the list numbers them.
enum LogColumn {
  COL_STATUS_ICON = 1, COL_MANUAL_ICON, COL_CREATED, COL_ENVELOPE, COL_FORM, COL_DESCRIPTION, COL_STATUS,
  COL_COMPANY, COL_METHOD, COL_SUBMITTED, COL_ACCEPTED, COL_REFERENCE, COL_NOTES, COL_COUNT = COL_NOTES
};
const char* columnHeading(int column);

// The order of the list: the column it sorts by and the direction. A column
// without an order of its own sorts as "Created".
struct LogSort {
  int column = COL_CREATED;
  bool descending = true;
};
int orderColumn(int clicked);
// A click on a heading: the sorted column again reverses the direction; a
// newly chosen date column starts newest first, any other ascending.
LogSort afterHeadingClick(LogSort sort, int clicked);
// The heading with the sort mark appended: » ascending, « descending.
std::string markedHeading(std::string_view heading, bool descending);

// What the locator reads typed text as in the current order.
enum class LocatorKind { Text, Number, Date };
LocatorKind locatorKind(int column);
// Digits typed as ddmmyyyy (or ddmmyy); the parts not typed yet are those of
// `today`. 0 when the typed part is no date.
int32_t locatorDate(std::string_view typed, int32_t today);
// A status typed in any case, in the case the statuses are stored in: every
// word capitalised ("not sub" -> "Not Sub").
std::string locatorStatus(std::string_view typed);

}  // namespace tq::efiling
