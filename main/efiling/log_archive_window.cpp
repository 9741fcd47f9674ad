/*
 * Runs the archive window: two paged lists, live headers and archived headers, each read through a
 * view over its table in the key of its chosen column and filtered only by company scope.
 * ArchiveEfilingLog opens the tables, sets the default criteria and window values, fills both
 * lists and loops on events. handleLogArchiveEvent sends each event to a heading change, a bulk
 * move, or a single archive or restore, then refills. The ArchiveValues and ArchiveCriteria passed
 * down are shared by every step, and the EFL, EFA and COM record buffers carry the current rows.
 * Any read error posts a close of the window.
 */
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
#include "main/common/paged_list.h"
#include "main/efiling/eflog_rules.h"
#include "main/efiling/log_archive_controls.h"
#include "main/efiling/log_archive_moves.h"
#include "runtime/core/date.h"
#include "runtime/core/file_warning.h"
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

std::string archiveDateText(int32_t d) { return rt::format(d, "@d06"); }

template <typename Record>
Row entryRow(const Record& r) {
  Row row;
  // The row key is the header ID, so a highlighted row leads back to its entry; the envelope is
  // zero-padded to six digits, e.g. 42 gives 000042.
  row.key = r.EF_LOG_HEADERID;
  char env[16];
  std::snprintf(env, sizeof env, "%06d", r.ENVELOPENUMBER);
  // Looks the company up in the shared COM buffer for each row built, which overwrites whatever
  // company record was there.
  COMPANY.clear();
  COM.COMPANYID = r.COMPANYID;
  // A failed lookup clears the buffer, so the Company cell is blank rather than the previous row's
  // name.
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
  for (std::string t :
       {archiveDateText(r.FORMDATE), std::string(env), r.FORMNUMBER.clip(), r.FILINGSTATUS.clip(), COM.NAME.clip()}) {
    Cell c;
    c.text = t;
    row.cells.push_back(c);
  }
  return row;
}


// The key of a list's order in the live or the archive headers.
template <typename Record>
int keyOf(int column) {
  // Any column not listed, Date and Company included, orders by creation date.
  switch (column) {
    case ARCHCOL_ENVELOPE: return Record::ENVELOPENUMBERKEY;
    case ARCHCOL_FORM: return Record::FORMNOENVKEY;
    case ARCHCOL_STATUS: return Record::FILINGSTATUSENVELOPEKEY;
    default: return Record::DATETIMECREATEDENVKEY;
  }
}

// The entries of one header table that the company scope admits, in `order`.
template <typename Record>
common::PagedView entryView(rt::Table& table, const Record& buffer, int column, const ArchiveCriteria& crit) {
  common::PagedView v;
  v.table = &table;
  v.key = keyOf<Record>(column);
  // The lambdas hold references to the table, its buffer and crit, so the view is only usable
  // while those live; crit belongs to ArchiveEfilingLog for the window's whole life.
  v.primeStart = [&table] { table.clear(); };
  v.side = [] { return 0; };
  // Only the company scope filters the lists; status ticks, envelopes and dates apply only to the
  // bulk move.
  v.qualifies = [&buffer, &crit] { return companyAdmitted(crit, buffer.COMPANYID); };
  v.build = [&buffer] { return entryRow(buffer); };
  return v;
}

const char* const kArchiveHeadings[] = {"Form Date", "Envelope No.", "Form No.", "Filing Status", "Company"};

void showOrder(Window& w, int list, const ArchiveOrder& order) {
  // All five headings are rewritten so the mark leaves the column that lost the order; headings
  // are indexed from 0 while columns start at 1.
  for (int c = ARCHCOL_DATE; c <= ARCHCOL_COMPANY; ++c)
    w.setHeading(
        list, c,
        c == order.column ? markedHeading(kArchiveHeadings[c - 1], order.descending) : kArchiveHeadings[c - 1]);
}

