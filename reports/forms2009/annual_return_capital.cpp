// Annual return AR01, part 3: the statement of capital (sections F1 to F3)
// and its continuation pages, from the thread's SHARETYPECAPITAL table.
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "reports/forms2009/annual_return_part.h"
#include "reports/forms2009/capital_rules.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_pages.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

struct Values {
  std::array<CapitalRow, 26> rows;
  std::string totalSharesF1, totalAggF1, currencyF2[2], totalSharesF2[2], totalAggF2[2];
  std::string totalShares, totalAggText, currencyCont, message, subShares, subAgg, identification;
};

const char* kHeads[5] = {"Class of shares\n(E.g. Ordinary/Preference etc.)", "Amount paid up on\neach share",
                         "Amount (if any) unpaid\non each share", "Number of shares", "Aggregate nominal\nvalue"};
const double kColX[5] = {0, 1900, 3100, 4300, 5800};
const double kColW[5] = {1850, 1150, 1150, 1450, 1500};

void tableHead(rr::Band& b, double y) {
  for (int c = 0; c < 5; ++c)
    b.add(rr::Control{.kind = rr::ControlKind::Text, .x = kColX[c], .y = y, .w = kColW[c], .h = 340,
                      .text = kHeads[c], .font = arial(7, BOLD)});
}

void tableRow(rr::Band& b, Values& v, int row, double y) {
  CapitalRow* r = &v.rows[row];
  const std::string* cells[5] = {&r->cls, &r->paid, &r->unpaid, &r->shares, &r->aggregate};
  for (int c = 0; c < 5; ++c) {
    b.add(rr::Control{.kind = rr::ControlKind::Box, .x = kColX[c], .y = y, .w = kColW[c] - 40, .h = 240,
                      .lineWidth = 8, .colour = kGrey});
    rr::Control t{.kind = rr::ControlKind::String, .x = kColX[c] + 30, .y = y + 35, .w = kColW[c] - 100, .h = 170,
                  .font = arial(8), .align = c == 0 ? rr::Align::Left : rr::Align::Right};
    const std::string* cell = cells[c];
    t.source = [cell] { return rt::clip(rt::left(*cell)); };
    b.add(std::move(t));
  }
}

void totalsRow(rr::Band& b, const std::string* shares, const std::string* agg, double y, const char* label = "Totals") {
  text(b, label, kColX[2], y + 35, 2300, 170, arial(8, BOLD));
  b.add(rr::Control{.kind = rr::ControlKind::Box, .x = kColX[3], .y = y, .w = kColW[3] - 40, .h = 240, .lineWidth = 8,
                    .colour = kGrey});
  b.add(rr::Control{.kind = rr::ControlKind::Box, .x = kColX[4], .y = y, .w = kColW[4] - 40, .h = 240, .lineWidth = 8,
                    .colour = kGrey});
  rr::Control s{.kind = rr::ControlKind::String, .x = kColX[3] + 30, .y = y + 35, .w = kColW[3] - 100, .h = 170,
                .font = arial(8), .align = rr::Align::Right};
  s.source = [shares] { return rt::clip(rt::left(*shares)); };
  b.add(std::move(s));
  rr::Control a{.kind = rr::ControlKind::String, .x = kColX[4] + 30, .y = y + 35, .w = kColW[4] - 100, .h = 170,
                .font = arial(8), .align = rr::Align::Right};
  a.source = [agg] { return rt::clip(rt::left(*agg)); };
  b.add(std::move(a));
}

