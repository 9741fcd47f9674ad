// The e-filing data print-outs of forms 88(2) and 363a: each turns one work
// file into a part file of fixed name in the temporary folder, which the
// calling window joins with the others.
#include <vector>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/member/currency.h"
#include "functions/paths/part_file.h"
#include "reports/efiling/efiling_print_rules.h"
#include "reports/efiling/efiling_report_parts.h"
#include "reports/efiling/efiling_reports.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/office/office_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq {

namespace {

using namespace office::layout;
using namespace efiling_reports;
namespace rr = rt::report;

// Full print width shared by every band in these print-outs.
constexpr double kEfileDataWidth = 7300;

// Chooses the work file read, the header's height and layout, and the detail band.
enum class Kind { Holdings, Shares, Currencies, Secretaries, Directors };

// One row of a work file as printed.
struct EfileRow {
  // Each kind fills only the fields it prints and leaves the rest blank.
  std::string folio, name, address, shareClass, currency, description, shares, aggregate;
};

// Fixed settings of one print-out: form882 picks the title and the date line, output is the part
// file's name, progress labels the progress display, subtitle sits under the title, and pageText
// goes before the page number.
struct Printout {
  bool form882;
  Kind kind;
  const char* output;
  const char* progress;
  const char* subtitle;
  const char* pageText;
};

// Unparseable or blank text counts as 0, so e.g. "abc" adds nothing to a total.
rt::Decimal decimalOf(const std::string& text) { return rt::Decimal::parse(rt::clip(text)).value_or(rt::Decimal(0)); }

// Reads the rows of the work table through `read`, which fills one EfileRow from
// the record buffer. A read error other than the end is warned of, and the
// rows read so far are kept.
template <class Read>
std::vector<EfileRow> readEfileRows(rt::Table& table, const char* warnName, Read read) {
  std::vector<EfileRow> rows;
  rt::TableUse use(table);
  // A table that fails to open, or cannot be positioned, gives no rows rather than an error.
  if (!table.isOpen()) return rows;
  if (table.set(-1) != 0) return rows;
  for (;;) {
    int rc = table.next();
    // kRecordNotAvailable marks the normal end of the table.
    if (rc == rt::kRecordNotAvailable) break;
    if (rc != 0) {
      rt::fileWarning(rc, table.errorText(), warnName);
      break;
    }
    // Each call of read copies the current record buffer into a new row.
    rows.push_back(read());
  }
  return rows;
}

std::vector<EfileRow> rowsOf(Kind kind, bool onlyWithShareholderList) {
  switch (kind) {
    case Kind::Holdings:
      // Shareholders of form 363a are listed only when SHLIST is 1; otherwise the print-out has no
      // rows.
      if (onlyWithShareholderList && SHLIST != 1) return {};
      return readEfileRows(EFILE_363A_SCAP3_CSV, "Efile_363a_scap3_CSV", [] {
        const auto& r = EF363SCAP3;
        return EfileRow{r.FOLIO.clip(),
                   holderName(r.SURNAME.str(), r.FORENAMES.str(), r.SURNAME_JOINT.str(), r.FORENAMES_JOINT.str()),
                   fullAddress(r.ADD1.str(), r.ADD2.str(), r.ADD3.str(), r.ADD_TOWN.str(), r.ADD_COUNTY.str(),
                               r.ADD_COUNTRY.str(), r.ADD_POSTCODE.str()),
                   r.SHARECLASS.clip(), {}, {}, r.NUMBERSHARES.clip(), {}};
      });
    case Kind::Shares:
      return readEfileRows(EFILE_363A_SCAP1_CSV, "Efile_363a_scap1_CSV", [] {
        const auto& r = EF363SCAP1;
        return EfileRow{{}, {}, {}, r.SHARECLASS.clip(), r.SHARECURRENCY.clip(), {}, r.NUMBERSHARES.clip(),
                   r.AGGREGATENOMVAL.clip()};
      });
    case Kind::Currencies: {
      // CURRENCY is kept open while every row is read, since each row looks up its description
      // there.
      rt::TableUse useCurrency(CURRENCY);
      return readEfileRows(EFILE_363A_SCAP2_CSV, "Currency", [] {
        const auto& r = EF363SCAP2;
        CURRENCY.clear();
        CUR.CODE = r.SHARECURRENCY.clip();
        // A missing code clears the buffer, so its description prints blank rather than the
        // previous row's.
        if (CURRENCY.get(CURRENCY_RECORD::CODEKEY) != 0) CURRENCY.clear();
        return EfileRow{{}, {}, {}, {}, r.SHARECURRENCY.clip(), CUR.DESCRIPTION.clip(), r.NUMBERSHARES.clip(),
                   r.AGGREGATENOMVAL.clip()};
      });
    }
    case Kind::Secretaries:
      return readEfileRows(EFILE_363A_SEC_CSV, "Efile_363a_sec_CSV", [] {
        const auto& r = EF363SEC;
        return EfileRow{{}, officerName(r.SURNAME.str(), r.FORENAMES.str(), r.TITLE.str()),
                   fullAddress(r.ADD1.str(), r.ADD2.str(), r.ADD3.str(), r.ADD_TOWN.str(), r.ADD_COUNTY.str(),
                               r.ADD_COUNTRY.str(), r.ADD_POSTCODE.str())};
      });
    case Kind::Directors:
      return readEfileRows(EFILE_363A_DIR_CSV, "Efile_363a_dir_CSV", [] {
        const auto& r = EF363DIR;
        return EfileRow{{}, officerName(r.SURNAME.str(), r.FORENAMES.str(), r.TITLE.str()),
                   fullAddress(r.ADD1.str(), r.ADD2.str(), r.ADD3.str(), r.ADD_TOWN.str(), r.ADD_COUNTY.str(),
                               r.ADD_COUNTRY.str(), r.ADD_POSTCODE.str())};
      });
  }
  // Reached only by a Kind value outside the enum.
  return {};
}

std::string dateOrBlank(int32_t d) { return rt::format(d, "@d06b"); }
// Turns a count into text and passes it through numberText, as the totals are.
std::string count(int64_t n) { return numberText(std::to_string(n)); }

void runDataReport(const Printout& out, bool onlyWithShareholderList = false) {
  // PDF_FILENAME takes the path even when it is empty; an empty path stops the print-out before
  // any table is read.
  const std::string path = PartFilePath(out.output);
  PDF_FILENAME = path;
  if (path.empty()) return;
  // All rows are read into memory first, so the print loop can look at the next row to close a
  // share-class group.
  std::vector<EfileRow> rows = rowsOf(out.kind, onlyWithShareholderList);

  // Values the bands print.
  std::string coName = EFILE_CONAME.clip(), coNumber = EFILE_CONUMBER.clip(), footer, version = VERSION_FOOTER.clip();
  std::string secHeading, supply;
  EfileRow cur;
  std::string groupTotal, totalShares, totalAggregate;

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(8);
  report.bodyX = 490;
  report.pageHeader.x = report.pageFooter.x = 490;
  report.pageHeader.y = 479;
  report.pageFooter.y = 10885;
  rr::Band& h = report.pageHeader;
  // Only the secretaries print-out of form 363a carries the company information block in its
  // header.
  const bool info = out.kind == Kind::Secretaries;
  // Header heights: 3420 with the information block, 1420 where a column heading row sits at 1220,
  // else 1250; for Directors the body starts at 479 + 1250 + 50 = 1779 and is 10885 - 1779 - 50 =
  // 9056 tall.
  h.h = info ? 3420 : (out.kind == Kind::Shares || out.kind == Kind::Currencies ? 1420 : 1250);
  report.bodyY = report.pageHeader.y + h.h + 50;
  report.bodyH = report.pageFooter.y - report.bodyY - 50;
  h.add(label(out.form882 ? "eFILE Form 88(2)" : "eFILE Form 363a", 3500, 0, kEfileDataWidth - 3500, 280, arial(12, BOLD),
              rr::Align::Right));
  h.add(label(out.subtitle, 3500, 300, kEfileDataWidth - 3500, 220, arial(10, BOLD), rr::Align::Right));
  h.add(label("Company Name:", 0, 650, 950, 170, arial(8)));
  // The name block is the narrower of 6370 and the room left after x 1000: 7300 - 1000 = 6300.
  h.add(block(&coName, 1000, 650, 6370 > kEfileDataWidth - 1000 ? kEfileDataWidth - 1000 : 6370, 170, arial(8, BOLD)));
  h.add(label("Company No:", 0, 820, 950, 170, arial(8)));
  h.add(field(&coNumber, 1000, 820, 3000, 170, arial(8, BOLD)));
  const double dateY = 980;
  // Form 88(2) shows the allotment period, the other 363a print-outs the return date, and the
  // information block adds the next return and the movements start.
  if (out.form882) {
    h.add(label("Allotments from:", 0, dateY, 950, 170, arial(8)));
    h.add(label(dateOrBlank(FROM_DATE), 1000, dateY, 900, 170, arial(8, BOLD)));
    h.add(label("to:", 1950, dateY, 300, 170, arial(8)));
    h.add(label(rt::format(TO_DATE, "@d6"), 2250, dateY, 900, 170, arial(8, BOLD)));
  } else if (!info) {
    h.add(label("Date of Return:", 0, dateY, 950, 170, arial(8)));
    h.add(label(dateOrBlank(ARDATE), 1000, dateY, 900, 170, arial(8, BOLD)));
  } else {
    h.add(label("Date of Return:", 0, dateY, 950, 170, arial(8)));
    h.add(label(dateOrBlank(ARDATE), 1000, dateY, 900, 170, arial(8, BOLD)));
    h.add(label("Date of Next Return:", 2000, dateY, 1200, 170, arial(8)));
    h.add(label(dateOrBlank(ARDATENEXT), 3200, dateY, 900, 170, arial(8, BOLD)));
    h.add(label("Supply Movements from:", 4200, dateY, 1400, 170, arial(8)));
    h.add(label(dateOrBlank(MOVEMENTS_FROM), 5600, dateY, 900, 170, arial(8, BOLD)));
  }
  h.add(rule(0, 1150, kEfileDataWidth));
  if (out.kind == Kind::Shares || out.kind == Kind::Currencies) {
    h.add(label("No. Shares", 4060, 1220, 750, 170, arial(8, BOLD)));
    h.add(label("Aggregate Nominal Value", 4820, 1220, 1600, 170, arial(8, BOLD)));
  }
  if (info) {
    // Worked out once from the globals while the layout is built.
    secHeading = secretariesHeading(NO_SEC);
    supply = supplyText(SHLIST);
    // Six fixed lines, blank ones kept, so that the block never grows.
    h.add(label("Registered Office:", 0, 1250, 1100, 170, arial(8)));
    const std::string office[] = {EFILE_ADD1.clip(), EFILE_ADD2.clip(), EFILE_ADD3.clip(),
                                  EFILE_ADD4.clip(), EFILE_ADD5.clip(), EFILE_ADDCOUNTRY.clip()};
    for (int i = 0; i < 6; ++i) h.add(label(office[i], 1100, 1250 + i * 165, 2330, 165, arial(8, BOLD)));
    // Three caption and value pairs down the right side, 365 units apart, at 1250, 1615 and 1980.
    const std::pair<const char*, std::string> right[] = {
        {"Trade Classifications:", SIC_TXT.clip()}, {"Register of Members:", MEM_TXT.clip()},
        {"Register of Debentures:", DEB_TXT.clip()}};
    double y = 1250;
    for (const auto& [text, value] : right) {
      h.add(label(text, 3550, y, 1300, 170, arial(8)));
      h.add(label(value, 4830, y, 2470, 170, arial(8, BOLD)));
      y += 365;
    }
    const std::pair<const char*, std::string> counts[] = {
        {"No. Directors:", count(NO_DIR)},
        {"No. Secretaries:", count(NO_SEC)},
        {"No. Members/Share Types:", count(EF363A_NOMEMBERS)},
        {"No. Share Types:", count(EF363A_NOSHARETYPES)},
        {"No. Share Currencies:", numberText(EF363A_NOCURRENCIES.value().toString())},
        {"No. Shares Issued:", numberText(EF363A_TOTAL_NOSHARES.value().toString())}};
    for (int i = 0; i < 6; ++i) {
      // Two columns of three: i 0 to 2 at x 0, 3 to 5 at x 3550, rows 170 apart from 2400, so i =
      // 4 lands at x 3550, y 2570.
      double x = i < 3 ? 0 : 3550, yy = 2400 + (i % 3) * 170;
      h.add(label(counts[i].first, x, yy, 1500, 170, arial(8)));
      h.add(label(counts[i].second, x + 1500, yy, 900, 170, arial(8, BOLD), rr::Align::Right));
    }
    // The supply line and the secretaries heading are fields bound to strings set just above, so
    // their text is fixed for the whole run.
    h.add(field(&supply, 0, 2960, 4000, 170, arial(8, 400 | rr::FONT_ITALIC)));
    h.add(rule(0, 3160, kEfileDataWidth));
    h.add(field(&secHeading, 0, 3220, 3000, 190, arial(9, BOLD | rr::FONT_UNDERLINE)));
  }
  rr::Band& f = report.pageFooter;
  f.h = 300;
  f.add(rule(0, 0, kEfileDataWidth));
  f.add(field(&version, 0, 60, 2500, 160, arial(8)));
  f.add(field(&footer, 2550, 60, 2500, 160, arial(8), rr::Align::Centre));
  // The page text ends 400 short of the right edge, where the page number control takes the last
  // 380 units.
  f.add(label(std::string(out.pageText), kEfileDataWidth - 2600, 60, 2200, 160, arial(8), rr::Align::Right));
  f.add(rr::Control{.kind = rr::ControlKind::PageNumber, .x = kEfileDataWidth - 380, .y = 60, .w = 380, .h = 160, .font = arial(8)});

  // Bands.
  rr::Band groupHead{rr::BandKind::Detail}, detail{rr::BandKind::Detail}, groupFoot{rr::BandKind::Detail},
      totals{rr::BandKind::Detail};
  groupHead.h = 300;
  // Opens each share-class group of the holdings print-out with the class name.
  groupHead.add(field(&cur.shareClass, 0, 60, 5000, 190, arial(9, BOLD | rr::FONT_UNDERLINE)));
  groupHead.add(label("No.Shares", 5570, 60, 900, 170, arial(8, BOLD)));
  groupFoot.h = 330;
  // Rules above and below the group total, under the detail's shares column at 5340.
  groupFoot.add(rule(5340, 20, 1100));
  groupFoot.add(field(&groupTotal, 5340, 60, 1100, 170, arial(8, BOLD), rr::Align::Right));
  groupFoot.add(rule(5340, 260, 1100));
  totals.h = 340;
  // The grand totals line up under the shares and aggregate columns at 4060 and 4820.
  for (double x : {4060.0, 4820.0}) {
    totals.add(rule(x, 20, 1000));
    totals.add(rule(x, 280, 1000));
  }
  totals.add(field(&totalShares, 4060, 60, 1000, 170, arial(8, BOLD), rr::Align::Right));
  totals.add(field(&totalAggregate, 4820, 60, 1000, 170, arial(8, BOLD), rr::Align::Right));
  // Only the detail band differs by kind; the group and total bands are used by the holdings and
  // share print-outs alone.
  switch (out.kind) {
    case Kind::Holdings:
      detail.h = 354;
      detail.add(field(&cur.folio, 0, 0, 760, 170, arial(8)));
      detail.add(block(&cur.name, 930, 0, 4290, 170, arial(8)));
      detail.add(block(&cur.address, 930, 146, 4250, 170, arial(8, 400 | rr::FONT_ITALIC)));
      detail.add(field(&cur.shares, 5340, 0, 1100, 170, arial(8), rr::Align::Right));
      break;
    case Kind::Shares:
    case Kind::Currencies:
      detail.h = 229;
      if (out.kind == Kind::Shares) {
        detail.add(field(&cur.shareClass, 0, 0, 3170, 170, arial(8)));
        detail.add(field(&cur.currency, 5850, 0, 600, 170, arial(8)));
      } else {
        detail.add(field(&cur.currency, 0, 0, 380, 170, arial(8)));
        detail.add(field(&cur.description, 390, 0, 3340, 170, arial(8)));
      }
      detail.add(field(&cur.shares, 4060, 0, 1000, 170, arial(8), rr::Align::Right));
      detail.add(field(&cur.aggregate, 4820, 0, 1000, 170, arial(8), rr::Align::Right));
      break;
    case Kind::Secretaries:
    case Kind::Directors:
      detail.h = 219;
      detail.add(block(&cur.name, 0, 0, 3180, 170, arial(8)));
      detail.add(block(&cur.address, 3390, 0, 3910, 170, arial(8, 400 | rr::FONT_ITALIC)));
      break;
  }

  // The source only counts the rows; printRecord reads rows[source.current()] for the data.
  IndexSource source("Work file", rows.size(), {});
  rr::View view(source);
  // Progress total is at least 1 so an empty work file still has a positive count.
  office::OfficeFrame run(report, view, out.progress, std::max<long>(1, long(rows.size())), 0, 0);
  run.frame.partFile = true;
  run.frame.recordsPerCycle = 1000;
  rt::Decimal group(0), sumShares(0), sumAggregate(0);
  std::string previousClass;
  // first marks the first printed row, which sets the footer text and, for holdings, opens the
  // first group.
  bool first = true;
  run.frame.printRecord = [&](rr::Report& r) {
    const EfileRow& row = rows[source.current()];
    if (first) footer = office::printedOn(PRINT_FOOTER == 1, rt::today());
    // cur is the copy the bands print from, so reformatting its fields leaves rows untouched.
    cur = row;
    if (out.kind == Kind::Holdings) {
      // A new group starts whenever the class differs from the last row's, so rows must come
      // grouped by class: classes A, A, B, A give three groups, with A twice.
      if (first || row.shareClass != previousClass) {
        r.print(groupHead);
        // The group sum restarts at each new class.
        group = 0;
      }
      previousClass = row.shareClass;
      cur.shares = numberText(row.shares);
      r.print(detail);
      group += decimalOf(row.shares);
      // Looks ahead one row: the group foot prints after the last row of the table or of a run of
      // one class; isLast guards the index from running past the end.
      if (source.isLast() || rows[source.current() + 1].shareClass != row.shareClass) {
        groupTotal = numberText(group.toString(), 0, true);
        r.print(groupFoot);
      }
    } else if (out.kind == Kind::Shares || out.kind == Kind::Currencies) {
      cur.shares = numberText(row.shares);
      cur.aggregate = numberText(row.aggregate, 2);
      r.print(detail);
      // Sums parse the raw row text through decimalOf, not the reformatted display text in cur.
      sumShares += decimalOf(row.shares);
      sumAggregate += decimalOf(row.aggregate);
      // Totals print once, after the last row; with no rows printRecord never runs, so no totals
      // line appears.
      if (source.isLast()) {
        totalShares = numberText(sumShares.toString());
        totalAggregate = numberText(sumAggregate.toString(), 2);
        r.print(totals);
      }
    } else {
      r.print(detail);
    }
    first = false;
  };
  // FOOTER_TEXT is set before the run from the same settings as the footer field.
  FOOTER_TEXT = office::printedOn(PRINT_FOOTER == 1, rt::today());
  run.run();
}

}  // namespace

