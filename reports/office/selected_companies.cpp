/*
 * Prints the Selected Alphabetical List of Companies. SelectedListLayout builds, in one place, the
 * header with the selection criteria box and seven two-line column headings, a detail band of
 * computed fields that read the shared row, and the footer. printSelectedCompanies reads companies
 * by name and joins each to its presenter. It applies the Company List selection as the view's
 * filter, then in printRecord fills the row and prints it only when meetsCriteria accepts the
 * company. PRINT_COMPANIESBYNAME_SELECTED shows the selection screen first and stops if it was
 * cancelled.
 */
#include "reports/office/selected_companies.h"

#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/company_lists_rules.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/office/selected_companies_rules.h"
#include "reports/office/selection_screen.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace office {

namespace {

using namespace layout;
namespace rr = rt::report;

// Detail lambdas capture row by reference and fields point into page and selection, so a layout
// must be used where it was built, never copied or moved.
struct SelectedListLayout {
  rr::Report report;
  rr::Band detail{rr::BandKind::Detail};
  rr::Band start{rr::BandKind::Detail};  // empty: the first page prints even when no company meets the criteria
  CompanyListPage page;
  std::string selection;
  CompanyListRow row;

  SelectedListLayout() {
    a4Portrait(report, 2500);
    report.font = arial(8);
    rr::Band& h = report.pageHeader;
    h.h = 2050;
    h.add(field(&page.title, 3268, 0, 4000, 220, arial(12, BOLD), rr::Align::Right));
    h.add(field(&page.presenterMsg, 0, 0, 3500, 200, arial(10)));
    h.add(field(&page.managerMsg, 0, 200, 3500, 200, arial(10)));
    h.add(field(&page.hiddenNote, 4268, 200, 3000, 200, arial(10), rr::Align::Right));
    h.add(rule(0, 450, 7268));
    h.add(label("Selection Criteria", 0, 520, 3000, 180, arial(8, BOLD)));
    rr::Control box = field(&selection, 0, 720, 7268, 885, arial(8));
    // The criteria box is switched to ControlKind::Text, unlike the single-line fields above it.
    box.kind = rr::ControlKind::Text;
    h.add(box);

    struct Column {
      const char* top;
      const char* bottom;
      double width;
      std::function<std::string()> line1, line2;
      bool right = false;
    };
    CompanyListRow& r = row;
    auto none = [] { return std::string(); };
    // Returns a closure that formats the date through dmy when the band prints, so each row shows
    // the date just stored in row.
    auto date = [](int32_t* v) { return [v] { return dmy(*v); }; };
    std::vector<Column> columns = {
        {"Dormant", "Flag", 450, [&r] { return r.dormantTick; }, none},
        {"", "Client Ref.", 1100, [&r] { return r.clientRef; }, none},
        {"Company Name/", "Reg. No.", 2400, [&r] { return r.name; }, [&r] { return r.regNo; }},
        {"", "Year End", 900, none, [&r] { return r.yearEnd; }},
        {"Accounts", "Filing Date", 750, date(&r.nextAccounts), none, true},
        {"Date Last", "A/Return", 750, date(&r.lastReturn), none, true},
        {"Date Last", "Accounts", 750, date(&r.lastAccounts), none, true},
    };
    detail.h = 380;
    double x = 0;
    // Columns run left to right with a 25-unit gap. The second column starts at 450 + 25 = 475 and
    // the third at 475 + 1100 + 25 = 1600. The seven widths plus six gaps total 7250, inside the
    // 7268 rule.
    for (const Column& c : columns) {
      rr::Align align = c.right ? rr::Align::Right : rr::Align::Left;
      h.add(label(c.top, x, 1680, c.width, 160, arial(8, BOLD), align));
      h.add(label(c.bottom, x, 1840, c.width, 160, arial(8, BOLD), align));
      detail.add(computed(c.line1, x, 0, c.width, 170, arial(8), align));
      detail.add(computed(c.line2, x, 170, c.width, 170, arial(8), align));
      x += c.width + 25;
    }

    rr::Band& f = report.pageFooter;
    f.h = 300;
    f.add(rule(0, 0, 7268));
    f.add(field(&page.versionFooter, 0, 80, 2600, 160, arial(8)));
    f.add(field(&page.footerText, 2700, 80, 2600, 160, arial(8), rr::Align::Centre));
    addPageNumber(f, 6268, 80, 1000, arial(8));
  }
};

// The company has a share movement dated from `from` to `to`.
bool hasMovement(int32_t from, int32_t to) {
  int32_t company = COM.COMPANYID;
  MOVEMENTS.clear();
  MOV.COMPANYID = company;
  MOV.DATE = from;
  // True only when the movement read after positioning at (company, from) belongs to the same
  // company and is dated no later than `to`. With from 1000 and to 2000, a first movement dated
  // 1500 gives true; one dated 2500 gives false.
  if (MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY) != 0 || MOVEMENTS.next() != 0) return false;
  return MOV.COMPANYID == company && MOV.DATE <= to;
}

