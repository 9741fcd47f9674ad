/*
 * Declares the archive window, a sheet with two tabs whose controls are bound to ArchiveValues.
 * The bulk tab holds one check per ArchiveTick status, date and envelope ranges, an
 * Archive/Restore choice, a scope line, a 0 to 100 progress bar and GO. The entries tab holds a
 * live list and an archived list with the same five columns, each with a single-entry button that
 * starts disabled. Close sits outside the sheet as the cancel button.
 */
#include "main/efiling/log_archive_controls.h"

#include <initializer_list>
#include <utility>

#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;
using namespace efiling;

// These labels follow ArchiveTick order, so label i is tick i and gets control id ARCH_TICK + i,
// which runs 10 to 21, below ARCH_TICK_ALL at 30.
const char* kTicks[TICK_COUNT] = {"Consentry Not Sent", "Awaiting Authority", "Not Authorised", "Not Submitted",
                                  "Submitted - Awaiting Response", "Pending", "Parked", "Rejected", "Resolved",
                                  "Accepted", "Cancelled", "Other"};

void declareBulkTab(Window& w, ArchiveValues& v) {
  const int tab = ARCH_TAB_BULK;
  w.add(Kind::Tab, tab, "Bulk Archive/Restore").parent(ARCH_SHEET);
  for (int i = 0; i < TICK_COUNT; ++i)
    w.add(Kind::Check, ARCH_TICK + i, kTicks[i], {12, 24 + 12 * i, 150, 10}).use(v.ticks[size_t(i)]).parent(tab);
  w.add(Kind::Button, ARCH_TICK_ALL, "Tick All", {12, 172, 60, 14}).parent(tab);
  w.add(Kind::Button, ARCH_UNTICK_ALL, "Untick All", {76, 172, 60, 14}).parent(tab);
  // Dates are edited through a picture but stored as int32 values.
  bindPicture(w.add(Kind::Entry, ARCH_DATE_FROM, "", {240, 24, 60, 11}).parent(tab), v.dateFrom, "@d06");
  bindPicture(w.add(Kind::Entry, ARCH_DATE_TO, "", {310, 24, 60, 11}).parent(tab), v.dateTo, "@d06");
  // Envelope bounds are kept as text, starting at "000000" and "999999".
  w.add(Kind::Entry, ARCH_ENV_FROM, "", {240, 40, 60, 11}).use(v.envFrom).parent(tab);
  w.add(Kind::Entry, ARCH_ENV_TO, "", {310, 40, 60, 11}).use(v.envTo).parent(tab);
  w.add(Kind::DropList, ARCH_ACTION, "", {240, 56, 80, 11}).choices({"Archive", "Restore"}).use(v.action).parent(tab);
  w.add(Kind::String, ARCH_SCOPE, "", {240, 72, 150, 10}).use(v.scope).parent(tab);
  // The 0 to 100 range matches the percentages that moveEntries reports.
  w.add(Kind::Progress, ARCH_PROGRESS, "", {12, 196, 370, 10}).range(0, 100).parent(tab);
  w.add(Kind::Button, ARCH_GO, "GO", {320, 250, 60, 14}).parent(tab);
}

void declareEntriesTab(Window& w, ArchiveValues& v) {
  const int tab = ARCH_TAB_ENTRIES;
  w.add(Kind::Tab, tab, "Archived Entries").parent(ARCH_SHEET);
  // Both lists are built the same way. The live list sits at y 24 and the archived list at y 140,
  // and each takes its rows from its WindowList.
  for (auto [id, source] : {std::pair<int, ListRows*>{ARCH_LIVE, &v.live.rows}, {ARCH_ARCHIVED, &v.archived.rows}}) {
    auto& l = w.add(Kind::List, id, "", {12, id == ARCH_LIVE ? 24 : 140, 300, 100}).rows(*source).parent(tab);
    for (auto [heading, width] : std::initializer_list<std::pair<const char*, int>>{
             {"Form Date", 50}, {"Envelope No.", 50}, {"Form No.", 40}, {"Filing Status", 80}, {"Company", 100}}) {
      Column col;
      col.heading = heading;
      col.width = width;
      l.column(col);
    }
  }
  // Both single-entry buttons start disabled.
  w.add(Kind::Button, ARCH_ARCHIVE_ONE, "Archive Selected Entry", {316, 24, 76, 14}).flags(CF_DISABLED).parent(tab);
  w.add(Kind::Button, ARCH_RESTORE_ONE, "Restore Selected Entry", {316, 140, 76, 14}).flags(CF_DISABLED).parent(tab);
  w.add(Kind::String, ARCH_TOTALS, "", {12, 250, 300, 10}).use(v.totals).parent(tab);
}

}  // namespace

void declareWindow(Window& w, ArchiveValues& v) {
  w.at({0, 0, 400, 300}).flags(WF_CENTRED);
  w.add(Kind::Sheet, ARCH_SHEET, "", {4, 4, 392, 270});
  declareBulkTab(w, v);
  declareEntriesTab(w, v);
  // Close is the window's cancel button, placed below the sheet.
  w.add(Kind::Button, ARCH_CLOSE, "Close", {336, 280, 60, 14}).flags(CF_CANCEL);
}

}  // namespace tq
