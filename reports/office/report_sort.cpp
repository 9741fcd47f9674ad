#include "reports/office/report_sort.h"

#include <string>
#include <vector>

#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/events/reportsort.h"
#include "functions/company_list/PROCESSACTIONFILTER.h"
#include "reports/office/office_report.h"
#include "reports/office/report_sort_rules.h"
#include "runtime/core/file_warning.h"
#include "runtime/report/view.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq {

namespace {

constexpr int kSortRowsPerTick = 1000;

// Removes every row of the thread's work table.
void emptyReportSort() {
  if (REPORTSORT.empty() == 0) return;
  while (REPORTSORT.set(-1) == 0 && REPORTSORT.next() == 0)
    if (REPORTSORT.deleteRecord() != 0) break;
}

void addRow(int32_t id, const std::string& name, const std::string& sortText) {
  REPORTSORT.clear();
  RSRT.ID = id;
  RSRT.NAME = name;
  RSRT.SORTORDER = sortText;
  if (REPORTSORT.add() != 0) rt::fileWarning(REPORTSORT.errorCode(), REPORTSORT.errorText(), "ReportSort");
}

// Loads the first record of the user-date settings into the thread's buffer.
void loadMinwiz() {
  MINWIZ.clear();
  if (MINWIZ.set(-1) != 0 || MINWIZ.next() != 0) MINWIZ.clear();
}

// One pass over `table` in storage order with the "Processing Records"
// window (no Cancel); `each` handles the record in the buffer. A read error
// other than the end shows the standard warning and ends the pass.
void extractPass(rt::Table& table, const std::function<void()>& each) {
  long total = std::max(1, table.records());
  auto progress = office::progressWindow(false);
  rt::report::Progress counter(total);
  if (progress) progress->open("Processing Records", "Extracting Company Records...", "0% Completed");
  int rc = table.set(-1);
  table.stream();
  long inTick = 0;
  while (rc == 0) {
    rc = table.next();
    if (rc != 0) break;
    each();
    if (counter.add(1) && progress) progress->setPercent(counter.percent(), std::to_string(counter.percent()) + "% Completed");
    if (++inTick == kSortRowsPerTick) {
      inTick = 0;
      if (progress) progress->cancelPressed();  // lets the window redraw between batches
    }
  }
  table.flush();
  if (rc != rt::kRecordNotAvailable) rt::fileWarning(table.errorCode(), table.errorText(), table.label());
  if (progress) {
    progress->setPercent(100, "Process Completed");
    progress->close();
  }
}

}  // namespace

void EXTRACTCOMPANYSORT(std::string_view sortNumber) {
  const int number = std::atoi(std::string(sortNumber).c_str());
  rt::TableUse useCompany(COMPANY), useLog(EF_LOG_HEADER), useReminders(ALIAS_FILINGACTION), useMinwiz(MINWIZ),
      useSort(REPORTSORT);
  emptyReportSort();
  loadMinwiz();
  // Collected during the walk, written afterwards.
  struct Row {
    int32_t id;
    std::string name, sortText;
  };
  std::vector<Row> rows;
  extractPass(COMPANY, [&] {
    if (PROCESSACTIONFILTER(COM.COMPANYID) != 0) return;
    rows.push_back({COM.COMPANYID, COM.NAME.str(), office::companySortText(number, COM)});
  });
  for (const Row& r : rows) addRow(r.id, r.name, r.sortText);
}

void EXTRACTFILINGACTIONSORT(std::string_view ownerType, std::string_view ownerId, std::string_view sortNumber) {
  const int number = std::atoi(std::string(sortNumber).c_str());
  const std::string type(ownerType), id(ownerId);
  rt::TableUse useCompany(COMPANY), useReminders(FILINGACTION), useLog(EF_LOG_HEADER),
      useAlias(ALIAS_FILINGACTION), useMinwiz(MINWIZ), useSort(REPORTSORT);
  emptyReportSort();
  // The filter's user-date tests read this record: never the one another window left.
  loadMinwiz();
  struct Row {
    int32_t id;
    std::string sortText;
  };
  std::vector<Row> rows;
  extractPass(FILINGACTION, [&] {
    COMPANY.clear();
    COM.REGNO = FIA.COMPANYREGNO;
    // A reminder whose company cannot be read is left out.
    if (COMPANY.get(COM.REGNOKEY) != 0) return;
    if (PROCESSACTIONFILTER(COM.COMPANYID) != 0) return;
    if (!office::reminderOwnedBy(FIA, type, id)) return;
    rows.push_back({FIA.FILINGACTIONID, office::filingActionSortText(number, FIA)});
  });
  for (const Row& r : rows) addRow(r.id, "", r.sortText);
}

static ProcedureRegistration registerCompanySort("EXTRACTCOMPANYSORT",
                                                 [](const rt::ThreadParameters& p) { EXTRACTCOMPANYSORT(p.p1); });
static ProcedureRegistration registerReminderSort("EXTRACTFILINGACTIONSORT", [](const rt::ThreadParameters& p) {
  EXTRACTFILINGACTIONSORT(p.p1, p.p2, p.p3);
});

}  // namespace tq
