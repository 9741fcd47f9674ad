/*
 * Builds and runs the window that prepares, checks and e-files a company's annual return.
 * Efile_AR01 opens the tables, fills the hand-over globals and proposes the return and movement
 * dates, declares a six-tab window and runs a first recalculation. Every recalculation
 * (recalcAr01) rebuilds Ar01State, refills the director, secretary and member lists from the
 * e-filing work tables and then re-applies visibility, counts and enablement through setControls.
 * takeAr01Event sends each accepted control event to a recalculation, the paper return, the data
 * check or the filing. fileAr01 recalculates again under a ReturnLock, writes the work rows, hands
 * the steps to fileKeptForm and then moves, keeps or restores the return dates. Ar01Window,
 * together with globals such as ARDATE and MOVEMENTS_FROM, is the state all of these share.
 */
#include "main/companyforms/ar01_window.h"

#include <algorithm>
#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypeissued.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/member/stc_currencies.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/capital/capital_text.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "functions/logs/VIEWLOG.h"
#include "main/annual_return/produce.h"
#include "main/annual_return/return_lock.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/return_setup.h"
#include "main/common/record_toolbar.h"
#include "main/common/window_list.h"
#include "main/companyforms/ar01_controls.h"
#include "main/companyforms/ar01_recalc.h"
#include "main/companyforms/form_rules.h"
#include "main/companyforms/form_start.h"
#include "main/companyforms/return_filings.h"
#include "main/data_check_dispatch/RunCHDataCheck.h"
#include "main/filing/filing_window_loop.h"
#include "main/filing/kept_form_filing.h"
#include "main/filing/work_file.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"
#include "runtime/ui/toolbar.h"

