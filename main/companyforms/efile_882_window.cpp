/*
 * Runs the Form 88(2) e-filing window for one share class of the current company. refreshTotals
 * empties five work files and reruns four extracts under ReturnLock, and the window shows the
 * totals the extracts leave in globals. Selecting a class, accepting a date, the amount or Refresh
 * reruns the extracts. After every handled event, setProblems rebuilds the problem text. That text
 * must be empty before Print or eFile is enabled. Filing keeps the return through
 * keepAllotmentReturn and then runs the kept-form steps. Those steps either print the schedule for
 * client authority or call Submit_882 on the work row.
 */
#include "main/companyforms/efile_882_window.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/capital/capital_text.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "functions/efiling/gateway.h"
#include "main/annual_return/return_lock.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/return_setup.h"
#include "main/annual_return/table_work.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/companyforms/body_882.h"
#include "main/companyforms/efile_882_controls.h"
#include "main/companyforms/extracts_882.h"
#include "main/companyforms/form_start.h"
#include "main/companyforms/return_rules.h"
#include "main/companyforms/return_filings.h"
#include "main/filing/filing_window_loop.h"
#include "main/filing/kept_form_filing.h"
#include "main/filing/work_file.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace companyforms {

// The text is the presenter and company-number problems followed by one line per missing item,
// each ending in "\r\n"; an empty result means filing may go ahead. Example: with no class
// selected, the lines are "No Share Class selected." and "No shares have been issued for the
// period specified.". The result is passed through rt::cut with 10000.
std::string problems882(const Problems882& p) {
  std::string t = p.presenterLines + p.coNumberProblem;
  auto add = [&t](std::string_view line) { t = rt::clip(t) + std::string(line) + "\r\n"; };
  if (p.shareTypeId != 0) {
    if (p.from == 0) add("No 'From Date' entered.");
    if (p.to == 0) add("No 'To Date' entered.");
    if (p.classes == 0) add("No Share Classes");
    if (!p.currencies) add("No Currencies");
    if (p.members == 0) add("No Members");
    if (!p.shares) add("No Shares Allotted");
  } else {
    add("No Share Class selected.");
  }
  // Repeats the missing class, currency, member or share conditions as one summary line. Missing
  // dates do not add it.
  if (p.shareTypeId == 0 || p.classes == 0 || !p.currencies || p.members == 0 || !p.shares)
    add("No shares have been issued for the period specified.");
  const std::string type = rt::clip(p.typeText);
  // Matched against exact company-type texts after clipping; any other text, including an LLP
  // type, passes this check.
  if (type == "Private Company Limited by Guarantee (no share cap)" ||
      type == "Private Company Limited by Guarantee (exempt)" || type == "Private Unlimited Company without Share Capital")
    add("Cannot file a Return of Allotments for a company without Share Capital.");
  return rt::cut(t, 10000);
}

}  // namespace companyforms

