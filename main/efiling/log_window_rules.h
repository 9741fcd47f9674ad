#pragma once
// What the e-filing log window shows and offers for an instruction: the
// filter values of its filter bar and the counts, the scope of a window for
// one company, the status icons, form descriptions, the command buttons of a
// highlighted row, the caption above its history, the status line and the
// server's timing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace tq::efiling
