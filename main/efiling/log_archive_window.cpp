// ArchiveEfilingLog: the window "Archive eFiling log Entries": a bulk archive
// or restore by status, envelope numbers and form dates, and single entries
// moved from either list.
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
#include "main/efiling/log_archive.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;
using namespace efiling;

const char* kTicks[TICK_COUNT] = {"Consentry Not Sent", "Awaiting Authority", "Not Authorised", "Not Submitted",
                                  "Submitted - Awaiting Response", "Pending", "Parked", "Rejected", "Resolved",
                                  "Accepted", "Cancelled", "Other"};

std::string dateText(int32_t d) {
  if (!d) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d));
  return buf;
}

int32_t parseDate(const std::string& t) {
  if (t.size() != 10) return 0;
  return rt::makeDate(std::atoi(t.substr(0, 2).c_str()), std::atoi(t.substr(3, 2).c_str()),
                      std::atoi(t.substr(6, 4).c_str()));
}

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

}  // namespace

void ArchiveEfilingLog(std::string_view companyId, std::string_view allCompanies) {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), c(EF_ARCHIVE_HEADER), d(EF_ARCHIVE_TRANS), e(COMPANY);
  ArchiveCriteria crit = defaultArchiveCriteria(rt::today());
  crit.companyId = rt::clip(companyId).empty() ? "0" : rt::clip(companyId);
  crit.allCompanies = rt::clip(allCompanies) == "1";
  std::vector<int> ticks(TICK_COUNT, 0);
  ticks[TICK_ACCEPTED] = 1;
  std::string dateFrom, dateTo = dateText(crit.dateTo), envFrom = "000000", envTo = "999999", action = "Archive",
                        scope = crit.allCompanies ? "All Companies" : COM.NAME.clip(), totals;
  ListRows live, archived;
  std::vector<int32_t> liveIds, archivedIds;
  auto fill = [&] {
    std::vector<Row> l, ar;
    liveIds.clear();
    archivedIds.clear();
    EF_LOG_HEADER.clear();
    if (EF_LOG_HEADER.set(EFL.DATETIMECREATEDENVKEY) == 0)
      while (EF_LOG_HEADER.next() == 0)
        if (companyAdmitted(crit, EFL.COMPANYID)) {
          l.push_back(entryRow(EFL));
          liveIds.push_back(EFL.EF_LOG_HEADERID);
        }
    EF_ARCHIVE_HEADER.clear();
    if (EF_ARCHIVE_HEADER.set(EFA.DATETIMECREATEDENVKEY) == 0)
      while (EF_ARCHIVE_HEADER.next() == 0)
        if (companyAdmitted(crit, EFA.COMPANYID)) {
          ar.push_back(entryRow(EFA));
          archivedIds.push_back(EFA.EF_LOG_HEADERID);
        }
    live.replace(std::move(l));
    archived.replace(std::move(ar));
    totals = "Live Records: Headers: " + std::to_string(EF_LOG_HEADER.records()) +
             "  Transactions: " + std::to_string(EF_LOG_TRANS.records()) +
             "   Archived Records: Headers: " + std::to_string(EF_ARCHIVE_HEADER.records()) +
             "  Transactions: " + std::to_string(EF_ARCHIVE_TRANS.records());
  };
  Window w("Archive eFiling log Entries", "ArchiveEfilingLog");
  w.at({0, 0, 400, 300}).flags(WF_CENTRED);
  w.add(Kind::Sheet, ARCH_SHEET, "", {4, 4, 392, 270});
  w.add(Kind::Tab, ARCH_TAB_BULK, "Bulk Archive/Restore").parent(ARCH_SHEET);
  for (int i = 0; i < TICK_COUNT; ++i)
    w.add(Kind::Check, ARCH_TICK + i, kTicks[i], {12, 24 + 12 * i, 150, 10}).use(ticks[size_t(i)]).parent(ARCH_TAB_BULK);
  w.add(Kind::Button, ARCH_TICK_ALL, "Tick All", {12, 172, 60, 14}).parent(ARCH_TAB_BULK);
  w.add(Kind::Button, ARCH_UNTICK_ALL, "Untick All", {76, 172, 60, 14}).parent(ARCH_TAB_BULK);
  w.add(Kind::Entry, ARCH_DATE_FROM, "", {240, 24, 60, 11}).use(dateFrom).parent(ARCH_TAB_BULK);
  w.add(Kind::Entry, ARCH_DATE_TO, "", {310, 24, 60, 11}).use(dateTo).parent(ARCH_TAB_BULK);
  w.add(Kind::Entry, ARCH_ENV_FROM, "", {240, 40, 60, 11}).use(envFrom).parent(ARCH_TAB_BULK);
  w.add(Kind::Entry, ARCH_ENV_TO, "", {310, 40, 60, 11}).use(envTo).parent(ARCH_TAB_BULK);
  w.add(Kind::DropList, ARCH_ACTION, "", {240, 56, 80, 11}).choices({"Archive", "Restore"}).use(action).parent(ARCH_TAB_BULK);
  w.add(Kind::String, ARCH_SCOPE, "", {240, 72, 150, 10}).use(scope).parent(ARCH_TAB_BULK);
  w.add(Kind::Progress, ARCH_PROGRESS, "", {12, 196, 370, 10}).range(0, 100).parent(ARCH_TAB_BULK);
  w.add(Kind::Button, ARCH_GO, "GO", {320, 250, 60, 14}).parent(ARCH_TAB_BULK);
  w.add(Kind::Tab, ARCH_TAB_ENTRIES, "Archived Entries").parent(ARCH_SHEET);
  for (auto [id, source] : {std::pair<int, ListRows*>{ARCH_LIVE, &live}, {ARCH_ARCHIVED, &archived}}) {
    auto& l = w.add(Kind::List, id, "", {12, id == ARCH_LIVE ? 24 : 140, 300, 100}).rows(*source).parent(ARCH_TAB_ENTRIES);
    for (auto [heading, width] : std::initializer_list<std::pair<const char*, int>>{
             {"Form Date", 50}, {"Envelope No.", 50}, {"Form No.", 40}, {"Filing Status", 80}, {"Company", 100}}) {
      Column col;
      col.heading = heading;
      col.width = width;
      l.column(col);
    }
  }
  w.add(Kind::Button, ARCH_ARCHIVE_ONE, "Archive Selected Entry", {316, 24, 76, 14}).flags(CF_DISABLED).parent(ARCH_TAB_ENTRIES);
  w.add(Kind::Button, ARCH_RESTORE_ONE, "Restore Selected Entry", {316, 140, 76, 14}).flags(CF_DISABLED).parent(ARCH_TAB_ENTRIES);
  w.add(Kind::String, ARCH_TOTALS, "", {12, 250, 300, 10}).use(totals).parent(ARCH_TAB_ENTRIES);
  w.add(Kind::Button, ARCH_CLOSE, "Close", {336, 280, 60, 14}).flags(CF_CANCEL);
  w.open();
  fill();
  for (;;) {
    rt::Event ev = w.accept();
    if (ev.code == rt::EVENT_NONE) break;
    if (ev.code == rt::EVENT_NEWSELECTION && (ev.control == ARCH_LIVE || ev.control == ARCH_ARCHIVED)) {
      w.enable(ARCH_ARCHIVE_ONE, ev.control == ARCH_LIVE && ev.param > 0);
      w.enable(ARCH_RESTORE_ONE, ev.control == ARCH_ARCHIVED && ev.param > 0);
    }
    if (ev.code != rt::EVENT_ACCEPTED) continue;
    if (ev.control == ARCH_CLOSE) w.close();
    if (ev.control == ARCH_TICK_ALL || ev.control == ARCH_UNTICK_ALL)
      for (auto& t : ticks) t = ev.control == ARCH_TICK_ALL;
    if (ev.control == ARCH_GO) {
      for (int i = 0; i < TICK_COUNT; ++i) crit.ticks[size_t(i)] = ticks[size_t(i)] == 1;
      crit.dateFrom = parseDate(dateFrom);
      crit.dateTo = parseDate(dateTo);
      crit.envelopeFrom = std::atoi(envFrom.c_str());
      crit.envelopeTo = std::atoi(envTo.c_str());
      moveEntries(crit, action == "Archive", [&](int p) { w.setProgress(ARCH_PROGRESS, p); });
      w.select(ARCH_TAB_ENTRIES);
      fill();
    }
    if (ev.control == ARCH_ARCHIVE_ONE && w.selectedRow(ARCH_LIVE) > 0 && size_t(w.selectedRow(ARCH_LIVE)) <= liveIds.size()) {
      EF_LOG_HEADER.clear();
      EFL.EF_LOG_HEADERID = liveIds[size_t(w.selectedRow(ARCH_LIVE)) - 1];
      if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) == 0) ArchiveLogEntry();
      fill();
    }
    if (ev.control == ARCH_RESTORE_ONE && w.selectedRow(ARCH_ARCHIVED) > 0 &&
        size_t(w.selectedRow(ARCH_ARCHIVED)) <= archivedIds.size()) {
      EF_ARCHIVE_HEADER.clear();
      EFA.EF_LOG_HEADERID = archivedIds[size_t(w.selectedRow(ARCH_ARCHIVED)) - 1];
      if (EF_ARCHIVE_HEADER.get(EFA.BYEF_LOG_HEADERID) == 0 && !RestoreLogEntry())
        rt::message("There was a problem attempting to Restore this EF Log entry from Archive.", "Not Restored",
                    rt::Icon::Exclamation);
      fill();
    }
  }
}

namespace {
ProcedureRegistration registerArchive(proc::ArchiveEfilingLog, [](const rt::ThreadParameters& p) {
  ArchiveEfilingLog(p.p1, p.p2);
});
}  // namespace

}  // namespace tq