namespace {

using rt::ui::Kind;

// await is an int because the check box is bound to it. classIds holds the SHARETYPEID of each
// list row in the same order as classes.
struct Window882 {
  int await = 0;
  std::string contact, problems;
  rt::ui::ListRows classes;
  std::vector<int32_t> classIds;
  bool closeAfter = false;
};

rt::ui::Control& bind882Date(rt::ui::Control& c, int32_t& date) { return rt::ui::bindPicture(c, date, "@d06b"); }

// The only case in which await may stay ticked; in every other case take882Event clears it.
bool form882ViaConsentry() { return PRE.EFILEMETHOD.clip() == "XM" && PRE.USECONSENTRY == 1; }

// Each work file is opened read-write exclusive for its own scope and emptied, so the extracts
// start from empty files.
void emptyWorkFiles() {
  for (rt::Table* t : {static_cast<rt::Table*>(&EFILE_COMPANY_CSV), static_cast<rt::Table*>(&EFILE_363A_SCAP1_CSV),
                       static_cast<rt::Table*>(&EFILE_363A_SCAP2_CSV), static_cast<rt::Table*>(&EFILE_363A_SCAP3_CSV),
                       static_cast<rt::Table*>(&EFILE_363A_SCAP4_CSV)}) {
    rt::TableUse use(*t, rt::AccessMode::ReadWriteExclusive);
    annual_return::emptyRows(*t);
  }
}

// Holds ReturnLock for the whole rebuild, which the data print-out also takes, so the print-out
// never reads files that are half rebuilt. The company and presenter are read again last, so the
// checks that follow see the current company's COM and PRE values.
void refreshTotals() {
  annual_return::ReturnLock lock;
  emptyWorkFiles();
  Extract_ef882_currencies();
  Extract_ef882_members();
  Extract_ef882_sharetypes();
  Extract_ef882_movements();
  annual_return::readCompanyAndPresenter(annual_return::currentCompanyId());
}

// Runs after every handled event and once when the window opens. Any problem text shows View
// Problems and disables both eFile and Print. The eFile caption follows the await check box.
void setProblems(rt::ui::Window& w, Window882& x) {
  using namespace companyforms;
  Problems882 p;
  bool block = false;
  p.presenterLines =
      presenterChecks({PRE.NAME.str(), PRE.ADD1.str(), PRE.CHEF_PRESENTERID.str(), PRE.CHEF_AUTHCODE.str(),
                       COM.NAME.str()},
                      block);
  // The company-number format is checked only when XML e-filing is on and the presenter files by
  // the XM method.
  if (GLO::XMLEFILING != 0 && PRE.EFILEMETHOD.clip() == "XM") p.coNumberProblem = CheckCoNumberFormat();
  p.shareTypeId = SHARETYPEID_88_2;
  p.from = FROM_DATE;
  p.to = TO_DATE;
  p.classes = EF363A_NOSHARETYPES;
  // Currencies and shares are decimal totals, so they are reduced to non-zero flags for
  // problems882.
  p.currencies = !EF363A_NOCURRENCIES.value().isZero();
  p.members = EF363A_NOMEMBERS;
  p.shares = !EF363A_TOTAL_NOSHARES.value().isZero();
  p.typeText = COM.TYPECOMPANY.str();
  x.problems = problems882(p);
  const bool any = !x.problems.empty();
  w.hide(F882_PROBLEMS, !any);
  w.enable(F882_EFILE, !any);
  w.enable(F882_PRINT, !any);
  w.setText(F882_EFILE, x.await ? "Request Authority" : "eFile above Document");
  w.display();
}

// Places a prompt at x 8 on the row of the field and a display-only string whose text comes from
// get. The null setter means the user cannot change it.
void shown(rt::ui::Window& w, int prompt, int id, const char* text, rt::ui::Rect at, std::function<std::string()> get) {
  w.add(Kind::Prompt, prompt, text, {8, at.y, 110, 10});
  w.add(Kind::String, id, "", at).use(std::move(get), nullptr);
}

void declare882(rt::ui::Window& w, Window882& x) {
  using namespace companyforms;
  w.at({0, 0, 340, 330}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED);
  w.add(Kind::Prompt, F882_BANNER1, "e-FILE", {8, 4, 30, 10});
  w.add(Kind::Prompt, F882_BANNER2, "Form 88(2)", {40, 4, 50, 10});
  w.add(Kind::Prompt, F882_BANNER3, "Return of Allotment of Shares", {94, 4, 120, 10});
  w.add(Kind::Prompt, F882_NOT_FILED, "Not yet eFiled", {220, 4, 80, 10});
  // The company header fields read the EFILE_ globals that refreshTotals fills, so they change
  // when the totals are refreshed.
  shown(w, F882_NUMBER_PROMPT, F882_NUMBER, "Company Number:", {120, 18, 100, 10}, [] { return EFILE_CONUMBER.clip(); });
  shown(w, F882_CONAME_PROMPT, F882_CONAME, "Company Name:", {120, 30, 210, 10}, [] { return EFILE_CONAME.clip(); });
  w.add(Kind::Prompt, F882_OFFICE_PROMPT, "Registered office:", {8, 42, 110, 10});
  shown(w, F882_ADD_PROMPT, F882_ADD1, "Address:", {120, 54, 210, 10}, [] { return EFILE_ADD1.clip(); });
  w.add(Kind::String, F882_ADD2, "", {120, 64, 210, 10}).use([] { return EFILE_ADD2.clip(); }, nullptr);
  shown(w, F882_TOWN_PROMPT, F882_TOWN, "Post Town:", {120, 76, 210, 10}, [] { return EFILE_ADD3.clip(); });
  shown(w, F882_COUNTY_PROMPT, F882_COUNTY, "County / Region:", {120, 88, 210, 10}, [] { return EFILE_ADD4.clip(); });
  shown(w, F882_POSTCODE_PROMPT, F882_POSTCODE, "Postcode:", {120, 100, 210, 10}, [] { return EFILE_ADD5.clip(); });
  shown(w, F882_COUNTRY_PROMPT, F882_COUNTRY, "Country:", {120, 112, 210, 10},
        [] { return EFILE_ADDCOUNTRY.clip(); });
  w.add(Kind::Prompt, F882_CLASS_PROMPT, "Select Share Class:", {8, 126, 110, 10});
  rt::ui::Column c;
  c.heading = "Description";
  c.width = 200;
  // The list rows live in Window882::classes; loadClasses fills them after the window opens.
  w.add(Kind::List, F882_CLASSES, "", {120, 126, 210, 40}).column(c).rows(x.classes);
  w.add(Kind::Group, F882_DATES_GROUP, "Allotment Dates", {8, 170, 160, 26});
  w.add(Kind::Prompt, F882_FROM_PROMPT, "From:", {14, 180, 24, 10});
  // The dates are bound straight to the FROM_DATE and TO_DATE globals, which the extracts read on
  // the next refresh.
  bind882Date(w.add(Kind::Entry, F882_FROM, "", {40, 180, 50, 10}), FROM_DATE);
  w.add(Kind::Prompt, F882_TO_PROMPT, "To:", {94, 180, 16, 10});
  bind882Date(w.add(Kind::Entry, F882_TO, "", {112, 180, 50, 10}), TO_DATE);
  w.add(Kind::Group, F882_AMOUNT_GROUP, "Amount paid/due on each share:", {172, 170, 158, 26});
  w.add(Kind::Prompt, F882_AMOUNT_PROMPT, "Amount:", {178, 180, 40, 10});
  // Shown at 2 places. Text that does not parse sets PAID_PER_SHARE to 0 rather than keeping the
  // old value.
  w.add(Kind::Entry, F882_AMOUNT, "", {220, 180, 60, 10})
      .use([] { return PAID_PER_SHARE.value().toString(2); },
           [](const std::string& v) { PAID_PER_SHARE = rt::Decimal::parse(rt::clip(v)).value_or(rt::Decimal(0)); });
  w.add(Kind::Group, F882_ENTRIES_GROUP, "Entries for selected date range", {8, 200, 322, 50});
  shown(w, F882_TYPES_PROMPT, F882_TYPES, "No. Classes of Shares:", {120, 210, 60, 10},
        [] { return std::to_string(EF363A_NOSHARETYPES); });
  shown(w, F882_CURRENCIES_PROMPT, F882_CURRENCIES, "No. Different Currencies:", {120, 220, 60, 10},
        [] { return capital::plainNumber(EF363A_NOCURRENCIES); });
  shown(w, F882_MEMBERS_PROMPT, F882_MEMBERS, "No. Member Entries:", {120, 230, 60, 10},
        [] { return std::to_string(EF363A_NOMEMBERS); });
  shown(w, F882_SHARES_PROMPT, F882_SHARES, "Total No.Shares:", {120, 240, 60, 10},
        [] { return capital::plainNumber(EF363A_TOTAL_NOSHARES); });
  w.add(Kind::Prompt, F882_CONTACT_PROMPT, "Optional Contact Name/Reference:", {8, 256, 120, 10});
  // The contact reference typed here is passed to keepAllotmentReturn when filing.
  w.add(Kind::Entry, F882_CONTACT, "", {130, 256, 200, 10}).use(x.contact);
  w.add(Kind::Prompt, F882_DESIGNATION_PROMPT, "Designation of person authorising this instruction:",
        {8, 268, 180, 10});
  w.add(Kind::String, F882_DESIGNATION, "", {190, 268, 140, 10})
      .use([] { return COM.EF_AUTHORISERDESIGNATION.clip(); }, nullptr)
      .tip("The authoriser designation can be changed in this company's 'More Info' tab");
  w.add(Kind::Check, F882_AWAIT, "Await Authorisation from Client before eFiling", {8, 282, 200, 10}).use(x.await);
  w.add(Kind::Button, F882_REFRESH, "Refresh Totals", {4, 300, 64, 14});
  w.add(Kind::Button, F882_PRINT, "Print Details", {70, 300, 60, 14});
  w.add(Kind::Button, F882_PROBLEMS, "View Problems", {132, 300, 60, 14});
  w.add(Kind::Button, F882_EFILE, "e-FILE above Document", {194, 300, 80, 14});
  w.add(Kind::Button, F882_EXIT, "Exit - Do Not File", {276, 300, 60, 14}).flags(rt::ui::CF_CANCEL);
}

// False on a read error (the window closes).
bool loadClasses(Window882& x) {
  std::vector<rt::ui::Row> rows;
  x.classIds.clear();
  const int32_t company = COM.COMPANYID;
  SHARETYPES.clear();
  SHA.COMPANYID = company;
  // Positions on the company's first share type. Reading stops at the first row of another
  // company, which ends the loop with code still 0 and is not an error.
  int code = SHARETYPES.setAt(SHA.COMPANYIDKEY);
  while (code == 0 && (code = SHARETYPES.next()) == 0 && SHA.COMPANYID == company) {
    rt::ui::Row r;
    r.cells.push_back(rt::ui::Cell{SHA.DESCRIPTION.clip()});
    rows.push_back(std::move(r));
    x.classIds.push_back(SHA.SHARETYPEID);
  }
  // The list is replaced even after a read error, with the classes read so far.
  x.classes.replace(std::move(rows));
  // kRecordNotAvailable is the normal end of the table. Any other code saves the error, warns, and
  // makes the caller close the window.
  if (code != 0 && code != rt::kRecordNotAvailable) {
    RISAVEERROR(SHARETYPES);
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "ShareTypes");
    return false;
  }
  return true;
}

