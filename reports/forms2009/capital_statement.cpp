/*
 * Lays out and prints the statement of capital for the annual return and for the allotment return.
 * The constructor builds two bands once, a first page and a continuation page, whose controls read
 * their text at print time through pointers and lambdas into one Values block owned by the
 * statement. print resets that block, fills it from the capital lines and prints the first page,
 * then refills it for each continuation page and prints the continuation band again. Sterling
 * takes the four-row table, the next two currencies take the two-row tables, and any currency that
 * overflows its table or has no table goes to continuation pages.
 */
#include "reports/forms2009/capital_statement.h"

#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "reports/forms2009/annual_return_part.h"
#include "runtime/core/text.h"

namespace tq::forms2009 {

// The one store every bound control reads. Controls hold its address, so it lives behind the
// statement's unique_ptr and is reassigned in place, never replaced. First-page rows 0 to 3 are
// sterling, 4 and 5 the first other currency, 6 and 7 the second; continuation pages use rows 0 to
// 25.
struct CapitalStatement::Values {
  std::array<CapitalRow, 26> rows;
  // The F2 fields are pairs, one element for each of the two other-currency tables.
  std::string totalSharesF1, totalAggF1, currencyF2[2], totalSharesF2[2], totalAggF2[2];
  std::string totalShares, totalAggText, currencyCont, message, subShares, subAgg, identification;
};

namespace {

using CapitalStatementValues = CapitalStatement::Values;

const char* kHeads[5] = {"Class of shares\n(E.g. Ordinary/Preference etc.)", "Amount paid up on\neach share",
                         "Amount (if any) unpaid\non each share", "Number of shares", "Aggregate nominal\nvalue"};
// Column left edges and widths are shared by the heading, row and totals controls so all three
// line up.
const double kColX[5] = {0, 1900, 3100, 4300, 5800};
const double kColW[5] = {1850, 1150, 1150, 1450, 1500};

void tableHead(rr::Band& b, double y) {
  for (int c = 0; c < 5; ++c)
    b.add(rr::Control{.kind = rr::ControlKind::Text, .x = kColX[c], .y = y, .w = kColW[c], .h = 340,
                      .text = kHeads[c], .font = arial(7, BOLD)});
}

// Each control points at a cell string and reads it when printed, so assigning v.rows before each
// print changes the output without rebuilding the band.
void tableRow(rr::Band& b, CapitalStatementValues& v, int row, double y) {
  CapitalRow* r = &v.rows[row];
  const std::string* cells[5] = {&r->cls, &r->paid, &r->unpaid, &r->shares, &r->aggregate};
  for (int c = 0; c < 5; ++c) {
    b.add(rr::Control{.kind = rr::ControlKind::Box, .x = kColX[c], .y = y, .w = kColW[c] - 40, .h = 240,
                      .lineWidth = 8, .colour = kGrey});
    // The class column is left-aligned and the figures are right-aligned; the text sits inset
    // inside its grey box.
    rr::Control t{.kind = rr::ControlKind::String, .x = kColX[c] + 30, .y = y + 35, .w = kColW[c] - 100, .h = 170,
                  .font = arial(8), .align = c == 0 ? rr::Align::Left : rr::Align::Right};
    const std::string* cell = cells[c];
    t.source = [cell] { return rt::clip(rt::left(*cell)); };
    b.add(std::move(t));
  }
}

// The totals strings are bound by pointer, so print only has to assign them.
void totalsRow(rr::Band& b, const std::string* shares, const std::string* agg, double y) {
  text(b, "Totals", kColX[2], y + 35, 2300, 170, arial(8, BOLD));
  for (int c : {3, 4}) {
    b.add(rr::Control{.kind = rr::ControlKind::Box, .x = kColX[c], .y = y, .w = kColW[c] - 40, .h = 240,
                      .lineWidth = 8, .colour = kGrey});
    const std::string* value = c == 3 ? shares : agg;
    rr::Control t{.kind = rr::ControlKind::String, .x = kColX[c] + 30, .y = y + 35, .w = kColW[c] - 100, .h = 170,
                  .font = arial(8), .align = rr::Align::Right};
    t.source = [value] { return rt::clip(rt::left(*value)); };
    b.add(std::move(t));
  }
}

void formHeadOf(rr::Band& b, const StatementWords& w, bool continuation) {
  // Only the annual return's first page uses the shared AR01 head. Other pages print the code,
  // adding "- continuation page" when asked, then the title and the section reference: 854 for the
  // annual return, 555 otherwise.
  if (w.annualReturn && !continuation) {
    annualReturnHead(b);
    return;
  }
  text(b, w.code + (continuation ? " - continuation page" : ""), 0, 0, 5000, 380, arial(20, BOLD));
  text(b, w.title, 0, 420, 5000, 260, arial(13, BOLD));
  lines(b, {"In accordance with", w.annualReturn ? "Section 854 of the" : "Section 555 of the",
            "Companies Act 2006."},
        5900, 0, 1850, 150, arial(7));
}

void buildCapitalStatement(rr::Band& main, rr::Band& cont, CapitalStatementValues& v, const StatementWords& w) {
  const bool ar = w.annualReturn;
  formHeadOf(main, w, false);
  // Every later section position is derived from top: 1500 after the annual return's Part 3
  // question, 1600 otherwise.
  double top = 600;
  if (ar) {
    text(main, "Part 3", 0, 600, 1400, 240, arial(12, BOLD));
    text(main, "Statement of Capital", 1563, 600, 3000, 240, arial(12, BOLD));
    lines(main, {"Does your company have share capital?",
                 "Yes  \xE2\x86\x92  Complete the sections below and the following Part 4.",
                 "No   \xE2\x86\x92  Go to Part 5 (Signature)."},
          1563, 900, 4177, 170, arial(8));
    top = 1500;
  } else {
    text(main, "Statement of capital", 1563, 800, 4000, 240, arial(12, BOLD));
    lines(main, {"Section 4 (also Section 5 and Section 6, if appropriate) should reflect the",
                 "company's issued capital at the date of this return."},
          1563, 1100, 4177, 170, arial(8));
    top = 1600;
  }
  section(main, ar ? "F1" : "4", ar ? "Share capital in pound sterling (\xC2\xA3)"
                                    : "Statement of capital (Share capital in pound sterling (\xC2\xA3))",
          top);
  lines(main, {"Please complete the table below to show each class of shares held in pound sterling.",
               std::string("If all your issued capital is in sterling, only complete Section ") +
                   (ar ? "F1 and then go to Section F4." : "4 and then go to Section 7.")},
        1563, top + 320, 4177, 160, arial(8));
  tableHead(main, top + 700);
  for (int i = 0; i < 4; ++i) tableRow(main, v, i, top + 1060 + i * 260);
  totalsRow(main, &v.totalSharesF1, &v.totalAggF1, top + 2120);
  // F2 sits 2550 below top, and each of its two currency tables takes 1600.
  const double f2 = top + 2550;
  section(main, ar ? "F2" : "5", ar ? "Share capital in other currencies"
                                    : "Statement of capital (Share capital in other currencies)",
          f2);
  lines(main, {"Please complete the table below to show any class of shares held in other currencies.",
               "Please complete a separate table for each currency."},
        1563, f2 + 320, 4177, 160, arial(8));
  for (int t = 0; t < 2; ++t) {
    const double y = f2 + 700 + t * 1600;
    text(main, "Currency", 0, y + 35, 900, 170, arial(8, BOLD));
    field(main, "LOC:CURRENCY_F2_" + std::to_string(t + 1), &v.currencyF2[t], 1000, y, 3000, 240);
    tableHead(main, y + 300);
    // The first other currency uses rows 4 and 5 and the second uses rows 6 and 7, matching
    // fillTable's firstRow of 4 + t * 2.
    tableRow(main, v, 4 + t * 2, y + 660);
    tableRow(main, v, 5 + t * 2, y + 920);
    totalsRow(main, &v.totalSharesF2[t], &v.totalAggF2[t], y + 1200);
  }
  // F3 starts 4000 below F2, leaving room for both 1600-high tables.
  const double f3 = f2 + 4000;
  section(main, ar ? "F3" : "6", ar ? "Totals" : "Statement of capital (Totals)", f3);
  text(main, "Total number of shares", 0, f3 + 350, 2000, 170, arial(8, BOLD));
  field(main, "LOC:TOTALSHARESSTRING", &v.totalShares, 2300, f3 + 320, 3400, 240);
  text(main, "Total aggregate nominal value", 0, f3 + 650, 2200, 170, arial(8, BOLD));
  field(main, "LOC:TOTALAGGNOMVAL_TEXT", &v.totalAggText, 2300, f3 + 620, 5400, 240);
  text(main, ar ? "Please list total aggregate values in different currencies separately. For example: \xC2\xA3" "100 + "
                  "\xE2\x82\xAC" "100 + $10 etc."
                : "Please list total aggregate values in different currencies separately. For example: "
                  "GBP 100 + EUR 100 + USD 10 etc.",
       0, f3 + 950, 7700, 170, arial(7));
  pageFoot(main, w.version, &v.identification);

  // The annual return's continuation page gets the plain AR01 head. The allotment form's
  // continuation page gets its code with the continuation suffix.
  formHeadOf(cont, w, !ar);
  text(cont, ar ? "Statement of capital (continuation page)" : "Statement of Capital", ar ? 1563 : 0,
       ar ? 500 : 800, 5000, 240, arial(11, BOLD));
  if (!ar)
    lines(cont, {"Please complete the table below to show each class of shares held.",
                 "Please complete a separate table for each currency."},
          0, 1050, 5000, 150, arial(8));
  text(cont, "Currency", 0, 1400, 900, 170, arial(8, BOLD));
  field(cont, "LOC:CURRENCY_CONT", &v.currencyCont, 1000, 1365, 3000, 240);
  tableHead(cont, 1700);
  // 26 rows at 280 spacing, one per row of a CapitalPage.
  for (int i = 0; i < 26; ++i) tableRow(cont, v, i, 2060 + i * 280);
  rr::Control m{.name = "LOC:CONTINUATIONMESSAGE", .kind = rr::ControlKind::String, .x = 0, .y = 9450, .w = 4200,
                .h = 170, .font = arial(8, BOLD)};
  // Captured by reference and read at print time, like the cells.
  m.source = [&v] { return v.message; };
  cont.add(std::move(m));
  totalsRow(cont, &v.subShares, &v.subAgg, 9700);
  pageFoot(cont, w.version, &v.identification);
}

// Uses the SHARETYPES record buffer, overwriting whatever it held. A failed lookup gives 2
// decimals.
int placesOf(int32_t shareTypeId) {
  SHARETYPES.clear();
  SHA.SHARETYPEID = shareTypeId;
  if (SHARETYPES.get(SHARETYPES_RECORD::SHARETYOEIDKEY) != 0) return 2;
  return SHA.ROUNDINGPLACES;
}

}  // namespace

std::vector<CapitalLine> capitalLines() {
  std::vector<CapitalLine> lines;
  SHARETYPECAPITAL.clear();
  // Lines come in the order of the currency-and-share-type key. If positioning fails, the result
  // is empty.
  if (SHARETYPECAPITAL.set(SHARETYPECAPITAL_RECORD::BYCURRENCYSHARETYPE) == 0)
    while (SHARETYPECAPITAL.next() == 0)
      lines.push_back({STC.CURRENCY.clip(), STC.SHARETYPEDESCRIPTION.clip(), STC.PAID_PER_SHARE, STC.UNPAID_PER_SHARE,
                       STC.NOSHARES, STC.AGGREGATE_NOMINAL_VALUE, placesOf(STC.SHARETYPEID)});
  return lines;
}

std::string currencyHeading(const std::string& currency) {
  CURRENCY.clear();
  // Only the first three characters are looked up. An unknown code clears the buffer rather than
  // showing values left from an earlier lookup.
  CUR.CODE = rt::sub(currency, 1, 3);
  if (CURRENCY.get(CURRENCY_RECORD::CODEKEY) != 0) CURRENCY.clear();
  return CUR.DESCRIPTION.clip() + " (" + CUR.CODE.clip() + ")";
}

CapitalStatement::CapitalStatement(StatementWords words, StatementFormats formats)
    : words_(std::move(words)),
      formats_(formats),
      v_(std::make_unique<CapitalStatementValues>()),
      main_(pageBand("DETAIL1")),
      cont_(pageBand("DETAIL2")) {
  // The layout is built once; each print only changes the bound values.
  buildCapitalStatement(main_, cont_, *v_, words_);
}

CapitalStatement::~CapitalStatement() = default;

void CapitalStatement::print(rr::Report& r, const std::vector<CapitalLine>& lines, const std::string& identification) {
  CapitalStatementValues& v = *v_;
  // Resetting first means nothing from a previous print shows through on this one.
  v = CapitalStatementValues{};
  v.identification = identification;
  const std::vector<CurrencyTotal> totals = currencyTotals(lines);
  // Sterling is recognised only when the first currency total is the blank one. A blank currency
  // later in the order is handled as an other currency.
  const bool sterling = !totals.empty() && totals[0].currency.empty();
  auto linesOf = [&](const std::string& currency) {
    std::vector<CapitalLine> out;
    for (const CapitalLine& l : lines)
      if (l.currency == currency) out.push_back(l);
    return out;
  };
  auto fillTable = [&](const CurrencyTotal& t, int firstRow, int room, const RowFormat& f) {
    // A currency with more classes than its table has rows gets one "As per continuation sheet(s)"
    // line with its totals. For example, five sterling classes against room for 4.
    if (t.classes > room) {
      v.rows[firstRow] = {"As per continuation sheet(s)", "", "", shareCount(t.shares, formats_.asPerShares),
                          nominalValue(t.aggregate, formats_.asPerAggregate)};
    } else {
      int row = firstRow;
      for (const CapitalLine& l : linesOf(t.currency)) v.rows[row++] = rowOf(l, f);
    }
  };
  if (sterling) {
    fillTable(totals[0], 0, 4, formats_.sterling);
    v.totalSharesF1 = totalOrBlank(totals[0].shares, 0);
    v.totalAggF1 = totalOrBlank(totals[0].aggregate, 2);
  }
  for (int t = 0; t < 2; ++t) {
    // The other currencies start at index 1 when sterling is present and at 0 otherwise. At most
    // two fit on the first page.
    const size_t i = (sterling ? 1 : 0) + t;
    if (i >= totals.size()) break;
    v.currencyF2[t] = currencyHeading(totals[i].currency);
    fillTable(totals[i], 4 + t * 2, 2, t == 0 ? formats_.firstOther : formats_.secondOther);
    // Sterling's share total always shows 0 decimals; the other currencies use the configured
    // places.
    v.totalSharesF2[t] = totalOrBlank(totals[i].shares, formats_.otherTotalSharePlaces);
    v.totalAggF2[t] = totalOrBlank(totals[i].aggregate, 2);
  }
  rt::Decimal all;
  for (const CurrencyTotal& t : totals) all = all + t.shares;
  // The total number of shares adds shares across all currencies.
  v.totalShares = rt::clip(rt::left(shareCount(all, formats_.totalShares)));
  v.totalAggText = totalAggregateText(totals);
  r.print(main_);
  for (size_t i = 0; i < totals.size(); ++i) {
    const CurrencyTotal& t = totals[i];
    const bool isSterling = t.currency.empty();
    // A currency needs continuation pages when it overflows its table or has no first-page table.
    // With sterling that means the fourth currency onward; without sterling, the third onward. For
    // example, sterling plus three others sends index 3 to continuation.
    const bool needed = (isSterling && t.classes > 4) || (!isSterling && t.classes > 2) || (sterling && i + 1 > 3) ||
                        (!sterling && i + 1 > 2);
    if (!needed) continue;
    const std::string name = isSterling ? std::string("Pounds Sterling (GBP)") : currencyHeading(t.currency);
    for (const CapitalPage& page : continuationPages(linesOf(t.currency), formats_.continuation)) {
      // Each page overwrites the bound values before the continuation band prints. The subtotals
      // shown are running totals across pages.
      v.rows = page.rows;
      v.currencyCont = name;
      v.message = page.message;
      v.subShares = totalOrBlank(page.subtotalShares, 0);
      v.subAgg = totalOrBlank(page.subtotalAggregate, 2);
      r.print(cont_);
    }
  }
}

}  // namespace tq::forms2009