void build(rr::Band& main, rr::Band& cont, Values& v) {
  annualReturnHead(main);
  text(main, "Part 3", 0, 600, 1400, 240, arial(12, BOLD));
  text(main, "Statement of Capital", 1563, 600, 3000, 240, arial(12, BOLD));
  lines(main, {"Does your company have share capital?", "Yes  \xE2\x86\x92  Complete the sections below and the following Part 4.",
               "No   \xE2\x86\x92  Go to Part 5 (Signature)."},
        1563, 900, 4177, 170, arial(8));
  section(main, "F1", "Share capital in pound sterling (\xC2\xA3)", 1500);
  lines(main, {"Please complete the table below to show each class of shares held in pound sterling.",
               "If all your issued capital is in sterling, only complete Section F1 and then go to Section F4."},
        1563, 1820, 4177, 160, arial(8));
  tableHead(main, 2200);
  for (int i = 0; i < 4; ++i) tableRow(main, v, i, 2560 + i * 260);
  totalsRow(main, &v.totalSharesF1, &v.totalAggF1, 3620);
  section(main, "F2", "Share capital in other currencies", 4050);
  lines(main, {"Please complete the table below to show any class of shares held in other currencies.",
               "Please complete a separate table for each currency."},
        1563, 4370, 4177, 160, arial(8));
  for (int t = 0; t < 2; ++t) {
    const double y = 4750 + t * 1600;
    text(main, "Currency", 0, y + 35, 900, 170, arial(8, BOLD));
    field(main, "LOC:CURRENCY_F2_" + std::to_string(t + 1), &v.currencyF2[t], 1000, y, 3000, 240);
    tableHead(main, y + 300);
    tableRow(main, v, 4 + t * 2, y + 660);
    tableRow(main, v, 5 + t * 2, y + 920);
    totalsRow(main, &v.totalSharesF2[t], &v.totalAggF2[t], y + 1200);
  }
  section(main, "F3", "Totals", 8050);
  text(main, "Total number of shares", 0, 8400, 2000, 170, arial(8, BOLD));
  field(main, "LOC:TOTALSHARESSTRING", &v.totalShares, 2300, 8370, 3400, 240);
  text(main, "Total aggregate nominal value", 0, 8700, 2200, 170, arial(8, BOLD));
  field(main, "LOC:TOTALAGGNOMVAL_TEXT", &v.totalAggText, 2300, 8670, 5400, 240);
  text(main, "Please list total aggregate values in different currencies separately. For example: \xC2\xA3" "100 + "
             "\xE2\x82\xAC" "100 + $10 etc.",
       0, 9000, 7700, 170, arial(7));
  pageFoot(main, kVersionAnnualReturn, &v.identification);

  annualReturnHead(cont);
  text(cont, "Statement of capital (continuation page)", 1563, 500, 5000, 240, arial(11, BOLD));
  text(cont, "Currency", 0, 900, 900, 170, arial(8, BOLD));
  field(cont, "LOC:CURRENCY_CONT", &v.currencyCont, 1000, 865, 3000, 240);
  tableHead(cont, 1250);
  for (int i = 0; i < 26; ++i) tableRow(cont, v, i, 1620 + i * 300);
  rr::Control m{.name = "LOC:CONTINUATIONMESSAGE", .kind = rr::ControlKind::String, .x = 0, .y = 9500, .w = 4200,
                .h = 170, .font = arial(8, BOLD)};
  m.source = [&v] { return v.message; };
  cont.add(std::move(m));
  totalsRow(cont, &v.subShares, &v.subAgg, 9800);
  pageFoot(cont, kVersionAnnualReturn, &v.identification);
}

std::string currencyName(const std::string& currency) {
  CURRENCY.clear();
  CUR.CODE = rt::sub(currency, 1, 3);
  if (CURRENCY.get(CURRENCY_RECORD::CODEKEY) != 0) CURRENCY.clear();
  return CUR.DESCRIPTION.clip() + " (" + CUR.CODE.clip() + ")";
}

int placesOf(int32_t shareTypeId) {
  SHARETYPES.clear();
  SHA.SHARETYPEID = shareTypeId;
  if (SHARETYPES.get(SHARETYPES_RECORD::SHARETYOEIDKEY) != 0) return 2;
  return SHA.ROUNDINGPLACES;
}

}  // namespace

