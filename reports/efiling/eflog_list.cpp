// The e-filing log as a list of instructions, and its older variant.
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/efiling/efiling_print_rules.h"
#include "reports/efiling/efiling_report_parts.h"
#include "reports/efiling/efiling_reports.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace office::layout;
using namespace efiling_reports;
namespace rr = rt::report;

// A COID that is not a number gives 0.
int32_t coidNumberEflogList() { return static_cast<int32_t>(std::atol(COID.clip().c_str())); }

// The page header, columns and detail lines both lists share.
struct LogListLayout {
  // Every band control points at a string member of this struct, so the layout must outlive the
  // report run, and new values reach the page only by assigning those members before printing.
  rr::Report report;
  // The totals are a second detail band, printed on demand after the last row rather than as a
  // report footer.
  rr::Band detail{rr::BandKind::Detail}, totals{rr::BandKind::Detail};
  std::string title, managerText, presenterText, footer, version;
  struct Row {
    std::string envelope, status, created, createdTime, submitted, submittedTime, accepted, acceptedTime, form,
        company, memo;
  } row;
  std::string totalEntries, totalReturns;

  // `older`: the title at the right and no presenter and manager lines.
  explicit LogListLayout(bool older) {
    a4Portrait(report, 1625);
    report.bodyH = 9302;
    rr::Band& h = report.pageHeader;
    h.h = 1150;
    const double W = 7250;
    // The newer list puts the filter title at the left and prints the manager and presenter
    // selection under it; the older list moves the title to the right and has no selection lines.
    if (!older) {
      h.add(field(&title, 0, 0, 3600, 220, arial(10, BOLD)));
      h.add(label("Efiling Direct with Companies House", 3650, 0, W - 3650, 220, arial(10, BOLD), rr::Align::Right));
      h.add(label("Excludes \"Other\" Emails received", 0, 240, 4000, 220, arial(10, BOLD)));
      h.add(field(&managerText, 0, 480, 4000, 170, arial(8, BOLD)));
      h.add(field(&presenterText, 0, 650, 4000, 170, arial(8, BOLD)));
    } else {
      h.add(label("Efiling Direct with Companies House", 0, 0, 3600, 220, arial(10, BOLD)));
      h.add(field(&title, 3650, 0, W - 3650, 220, arial(10, BOLD), rr::Align::Right));
      h.add(label("Excludes \"Other\" Emails received", 3650, 240, W - 3650, 220, arial(10, BOLD), rr::Align::Right));
    }
    h.add(rule(0, 860, W));
    const std::pair<const char*, double> heads[] = {{"Envelope", 31},   {"Filing Status / Company", 563},
                                                    {"Created", 2229},  {"Submitted", 3385},
                                                    {"Accepted", 4531}, {"Form", 5677}};
    for (const auto& [text, x] : heads) h.add(label(text, x, 920, 1600, 200, arial(8, BOLD)));

    detail.h = 440;
    detail.add(field(&row.envelope, 31, 0, 520, 200, arial(10)));
    detail.add(field(&row.status, 563, 0, 1573, 200, arial(10)));
    detail.add(field(&row.created, 2229, 0, 600, 200, arial(10)));
    detail.add(field(&row.createdTime, 2833, 0, 550, 200, arial(10)));
    detail.add(field(&row.submitted, 3385, 0, 600, 200, arial(10)));
    detail.add(field(&row.submittedTime, 4000, 0, 530, 200, arial(10)));
    detail.add(field(&row.accepted, 4531, 0, 600, 200, arial(10)));
    detail.add(field(&row.acceptedTime, 5146, 0, 530, 200, arial(10)));
    detail.add(field(&row.form, 5677, 0, 854, 200, arial(10)));
    detail.add(field(&row.company, 563, 220, 2677, 200, arial(10)));
    // The memo is a block under the dates on the row's second line, beside the company name.
    detail.add(block(&row.memo, 3385, 220, 3771, 200, arial(10, 400 | rr::FONT_ITALIC)));

    totals.h = 520;
    totals.add(label("Total Entries:", 229, 60, 1400, 200, arial(10, BOLD)));
    // The numbers right-aligned after the longer label.
    totals.add(field(&totalEntries, 1898, 60, 800, 200, arial(10, BOLD), rr::Align::Right));
    totals.add(label("Total Annual Returns:", 229, 280, 1400, 200, arial(10, BOLD)));
    totals.add(field(&totalReturns, 1898, 280, 800, 200, arial(10, BOLD), rr::Align::Right));

    rr::Band& f = report.pageFooter;
    f.h = 300;
    f.add(rule(0, 0, W));
    // Only the older list prints the version text and the printed-on footer; both lists print the
    // page number.
    if (older) {
      f.add(field(&version, 0, 80, 2600, 160, arial(8)));
      f.add(field(&footer, 2700, 80, 2600, 160, arial(8), rr::Align::Centre));
    }
    addPageNumber(f, W - 1000, 80, 1000, arial(8));
  }