// True when the window is to close.
bool file882(rt::ui::Window& w, Window882& x) {
  using namespace companyforms;
  // The "Not yet eFiled" banner is hidden as soon as filing starts, whatever the outcome.
  w.hide(F882_NOT_FILED);
  // The lock stays held through keeping the return and every filing step, so a refresh cannot
  // rebuild the work files in the middle.
  annual_return::ReturnLock lock;
  // When the return cannot be kept, the window still closes.
  if (!companyforms::keepAllotmentReturn("88(2)", x.contact)) return true;
  filing::KeptFormFiling steps;
  steps.awaitAuthority = x.await != 0;
  steps.readRecords = [] { annual_return::readCompanyAndPresenter(annual_return::currentCompanyId()); };
  // Sets the globals read by the printed schedule: the chosen class, the amount per share, no
  // non-cash part and the presenter flag. The "NO INPUT" argument is then passed to
  // PRINT_SCH_TO_88_2_PDF.
  steps.printForAuthority = [] {
    SHID = SHARETYPEID_88_2;
    AMOUNT_PAY_PER_SHARE = PAID_PER_SHARE.value();
    NON_CASH_FLAG = 0;
    NON_CASH_PERCENTAGE = rt::Decimal(0);
    NON_CASH_TEXT = "";
    PRESENTER_FLAG = 1;
    PRINT_SCH_TO_88_2_PDF("NO INPUT");
  };
  steps.submit = [&x] {
    // Submits only when the work row can be read into the thread's buffer; otherwise nothing is
    // sent.
    if (filing::readWorkRow()) Submit_882(uint8_t(x.await));
  };
  return filing::fileKeptForm(steps);
}

