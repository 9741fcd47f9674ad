/*
 * Builds the three paged lists of the statement-of-capital windows and their totals. Each view
 * connects a table, a key and callbacks into common::PagedView. primeStart clears and positions
 * the buffer. side reports whether the current row is before, inside or after the wanted range.
 * qualifies filters rows, and build turns the current record into a row. The cells of that row
 * follow the order of the matching column function. Amounts go through amountCell and
 * groupedAmount, with the per-share places looked up row by row by sharePlaces. capitalTotals and
 * allotmentTotals walk the same tables directly, without paging.
 */
#include "main/companyforms/capital_lists.h"

#include "dictionary/tables/member/sharetypeallotmentbreakdown.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq::companyforms {

namespace {

using rt::ui::Align;
using rt::ui::Column;

// amountCell paints these: red text in an unselected row, and white on red in a selected row so
// the number stays readable.
constexpr rt::ui::Colour kRed = rt::ui::rgb(255, 0, 0);
constexpr rt::ui::Colour kWhite = rt::ui::rgb(255, 255, 255);

// Every text cell of the lists is passed through rt::clip before display.
rt::ui::Cell text(std::string_view t) {
  rt::ui::Cell c;
  c.text = rt::clip(t);
  return c;
}

Column col(std::string heading, int width, Align align = Align::Left, std::string tip = {}) {
  Column c;
  c.heading = std::move(heading);
  c.width = width;
  c.align = align;
  c.tip = std::move(tip);
  return c;
}

// Shared by the currency column of the capital list and of the allotments list.
const char* kCurrencyTip = "Currency (blank = GB Pounds)";

}  // namespace

// Rounds first and groups the absolute value, then puts back a minus sign taken from the rounded
// value. Example with places 2: 1234567.891 becomes "1234567.89", whole "1234567" and rest ".89".
// The reversed walk inserts a comma before every third digit, which gives "1,234,567.89". With
// places 0 and no point in the text, rest stays empty and the whole string is grouped.
std::string groupedAmount(const rt::Decimal& v, int places) {
  const rt::Decimal r = v.round(places);
  std::string s = r.abs().toString(places);
  const size_t point = s.find('.');
  std::string whole = s.substr(0, point), rest = point == std::string::npos ? "" : s.substr(point);
  std::string out;
  int n = 0;
  // n counts the digits already placed from the right; a comma goes in just before digits 4, 7, 10
  // and so on.
  for (auto it = whole.rbegin(); it != whole.rend(); ++it, ++n) {
    if (n && n % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
  }
  return (r.sign() < 0 ? "-" : "") + out + rest;
}

// Called from the build callbacks while a list table is being walked. It therefore copies the SHA
// buffer and restores it after the lookup, so the caller's share-type record is left as it was.
int sharePlaces(int32_t shareTypeId) {
  rt::TableUse use(SHARETYPES);
  const SHARETYPES_RECORD saved = SHA;
  SHARETYPES.clear();
  SHA.SHARETYPEID = shareTypeId;
  // Two places when the share type cannot be read.
  int places = 2;
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0) places = SHA.ROUNDINGPLACES;
  SHA = saved;
  // Clamped to 0..7: a stored 9 gives 7 and a stored -1 gives 0.
  return places < 0 ? 0 : places > 7 ? 7 : places;
}

// Only flagged cells turn red, and a zero value counts as not positive. Share counts and aggregate
// values are flagged; per-share paid and unpaid amounts are not.
rt::ui::Cell amountCell(const rt::Decimal& v, int places, bool redWhenNotPositive) {
  rt::ui::Cell c = text(groupedAmount(v, places));
  if (redWhenNotPositive && v.sign() <= 0) {
    c.fg = kRed;
    c.selectedFg = kWhite;
    c.selectedBg = kRed;
  }
  return c;
}

// side always returns 0, so every row of SHARETYPECAPITAL in key order is in range. The view pages
// through the whole table.
common::PagedView capitalView(bool nonZeroOnly) {
  common::PagedView v;
  v.table = &SHARETYPECAPITAL;
  v.key = SHARETYPECAPITAL_RECORD::BYCURRENCYSHARETYPE;
  v.primeStart = [] { SHARETYPECAPITAL.clear(); };
  v.side = [] { return 0; };
  // Without this callback every row is listed. With it, rows with a zero share count are skipped,
  // the same rule capitalTotals applies.
  if (nonZeroOnly) v.qualifies = [] { return !STC.NOSHARES.value().isZero(); };
  v.build = [] {
    rt::ui::Row r;
    const int places = sharePlaces(STC.SHARETYPEID);
    r.cells.push_back(text(STC.CURRENCY.view()));
    r.cells.push_back(text(STC.SHARETYPEDESCRIPTION.view()));
    r.cells.push_back(amountCell(STC.PAYABLE_PER_SHARE, places, false));
    r.cells.push_back(amountCell(STC.PAID_PER_SHARE, places, false));
    r.cells.push_back(amountCell(STC.UNPAID_PER_SHARE, places, false));
    // Share counts are shown without decimals; the aggregate nominal value is always shown at 2
    // places, whatever the class's rounding.
    r.cells.push_back(amountCell(STC.NOSHARES, 0, true));
    r.cells.push_back(amountCell(STC.AGGREGATE_NOMINAL_VALUE, 2, true));
    // Empty cell for the narrow filler column that capitalColumns adds last.
    r.cells.push_back(text(""));
    return r;
  };
  return v;
}