forms2009::FormOutcome FORM_AR01_PART3() {
  rt::TableUse useTypes(SHARETYPES), useCurrency(CURRENCY);
  Values v;
  rr::Band main = pageBand("DETAIL1"), cont = pageBand("DETAIL2");
  build(main, cont, v);
  return runAnnualReturnPart("AR01_3.pdf", "Form AR01 Part 3 (Statement of Capital)", [&](rr::Report& r) {
    std::vector<CapitalLine> lines;
    SHARETYPECAPITAL.clear();
    if (SHARETYPECAPITAL.set(SHARETYPECAPITAL_RECORD::BYCURRENCYSHARETYPE) == 0)
      while (SHARETYPECAPITAL.next() == 0)
        lines.push_back({STC.CURRENCY.clip(), STC.SHARETYPEDESCRIPTION.clip(), STC.PAID_PER_SHARE,
                         STC.UNPAID_PER_SHARE, STC.NOSHARES, STC.AGGREGATE_NOMINAL_VALUE, placesOf(STC.SHARETYPEID)});
    v = Values{};
    v.identification = ARCOMPANYNAME.clip();
    const std::vector<CurrencyTotal> totals = currencyTotals(lines);
    const bool sterling = !totals.empty() && totals[0].currency.empty();
    auto linesOf = [&](const std::string& currency) {
      std::vector<CapitalLine> out;
      for (const CapitalLine& l : lines)
        if (l.currency == currency) out.push_back(l);
      return out;
    };
    auto fillTable = [&](const CurrencyTotal& t, int firstRow, int room) {
      if (t.classes > room) {
        v.rows[firstRow] = {"As per continuation sheet(s)", "", "", shareCount(t.shares), nominalValue(t.aggregate)};
      } else {
        int row = firstRow;
        for (const CapitalLine& l : linesOf(t.currency)) v.rows[row++] = rowOf(l);
      }
    };
    if (sterling) {
      fillTable(totals[0], 0, 4);
      v.totalSharesF1 = totalOrBlank(totals[0].shares, 0);
      v.totalAggF1 = totalOrBlank(totals[0].aggregate, 2);
    }
    for (int t = 0; t < 2; ++t) {
      const size_t i = (sterling ? 1 : 0) + t;
      if (i >= totals.size()) break;
      v.currencyF2[t] = currencyName(totals[i].currency);
      fillTable(totals[i], 4 + t * 2, 2);
      v.totalSharesF2[t] = totalOrBlank(totals[i].shares, 2);
      v.totalAggF2[t] = totalOrBlank(totals[i].aggregate, 2);
    }
    rt::Decimal all;
    for (const CurrencyTotal& t : totals) all = all + t.shares;
    v.totalShares = rt::clip(rt::left(shareCount(all)));
    v.totalAggText = totalAggregateText(totals);
    r.print(main);
    for (size_t i = 0; i < totals.size(); ++i) {
      const CurrencyTotal& t = totals[i];
      const bool isSterling = t.currency.empty();
      const bool needed = (isSterling && t.classes > 4) || (!isSterling && t.classes > 2) ||
                          (sterling && i + 1 > 3) || (!sterling && i + 1 > 2);
      if (!needed) continue;
      const std::string name = isSterling ? std::string("Pounds Sterling (GBP)") : currencyName(t.currency);
      for (const CapitalPage& page : continuationPages(linesOf(t.currency))) {
        v.rows = page.rows;
        v.currencyCont = name;
        v.message = page.message;
        v.subShares = totalOrBlank(page.subtotalShares, 0);
        v.subAgg = totalOrBlank(page.subtotalAggregate, 2);
        r.print(cont);
      }
    }
  });
}

static ProcedureRegistration registerAr01Part3("FORM_AR01_PART3",
                                               [](const rt::ThreadParameters&) { FORM_AR01_PART3(); });

}  // namespace tq
