#include "main/efiling/log_archive_window.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_archive_header.h"
#include "dictionary/tables/efiling_log/ef_archive_trans.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "main/efiling/log_archive_controls.h"
#include "main/efiling/log_archive_moves.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;
using namespace efiling;

std::string dateText(int32_t d) { return rt::format(d, "@d06"); }

template <typename Record>
Row entryRow(const Record& r) {
  Row row;
  row.key = r.EF_LOG_HEADERID;
  char env[16];
  std::snprintf(env, sizeof env, "%06d", r.ENVELOPENUMBER);
  COMPANY.clear();
  COM.COMPANYID = r.COMPANYID;
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
  for (std::string t : {dateText(r.FORMDATE), std::string(env), r.FORMNUMBER.clip(), r.FILINGSTATUS.clip(), COM.NAME.clip()}) {
    Cell c;
    c.text = t;
    row.cells.push_back(c);
  }
  return row;
}


// Both lists and the totals, for the companies the window admits.
void fill(ArchiveValues& v, const ArchiveCriteria& crit) {
  std::vector<Row> live, archived;
  v.liveIds.clear();
  v.archivedIds.clear();
  EF_LOG_HEADER.clear();
  if (EF_LOG_HEADER.set(EFL.DATETIMECREATEDENVKEY) == 0)
    while (EF_LOG_HEADER.next() == 0)
      if (companyAdmitted(crit, EFL.COMPANYID)) {
        live.push_back(entryRow(EFL));
        v.liveIds.push_back(EFL.EF_LOG_HEADERID);
      }
  EF_ARCHIVE_HEADER.clear();
  if (EF_ARCHIVE_HEADER.set(EFA.DATETIMECREATEDENVKEY) == 0)
    while (EF_ARCHIVE_HEADER.next() == 0)
      if (companyAdmitted(crit, EFA.COMPANYID)) {
        archived.push_back(entryRow(EFA));
        v.archivedIds.push_back(EFA.EF_LOG_HEADERID);
      }
  v.live.replace(std::move(live));
  v.archived.replace(std::move(archived));
  v.totals = "Live Records: Headers: " + std::to_string(EF_LOG_HEADER.records()) +
             "  Transactions: " + std::to_string(EF_LOG_TRANS.records()) +
             "   Archived Records: Headers: " + std::to_string(EF_ARCHIVE_HEADER.records()) +
             "  Transactions: " + std::to_string(EF_ARCHIVE_TRANS.records());
}

void bulk(Window& w, ArchiveValues& v, ArchiveCriteria& crit) {
  for (int i = 0; i < TICK_COUNT; ++i) crit.ticks[size_t(i)] = v.ticks[size_t(i)] == 1;
  crit.dateFrom = v.dateFrom;
  crit.dateTo = v.dateTo;
  crit.envelopeFrom = std::atoi(v.envFrom.c_str());
  crit.envelopeTo = std::atoi(v.envTo.c_str());
  moveEntries(crit, v.action == "Archive", [&](int p) { w.setProgress(ARCH_PROGRESS, p); });
  w.select(ARCH_TAB_ENTRIES);
}

// The instruction of the selected row of `list`, 0 when none.
int32_t selectedId(const Window& w, int list, const std::vector<int32_t>& ids) {
  const int row = w.selectedRow(list);
  return row > 0 && size_t(row) <= ids.size() ? ids[size_t(row) - 1] : 0;
}

void archiveOne(int32_t id) {
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  if (id && EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) == 0) ArchiveLogEntry();
}

void restoreOne(int32_t id) {
  EF_ARCHIVE_HEADER.clear();
  EFA.EF_LOG_HEADERID = id;
  if (id && EF_ARCHIVE_HEADER.get(EFA.BYEF_LOG_HEADERID) == 0 && !RestoreLogEntry())
    rt::message("There was a problem attempting to Restore this EF Log entry from Archive.", "Not Restored",
                rt::Icon::Exclamation);
}

void handle(Window& w, ArchiveValues& v, ArchiveCriteria& crit, const rt::Event& e) {
  if (e.code == rt::EVENT_NEWSELECTION && (e.control == ARCH_LIVE || e.control == ARCH_ARCHIVED)) {
    w.enable(ARCH_ARCHIVE_ONE, e.control == ARCH_LIVE && e.param > 0);
    w.enable(ARCH_RESTORE_ONE, e.control == ARCH_ARCHIVED && e.param > 0);
  }
  if (e.code != rt::EVENT_ACCEPTED) return;
  switch (e.control) {
    case ARCH_CLOSE: w.close(); return;
    case ARCH_TICK_ALL: case ARCH_UNTICK_ALL:
      for (auto& t : v.ticks) t = e.control == ARCH_TICK_ALL;
      return;
    case ARCH_GO: bulk(w, v, crit); break;
    case ARCH_ARCHIVE_ONE: archiveOne(selectedId(w, ARCH_LIVE, v.liveIds)); break;
    case ARCH_RESTORE_ONE: restoreOne(selectedId(w, ARCH_ARCHIVED, v.archivedIds)); break;
    default: return;
  }
  fill(v, crit);
}

}  // namespace

void ArchiveEfilingLog(std::string_view companyId, std::string_view allCompanies) {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), c(EF_ARCHIVE_HEADER), d(EF_ARCHIVE_TRANS), e(COMPANY);
  ArchiveCriteria crit = defaultArchiveCriteria(rt::today());
  crit.companyId = rt::clip(companyId).empty() ? "0" : rt::clip(companyId);
  crit.allCompanies = rt::clip(allCompanies) == "1";
  ArchiveValues v;
  v.ticks[TICK_ACCEPTED] = 1;
  v.dateTo = crit.dateTo;
  v.scope = crit.allCompanies ? "All Companies" : COM.NAME.clip();
  Window w("Archive eFiling log Entries", "ArchiveEfilingLog");
  declareWindow(w, v);
  w.open();
  fill(v, crit);
  for (;;) {
    rt::Event ev = w.accept();
    if (ev.code == rt::EVENT_NONE) break;
    handle(w, v, crit, ev);
  }
}

namespace {
ProcedureRegistration registerArchive(proc::ArchiveEfilingLog, [](const rt::ThreadParameters& p) {
  ArchiveEfilingLog(p.p1, p.p2);
});
}  // namespace

}  // namespace tq