// False when the window is to close.
bool take882Event(rt::ui::Window& w, Window882& x, const rt::Event& e) {
  using namespace companyforms;
  if (e.control == F882_CLASSES && (e.code == rt::EVENT_NEWSELECTION || e.code == rt::EVENT_ACCEPTED)) {
    // Event rows are numbered from 1, so row 1 maps to classIds[0]. Out-of-range rows, such as 0
    // when nothing is selected, are ignored.
    const int row = int(e.param) - 1;
    if (row >= 0 && row < int(x.classIds.size())) {
      SHARETYPEID_88_2 = x.classIds[size_t(row)];
      refreshTotals();
    }
  } else if (e.code == rt::EVENT_ACCEPTED) {
    switch (e.control) {
      case F882_FROM:
      case F882_TO:
      case F882_AMOUNT:
      case F882_REFRESH:
        refreshTotals();
        break;
      case F882_AWAIT:
        // Ticking Await when consentry is not in use shows the not-available procedure and unticks
        // the box again.
        if (x.await && !form882ViaConsentry()) {
          callProcedure(proc::ClientAuthorityNotAvailable, "0");
          x.await = 0;
        }
        break;
      case F882_PROBLEMS:
        callProcedure(proc::ViewProblems, x.problems);
        break;
      case F882_PRINT:
        // Starts the data print-out as a separate procedure, and only while there are no problems;
        // the button is also disabled then.
        if (x.problems.empty()) startProcedure(proc::Efile882DataPDF, {}, {}, {}, 25000);
        break;
      case F882_EXIT:
        return false;
      case F882_EFILE:
        // The window closes only when file882 says so; a failed filing leaves it open.
        if (x.problems.empty() && file882(w, x)) return false;
        break;
    }
  }
  // Every event that does not close the window ends here, so the problems and buttons always
  // reflect the latest totals.
  setProblems(w, x);
  return true;
}

}  // namespace