  // Every column except company and memo is taken from the EF_LOG_HEADER buffer, so the current
  // record must be loaded before calling.
  void fill(std::string company, std::string memo) {
    row = {rt::format(EFL.ENVELOPENUMBER, "@n06"),
           EFL.FILINGSTATUS.clip(),
           rt::format(EFL.DATECREATED, "@d06b"),
           rt::format(EFL.TIMECREATED, "@t04"),
           rt::format(EFL.DATESUBMITTED, "@d06b"),
           rt::format(EFL.TIMESUBMITTED, "@t04"),
           rt::format(EFL.DATEACCEPTED, "@d06b"),
           rt::format(EFL.TIMEACCEPTED, "@t04"),
           EFL.FORMNUMBER.clip(),
           std::move(company),
           std::move(memo)};
  }
};

}  // namespace

void EF_PRINT_EFLOG(int32_t companyId, uint8_t showAllCompanies, uint8_t showHiddenEntries, int32_t fromDate,
                    int32_t toDate) {
  rt::TableUse useLog(EF_LOG_HEADER), useCompany(COMPANY), usePresenters(PRESENTERS);
  LogListOptions o;
  o.companyId = companyId;
  o.showAllCompanies = showAllCompanies == 1;
  o.showHiddenEntries = showHiddenEntries == 1;
  o.fromDate = fromDate;
  o.toDate = toDate;
  o.filterType = GLO::FILTER_TYPE.clip();
  // The presenter and manager selection comes from the Company List, not from the parameters.
  o.selection = office::currentSelection();

  LogListLayout layout(false);
  layout.title = logTitle(o.filterType);
  layout.managerText = managerFilterText(o.selection);
  layout.presenterText = presenterFilterText(o.selection);
  PDF_LONGDESCRIPTION = "eFiling Log.";
  PDF_SETTEMPFILENAME("eFiling log");

  // The entries that pass, in the order of date and time created and envelope.
  std::vector<int64_t> chosen;
  // The key runs in order of date created, so entries before `fromDate` are skipped and the first
  // entry after `toDate` ends the scan.
  if (EF_LOG_HEADER.set(EF_LOG_HEADER_RECORD::DATETIMECREATEDENVKEY) == 0) {
    while (EF_LOG_HEADER.next() == 0) {
      if (EFL.DATECREATED < fromDate) continue;
      if (EFL.DATECREATED > toDate) break;
      // The company and presenter buffers must be loaded here because the LogEntry below reads
      // PRE.NAME and COM.T3.
      fetchCompanyAndPresenter(EFL.COMPANYID);
      LogEntry e{EFL.DATECREATED, EFL.COMPANYID, EFL.ENVELOPENUMBER, EFL.FILINGSTATUS.clip(), EFL.HIDDEN != 0,
                 EFL.MANUALLYCREATED == 1, PRE.NAME.clip(), COM.T3.clip()};
      // Only record numbers are kept, so the report knows how many rows there are and can tell
      // which is the last.
      if (logEntryPasses(o, e)) chosen.push_back(EF_LOG_HEADER.recordNumber());
    }
  }

  int32_t total = 0, returns363 = 0;
  // Each row reloads its log record by number and fetches its company and presenter again, because
  // the buffers now hold whatever the selection scan read last.
  IndexSource source("EF_Log_Header", chosen.size(), [&](size_t i) {
    EF_LOG_HEADER.getRecordNumber(chosen[i]);
    fetchCompanyAndPresenter(EFL.COMPANYID);
  });
  rr::View view(source);
  // The row count is at least 1 even when nothing was chosen.
  office::OfficeFrame run(layout.report, view, "Efiling Log", std::max<long>(1, long(chosen.size())), coidNumberEflogList(), 1);
  run.frame.printRecord = [&](rr::Report& r) {
    ++total;
    // Entries whose form is "363a" are counted as annual returns.
    if (EFL.FORMNUMBER.clip() == "363a") ++returns363;
    layout.fill(rt::cut(EFL.COMPANYNAME.clip(), 50), std::string(EFL.USERMEMO.view()));
    r.print(layout.detail);
    // The totals band follows the last detail row; with no chosen rows the printRecord callback
    // never runs, so no totals print.
    if (source.isLast()) {
      layout.totalEntries = std::to_string(total);
      layout.totalReturns = std::to_string(returns363);
      r.print(layout.totals);
    }
  };
  run.run();
}