void fetchSelectionPresenter() {
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  // A presenter that cannot be read leaves blank fields, so the filter never sees the previous
  // company's presenter name.
  if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
}

}  // namespace

void printSelectedCompanies() {
  FOOTER_TEXT = printedOn(PRINT_FOOTER == 1, rt::today());
  NO_DATA = 1;
  // Criteria and selection are read once, so every company is tested against the same values.
  const Criteria criteria = currentCriteria();
  const Selection sel = currentSelection();
  PDF_LONGDESCRIPTION =
      longDescription("Selected Alphabetical List of Companies:", GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER.str());
  PDF_SETTEMPFILENAME("Selected alphabetical list of companies");

  rt::TableUse useCompany(COMPANY), useMovements(MOVEMENTS), usePresenters(PRESENTERS);
  SelectedListLayout layout;
  layout.page = {"Selected Alphabetical List of Companies", PRESENTER_MSG.clip(), MANAGER_MSG.clip(),
                 hiddenNote(sel.arch, "Including Hidden Companies"), FOOTER_TEXT.clip(), VERSION_FOOTER.clip()};
  layout.selection = selectionString(criteria);

  TableSource source(COMPANY, COMPANY_RECORD::NAMEKEY, "Presenters");
  rr::View view(source);
  view.addJoin(fetchSelectionPresenter);
  view.setFilter([&] {
    return companyListPasses(ListFilter::All, sel,
                             {COM.T3.str(), PRE.NAME.str(), {}, COM.ARCHIVE_FLAG, COM.DORMANT_FLAG});
  });
  OfficeFrame run(layout.report, view, "Selected Companies by Name", 0);
  run.frame.printRecord = [&](rr::Report& report) {
    CompanyListRow& r = layout.row;
    // The empty start band prints before the first company that passes the list filter, even if
    // meetsCriteria then rejects it.
    if (NO_DATA == 1) report.print(layout.start);
    r.dormantTick = dormantTick(COM.DORMANT_FLAG);
    r.clientRef = COM.CLIENTREF.clip();
    r.name = COM.NAME.clip();
    r.regNo = COM.REGNO.clip();
    r.yearEnd = yearEndText(COM.YEAR_END_DAY, COM.YEAR_END_MONTH.str());
    r.nextAccounts = COM.N1;
    r.lastReturn = COM.DATE_LAST_AR;
    r.lastAccounts = COM.DATE_LAST_ACS;
    if (meetsCriteria(criteria, {COM.CLIENTREF.str(), COM.NAME.str(), COM.N1, COM.DATE_LAST_AR, COM.DATE_LAST_ACS},
                      hasMovement))
      report.print(layout.detail);
    // NO_DATA is cleared for every company that reaches this point, printed or not.
    // noReportInformation therefore appears only when the list filter rejects every company.
    NO_DATA = 0;
  };
  run.run();
  if (NO_DATA == 1) noReportInformation();
}

}  // namespace office

void PRINT_COMPANIESBYNAME_SELECTED() {
  SELECTIONSCREEN();
  // The selection screen sets CANCELFLAG to "Y" when it is cancelled, and then nothing is printed.
  if (CANCELFLAG == "Y") return;
  office::printSelectedCompanies();
}

static ProcedureRegistration registerSelected("PRINT_COMPANIESBYNAME_SELECTED",
                                              [](const rt::ThreadParameters&) { PRINT_COMPANIESBYNAME_SELECTED(); });

}  // namespace tq