// Each entry point only picks the Printout for one part file; the file names are fixed so the
// calling window can find them.
void EF882_SHOLDERS_REPORT() {
  runDataReport({true, Kind::Holdings, "ef882_shareholders.pdf", "Extracting Shareholders", "Shareholders",
                 "Shareholders - Page "});
}
void EF882_SHARES_REPORT() {
  runDataReport({true, Kind::Shares, "ef882_shares.pdf", "Extracting Share Classes", "Share Classes",
                 "Share Classes - Page "});
}
void EF882_CURRENCIES_REPORT() {
  runDataReport({true, Kind::Currencies, "ef882_currencies.pdf", "Extracting Share Currencies", "Share Currencies",
                 "Share Currencies - Page "});
}
void EF363A_SECS_REPORT() {
  runDataReport({false, Kind::Secretaries, "ef363a_secretaries.pdf", "Extracting Secretaries", "Company Information",
                 "Co. Information - Page "});
}
void EF363A_DIRECTORS_REPORT() {
  runDataReport({false, Kind::Directors, "ef363a_directors.pdf", "Extracting Directors", "Directors",
                 "Directors - Page "});
}
// The only one passing true, so its shareholders print only when SHLIST is 1.
void EF363A_SHOLDERS_REPORT() {
  runDataReport({false, Kind::Holdings, "ef363a_shareholders.pdf", "Extracting Shareholders", "Shareholders",
                 "Shareholders - Page "},
                true);
}
void EF363A_SHARES_REPORT() {
  runDataReport({false, Kind::Shares, "ef363a_shares.pdf", "Extracting Share Classes", "Share Classes",
                 "Share Classes - Page "});
}
void EF363A_CURRENCIES_REPORT() {
  runDataReport({false, Kind::Currencies, "ef363a_currencies.pdf", "Extracting Share Currencies", "Share Currencies",
                 "Share Currencies - Page "});
}

// Registers each print-out as a procedure named exactly as its function.
#define TQ_REGISTER_DATA_REPORT(NAME) \
  static ProcedureRegistration register_##NAME(#NAME, [](const rt::ThreadParameters&) { NAME(); });
TQ_REGISTER_DATA_REPORT(EF882_SHOLDERS_REPORT)
TQ_REGISTER_DATA_REPORT(EF882_SHARES_REPORT)
TQ_REGISTER_DATA_REPORT(EF882_CURRENCIES_REPORT)
TQ_REGISTER_DATA_REPORT(EF363A_SECS_REPORT)
TQ_REGISTER_DATA_REPORT(EF363A_DIRECTORS_REPORT)
TQ_REGISTER_DATA_REPORT(EF363A_SHOLDERS_REPORT)
TQ_REGISTER_DATA_REPORT(EF363A_SHARES_REPORT)
TQ_REGISTER_DATA_REPORT(EF363A_CURRENCIES_REPORT)

}  // namespace tq
