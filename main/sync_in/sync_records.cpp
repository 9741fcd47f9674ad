/*
 * Helpers shared by the company, officer and member apply steps. RowView reads a row's cells and
 * its change stamp. assignDate and the country lookups load table buffers. recordImage flattens a
 * record so two images can be compared to see whether it changed. addReminder adds whatever the
 * caller put in the FILINGACTION buffer, and failure throws ApplyError so the run rolls back.
 */
#include "main/sync_in/sync_records.h"

#include <random>

#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "functions/filing_actions/next_filing_action_id.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/csv_format.h"

namespace tq::sync_in {

std::string RowView::clipped(int c) const { return rt::clip(cell(c)); }

int32_t RowView::changeDate() const {
  int32_t d = readDate(cell(file.kind == FileKind::Company ? int(co::DATECHANGED) : int(pe::DATECHANGED)));
  // Both "|" and blank give 0, so callers cannot tell them apart here.
  return d == kLeaveDate ? 0 : d;
}

int32_t RowView::changeTime() const {
  return readTime(cell(file.kind == FileKind::Company ? int(co::TIMECHANGED) : int(pe::TIMECHANGED)));
}

void assignDate(int32_t& field, std::string_view cell) {
  int32_t d = readDate(cell);
  // Blank reads as 0 and clears the field. "|" (kLeaveDate) and any unreadable cell (-1) leave the
  // field as it was.
  if (d != kLeaveDate && d >= 0) field = d;
}

std::string countryCode(std::string_view country) {
  rt::TableUse use(COUNTRIES);
  // The buffer is cleared and only NAME is set before the BYNAME get. A miss gives "OTHER", and
  // the buffer is left as the lookup made it.
  COUNTRIES.clear();
  COU.NAME = country;
  return COUNTRIES.get(COU.BYNAME) == 0 ? COU.CODE.clip() : std::string("OTHER");
}

std::string ukCountryCode(std::string_view country) {
  rt::TableUse use(UKCOUNTRIES);
  UKCOUNTRIES.clear();
  UKCOU.NAME = country;
  return UKCOUNTRIES.get(UKCOU.BYNAME) == 0 ? UKCOU.CODE.clip() : std::string("NON-UK");
}

// Two images differ exactly when some field's formatted text differs.
std::string recordImage(const rt::Table& table) { return rt::formatCsvLine(table.decl(), table.recordBuffer()); }

void addReminder(const std::string& proc) {
  // The identifier is taken only here, so callers fill every other field before calling.
  FIA.FILINGACTIONID = GetNextFilingActionID();
  if (FILINGACTION.add() != 0)
    throw ApplyError(FIA.FORMNO.clip(), "Error adding FilingAction entry:|" + std::to_string(FILINGACTION.errorCode()) +
                                            " - " + FILINGACTION.errorText() + "|Proc: " + proc);
}

std::string newLinkId() {
  // One generator per thread, seeded once on first use.
  static thread_local std::mt19937 gen{std::random_device{}()};
  int n = std::uniform_int_distribution<int>(1, 999999)(gen);
  auto pad = [](long v, size_t w) {
    std::string s = std::to_string(v);
    return std::string(w > s.size() ? w - s.size() : 0, '0') + s;
  };
  int32_t d = rt::today(), t = rt::clockNow();
  // 6 + 4 + 2 + 2 + 2 + 2 + 2 = 20 digits; n = 42 starts the identifier with "000042". pad never
  // cuts a longer value.
  return pad(n, 6) + pad(rt::yearOf(d), 4) + pad(rt::monthOf(d), 2) + pad(rt::dayOf(d), 2) + pad(rt::hourOf(t), 2) +
         pad(rt::minuteOf(t), 2) + pad(rt::secondOf(t), 2);
}

std::string dmy(int32_t date) { return rt::format(int64_t(date), "@d06"); }

}  // namespace tq::sync_in
