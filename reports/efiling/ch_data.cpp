// What the Companies House live data check last fetched: the company's
// details, and its filing history over a period.
#include "dictionary/globals/ch_data.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company/si_code.h"
#include "dictionary/tables/work_files/cert.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/efiling/efiling_print_rules.h"
#include "reports/efiling/efiling_reports.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/office/office_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace office::layout;
using namespace efiling_reports;
namespace rr = rt::report;

constexpr double kChDataWidth = 7268;
// Company number from COID; text that atol cannot read gives 0.
int32_t coidNumberChData() { return static_cast<int32_t>(std::atol(COID.clip().c_str())); }
std::string date(int32_t d) { return rt::format(d, "@d06b"); }

// The description of a SIC code, blank when SI_CODE does not hold it.
std::string sicDescription(const std::string& code) {
  if (rt::clip(code).empty()) return {};
  // Tries the list with SIC2007 = 0 first, then 1, and returns the first description found, cut to
  // 50 characters; the code is cut to 10 characters to fit the key.
  for (uint8_t list : {uint8_t(0), uint8_t(1)}) {
    SI_CODE.clear();
    SIC.SIC2007 = list;
    SIC.CODE = rt::cut(code, 10);
    if (SI_CODE.get(SI_CODE_RECORD::CODEKEY) == 0) return rt::cut(SIC.DESCRIPTION.clip(), 50);
  }
  // Clears the buffer after two misses so that no earlier description is left in SI_CODE.
  SI_CODE.clear();
  return {};
}

// With pageNumber, the version and the page number share the first line and the footer text goes
// below it; without it, the footer text sits right-aligned beside the version on one line.
void chDataFooter(rr::Report& report, std::string* version, std::string* footer, bool pageNumber) {
  rr::Band& f = report.pageFooter;
  f.y = 10800;
  f.h = 300;
  f.add(rule(0, 0, kChDataWidth));
  f.add(field(version, 0, 60, 3000, 160, arial(8)));
  if (pageNumber) {
    f.add(field(footer, 0, 200, 3000, 160, arial(8)));
    addPageNumber(f, kChDataWidth - 1000, 60, 1000, arial(8));
  } else {
    f.add(field(footer, 2150, 60, 3000, 160, arial(8), rr::Align::Right));
  }
}

}  // namespace

void PRINT_CHFILINGS() {
  FOOTER_TEXT = office::printedOn(PRINT_FOOTER == 1, rt::today());
  // Stays 1 only when no record reaches printRecord, which clears it.
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "Companies House Filing History.";
  PDF_SETTEMPFILENAME("Companies House filing history");
  rt::TableUse useSort(SORT);

  std::string coName = GLO::CHDATA_CONAME.clip(), regNo = GLO::CHDATA_REGNO.clip(), range;
  std::string footer = FOOTER_TEXT.clip(), version = VERSION_FOOTER.clip();
  std::string day, form, description;
  rr::Report report;
  a4Portrait(report, 490 + 1160 + 40);
  rr::Band& h = report.pageHeader;
  h.y = 490;
  h.h = 1160;
  h.add(block(&coName, 0, 0, 4210, 200, arial(10, BOLD)));
  h.add(label("Companies House -  Filing History", 4510, 0, kChDataWidth - 4510, 260, arial(12, BOLD)));
  h.add(label("Company No.", 0, 300, 900, 170, arial(8)));
  h.add(field(&regNo, 900, 300, 2000, 170, arial(8)));
  h.add(rule(0, 540, kChDataWidth));
  h.add(field(&range, 0, 620, 5000, 170, arial(8)));
  h.add(label("Date", 60, 920, 700, 200, arial(10, BOLD)));
  h.add(label("Type", 870, 920, 800, 200, arial(10, BOLD)));
  h.add(label("Description", 1780, 920, 3000, 200, arial(10, BOLD)));
  chDataFooter(report, &version, &footer, true);
  // The body stops 50 units short of the footer, which starts at 10800.
  report.bodyH = 10800 - report.bodyY - 50;

  rr::Band detail{rr::BandKind::Detail};
  detail.h = 219;
  detail.add(field(&day, 0, 0, 800, 200, arial(10)));
  detail.add(field(&form, 850, 0, 770, 200, arial(10)));
  detail.add(block(&description, 1770, 0, 5370, 200, arial(10)));

  // The period is read once before the run; both ends are inclusive, so from == to prints just
  // that day's filings.
  const int32_t from = GLO::FILINGS_FROM, to = GLO::FILINGS_TO;
  // SORT is read in DATE_D_KEY order and the filter drops rows outside the period, so filings
  // print in key order.
  office::TableSource source(SORT, SORT_RECORD::DATE_D_KEY, "Sort");
  rr::View view(source);
  view.setFilter([&] { return SOR.DATE >= from && SOR.DATE <= to; });
  office::OfficeFrame run(report, view, "Companies House Filings", 500, coidNumberChData(), 0);
  run.frame.printRecord = [&](rr::Report& r) {
    // The header's period line is refreshed per record; the same from and to give the same text
    // each time.
    range = filingsPeriod(from, to);
    day = date(SOR.DATE);
    form = SOR.S1.clip();
    description = SOR.S3.clip();
    r.print(detail);
    NO_DATA = 0;
  };
  run.frame.noDataMessage = true;
  run.run();
}

