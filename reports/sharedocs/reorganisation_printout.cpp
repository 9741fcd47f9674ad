/*
 * Prints the share reorganisation calculation. exchangeNote turns the wizard's text parameters
 * into a multi-line description of the exchange. PRINTREORGANISATIONWIZARD places that note, the
 * share names and the column headings in a landscape page header. It then walks REORGANISATION by
 * NAMEKEY, printing one detail line per row while it accumulates five share sums and the remainder
 * value total. A closing band with the totals and the closing note follows the last row. The
 * registration at the end lets the procedure be called by name, with the nine values packed into
 * one "|"-separated string.
 */
#include "reports/sharedocs/reorganisation_printout.h"

#include <string>

#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/reorganisation.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "dictionary/globals/handover_pdf.h"
#include "reports/office/office_report.h"
#include "reports/sharedocs/document_run.h"
#include "reports/sharedocs/layout.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace reorganisation {

namespace {
// The clipped text is parsed as a decimal and converted to a whole number, so the counts and the
// date arrive as integers.
long long wholeOf(std::string_view text) { return rt::Decimal::fromText(rt::clip(text)).toInt64(); }
}  // namespace

std::string exchangeNote(std::string_view oldShareName, std::string_view newShareName1, std::string_view newShareName2,
                         std::string_view remainderSalePrice, std::string_view forEvery, std::string_view newShares1,
                         std::string_view newShares2, std::string_view reorgDate, std::string_view disposeOfRemainders) {
  const std::string crlf = "\r\n";
  // reorgDate arrives as a numeric date serial and is formatted with picture "@d06b". Lines are
  // joined with CR LF so that the block control breaks them.
  std::string t = "For every " + std::to_string(wholeOf(forEvery)) + " " + rt::clip(oldShareName) + " as at " +
                  rt::format(static_cast<int64_t>(wholeOf(reorgDate)), "@d06b") + crlf;
  t += "Exchange for:" + crlf + std::to_string(wholeOf(newShares1)) + " " + rt::clip(newShareName1);
  // The second share line and its "AND" appear only when the second count is above zero, so a
  // blank or zero count leaves them out.
  if (wholeOf(newShares2) > 0)
    t += crlf + "AND" + crlf + std::to_string(wholeOf(newShares2)) + " " + rt::clip(newShareName2);
  // The remainder sentence appears only when the flag clips to exactly "1". The price is shown
  // with six decimals.
  if (rt::clip(disposeOfRemainders) == "1")
    t += crlf + "Remainder shares redeemed for " +
         rt::trimLeft(rt::format(rt::Decimal::fromText(rt::clip(remainderSalePrice)), "@n15.6")) + " per share";
  return t;
}

// Example: a price of 1.2345 times 7 remainder shares is 8.6415, which gives 8.64.
rt::Decimal remainderValue(const rt::Decimal& price, long long remainder) {
  return (price * rt::Decimal(remainder)).round(2);
}

}  // namespace reorganisation

