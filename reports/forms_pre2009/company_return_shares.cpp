// The issued-share-capital continuation of the annual return (form 363a and
// LLP363): every share class, one line each, with the totals at the end,
// printed only when there are more than four classes (page 4 lists up to
// four itself). The list keeps its own position whatever the form margins.
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/work_files/arshares.h"
#include "functions/paths/part_file.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms_pre2009/company_return_page.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms_pre2009;
using forms2009::FormOutcome;

// Grouped and right-aligned; unlike page 4 a zero prints as 0.
std::string listFigure(const rt::Decimal& value, int width, int places) {
  // The picture is "@n-" plus the width, plus "." and the places when places is non-zero. With
  // width 13 and 0 places it is "@n-13"; with width 18 and 2 places it is "@n-18.2".
  return rt::clip(rt::left(rt::format(value, "@n-" + std::to_string(width) + (places ? "." + std::to_string(places) : ""))));
}

// An Arial 9 text control, 180 high and right-aligned in its width; the totals pass weight 700 to
// print in bold.
void rightAligned(rr::Band& b, std::string name, Value value, double x, double y, double w, int weight = 400) {
  rr::Control c{.name = std::move(name), .kind = rr::ControlKind::String, .x = x, .y = y, .w = w, .h = 180,
                .font = rr::FontSpec{"Arial", 9, weight, 0}, .align = rr::Align::Right};
  c.source = std::move(value);
  b.add(std::move(c));
}

}  // namespace

FormOutcome F363A_ISSUEDSHARES_PDF() {
  rt::TableUse useShares(ARSHARES);
  const int classes = ARSHARES.records();
  // Nothing is drawn unless both print switches are 1 and there are more than four classes; in
  // that case the part name is still passed to PartFilePath and an empty outcome is returned.
  if (ARPRINT_ISSUEDSHCAP != 1 || ARPRINT_ISC != 1 || classes <= 4) {
    PartFilePath("363a_issshares.pdf");
    return {};
  }
  rr::Report report;
  forms2009::formReport(report);
  // The body starts at 1000, below the header that runs from 240 to 940. It is 9400 high, so it
  // ends at 10400, above the footer at 10700.
  report.bodyY = 1000;
  report.bodyH = 9400;
  report.pageHeader.hidden = false;
  report.pageHeader.x = 240;
  report.pageHeader.y = 240;
  report.pageHeader.w = 7700;
  report.pageHeader.h = 700;
  caption(report.pageHeader, "Issued Share Capital", 0, 0, 6000, 16, 700);
  caption(report.pageHeader, "Class", 0, 480, 3400, 8, 700);
  caption(report.pageHeader, "No. shares issued", 3500, 480, 1600, 8, 700);
  caption(report.pageHeader, "Aggregate Nominal Value", 5200, 480, 2000, 8, 700);
  report.pageFooter.hidden = false;
  report.pageFooter.x = 240;
  report.pageFooter.y = 10700;
  report.pageFooter.w = 7700;
  report.pageFooter.h = 200;
  bound(report.pageFooter, "ARCOMPANYNAME", [] { return rt::cut(ARCOMPANYNAME.clip(), 100); }, 0, 0, 5500, 160, 7);
  rr::Control page{.name = "PAGE", .kind = rr::ControlKind::String, .x = 6000, .y = 0, .w = 1700, .h = 160,
                   .font = rr::FontSpec{"Arial", 7, 400, 0}, .align = rr::Align::Right};
  // The lambda captures the report by reference and asks it for the page number each time the
  // footer is drawn, so every page shows its own number.
  page.source = [&report] { return "Page " + std::to_string(report.pageNumber()); };
  report.pageFooter.add(std::move(page));

  // Both totals are added to in the print callback. The totals band's lambdas capture them by
  // reference, so the band shows the sums as they stand when it prints.
  rt::Decimal totalShares, totalNominal;
  rr::Band line;
  line.w = 7700;
  line.h = 240;
  bound(line, "ARS:CLASS", [] { return ARS.CLASS.clip(); }, 0, 30, 3400, 180);
  rightAligned(line, "ARS:NUMBER", [] { return listFigure(ARS.NUMBER.value(), 13, 0); }, 3500, 30, 1600);
  rightAligned(line, "ARS:VALUE", [] { return listFigure(ARS.VALUE.value(), 18, 2); }, 5200, 30, 1700);
  bound(line, "ARS:CURRENCY", [] { return ARS.CURRENCY.clip(); }, 7000, 30, 600, 180);
  rr::Band totals;
  totals.w = 7700;
  totals.h = 320;
  totals.add(rr::Control{.kind = rr::ControlKind::Line, .x = 3500, .y = 20, .w = 3400, .h = 0});
  caption(totals, "Totals", 2400, 90, 1000, 9, 700);
  rightAligned(totals, "TOTALSHARES", [&] { return listFigure(totalShares, 13, 0); }, 3500, 90, 1600, 700);
  rightAligned(totals, "TOTALNOMINAL", [&] { return listFigure(totalNominal, 18, 2); }, 5200, 90, 1700, 700);

  // Records come in CLASSKEY order, and the third callback accepts every record.
  forms2009::KeyRange source(
      "ARSHARES", [] { return ARSHARES.set(ARSHARES_RECORD::CLASSKEY); }, [] { return ARSHARES.next(); },
      [] { return true; });
  source.single = false;
  int printed = 0;
  forms2009::FormRun run({.description = "Form 363a Issued Share Capital", .variant = forms2009::Variant::Part,
                          .partFile = "363a_issshares.pdf", .partMargins = false},
                         "1");
  run.source = &source;
  // Each class is added to both totals before its line prints. So when the totals band follows the
  // last class, it holds the sums over every printed class.
  run.print = [&](rr::Report& r) {
    totalShares += ARS.NUMBER.value();
    totalNominal += ARS.VALUE.value();
    r.print(line);
    if (++printed == classes) r.print(totals);  // once, after the last class
  };
  return run.run(report);
}

namespace {
// Registered under the function's own name; the wrapper ignores the thread parameters and discards
// the outcome.
ProcedureRegistration registerIssuedShares("F363A_ISSUEDSHARES_PDF",
                                           [](const rt::ThreadParameters&) { F363A_ISSUEDSHARES_PDF(); });
}  // namespace

}  // namespace tq