// Reads a list's page from its top or around its highlighted row; false
// after a read error, which has been shown.
bool readList(common::WindowList& list, common::PagedView view, bool descending, bool fromTop, const char* table) {
  list.setView(std::move(view));
  list.pager.setDescending(descending);
  // Reads from the top after a new order or a bulk move; otherwise it rereads the page around the
  // highlighted row, so a single move keeps the user's place.
  if (fromTop ? list.top() : list.reload()) return true;
  rt::fileWarning(list.pager.readError(), list.pager.view().table->errorText(), table);
  return false;
}

// Both lists and the totals, for the companies the window admits; false
// after a read error.
bool fill(ArchiveValues& v, const ArchiveCriteria& crit, bool fromTop) {
  // The && skips the archived list when the live one fails to read.
  const bool read =
      readList(v.live, entryView(EF_LOG_HEADER, EFL, v.liveOrder.column, crit), v.liveOrder.descending, fromTop,
               "EF_Log_Header") &&
      readList(v.archived, entryView(EF_ARCHIVE_HEADER, EFA, v.archivedOrder.column, crit),
               v.archivedOrder.descending, fromTop, "EF_Archive_Header");
  // Totals are computed even after a read error, and they count every record in each table,
  // whatever the company scope.
  v.totals = "Live Records: Headers: " + std::to_string(EF_LOG_HEADER.records()) +
             "  Transactions: " + std::to_string(EF_LOG_TRANS.records()) +
             "   Archived Records: Headers: " + std::to_string(EF_ARCHIVE_HEADER.records()) +
             "  Transactions: " + std::to_string(EF_ARCHIVE_TRANS.records());
  return read;
}

void bulk(Window& w, ArchiveValues& v, ArchiveCriteria& crit) {
  // The window keeps ticks as 1 or 0; the company scope in crit stays as it was set when the
  // window opened.
  for (int i = 0; i < TICK_COUNT; ++i) crit.ticks[size_t(i)] = v.ticks[size_t(i)] == 1;
  crit.dateFrom = v.dateFrom;
  crit.dateTo = v.dateTo;
  // atoi reads non-numeric envelope text as 0.
  crit.envelopeFrom = std::atoi(v.envFrom.c_str());
  crit.envelopeTo = std::atoi(v.envTo.c_str());
  // Any action text other than 'Archive' restores.
  moveEntries(crit, v.action == "Archive", [&](int p) { w.setProgress(ARCH_PROGRESS, p); });
  w.select(ARCH_TAB_ENTRIES);
}

void archiveOne(int32_t id) {
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  // ArchiveLogEntry works on the EF_LOG_HEADER buffer, so the get must load it first; ID 0 is
  // skipped, and unlike restoreOne, no message follows a failure.
  if (id && EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) == 0) ArchiveLogEntry();
}

void restoreOne(int32_t id) {
  EF_ARCHIVE_HEADER.clear();
  EFA.EF_LOG_HEADERID = id;
  if (id && EF_ARCHIVE_HEADER.get(EFA.BYEF_LOG_HEADERID) == 0 && !RestoreLogEntry())
    rt::message("There was a problem attempting to Restore this EF Log entry from Archive.", "Not Restored",
                rt::Icon::Exclamation);
}

void headingClicked(Window& w, ArchiveValues& v, const ArchiveCriteria& crit, int list, int column) {
  ArchiveOrder& order = list == ARCH_LIVE ? v.liveOrder : v.archivedOrder;
  const ArchiveOrder after = afterArchiveHeadingClick(order, column);
  // A click that leaves the order as it was, such as one on Company, rereads nothing.
  if (after.column == order.column && after.descending == order.descending) return;
  order = after;
  showOrder(w, list, order);
  // A new order rereads both lists from the top.
  if (!fill(v, crit, true)) w.post(rt::EVENT_CLOSEWINDOW);
}