// Same whole-table paging as capitalView. Its cells put the class description before the currency,
// matching allotmentsColumns.
common::PagedView allotmentsView() {
  common::PagedView v;
  v.table = &SHARETYPEALLOTMENTS;
  v.key = SHARETYPEALLOTMENTS_RECORD::BYCURRENCYSHARETYPE;
  v.primeStart = [] { SHARETYPEALLOTMENTS.clear(); };
  v.side = [] { return 0; };
  v.build = [] {
    rt::ui::Row r;
    const int places = sharePlaces(STA.SHARETYPEID);
    r.cells.push_back(text(STA.SHARETYPEDESCRIPTION.view()));
    r.cells.push_back(text(STA.CURRENCY.view()));
    // The nominal value per share is always shown at 7 places, the upper bound of sharePlaces.
    r.cells.push_back(amountCell(STA.NOMINALVALUE_PERSHARE, 7, true));
    r.cells.push_back(amountCell(STA.NOSHARES, 0, true));
    r.cells.push_back(amountCell(STA.PAID_PER_SHARE, places, false));
    r.cells.push_back(amountCell(STA.UNPAID_PER_SHARE, places, false));
    r.cells.push_back(text(rt::cut(STA.NONCASHCONSIDERATIONTEXT.view(), 255)));
    r.cells.push_back(text(""));
    // The row key is the allotment id, which is the value allotteesView takes to list that
    // allotment's allottees.
    r.key = STA.SHARETYPEALLOTMENTID;
    return r;
  };
  return v;
}

// Pages through SHARETYPEALLOTMENTBREAKDOWN starting at the given allotment id on its key.
common::PagedView allotteesView(int32_t allotmentId) {
  common::PagedView v;
  v.table = &SHARETYPEALLOTMENTBREAKDOWN;
  v.key = SHARETYPEALLOTMENTBREAKDOWN_RECORD::BYSTA_ID_FILEDAS;
  v.primeStart = [allotmentId] {
    SHARETYPEALLOTMENTBREAKDOWN.clear();
    STAB.SHARETYPEALLOTMENTID = allotmentId;
  };
  // Returns -1 before, 1 after and 0 inside the rows of that allotment, so the paged list stops at
  // the first row of another allotment.
  v.side = [allotmentId] {
    return STAB.SHARETYPEALLOTMENTID < allotmentId ? -1 : STAB.SHARETYPEALLOTMENTID > allotmentId ? 1 : 0;
  };
  v.build = [] {
    rt::ui::Row r;
    r.cells.push_back(text(STAB.SURNAME.view()));
    r.cells.push_back(text(STAB.FORENAMES.view()));
    r.cells.push_back(amountCell(STAB.NOSHARES, 0, false));
    r.cells.push_back(text(""));
    return r;
  };
  return v;
}

// The column order must match the cell order of capitalView's build; the widths are in window
// units.
void capitalColumns(rt::ui::Control& list) {
  list.column(col("Currency", 40, Align::Left, kCurrencyTip))
      .column(col("Share Class", 80))
      .column(col("Payable/share", 50, Align::Right, "Amount payable per share"))
      .column(col("Paid/share", 50, Align::Right, "Amount actually paid per share"))
      .column(col("Unpaid/share", 50, Align::Right, "Amount unpaid per share"))
      .column(col("No Shares", 56, Align::Right, "Number of shares"))
      .column(col("Aggregate Nominal Value", 70, Align::Right))
      .column(col("", 4));
}

void allotmentsColumns(rt::ui::Control& list) {
  list.column(col("Class of Shares", 80))
      .column(col("Currency", 40, Align::Left, kCurrencyTip))
      .column(col("Nom Val / Share", 56, Align::Right, "Nominal value per share"))
      .column(col("No Shares", 56, Align::Right, "Number of shares"))
      .column(col("Paid / Share", 50, Align::Right, "Amount actually paid per share"))
      .column(col("Unpaid / Share", 50, Align::Right, "Amount unpaid per share"))
      .column(col("Non Cash Consideration Text", 120))
      .column(col("", 4));
}

void allotteesColumns(rt::ui::Control& list) {
  list.column(col("Member Surname", 120)).column(col("Member Forenames", 80)).column(
      col("No Shares", 56, Align::Right)).column(col("", 4));
}

// Walks the whole table itself rather than the view. With nonZeroOnly the count and sums match the
// rows capitalView(true) shows.
CapitalTotals capitalTotals(bool nonZeroOnly) {
  CapitalTotals t;
  SHARETYPECAPITAL.clear();
  // When the table cannot be positioned, all totals stay at zero.
  if (SHARETYPECAPITAL.set() != 0) return t;
  while (SHARETYPECAPITAL.next() == 0) {
    if (nonZeroOnly && STC.NOSHARES.value().isZero()) continue;
    ++t.rows;
    t.shares += STC.NOSHARES;
    t.aggregate += STC.AGGREGATE_NOMINAL_VALUE;
  }
  return t;
}

// Counts and sums every allotment row, with no filter.
AllotmentTotals allotmentTotals() {
  AllotmentTotals t;
  SHARETYPEALLOTMENTS.clear();
  if (SHARETYPEALLOTMENTS.set() != 0) return t;
  while (SHARETYPEALLOTMENTS.next() == 0) {
    ++t.rows;
    t.shares += STA.NOSHARES;
  }
  return t;
}

}  // namespace tq::companyforms
