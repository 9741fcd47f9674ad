/*
 * Runs the seven company lists. Each public procedure looks up its spec by name and passes it to
 * runCompanyList. That function sets the PDF names and the footer, and builds the layout. It then
 * reads COMPANY in the spec's key order, joins each company to its presenter, and keeps a company
 * only if companyListPasses accepts it. It prints a detail row for each kept company, with
 * presenter section bands in the by-presenter layout. NO_DATA starts at 1 and the first printed
 * row clears it. The procedures register by name at static initialisation.
 */
#include "reports/office/company_lists.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/company_lists_rules.h"
#include "reports/office/office_report.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace office;

// Fetches the company's presenter; a blank presenter when there is none.
void fetchListPresenter() {
  // The presenter id is set after the first clear, because the clear would blank it. The second
  // clear blanks the buffer again when the read fails.
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
}

void runCompanyList(const CompanyListSpec& spec) {
  std::string title = spec.title, description = spec.description;
  std::string longDesc = longDescription(spec.longFirstLine, GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER.str());
  // For the year-end list the blank-year-end choice becomes an empty YR_MONTH. Both the title and
  // the later month match then use the blank, so companies with no year-end month qualify.
  if (spec.filter == ListFilter::YearEnd) {
    if (YR_MONTH == "** Blank Year End **") YR_MONTH = "";
    title = yearEndTitle(YR_MONTH.str());
    description = title;
    longDesc = title + ".";
  }
  PDF_SETTEMPFILENAME(description);
  PDF_LONGDESCRIPTION = longDesc;
  FOOTER_TEXT = printedOn(PRINT_FOOTER == 1, rt::today());
  // This stays 1 only if no detail row prints, which leads to the no-information message after the
  // run.
  NO_DATA = 1;
  // The selection and the month are taken once, before the read, and the filter uses them for
  // every record.
  const Selection sel = currentSelection();
  const std::string yrMonth = YR_MONTH.clip();

  rt::TableUse useCompany(COMPANY), usePresenters(PRESENTERS);
  // Only the Hidden filter puts the "Registration No." heading into each presenter section.
  CompanyListLayout layout(spec.layout, spec.filter == ListFilter::Hidden);
  layout.page = {title, PRESENTER_MSG.clip(), MANAGER_MSG.clip(), hiddenNote(sel.arch), FOOTER_TEXT.clip(),
                 VERSION_FOOTER.clip()};

  // The read warning of these lists names the presenters' table.
  TableSource source(COMPANY, spec.key, "Presenters");
  rt::report::View view(source);
  // The join runs for each company before the filter, so PRE.NAME is current both for the
  // presenter test and for the row.
  view.addJoin(fetchListPresenter);
  view.setFilter([&] {
    return companyListPasses(spec.filter, sel,
                             {COM.T3.str(), PRE.NAME.str(), COM.YEAR_END_MONTH.str(), COM.ARCHIVE_FLAG, COM.DORMANT_FLAG},
                             yrMonth);
  });

  bool firstSection = true;
  // The flag makes the first record always open a section, even when its PRESENTER_ID equals the
  // initial 0.
  int32_t sectionPresenter = 0;
  OfficeFrame run(layout.report, view, spec.userText, spec.total);
  run.frame.printRecord = [&](rt::report::Report& report) {
    CompanyListRow& r = layout.row;
    r.presenterName = PRE.NAME.clip();
    r.regOfficeTick = regOfficeTick(COM.REG_OFFICE_FLAG);
    r.sealTick = sealTick(COM.COMPANYSEAL);
    r.dormantTick = dormantTick(COM.DORMANT_FLAG);
    r.bankLetter = COM.BANK_LETTERFLAG == 1 ? "BL" : "";
    r.name = COM.NAME.clip();
    r.regNo = COM.REGNO.clip();
    r.clientRef = COM.CLIENTREF.clip();
    r.yearEnd = yearEndText(COM.YEAR_END_DAY, COM.YEAR_END_MONTH.str(), spec.filter == ListFilter::YearEnd);
    r.lastAccounts = COM.DATE_LAST_ACS;
    r.lastReturn = COM.DATE_LAST_AR;
    r.nextAccounts = COM.N1;
    // A section opens whenever PRESENTER_ID differs from that of the record printed before. The
    // gap band is printed before every section except the first.
    if (spec.layout == ListLayout::ByPresenter && (firstSection || COM.PRESENTER_ID != sectionPresenter)) {
      if (!firstSection) report.print(layout.sectionEnd);
      report.print(layout.section);
      firstSection = false;
      sectionPresenter = COM.PRESENTER_ID;
    }
    report.print(layout.detail);
    NO_DATA = 0;
  };
  run.run();
  if (NO_DATA == 1) noReportInformation();
}

// The pointer is dereferenced without a check. Each name passed by the procedures below is one of
// the seven in the spec table.
void runCompanyListNamed(const char* procedure) { runCompanyList(*companyListSpec(procedure)); }

}  // namespace

void PRINT_LIST_COMPANIES() { runCompanyListNamed("PRINT_LIST_COMPANIES"); }
void PRINTDORMANTCOMPANIES() { runCompanyListNamed("PRINTDORMANTCOMPANIES"); }
void PRINTARCHIVEDCOMPANIES() { runCompanyListNamed("PRINTARCHIVEDCOMPANIES"); }
void PRINT_COMPANIESBYCLIENTREF() { runCompanyListNamed("PRINT_COMPANIESBYCLIENTREF"); }
void PRINT_COMPANIESBYACCDATE() { runCompanyListNamed("PRINT_COMPANIESBYACCDATE"); }
void PRINT_COMPANIESBYARDATE() { runCompanyListNamed("PRINT_COMPANIESBYARDATE"); }
void PRINT_COMPANIESBYYEAREND() { runCompanyListNamed("PRINT_COMPANIESBYYEAREND"); }

// Each registration ignores the thread parameters and calls its procedure.
static ProcedureRegistration r1("PRINT_LIST_COMPANIES", [](const rt::ThreadParameters&) { PRINT_LIST_COMPANIES(); });
static ProcedureRegistration r2("PRINTDORMANTCOMPANIES", [](const rt::ThreadParameters&) { PRINTDORMANTCOMPANIES(); });
static ProcedureRegistration r3("PRINTARCHIVEDCOMPANIES", [](const rt::ThreadParameters&) { PRINTARCHIVEDCOMPANIES(); });
static ProcedureRegistration r4("PRINT_COMPANIESBYCLIENTREF",
                                [](const rt::ThreadParameters&) { PRINT_COMPANIESBYCLIENTREF(); });
static ProcedureRegistration r5("PRINT_COMPANIESBYACCDATE", [](const rt::ThreadParameters&) { PRINT_COMPANIESBYACCDATE(); });
static ProcedureRegistration r6("PRINT_COMPANIESBYARDATE", [](const rt::ThreadParameters&) { PRINT_COMPANIESBYARDATE(); });
static ProcedureRegistration r7("PRINT_COMPANIESBYYEAREND", [](const rt::ThreadParameters&) { PRINT_COMPANIESBYYEAREND(); });

}  // namespace tq