void handleLogArchiveEvent(Window& w, ArchiveValues& v, ArchiveCriteria& crit, const rt::Event& e) {
  // List events go to the lists first; a positive param on a new selection means a row is
  // highlighted, and only the button for that list is enabled.
  if (v.live.take(e) || v.archived.take(e)) {
    if (e.code == rt::EVENT_NEWSELECTION) {
      w.enable(ARCH_ARCHIVE_ONE, e.control == ARCH_LIVE && e.param > 0);
      w.enable(ARCH_RESTORE_ONE, e.control == ARCH_ARCHIVED && e.param > 0);
    }
    return;
  }
  if (e.code == rt::EVENT_HEADERPRESSED && (e.control == ARCH_LIVE || e.control == ARCH_ARCHIVED))
    return headingClicked(w, v, crit, e.control, int(e.param));
  if (e.code != rt::EVENT_ACCEPTED) return;
  bool fromTop = false;
  switch (e.control) {
    case ARCH_CLOSE: w.close(); return;
    case ARCH_TICK_ALL: case ARCH_UNTICK_ALL:
      // Ticking or unticking all changes only the window values and needs no reread.
      for (auto& t : v.ticks) t = e.control == ARCH_TICK_ALL;
      return;
    case ARCH_GO:
      bulk(w, v, crit);
      fromTop = true;
      break;
    case ARCH_ARCHIVE_ONE:
      // selectHighlighted must succeed first, since the ID moved is read from the EFL buffer after
      // it.
      if (v.live.selectHighlighted()) archiveOne(EFL.EF_LOG_HEADERID);
      break;
    case ARCH_RESTORE_ONE:
      if (v.archived.selectHighlighted()) restoreOne(EFA.EF_LOG_HEADERID);
      break;
    default: return;
  }
  // Every move rereads both lists; only a bulk move starts again from the top.
  if (!fill(v, crit, fromTop)) w.post(rt::EVENT_CLOSEWINDOW);
}

}  // namespace

void ArchiveEfilingLog(std::string_view companyId, std::string_view allCompanies) {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), c(EF_ARCHIVE_HEADER), d(EF_ARCHIVE_TRANS), e(COMPANY);
  ArchiveCriteria crit = defaultArchiveCriteria(rt::today());
  // An empty company ID becomes '0', meaning all companies; only '1' turns allCompanies on.
  crit.companyId = rt::clip(companyId).empty() ? "0" : rt::clip(companyId);
  crit.allCompanies = rt::clip(allCompanies) == "1";
  ArchiveValues v;
  v.ticks[TICK_ACCEPTED] = 1;
  v.dateTo = crit.dateTo;
  // Without all companies, the scope shows the company name already in the COM buffer on entry,
  // since nothing here loads it.
  v.scope = crit.allCompanies ? "All Companies" : COM.NAME.clip();
  Window w("Archive eFiling log Entries", "ArchiveEfilingLog");
  declareWindow(w, v);
  // Each list needs its window and control ID before events arrive, so take can match them.
  v.live.window = v.archived.window = &w;
  v.live.control = ARCH_LIVE;
  v.archived.control = ARCH_ARCHIVED;
  w.open();
  showOrder(w, ARCH_LIVE, v.liveOrder);
  showOrder(w, ARCH_ARCHIVED, v.archivedOrder);
  // A failed first fill posts a close; the loop ends when accept returns EVENT_NONE.
  if (!fill(v, crit, true)) w.post(rt::EVENT_CLOSEWINDOW);
  for (;;) {
    rt::Event ev = w.accept();
    if (ev.code == rt::EVENT_NONE) break;
    handleLogArchiveEvent(w, v, crit, ev);
  }
}

namespace {
// Thread parameters p1 and p2 arrive as the company ID and the all-companies flag.
ProcedureRegistration registerArchive(proc::ArchiveEfilingLog, [](const rt::ThreadParameters& p) {
  ArchiveEfilingLog(p.p1, p.p2);
});
}  // namespace

}  // namespace tq