void PRINTREORGANISATIONWIZARD(std::string_view oldShareName, std::string_view newShareName1,
                               std::string_view newShareName2, std::string_view remainderSalePrice,
                               std::string_view forEvery, std::string_view newShares1, std::string_view newShares2,
                               std::string_view reorgDate, std::string_view disposeOfRemainders,
                               std::string_view closingNote) {
  using namespace sharedocs;
  using namespace sharedocs::layout;
  const std::string note =
      reorganisation::exchangeNote(oldShareName, newShareName1, newShareName2, remainderSalePrice, forEvery,
                                   newShares1, newShares2, reorgDate, disposeOfRemainders);
  // Names are clipped and cut to 100 characters and the closing note to 1000. The bands hold
  // pointers to these locals, so they must live until run() returns.
  const std::string oldName = rt::left(rt::clip(oldShareName), 100), newName1 = rt::left(rt::clip(newShareName1), 100),
                    newName2 = rt::left(rt::clip(newShareName2), 100), message = rt::left(rt::clip(closingNote), 1000),
                    companyName = COM.NAME.clip();
  const rt::Decimal price = rt::Decimal::fromText(rt::clip(remainderSalePrice));
  PDF_LONGDESCRIPTION = "Share Reorganisation Wizard.";
  PDF_SETTEMPFILENAME("Share Reorg Wizard");
  rt::TableUse work(REORGANISATION);
  const int rows = REORGANISATION.records();

  std::string name, folio, oldShares, reorganised, remainder, new1, new2, value;
  std::string totOld, totReorganised, totRemainder, totNew1, totNew2, totValue;
  long long sums[5] = {0, 0, 0, 0, 0};
  rt::Decimal valueSum;
  // Layout units are thousandths of an inch, so in(2.583) is 2583.
  auto in = [](double inches) { return inches * 1000; };

  rr::Report report;
  report.paperCode = 9;
  report.landscape = true;
  report.font = arial(8);
  report.bodyX = in(0.490), report.bodyY = in(2.583), report.bodyW = in(10.5), report.bodyH = in(4.792);
  rr::Band& h = report.pageHeader;
  h.x = in(0.5), h.y = in(0.458), h.w = in(10.49), h.h = in(2.094);
  h.add(field(&companyName, in(0.010), in(0.167), in(4.25), 230, arial(12, BOLD)));
  h.add(label("Share Reorganisation Calculations", in(7.417), in(0.167), in(3.0), 230, arial(12, BOLD)));
  h.add(rule(in(0.052), in(0.469), in(10.271)));
  h.add(block(&note, in(0.010), in(0.563), in(9.990), in(0.958), arial(8)));
  h.add(block(&oldName, in(3.813), in(1.573), in(2.573), 170, arial(8), rr::Align::Centre));
  // The rule under the old share name sits 20 units above the heading row, at y 1876.
  h.add(rule(in(3.854), in(1.896) - 20, in(2.552)));
  h.add(block(&newName1, in(6.594), in(1.573), in(1.25), 170, arial(8), rr::Align::Centre));
  h.add(block(&newName2, in(7.927), in(1.573), in(1.25), 170, arial(8), rr::Align::Centre));
  const char* headings[] = {"Member Name", "Folio", "Original No.", "Reorganised", "Remainder",
                            "New Shares (1)", "New Shares (2)", "Remainder Value"};
  const double headingX[] = {0.010, 2.583, 4.052, 4.875, 5.875, 6.823, 8.156, 9.323};
  for (int i = 0; i < 8; ++i) h.add(label(headings[i], in(headingX[i]), in(1.896), in(1.1), 170, arial(8, BOLD)));
  h.add(rule(0, in(2.052), in(10.290)));
  rr::Band& f = report.pageFooter;
  f.x = in(0.521), f.y = in(7.417), f.w = in(10.4), f.h = 250;
  f.add(rule(0, 0, in(10.3)));
  f.add(computed([] { return VERSION_FOOTER.clip(); }, 0, 30, in(5), 170, arial(8)));
  office::layout::addPageNumber(f, in(9.3), 30, in(1.0), arial(8));

  const double numberW = in(1.0);
  rr::Band line{rr::BandKind::Detail};
  line.h = in(0.208);
  line.add(field(&name, 0, 10, in(2.438), 170, arial(8)));
  line.add(field(&folio, in(2.573), 10, in(1.135), 170, arial(8)));
  // The six numeric columns share these x positions with the closing band, so each total lines up
  // under its column.
  const double numberX[] = {3.80, 4.688, 5.583, 6.813, 8.146, 9.292};
  // cells and totals run in parallel. The first five entries of each come from integer counts and
  // the sixth holds the remainder value.
  std::string* cells[] = {&oldShares, &reorganised, &remainder, &new1, &new2, &value};
  std::string* totals[] = {&totOld, &totReorganised, &totRemainder, &totNew1, &totNew2, &totValue};
  for (int i = 0; i < 6; ++i) line.add(field(cells[i], in(numberX[i]), 10, numberW, 170, arial(8), rr::Align::Right));
  rr::Band closing{rr::BandKind::Detail};
  closing.h = in(0.719);
  closing.add(rule(in(3.917), in(0.042), in(6.260)));
  for (int i = 0; i < 6; ++i)
    closing.add(field(totals[i], in(numberX[i]), in(0.083), numberW, 170, arial(8, BOLD), rr::Align::Right));
  closing.add(rule(in(3.917), in(0.281), in(6.260)));
  closing.add(block(&message, in(3.917), in(0.521), in(6.281), 170, arial(8)));

  office::TableSource source(REORGANISATION, REO.NAMEKEY, "Reorganisation");
  rr::View view(source);
  // records() can come back negative and is clamped to 0 before it is used as the run's count.
  DocumentRun run(report, view, "Share Reorganisation", rows < 0 ? 0 : rows, {});
  // Runs once per REORGANISATION row, with that row's fields already loaded in REO.
  run.frame.printRecord = [&](rr::Report& r) {
    name = REO.MEMBERNAME.clip();
    folio = REO.MEMBERFOLIO.clip();
    const long long values[5] = {REO.NOOLDSHARES, REO.NOSHARESREORGANISED, REO.NOREMAINDER, REO.NONEWSHARES_1,
                                 REO.NONEWSHARES_2};
    for (int i = 0; i < 5; ++i) {
      *cells[i] = rt::trimLeft(rt::format(static_cast<int64_t>(values[i]), "@n-14b"));
      sums[i] += values[i];
    }
    // The price is parsed once and each row's value is rounded before it is added, so the total is
    // the sum of the rounded values.
    const rt::Decimal v = reorganisation::remainderValue(price, REO.NOREMAINDER);
    value = rt::trimLeft(rt::format(v, "@n-15.2b"));
    valueSum += v;
    r.print(line);
  };
  // Runs once after the last row and fills the total strings that the closing band points at.
  run.frame.afterLast = [&](rr::Report& r) {
    for (int i = 0; i < 5; ++i) *totals[i] = rt::trimLeft(rt::format(static_cast<int64_t>(sums[i]), "@n-14"));
    totValue = rt::trimLeft(rt::format(valueSum, "@n-15.2"));
    r.print(closing);
  };
  run.run();
}

namespace {
// By name: p1 the first nine values separated by "|", p2 the closing note.
ProcedureRegistration regReorganisation("PRINTREORGANISATIONWIZARD", [](const rt::ThreadParameters& p) {
  // Splits p1 on "|" into nine values. With fewer bars the remaining values stay empty, and text
  // after a ninth bar is ignored. Example: "a|b" gives v[0] "a", v[1] "b" and seven empty strings.
  std::string v[9];
  std::string_view rest = p.p1;
  for (int i = 0; i < 9; ++i) {
    size_t bar = rest.find('|');
    v[i] = std::string(rest.substr(0, bar));
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  }
  PRINTREORGANISATIONWIZARD(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], p.p2);
});
}  // namespace

}  // namespace tq
