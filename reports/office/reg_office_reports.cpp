/*
 * Prints two company-name reports. printRegOfficeAtPresenter reads companies in name order and
 * joins each to its presenter and register records. It keeps those that pass both the Company List
 * selection and regOfficeDecision, and prints each with an optional ® marker.
 * PRINT_REG_OFF_AT_PR_SINGLE first collects matching names into a NameSource, so that its print
 * callback can look one row ahead and draw a rule where the first letter changes. Both reports set
 * NO_DATA to 1, clear it on a printed row, and call noReportInformation when nothing printed.
 */
#include "reports/office/reg_office_reports.h"

#include <cctype>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/identifiers/FULLCONAME.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/company_lists_rules.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/office/office_rules.h"
#include "reports/office/reg_office_options.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {
// The full printable width shared by the rules and full-width fields of both reports; the
// right-hand footer fields are placed from it.
constexpr double kRegOfficeWidth = 7268;
}  // namespace

namespace office {

namespace {

using namespace layout;
namespace rr = rt::report;


// Join step run for each company before the filter. When no record is found, the buffers are
// cleared so the address keys are built from blank fields rather than the previous company's.
void fetchPresenterAndRegister() {
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  // Presenter ID 0 is not looked up at all; the presenter buffer stays cleared.
  if (COM.PRESENTER_ID == 0 || PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
  REGISTERS.clear();
  REG.COMPANYID = COM.COMPANYID;
  if (REGISTERS.get(REG.COMPANYIDKEY) != 0) REGISTERS.clear();
}

// A record source over names collected beforehand, so that each row knows
// whether the next starts another letter group.
class NameSource : public rr::RecordSource {
 public:
  // Names in printed order. After next has returned READ_OK n times, at is n, so the current row
  // is names[at - 1].
  std::vector<std::string> names;
  size_t at = 0;
  std::string name() const override { return "Company"; }
  int start(std::string_view) override {
    at = 0;
    return rr::READ_OK;
  }
  // With two names, calls to next give at = 1 (OK), at = 2 (OK), then READ_END with at left at 2.
  int next() override { return at < names.size() ? (++at, rr::READ_OK) : rr::READ_END; }
};

}  // namespace

void printRegOfficeAtPresenter(const RegOfficeOptions& options, const std::string& title) {
  PDF_LONGDESCRIPTION = title + "\r\n" + GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER.clip();
  PDF_SETTEMPFILENAME("Registered Office & Statutory Registers at Presenter");
  FOOTER_TEXT = printedOn(PRINT_FOOTER == 1, rt::today());
  const Selection sel = currentSelection();
  NO_DATA = 1;
  rt::TableUse useCompany(COMPANY), useRegisters(REGISTERS), usePresenters(PRESENTERS);

  rr::Report report;
  a4Portrait(report, 1000);
  // Report fields keep pointers to these strings, so page must stay alive until run.run() returns.
  struct Page {
    std::string title, presenterMsg, managerMsg, hiddenNote, version, footer;
  } page{title, PRESENTER_MSG.clip(), MANAGER_MSG.clip(), hiddenNote(sel.arch), VERSION_FOOTER.clip(),
         FOOTER_TEXT.clip()};
  rr::Band& h = report.pageHeader;
  h.h = 500;
  h.add(field(&page.title, 0, 0, kRegOfficeWidth, 260, arial(12, BOLD)));
  rr::Control headRule = rule(0, 330, kRegOfficeWidth);
  // The rule under the title is dropped when the title is empty.
  headRule.hidden = page.title.empty();
  h.add(headRule);
  // Written by printRecord just before each detail band prints; the detail fields point at them.
  std::string indicator, name;
  rr::Band detail{rr::BandKind::Detail};
  detail.h = 300;
  detail.add(field(&indicator, 0, 40, 250, 160, arial(8)));
  detail.add(block(&name, 300, 0, kRegOfficeWidth - 300, 260, arial(12, BOLD)));
  rr::Band& f = report.pageFooter;
  f.h = 700;
  rr::Control legend = label("\u00AE = Registered Office at Presenter", 0, 0, kRegOfficeWidth, 160, arial(8));
  legend.hidden = !options.showIndicator;
  f.add(legend);
  rr::Control footRule = rule(0, 200, kRegOfficeWidth);
  // The footer rule prints when either the legend or the footer text is shown.
  footRule.hidden = !options.showIndicator && !options.showFooter;
  f.add(footRule);
  if (options.showFooter) {
    f.add(field(&page.presenterMsg, 0, 260, 2400, 160, arial(8)));
    f.add(field(&page.managerMsg, 2450, 260, 2400, 160, arial(8), rr::Align::Centre));
    f.add(field(&page.hiddenNote, 4868, 260, 2400, 160, arial(8), rr::Align::Right));
    f.add(field(&page.version, 0, 440, 2400, 160, arial(8)));
    f.add(field(&page.footer, 2450, 440, 2400, 160, arial(8), rr::Align::Centre));
    addPageNumber(f, kRegOfficeWidth - 1000, 440, 1000, arial(8));
  }

  TableSource source(COMPANY, COMPANY_RECORD::NAMEKEY, "Company");
  rr::View view(source);
  view.addJoin(fetchPresenterAndRegister);
  // Set by the filter and read by printRecord. This relies on the filter for a record running just
  // before that record is printed.
  RegOfficeDecision decision;
  view.setFilter([&] {
    // Companies the Company List selection rejects are dropped before any address comparison.
    if (!companyListPasses(ListFilter::All, sel, {COM.T3.str(), PRE.NAME.str(), {}, COM.ARCHIVE_FLAG, 0})) return false;
    decision = regOfficeDecision(
        options, presenterAddressKey(PRE.ADD1.str(), PRE.ADD2.str(), PRE.ADD3.str(), PRE.POSTCODE.str()),
        registerAddressKey(REG.MEMBER_ADD1.str(), REG.MEMBER_ADD2.str(), REG.MEMBER_TOWN.str(),
                           REG.MEMBER_COUNTY.str(), REG.MEMBER_POSTCODE.str()),
        COM.REG_OFFICE_FLAG);
    return decision.included;
  });
  OfficeFrame run(report, view, "Registered Office at Presenter", 0);
  run.frame.printRecord = [&](rr::Report& r) {
    ARLONGCONAME = FULLCONAME();
    indicator = decision.indicator;
    name = ARLONGCONAME.clip();
    r.print(detail);
    // Cleared only after a detail band has printed, so NO_DATA stays 1 when every company is
    // filtered out.
    NO_DATA = 0;
  };
  run.run();
  if (NO_DATA == 1) noReportInformation();
}

}  // namespace office

void PRINT_REG_OFFICE_AT_PRESENTER() {
  uint8_t regOffice = 1, regMembers = 1, showIndicator = 1, showFooter = 1;
  std::string title = PRINT_REG_OFFICE_OPTIONS(regOffice, regMembers, showIndicator, showFooter);
  // A cancelled options window returns both company switches as 0, so nothing is printed.
  if (!regOffice && !regMembers) return;
  office::printRegOfficeAtPresenter({regOffice != 0, regMembers != 0, showIndicator != 0, showFooter != 0}, title);
}

void PRINT_REG_OFF_AT_PR_SINGLE() {
  using namespace office;
  using namespace office::layout;
  namespace rr = rt::report;
  FOOTER_TEXT = printedOn(PRINT_FOOTER == 1, rt::today());
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "Registered Office at Single Presenter.";
  PDF_SETTEMPFILENAME("Registered office at single presenter");
  // COID is parsed with atol, so text that is not a number gives presenter 0.
  const int32_t presenter = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  // Archived companies are taken only when ARCH is 1.
  const bool arch = ARCH == 1;

  // The companies first, in name order, so that each knows where its letter group ends.
  NameSource source;
  std::vector<char> letters;  // the group key: the first character of the name in upper case
  {
    rt::TableUse useCompany(COMPANY);
    // If the key cannot be set, names stays empty and the report ends with noReportInformation.
    if (COMPANY.set(COMPANY_RECORD::NAMEKEY) == 0)
      while (COMPANY.next() == 0) {
        if (COM.REG_OFFICE_FLAG != 1 || COM.PRESENTER_ID != presenter || (COM.ARCHIVE_FLAG == 1 && !arch)) continue;
        // The printed text is FULLCONAME, but the group letter below comes from COM.NAME. An empty
        // name groups under a space.
        source.names.push_back(FULLCONAME());
        const std::string& n = COM.NAME.str();
        // The cast to unsigned char keeps toupper defined for characters above 127.
        letters.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(n.empty() ? ' ' : n[0]))));
      }
  }

  rr::Report report;
  a4Portrait(report, 1100);
  std::string version = VERSION_FOOTER.clip(), footer = FOOTER_TEXT.clip(), name;
  rr::Band& h = report.pageHeader;
  h.h = 600;
  h.add(label("Registered Office of:", 0, 0, kRegOfficeWidth, 300, arial(14, BOLD), rr::Align::Centre));
  h.add(rule(0, 400, kRegOfficeWidth));
  h.add(rule(0, 440, kRegOfficeWidth));
  rr::Band detail{rr::BandKind::Detail}, groupEnd{rr::BandKind::Detail};
  detail.h = 300;
  detail.add(block(&name, 0, 0, kRegOfficeWidth, 260, arial(12, BOLD), rr::Align::Centre));
  groupEnd.h = 120;
  groupEnd.add(rule(0, 60, kRegOfficeWidth));
  rr::Band& f = report.pageFooter;
  f.h = 300;
  f.add(rule(0, 0, kRegOfficeWidth));
  f.add(field(&version, 0, 80, 2400, 160, arial(8)));
  f.add(field(&footer, 2450, 80, 2400, 160, arial(8), rr::Align::Centre));
  addPageNumber(f, kRegOfficeWidth - 1000, 80, 1000, arial(8));

  // No join or filter is needed, because the selection was done while collecting names.
  rr::View view(source);
  OfficeFrame run(report, view, "Registered Office at Presenter", 0);
  run.frame.printRecord = [&](rr::Report& r) {
    // next has already advanced at, so the current row is one behind it.
    size_t i = source.at - 1;
    ARLONGCONAME = source.names[i];
    name = ARLONGCONAME.clip();
    r.print(detail);
    // For letters A, A, B the rule follows rows 1 and 2: row 1 because the next letter differs,
    // row 2 because it is the last row.
    if (i + 1 == letters.size() || letters[i + 1] != letters[i]) r.print(groupEnd);
    NO_DATA = 0;
  };
  run.run();
  if (NO_DATA == 1) noReportInformation();
}

static ProcedureRegistration registerAtPresenter("PRINT_REG_OFFICE_AT_PRESENTER",
                                                 [](const rt::ThreadParameters&) { PRINT_REG_OFFICE_AT_PRESENTER(); });
static ProcedureRegistration registerSingle("PRINT_REG_OFF_AT_PR_SINGLE",
                                            [](const rt::ThreadParameters&) { PRINT_REG_OFF_AT_PR_SINGLE(); });

}  // namespace tq