void PRINT_EFLOG() {
  rt::TableUse useLog(EF_LOG_HEADER), useCompany(COMPANY);
  LogListLayout layout(true);
  const std::string filterType = GLO::FILTER_TYPE.clip();
  layout.title = logTitle(filterType);
  layout.footer = office::printedOn(PRINT_FOOTER == 1, rt::today());
  FOOTER_TEXT = layout.footer;
  layout.version = VERSION_FOOTER.clip();
  // NO_DATA stays 1 until a row prints, and with noDataMessage set the frame then reports that
  // there was nothing to print.
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "eFiling Log.";
  PDF_SETTEMPFILENAME("eFiling Log");

  office::TableSource source(EF_LOG_HEADER, EF_LOG_HEADER_RECORD::ENVELOPEDATETIMEKEY, "EF_Log_Header");
  rr::View view(source);
  // The join loads each row's company before the filter runs, which the filter needs for
  // COM.COMPANYID; a missing company leaves the buffer cleared.
  view.addJoin([] {
    COMPANY.clear();
    COM.COMPANYID = EFL.COMPANYID;
    if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0) COMPANY.clear();
  });
  const int32_t filterCoid = GLO::FILTER_COID;
  view.setFilter([&] {
    // Only entries with an envelope pass, and a filter COID of 0 means every company. The status
    // is cut to nine characters and clipped, so "Rejected - Resolved" becomes "Rejected" and
    // passes the "Rejected" filter.
    return EFL.ENVELOPENUMBER > 0 && (COM.COMPANYID == filterCoid || filterCoid == 0) &&
           (filterType == "All" || filterType == rt::clip(rt::cut(EFL.FILINGSTATUS.str(), 9)));
  });
  office::OfficeFrame run(layout.report, view, "Efiling Log", 10, coidNumberEflogList(), 0);
  run.frame.printRecord = [&](rr::Report& r) {
    layout.fill(COM.NAME.clip(), rt::cut(std::string(EFL.USERMEMO.view()), 255));
    r.print(layout.detail);
    NO_DATA = 0;
  };
  run.frame.noDataMessage = true;
  run.run();
}

// Started by name with three texts (company id and the two check boxes): every
// instruction created up to today.
static ProcedureRegistration registerEfLog("EF_PRINT_EFLOG", [](const rt::ThreadParameters& p) {
  // The texts are read with atoi, so a non-numeric one gives 0; the date range runs from 0 to
  // today.
  EF_PRINT_EFLOG(std::atoi(p.p1.c_str()), uint8_t(std::atoi(p.p2.c_str())), uint8_t(std::atoi(p.p3.c_str())), 0,
                 rt::today());
});
static ProcedureRegistration registerPrintEfLog("PRINT_EFLOG", [](const rt::ThreadParameters&) { PRINT_EFLOG(); });

}  // namespace tq