void PRINT_CHDATA() {
  FOOTER_TEXT = office::printedOn(PRINT_FOOTER == 1, rt::today());
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "Companies House Data.";
  PDF_SETTEMPFILENAME("Companies House data");
  rt::TableUse useCert(CERT, rt::AccessMode::ReadOnlyShared), useSic(SI_CODE);
  const CH_DATA_GROUP& d = GLO::CH_DATA;

  std::string footer = FOOTER_TEXT.clip(), version = VERSION_FOOTER.clip();
  std::string type, sic[4], sicText[4];
  // Each value lives in its own heap string, so its address stays fixed while the vector grows;
  // the header controls keep those addresses until the run ends.
  std::vector<std::unique_ptr<std::string>> texts;
  auto text = [&](std::string v) {
    texts.push_back(std::make_unique<std::string>(std::move(v)));
    return texts.back().get();
  };
  rr::Report report;
  a4Portrait(report, 10300);
  rr::Band& h = report.pageHeader;
  h.y = 490;
  h.h = 9750;
  // Header positions are given in inches and turned into layout units at 1000 per inch, e.g. 0.73
  // becomes 730.
  auto in = [](double inches) { return inches * 1000; };
  h.add(label("Companies House Data", 60, in(0.14), 4000, 260, arial(12, BOLD)));
  h.add(label("Companies House Timestamp:", 60, in(0.33), 2000, 200, arial(10, BOLD)));
  // Most header values are copied from CH_DATA now, while the layout is built; only the company
  // type and the SIC lines are filled at print time.
  h.add(field(text(d.CHTIMESTAMP.clip()), 2100, in(0.33), 4000, 200, arial(10, BOLD)));
  h.add(rule(0, in(0.54), kChDataWidth));
  const double VX = 1910;
  // Puts a caption at x 60 and its value block at VX; width and height default to one 2000 by 200
  // line.
  auto line = [&](double down, const char* caption, std::string* value, double width = 2000, double height = 200) {
    h.add(label(caption, 60, in(down), 1800, 200, arial(10)));
    h.add(block(value, VX, in(down), width, height, arial(10)));
  };
  line(0.73, "Company No.", text(d.COMPANYNUMBER.clip()));
  line(0.98, "Company Name:", text(d.COMPANYNAME.clip()), 4770);
  line(1.27, "Registered Office:", text(rt::clip(d.ADDRESS.str())), 4770, 760);
  line(2.15, "Status:", text(d.COMPANYSTATUS.clip()), 4770);
  line(2.42, "Company Type:", &type, 4770);
  line(2.69, "Date of Incorporation:", text(date(d.INCORPORATIONDATE)));
  line(2.96, "Accounting Ref. Date:",
       text(d.ACCOUNTSACCOUNTREFDATE_DAY ? rt::format(int(d.ACCOUNTSACCOUNTREFDATE_DAY), "@n02") : std::string("00")),
       200);
  h.add(field(text(d.ACCOUNTSACCOUNTREFDATE_MONTH.clip()), 2120, in(2.96), 1500, 200, arial(10)));
  line(3.23, "Last A/cs made up to:", text(date(d.ACCOUNTSLASTMADEUPDATE)), 700);
  h.add(field(text(d.ACCOUNTCATEGORY.clip()), 2660, in(3.23), 4000, 200, arial(10)));
  line(3.50, "Next A/cs due:", text(date(d.ACCOUNTSNEXTDUEDATE)));
  line(3.77, "Last A/Return made up to:", text(date(d.RETURNSLASTMADEUPDATE)));
  line(4.04, "Next A/Return due:", text(date(d.RETURNSNEXTDUEDATE)));
  line(4.31, "Next A/Return made up to:", text(date(d.RETURNSNEXTMADEUPTODATE)), 700);
  h.add(label("(Calculated: 28 days < due date)", 2660, in(4.31), 3000, 200, arial(10)));
  line(4.66, "Last Full Members list:", text(date(d.LASTFULLMEMDATE)));
  h.add(label("SIC Codes:", 60, in(5.28), 1800, 200, arial(10)));
  // The four SIC rows sit about 0.2 inch apart, each with the code at VX and its italic
  // description at 2660.
  const double sicY[] = {5.28, 5.48, 5.68, 5.87};
  for (int i = 0; i < 4; ++i) {
    h.add(field(&sic[i], VX, in(sicY[i]), 640, 200, arial(10)));
    h.add(field(&sicText[i], 2660, in(sicY[i]), 4600, 200, arial(10, 400 | rr::FONT_ITALIC)));
  }
  chDataFooter(report, &version, &footer, false);
  rr::Band detail{rr::BandKind::Detail};
  // The detail band is 10 units tall and empty: all the data is in the page header, and CERT only
  // drives the run.
  detail.h = 10;

  office::TableSource source(CERT, -1, "Cert");
  rr::View view(source);
  // The record total for progress is at least 1, so an empty CERT still gives a positive count.
  office::OfficeFrame run(report, view, "Companies House Data", std::max(1, CERT.records()), coidNumberChData(), 0);
  run.frame.recordsPerCycle = 1000;
  run.frame.printRecord = [&](rr::Report& r) {
    // Filled per CERT record from the same CH_DATA values, so each pass gives the same text.
    type = companyTypeOfCategory(d.COMPANYCATEGORY.str());
    const rt::Text<100>* codes[] = {&d.SICCODESSICTEXT1, &d.SICCODESSICTEXT2, &d.SICCODESSICTEXT3,
                                    &d.SICCODESSICTEXT4};
    for (int i = 0; i < 4; ++i) {
      sic[i] = codes[i]->clip();
      // str() hands the unclipped code to sicDescription, which clips it itself to spot blanks.
      sicText[i] = sicDescription(codes[i]->str());
    }
    r.print(detail);
    NO_DATA = 0;
  };
  run.frame.noDataMessage = true;
  run.run();
}

// Registers both reports as procedures under their own names.
static ProcedureRegistration registerChData("PRINT_CHDATA", [](const rt::ThreadParameters&) { PRINT_CHDATA(); });
static ProcedureRegistration registerChFilings("PRINT_CHFILINGS", [](const rt::ThreadParameters&) { PRINT_CHFILINGS(); });

}  // namespace tq