// Entry point of the Form 88(2) window. It keeps the listed tables open for the window's whole
// life and ends by setting GLOBALRESPONSE to 1.
void Efile_882() {
  using namespace companyforms;
  StatutoryFormScope statutoryForm;
  Window882 x;
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), types(SHARETYPES), events(EVENTS),
      instructions(EFILE_INSTRUCTIONID);
  // No class is chosen at the start, so the first refresh and check report "No Share Class
  // selected.".
  SHARETYPEID_88_2 = 0;
  refreshTotals();
  annual_return::setPresenterGlobals();
  x.contact = EFILE_CONTACT_REF.str();
  // Await is ticked at the start only for consentry presenters who ask for authority.
  if (form882ViaConsentry() && PRE.ASKFORAUTHORITY) x.await = 1;
  rt::ui::Window w("E-File Form 88(2)", "Efile_882");
  declare882(w, x);
  w.open();
  // When the classes cannot be read, open is false and the problems are not worked out;
  // runFilingWindow receives that state.
  bool open = loadClasses(x);
  if (open) setProblems(w, x);
  filing::runFilingWindow(w, open, [&](const rt::Event& e) { return take882Event(w, x, e); });
  GLOBALRESPONSE = 1;
}

namespace {
// Registers Efile_882 so it can be started as a procedure; the thread parameters are not used.
const ProcedureRegistration kEfile882(proc::Efile_882, [](const rt::ThreadParameters&) { Efile_882(); });
}  // namespace

}  // namespace tq