namespace tq {

namespace {

using rt::ui::Kind;

// Per-window state that the control lambdas capture by reference. Efile_AR01 declares it before
// the window, so it is destroyed after the window and outlives every binding.
struct Ar01Window {
  companyforms::Ar01State s;
  // changeDates starts ticked, so the return dates move on after a direct filing. treat is bound
  // to both AR_TREAT and AR_TREAT2, so those two boxes always show the same value.
  int changeDates = 1, await = 0, treat = 0;
  std::string contact;
  common::WindowList capital;
  rt::ui::ListRows directors, secretaries, members;
  // Set as soon as filing starts, even if the warning prompt is then cancelled; Efile_AR01 turns
  // it into GLOBALRESPONSE 1, otherwise 2.
  bool completed = false;
  // Company type code, 2 until the first recalculation copies ARCOMPANYTYPE in. Code 1 can change
  // the type text, code 8 relabels two summary prompts, and hasShareCapital decides whether the
  // capital and member tabs show.
  int16_t code = 2;
};

// Both date entries go through this helper, so the return date and the movements-from date always
// use the same picture.
rt::ui::Control& bindAr01Date(rt::ui::Control& c, int32_t& date) { return rt::ui::bindPicture(c, date, "@d06b"); }

// Client authority can be awaited only when the presenter's eFiling method clips to "XM" and
// USECONSENTRY is 1; otherwise setAwait clears the box and Efile_AR01 starts it at 0.
bool ar01ViaConsentry() { return PRE.EFILEMETHOD.clip() == "XM" && PRE.USECONSENTRY == 1; }

rt::ui::Column column(std::string heading, int width) {
  rt::ui::Column c;
  c.heading = std::move(heading);
  c.width = width;
  return c;
}

// The company and presenter records must be read before the two global setters run, because
// AR_REGNO and AR_NAME are then copied from the COM buffer that the read filled.
void setAr01HandOver() {
  annual_return::readCompanyAndPresenter(annual_return::currentCompanyId());
  annual_return::setPresenterGlobals();
  annual_return::setCompanyGlobals();
  AR_REGNO = COM.REGNO.view();
  AR_NAME = COM.NAME.view();
}

// Each `shown` call puts a 110-wide prompt at the given point and the value 112 to the right of
// it. For example, Company Number has its prompt at x=12 and its value at x=124 with width 80. The
// values are getters, so every display re-reads the current state.
void declareAr01Summary(rt::ui::Window& w, Ar01Window& x) {
  using namespace companyforms;
  auto shown = [&w](int prompt, int id, const char* text, rt::ui::Rect at, std::function<std::string()> get) {
    w.add(Kind::Prompt, prompt, text, {at.x, at.y, 110, 10}).parent(AR_TAB_SUMMARY);
    w.add(Kind::String, id, "", {at.x + 112, at.y, at.w, 10}).parent(AR_TAB_SUMMARY).use(std::move(get), nullptr);
  };
  shown(AR_NUMBER_PROMPT, AR_NUMBER, "Company Number:", {12, 40, 80, 10}, [] { return EFILE_CONUMBER.clip(); });
  shown(AR_CONAME_PROMPT, AR_CONAME, "Company Name:", {12, 52, 300, 10}, [] { return EFILE_CONAME.clip(); });
  // The second argument is true only for type 1 with COM.TRADEDPLC set and a return date on or
  // after the revised forms date.
  shown(AR_TYPE_PROMPT, AR_TYPE, "Company Type:", {12, 64, 300, 10},
        [&x] { return returnCompanyTypeText(x.code, x.code == 1 && COM.TRADEDPLC == 1 &&
                                                        ARDATE >= annual_return::revisedFormsDate()); });
  shown(AR_SIC_PROMPT, AR_SIC, "Trade Classifications:", {12, 76, 300, 10}, [&x] { return x.s.checks.sicText; });
  w.add(Kind::Group, AR_ENTRIES_GROUP, "Entries as at Date of Return:", {8, 90, 424, 82}).parent(AR_TAB_SUMMARY);
  shown(AR_CAP_ENTRIES_PROMPT, AR_CAP_ENTRIES, "Statement of Capital - Entries:", {14, 100, 60, 10},
        [&x] { return std::to_string(x.s.totals.rows); });
  shown(AR_CAP_SHARES_PROMPT, AR_CAP_SHARES, "Statement of Capital - No. Shares:", {14, 112, 80, 10},
        [&x] { return groupedAmount(x.s.totals.shares, 0); });
  shown(AR_CAP_AGG_PROMPT, AR_CAP_AGG, "Statement of Capital - Agg. Nom. Val.", {14, 124, 80, 10},
        [&x] { return groupedAmount(x.s.totals.aggregate, 2); });
  shown(AR_HOLDERS_PROMPT, AR_HOLDERS, "No. Shareholders/Share Classes:", {14, 136, 40, 10},
        [] { return std::to_string(EF363A_NOMEMBERS); });
  // Sits at x=172, just beyond the holders value, which runs from 126 to 166.
  w.add(Kind::String, AR_SIGNIFICANT, "", {172, 136, 90, 10}).parent(AR_TAB_SUMMARY)
      .use([&x] { return x.s.significantLabel; }, nullptr);
  shown(AR_DIRECTORS_PROMPT, AR_DIRECTORS, "No. Directors:", {14, 148, 40, 10},
        [&x] { return std::to_string(x.s.directors); });
  shown(AR_SECRETARIES_PROMPT, AR_SECRETARIES, "No. Secretaries:", {14, 160, 40, 10},
        [&x] { return std::to_string(x.s.secretaries); });
  w.add(Kind::Button, AR_PAPER, "View/Print \"Paper\" Return", {300, 100, 120, 14}).parent(AR_TAB_SUMMARY)
      .tip("View/Print \"Paper\" Annual Return Form\nbased on Return Info entered.");
  w.add(Kind::Group, AR_RETURN_GROUP, "Return Info", {8, 176, 424, 104}).parent(AR_TAB_SUMMARY);
  w.add(Kind::Prompt, AR_DATE_PROMPT, "Date of this Return:", {14, 186, 120, 10}).parent(AR_TAB_SUMMARY);
  // The entry writes straight into the global ARDATE. Accepting it sends AR_DATE to takeAr01Event,
  // which recalculates with the new date.
  bindAr01Date(w.add(Kind::Entry, AR_DATE, "", {136, 186, 56, 10}).parent(AR_TAB_SUMMARY), ARDATE)
      .tip("Enter date of this return - will default to 1 year after previous return date");
  w.add(Kind::Button, AR_DATE_CAL, "...", {194, 186, 12, 10}).parent(AR_TAB_SUMMARY);
  w.add(Kind::Prompt, AR_FROM_PROMPT, "Include share transactions from:", {14, 198, 120, 10}).parent(AR_TAB_SUMMARY);
  bindAr01Date(w.add(Kind::Entry, AR_FROM, "", {136, 198, 56, 10}).parent(AR_TAB_SUMMARY), MOVEMENTS_FROM);
  w.add(Kind::Button, AR_FROM_CAL, "...", {194, 198, 12, 10}).parent(AR_TAB_SUMMARY);
  w.add(Kind::Prompt, AR_FROM_NOTE,
        "Supply details of movements in shareholdings\nfrom this date to the date of the return", {210, 186, 200, 20})
      .parent(AR_TAB_SUMMARY);
  w.add(Kind::Prompt, AR_FROM_NOTE2, "e.g. day AFTER Last Annual Return, or Date Incorporated", {210, 206, 210, 10})
      .parent(AR_TAB_SUMMARY);
  // Bound to the same x.treat as AR_TREAT2 on the capital tab.
  w.add(Kind::Check, AR_TREAT, "Treat share trans. without payable values as \"fully paid\"", {14, 218, 220, 10})
      .parent(AR_TAB_SUMMARY).use(x.treat);
  w.add(Kind::Prompt, AR_TREAT_NOTE,
        "You may have historical share transactions where details of the amount payable/paid have not been "
        "entered.  Ticking this box will treat these entries as \"fully paid\" for the purposes of the Annual "
        "Return.  The share transaction data will not be changed.",
        {236, 216, 190, 36})
      .parent(AR_TAB_SUMMARY);
  w.add(Kind::Check, AR_CHANGE_DATES, "Change Last Annual Return date after eFiling", {14, 254, 200, 10})
      .parent(AR_TAB_SUMMARY).use(x.changeDates);
  w.add(Kind::Prompt, AR_CONTACT_PROMPT, "Optional Contact Name/Ref:", {14, 266, 120, 10}).parent(AR_TAB_SUMMARY);
  w.add(Kind::Entry, AR_CONTACT, "", {136, 266, 200, 10}).parent(AR_TAB_SUMMARY).use(x.contact);
}

void declareAr01Lists(rt::ui::Window& w, Ar01Window& x) {
  using namespace companyforms;
  // Factory for the "As at" label shared by four tabs. Each label re-reads ARDATE when it is
  // displayed, so a date change appears on every tab after the next display.
  auto asAt = [](int id, int tab) {
    return [id, tab](rt::ui::Window& w) {
      w.add(Kind::String, id, "", {300, 26, 120, 10}).parent(tab).use(
          [] { return "As at: " + annual_return::dmy(ARDATE); }, nullptr);
    };
  };
  w.add(Kind::Prompt, AR_DIR_HEADING, "Directors to be disclosed on an Annual Return", {12, 26, 280, 10})
      .parent(AR_TAB_DIRECTORS);
  asAt(AR_DIR_ASAT, AR_TAB_DIRECTORS)(w);
  // Six columns. fillLists places LLP rows differently: the nationality and occupation columns are
  // left blank, and the occupation goes in the last, unheaded column.
  w.add(Kind::List, AR_DIR_LIST, "", {8, 40, 424, 220}).parent(AR_TAB_DIRECTORS)
      .column(column("Surname", 90)).column(column("Forenames", 80)).column(column("Nationality", 60))
      .column(column("Occupation", 80)).column(column("Date of Birth", 50)).column(column("", 40))
      .rows(x.directors);
  w.add(Kind::String, AR_DIR_ENTRIES, "", {8, 264, 100, 10}).parent(AR_TAB_DIRECTORS)
      .use([&x] { return "Entries: " + std::to_string(x.s.directors); }, nullptr);
  w.add(Kind::Prompt, AR_SEC_HEADING, "Secretaries to be disclosed on an Annual Return", {12, 26, 280, 10})
      .parent(AR_TAB_SECRETARIES);
  asAt(AR_SEC_ASAT, AR_TAB_SECRETARIES)(w);
  w.add(Kind::List, AR_SEC_LIST, "", {8, 40, 424, 220}).parent(AR_TAB_SECRETARIES)
      .column(column("Surname", 160)).column(column("Forenames", 120)).rows(x.secretaries);
  w.add(Kind::String, AR_SEC_ENTRIES, "", {8, 264, 100, 10}).parent(AR_TAB_SECRETARIES)
      .use([&x] { return "Entries: " + std::to_string(x.s.secretaries); }, nullptr);
  w.add(Kind::Prompt, AR_CAP_HEADING, "\"Statement of Capital\" to be disclosed on an Annual Return",
        {12, 26, 280, 10}).parent(AR_TAB_CAPITAL);
  asAt(AR_CAP_ASAT, AR_TAB_CAPITAL)(w);
  // The capital list gets its columns from capitalColumns, and its rows are owned by x.capital,
  // whose view recalcAr01 resets.
  auto& list = w.add(Kind::List, AR_CAP_LIST, "", {8, 40, 424, 170}).parent(AR_TAB_CAPITAL);
  capitalColumns(list);
  list.pageLoaded().rows(x.capital.rows);
  w.add(Kind::Prompt, AR_CAP_NOTE,
        "Payable/share, Paid/share & Unpaid/share are shown to the number of decimal places specified in each "
        "ShareType.", {8, 212, 300, 18}).parent(AR_TAB_CAPITAL);
  w.add(Kind::Button, AR_SHOW_CALC, "Show Calculations", {340, 212, 90, 14}).parent(AR_TAB_CAPITAL)
      .tip("Show the log of how the Statement of Capital\nwas calculated from the share transactions.");
  w.add(Kind::String, AR_CAP_ROWS, "", {8, 232, 100, 10}).parent(AR_TAB_CAPITAL)
      .use([&x] { return "Entries: " + std::to_string(x.s.totals.rows); }, nullptr);
  w.add(Kind::Check, AR_TREAT2, "Treat share transactions without payment details as \"fully paid at par\"",
        {8, 246, 260, 10}).parent(AR_TAB_CAPITAL).use(x.treat);
  w.add(Kind::String, AR_CAP_TOTAL_SHARES, "", {300, 232, 60, 10}).parent(AR_TAB_CAPITAL)
      .use([&x] { return groupedAmount(x.s.totals.shares, 0); }, nullptr);
  w.add(Kind::String, AR_CAP_TOTAL_AGG, "", {364, 232, 66, 10}).parent(AR_TAB_CAPITAL)
      .use([&x] { return groupedAmount(x.s.totals.aggregate, 2); }, nullptr);
  w.add(Kind::Prompt, AR_MEM_HEADING,
        "Members and their shareholdings in each Share Class to be disclosed on an Annual Return", {12, 26, 280, 10})
      .parent(AR_TAB_MEMBERS);
  asAt(AR_MEM_ASAT, AR_TAB_MEMBERS)(w);
  w.add(Kind::List, AR_MEM_LIST, "", {8, 40, 424, 220}).parent(AR_TAB_MEMBERS)
      .column(column("Surname", 100)).column(column("Forenames", 80)).column(column("Joint", 20))
      .column(column("Folio", 40)).column(column("Share Class", 80)).column(column("No Shares", 60))
      .column(column("", 4)).rows(x.members);
  // Shows the EF363A_NOMEMBERS global, not the number of rows in x.members, so the two can differ.
  w.add(Kind::String, AR_MEM_ENTRIES, "", {8, 264, 100, 10}).parent(AR_TAB_MEMBERS)
      .use([] { return "Entries: " + std::to_string(EF363A_NOMEMBERS); }, nullptr);
  w.add(Kind::String, AR_MEM_TOTAL, "", {300, 264, 100, 10}).parent(AR_TAB_MEMBERS)
      .use([&x] { return groupedAmount(x.s.holdings, 0); }, nullptr);
  // These sit on a tab that declareAr01 hides, so they are never shown to the user.
  w.add(Kind::String, AR_HID_TYPES, "", {12, 40, 60, 10}).parent(AR_TAB_HIDDEN)
      .use([] { return std::to_string(EF363A_NOSHARETYPES); }, nullptr);
  w.add(Kind::String, AR_HID_CURRENCIES, "", {12, 52, 60, 10}).parent(AR_TAB_HIDDEN)
      .use([] { return capital::plainNumber(EF363A_NOCURRENCIES); }, nullptr);
}

// x.s.llp must already be set, because the form banner and the directors tab title are fixed here
// from it. Efile_AR01 sets it beforehand.
void declareAr01(rt::ui::Window& w, Ar01Window& x) {
  using namespace companyforms;
  w.at({0, 0, 440, 330}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED);
  w.add(Kind::Prompt, AR_BANNER1, "eFile", {8, 4, 30, 10});
  w.add(Kind::Prompt, AR_BANNER2, x.s.llp ? "Form LL AR01" : "Form AR01", {40, 4, 60, 10});
  w.add(Kind::Prompt, AR_BANNER3, "Annual Return", {104, 4, 80, 10});
  w.add(Kind::Prompt, AR_NOT_FILED, "Not yet eFiled", {200, 4, 80, 10});
  w.add(Kind::Sheet, AR_SHEET, "", {4, 16, 432, 288});
  w.add(Kind::Tab, AR_TAB_SUMMARY, "Summary").parent(AR_SHEET);
  w.add(Kind::Tab, AR_TAB_DIRECTORS, x.s.llp ? "Members" : "Directors").parent(AR_SHEET);
  w.add(Kind::Tab, AR_TAB_SECRETARIES, "Secretaries").parent(AR_SHEET);
  w.add(Kind::Tab, AR_TAB_CAPITAL, "Statement of Capital").parent(AR_SHEET);
  w.add(Kind::Tab, AR_TAB_MEMBERS, "Shareholders/Share Classes").parent(AR_SHEET);
  w.add(Kind::Tab, AR_TAB_HIDDEN, "Not used - hidden").parent(AR_SHEET).flags(rt::ui::CF_HIDDEN);
  declareAr01Summary(w, x);
  declareAr01Lists(w, x);
  w.add(Kind::Check, AR_AWAIT, "Await Authorisation from Client before eFiling", {8, 306, 200, 10}).use(x.await);
  w.add(Kind::Button, AR_RECALCULATE, "Recalculate", {4, 316, 60, 14})
      .tip("Recalculate the Entries for the given options");
  w.add(Kind::Button, AR_EXIT, "Exit - Do Not File", {68, 316, 76, 14}).flags(rt::ui::CF_CANCEL);
  w.add(Kind::Button, AR_PROBLEMS, "View Problems", {148, 316, 64, 14});
  w.add(Kind::Button, AR_CHECK, "CH Data Check", {216, 316, 64, 14})
      .tip("Check own data with Companies House\nprior to eFiling Annual Return in order to\nhighlight any potential "
           "problems.");
  w.add(Kind::Button, AR_EFILE, "eFile above Document", {336, 316, 100, 14});
}

// Wraps each text in a Cell, in the order given.
rt::ui::Row row(std::initializer_list<std::string> cells) {
  rt::ui::Row r;
  for (const auto& c : cells) r.cells.push_back(rt::ui::Cell{c});
  return r;
}

// Reads the three work tables left by the last recalculation. Each table is opened in its own
// scope, so it closes before the next one opens. A table whose set() fails gives an empty list
// rather than an error.
void fillLists(Ar01Window& x) {
  using namespace companyforms;
  std::vector<rt::ui::Row> dirs, secs, mems;
  {
    rt::TableUse d(EFILE_363A_DIR_CSV);
    EFILE_363A_DIR_CSV.clear();
    if (EFILE_363A_DIR_CSV.set() == 0)
      while (EFILE_363A_DIR_CSV.next() == 0)
        dirs.push_back(x.s.llp ? row({EF363DIR.SURNAME.clip(), EF363DIR.FORENAMES.clip(), "", "", EF363DIR.DOB.clip(),
                                      EF363DIR.OCCUPATION.clip()})
                               : row({EF363DIR.SURNAME.clip(), EF363DIR.FORENAMES.clip(), EF363DIR.NATIONALITY.clip(),
                                      EF363DIR.OCCUPATION.clip(), EF363DIR.DOB.clip(), ""}));
  }
  {
    rt::TableUse s(EFILE_363A_SEC_CSV);
    EFILE_363A_SEC_CSV.clear();
    if (EFILE_363A_SEC_CSV.set() == 0)
      while (EFILE_363A_SEC_CSV.next() == 0) secs.push_back(row({EF363SEC.SURNAME.clip(), EF363SEC.FORENAMES.clip()}));
  }
  {
    rt::TableUse m(EFILE_363A_SCAP3_CSV);
    struct Holding {
      std::string surname, forenames, joint, folio, shareClass;
      rt::Decimal shares;
    };
    std::vector<Holding> all;
    EFILE_363A_SCAP3_CSV.clear();
    if (EFILE_363A_SCAP3_CSV.set() == 0)
      while (EFILE_363A_SCAP3_CSV.next() == 0)
        all.push_back({EF363SCAP3.SURNAME.clip(), EF363SCAP3.FORENAMES.clip(),
                       EF363SCAP3.SURNAME_JOINT.clip().empty() ? "" : "*", EF363SCAP3.FOLIO.clip(),
                       EF363SCAP3.SHARECLASS.clip(), rt::Decimal::fromText(EF363SCAP3.NUMBERSHARES.clip())});
    // Ordered by surname, then forenames, folio and share class. For example, ("Brown","Ann","12")
    // comes before ("Brown","Ann","3") because folios compare as text. The sort is stable, so
    // identical keys keep the table's order.
    std::stable_sort(all.begin(), all.end(), [](const Holding& a, const Holding& b) {
      return std::tie(a.surname, a.forenames, a.folio, a.shareClass) <
             std::tie(b.surname, b.forenames, b.folio, b.shareClass);
    });
    for (const auto& h : all)
      mems.push_back(row({h.surname, h.forenames, h.joint, h.folio, h.shareClass, groupedAmount(h.shares, 0), ""}));
  }
  // The lists are replaced only after all three tables have been read, so no list is shown
  // half-filled.
  x.directors.replace(std::move(dirs));
  x.secretaries.replace(std::move(secs));
  x.members.replace(std::move(mems));
}

// eFile is enabled only when no problems are recorded, and View Problems is shown only when there
// are some. Capital and shareholder controls are hidden without share capital, secretaries are
// hidden for an LLP, and the movement-date controls are hidden when shareholders are not listed.
// The code-8 relabelling is applied only when code is 8.
void setControls(rt::ui::Window& w, Ar01Window& x) {
  using namespace companyforms;
  const bool problems = !x.s.checks.problems.empty();
  w.enable(AR_EFILE, !problems);
  w.hide(AR_PROBLEMS, !problems);
  w.enable(AR_CHECK, !x.s.checks.block);
  const bool shares = hasShareCapital(x.code);
  w.hide(AR_TAB_CAPITAL, !shares);
  w.hide(AR_TAB_MEMBERS, !shares);
  w.hide(AR_TAB_SECRETARIES, x.s.llp);
  w.hide(AR_ENTRIES_GROUP, false);
  for (int id : {AR_CAP_ENTRIES_PROMPT, AR_CAP_ENTRIES, AR_CAP_SHARES_PROMPT, AR_CAP_SHARES, AR_CAP_AGG_PROMPT,
                 AR_CAP_AGG})
    w.hide(id, !shares);
  const bool noList = x.s.listShareholders == 0;
  for (int id : {AR_FROM_PROMPT, AR_FROM, AR_FROM_CAL, AR_FROM_NOTE, AR_FROM_NOTE2, AR_TREAT, AR_TREAT_NOTE})
    w.hide(id, noList);
  if (x.code == 8) {
    w.setText(AR_DIRECTORS_PROMPT, "Members (inc. Designated):");
    w.setText(AR_SECRETARIES_PROMPT, "Designated Members:");
  }
  w.setText(AR_TAB_CAPITAL, countTitle("Statement of Capital", x.s.totals.rows, x.s.totals.shares));
  w.setText(AR_TAB_MEMBERS, "Shareholders/Share Classes (" + std::to_string(EF363A_NOMEMBERS) + ")");
  w.setText(AR_TAB_DIRECTORS,
            std::string(x.s.llp ? "Members (" : "Directors (") + std::to_string(x.s.directors) + ")");
  w.setText(AR_TAB_SECRETARIES, "Secretaries (" + std::to_string(x.s.secretaries) + ")");
  // The filing button reads "Request Authority" whenever await is set, since fileAr01 then asks
  // for client authority instead of filing directly.
  w.setText(AR_EFILE, x.await ? "Request Authority" : "eFile above Document");
  w.display();
}

// False when the window is to close.
bool recalcAr01(rt::ui::Window& w, Ar01Window& x) {
  using namespace companyforms;
  // The lock is held for the whole recalculation and the refill of the lists.
  annual_return::ReturnLock lock;
  x.s.treatAsFullyPaid = uint8_t(x.treat);
  // A failed recalculation returns false before anything else changes. Every caller then closes
  // the window.
  if (!ar01Recalculate(x.s)) return false;
  // Read only after ar01Recalculate, so the code matches the recalculation just made.
  x.code = ARCOMPANYTYPE;
  fillLists(x);
  // Resets the capital list view and moves it back to its first row after every recalculation.
  x.capital.setView(capitalView(false));
  x.capital.top();
  x.capital.show();
  setControls(w, x);
  return true;
}

// Copies the last recalculation's shareholder-listing choice, SIC text and director and secretary
// counts into the paper-form globals, and clears MEM_TXT and DEB_TXT. The lock covers only the
// production of the form, not the print-options dialogue that follows.
void paperReturn(rt::ui::Window& w, const Ar01Window& x) {
  using namespace companyforms;
  ARLISTSH = SHLIST = x.s.listShareholders;
  SIC_TXT = x.s.checks.sicText;
  MEM_TXT = "";
  DEB_TXT = "";
  NO_DIR = x.s.directors;
  NO_SEC = x.s.secretaries;
  {
    annual_return::ReturnLock lock;
    ProduceAnnualReturn(1, 0, uint8_t(x.treat), 0);
  }
  w.display();
  annual_return::hooks().printOptions(annual_return::currentCompanyId(), 0);
}

// LLPs are refused with a message. For everything else the window is recalculated after the check
// whatever the answer, and a failed recalculation posts a window close.
void dataCheck(rt::ui::Window& w, Ar01Window& x) {
  using namespace companyforms;
  if (isLlp(COM.TYPECOMPANY.view())) {
    rt::message("It is not possible to perform a Companies House|Detailed Data Check for LLPs.",
                "Companies House Data Check", rt::Icon::Asterisk);
    return;
  }
  const int32_t answer = RunCHDataCheck(COM.COMPANYID, COM.EF_TAG.view(), ARDATE, 0, 0, 1);
  if (!recalcAr01(w, x)) {
    w.post(rt::EVENT_CLOSEWINDOW);
    return;
  }
  // Answer 2 adds a critical line to the problems, and setControls then disables eFile. The next
  // recalculation rebuilds the problems from scratch.
  if (answer == 2) {
    x.s.checks.problems += "Companies House Data Check: CRITICAL differences - Annual Return would be REJECTED.\r\n";
    setControls(w, x);
  }
}

// When client authority cannot be awaited, the procedure is told so and the box is forced back to
// unticked. setControls then resets the filing button's text.
void setAwait(rt::ui::Window& w, Ar01Window& x) {
  if (!ar01ViaConsentry()) {
    callProcedure(proc::ClientAuthorityNotAvailable, "0");
    x.await = 0;
  }
  setControls(w, x);
}

void ar01Problem(std::string_view text) { rt::message(text, "Companies House eFiling", rt::Icon::Exclamation); }

// The filing; the window closes afterwards however it ends.
void fileAr01(rt::ui::Window& w, Ar01Window& x) {
  using namespace companyforms;
  // Set first, so any exit from here on, including a cancelled warning, reports completion to the
  // caller.
  x.completed = true;
  if (!x.s.checks.warnings.empty()) {
    const std::string text = rt::clip(x.s.checks.warnings) +
                             "|You may continue to efile this return, but you should only do so if you are certain "
                             "that the data is correct.";
    // Any answer other than the first button, eFile, leaves without filing; takeAr01Event still
    // closes the window.
    if (rt::message(text, "Warning", rt::Icon::Exclamation, "eFile|Cancel", 2) != 1) return;
  }
  w.hide(AR_NOT_FILED);
  annual_return::ReturnLock lock;
  // Recalculates again under the lock, so the work rows match the current options. New problems or
  // a failed recalculation stop the filing.
  if (!recalcAr01(w, x)) return;
  if (!x.s.checks.problems.empty()) return;
  EFILE_CONTACT_REF = x.contact;
  const int32_t number = filing::takeInstructionNumber();
  // Zero is the failure value for taking an instruction number; nothing has been written at that
  // point.
  if (number == 0) {
    ar01Problem("The next eFiling instruction number could not be taken, so nothing has been filed.");
    return;
  }
  annual_return::readCompanyAndPresenter(annual_return::currentCompanyId());
  REGISTERS.clear();
  REG.COMPANYID = COM.COMPANYID;
  // If the company has no register record, the cleared buffer is used, so the writers see empty
  // register fields rather than those of another company.
  if (REGISTERS.get(REG.COMPANYIDKEY) != 0) REGISTERS.clear();
  if (!writeAr01WorkRow(number) || !writeAr01ReturnRecord(x.s)) {
    // Releases the work file when either write fails, before telling the user that nothing was
    // filed.
    filing::releaseWorkFile();
    ar01Problem("The eFiling work files could not be written, so nothing has been filed.");
    return;
  }
  // Both flags are set only inside the submit step. unread means the work row could not be read
  // back; handed means Submit_AR01 reported the return as handed over.
  bool handed = false, unread = false;
  filing::KeptFormFiling steps;
  steps.awaitAuthority = x.await != 0;
  steps.readRecords = [] { annual_return::readCompanyAndPresenter(annual_return::currentCompanyId()); };
  steps.printForAuthority = [&x] {
    ARLISTSH = SHLIST = x.s.listShareholders;
    ProduceAnnualReturn(1, 0, uint8_t(x.treat), 0);
  };
  steps.submit = [&] {
    if (!filing::readWorkRow()) {
      unread = true;
      return;
    }
    // The dates move on only for a return that reached Companies House.
    handed = Submit_AR01(uint8_t(x.await), uint8_t(x.changeDates));
  };
  // When fileKeptForm returns false, the flags are not examined and the dates stay as they are.
  if (!filing::fileKeptForm(steps)) return;
  if (unread) {
    ar01Problem("The eFiling work file holds no form to file, so nothing has been sent.");
    return;
  }
  // With "Change dates" off, ARDATE is put back to the company's last return date. When awaiting
  // authority, only a message about the pending dates appears. A direct hand-over moves ARDATE and
  // ARDATENEXT on. If nothing was handed over, the dates are left unchanged.
  if (x.changeDates != 1) {
    ARDATE = COM.DATE_LAST_AR;
  } else if (handed && x.await) {
    rt::message(pendingDatesText(ARDATE), "Annual Return Dates");
  } else if (handed) {
    moveAr01Dates(ARDATE, ARDATENEXT);
  }
}

// False when the window is to close.
bool takeAr01Event(rt::ui::Window& w, Ar01Window& x, const rt::Event& e) {
  using namespace companyforms;
  // The toolbar and the capital list get the first chance at every event; any event they consume
  // goes no further.
  if (rt::ui::forwardToolbarButton(w, e) || x.capital.take(e)) return true;
  if (e.code == rt::EVENT_NEWSELECTION) {
    if (e.control == AR_SHEET) w.display();
    return true;
  }
  // Only accepted events reach the switch; all others keep the window open.
  if (e.code != rt::EVENT_ACCEPTED) return true;
  switch (e.control) {
    case AR_RECALCULATE:
    case AR_DATE:
    case AR_FROM:
    case AR_TREAT:
    case AR_TREAT2:
      return recalcAr01(w, x);
    case AR_DATE_CAL:
    case AR_FROM_CAL:
      CALPOP(e.control == AR_DATE_CAL ? ARDATE : MOVEMENTS_FROM);
      // Moves the focus back to the date entry. This relies on each calendar button's id being one
      // more than its entry's id.
      w.select(e.control - 1);
      return recalcAr01(w, x);
    case AR_PAPER:
      paperReturn(w, x);
      return true;
    case AR_SHOW_CALC: {
      std::string log = GLO::STC_LOG.str();
      VIEWLOG("Statement of Capital Allocation", log, 1);
      return true;
    }
    case AR_AWAIT:
      setAwait(w, x);
      return true;
    case AR_EXIT:
      return false;
    case AR_PROBLEMS:
      callProcedure(proc::ViewProblems, x.s.checks.problems);
      w.display();
      return true;
    case AR_CHECK:
      dataCheck(w, x);
      return true;
    case AR_EFILE:
      if (x.s.checks.problems.empty()) {
        fileAr01(w, x);
        // Returns false whatever the filing's outcome, so the window closes after any attempt.
        return false;
      }
      return true;
  }
  return true;
}

}  // namespace

void Efile_AR01(std::string_view) {
  using namespace companyforms;
  // The statutory-form scope lasts for the whole of this call, window loop included.
  companyforms::StatutoryFormScope statutoryForm;
  Ar01Window x;
  CRLF = "\r\n";
  // Every table used by the recalculation, the lists and the filing stays open until the window
  // has closed.
  rt::TableUse companies(COMPANY), directors(DIRECTORS), instructions(EFILE_INSTRUCTIONID), events(EVENTS),
      members(MEMBERS), moves(MOVEMENTS), people(PERSON), presenters(PRESENTERS), registers(REGISTERS),
      capital(SHARETYPECAPITAL), currencies(STC_CURRENCIES), types(SHARETYPES), holdings(SHAREMEMHOLDING),
      issued(SHARETYPEISSUED);
  // Must run first: the proposed dates and the LLP test below read the COM buffer that this fills.
  setAr01HandOver();
  // Seeds ARDATE, the return date shown and edited on the Summary tab, from the last and next
  // return dates.
  ARDATE = annual_return::proposedReturnDate(COM.DATE_LAST_AR, COM.NEXTARTODATE);
  MOVEMENTS_FROM = annual_return::proposedMovementsFrom(COM.DATE_LAST_AR, COM.DATEINCORP);
  x.s.llp = isLlp(COM.TYPECOMPANY.view());
  x.contact = EFILE_CONTACT_REF.str();
  rt::ui::Window w("eFile Annual Return", "Efile_AR01");
  // Links the capital list to this window and control before it is declared, so its rows can be
  // shown.
  x.capital.window = &w;
  x.capital.control = AR_CAP_LIST;
  declareAr01(w, x);
  w.open();
  if (x.s.llp) w.setText(AR_DIR_HEADING, "Members to be disclosed on an Annual Return");
  // The first recalculation decides whether the window stays open. When it fails, setControls is
  // skipped and the loop is told the window is closed.
  bool open = recalcAr01(w, x);
  // Set after the first recalculation, so setControls picks up the presenter's default authority
  // setting for the button text.
  x.await = ar01ViaConsentry() ? PRE.ASKFORAUTHORITY : 0;
  common::serveList(w, AR_CAP_LIST);  // the frame's toolbar moves through the statement of capital
  if (open) setControls(w, x);
  filing::runFilingWindow(w, open, [&](const rt::Event& e) { return takeAr01Event(w, x, e); });
  GLOBALRESPONSE = x.completed ? 1 : 2;
}

namespace {
// Registers Efile_AR01 under proc::Efile_AR01 and passes the thread's first parameter through as
// the mode.
const ProcedureRegistration kEfileAr01(proc::Efile_AR01, [](const rt::ThreadParameters& p) { Efile_AR01(p.p1); });
}  // namespace

}  // namespace tq
