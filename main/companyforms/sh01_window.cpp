/*
 * Runs the SH01 return-of-allotment window, either to eFile the return or, in mode "1", to print
 * it. Opening reads the company and presenter and defaults the period from recent allotments into
 * the global FROM_DATE and TO_DATE. recalcSh01 then fills the statement of capital and the
 * allotments through POPULATESHARETYPECAPITAL and POPULATESHARETYPEALLOTMENTS; when eFiling, it
 * also runs the checks that gate the File button. Most state lives in thread globals and record
 * buffers (COM, PRE, STA, STC), so the order of reads matters: a list's highlighted row is read
 * back from its table buffer right after it is selected. Any change of date recalculates
 * everything.
 */
#include "main/companyforms/sh01_window.h"

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/queues/pdf_list.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypeallotmentbreakdown.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/member/stc_currencies.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/allotments/POPULATESHARETYPEALLOTMENTS.h"
#include "functions/allotments/VALIDATETRANSFERS.h"
#include "functions/capital/POPULATESHARETYPECAPITAL.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "functions/logs/VIEWLOG.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "functions/regno/FORMATREGNOFOREFILING.h"
#include "main/annual_return/return_lock.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/return_setup.h"
#include "main/common/record_toolbar.h"
#include "main/common/window_list.h"
#include "main/companyforms/capital_lists.h"
#include "main/companyforms/form_start.h"
#include "main/companyforms/return_filings.h"
#include "main/companyforms/return_rules.h"
#include "main/companyforms/sh01_controls.h"
#include "main/companyforms/sh01_rules.h"
#include "main/filing/filing_window_loop.h"
#include "main/filing/kept_form_filing.h"
#include "main/filing/work_file.h"
#include "reports/forms2009/forms2009.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"
#include "runtime/ui/toolbar.h"

namespace tq {

namespace {

using rt::ui::Kind;

// Window state. `produce` is the print mode, and `problems` is the text of the last checks (empty
// allows filing). `noncash` is the consideration of the highlighted allotment. `await` and
// `presenter` are the two check boxes as ints.
struct Sh01Window {
  bool produce = false;
  common::WindowList capital, allotments, allottees;
  companyforms::CapitalTotals capTotals;
  companyforms::AllotmentTotals allotTotals;
  std::string problems, contact, noncash;
  int await = 0, presenter = 0;
  bool closing = false;
};

rt::ui::Control& bindSh01Date(rt::ui::Control& c, int32_t& date) { return rt::ui::bindPicture(c, date, "@d06b"); }

// Awaiting the client's authority is kept only when the presenter files by XML through Consentry;
// otherwise the Await box is reset when ticked.
bool sh01ViaConsentry() { return PRE.EFILEMETHOD.clip() == "XM" && PRE.USECONSENTRY == 1; }

void readSh01Company() {
  annual_return::readCompanyAndPresenter(annual_return::currentCompanyId());
  REGISTERS.clear();
  REG.COMPANYID = COM.COMPANYID;
  // A company without a registers row leaves the buffer cleared, so no other company's row is left
  // in it.
  if (REGISTERS.get(REG.COMPANYIDKEY) != 0) REGISTERS.clear();
}

void setSh01HandOver() {
  readSh01Company();
  annual_return::setPresenterGlobals();
  annual_return::setCompanyGlobals();
}

void defaultPeriod() {
  using namespace companyforms;
  std::vector<MovementFact> moves;
  const int32_t company = COM.COMPANYID;
  MOVEMENTS.clear();
  MOV.COMPANYID = company;
  // Positioning one day after today and stepping back with previous() yields this company's
  // movements latest first, the order defaultAllotmentPeriod needs; the loop stops at the first
  // row of another company.
  MOV.DATE = rt::today() + 1;
  if (MOVEMENTS.setAt(MOVEMENTS_RECORD::COIDDATETFFOLIOKEY) == 0) {
    while (MOVEMENTS.previous() == 0 && MOV.COMPANYID == company) {
      if (MOV.DATE > rt::today()) continue;
      moves.push_back({MOV.DATE, MOV.TYPE.str(), MOV.NOSHARES.value().toInt64()});
    }
  }
  const Period p = defaultAllotmentPeriod(moves);
  // The result goes into the globals the From and To entries are bound to; with no allotments both
  // stay 0.
  FROM_DATE = p.from;
  TO_DATE = p.to;
}

void declareSh01Summary(rt::ui::Window& w, Sh01Window& x) {
  using namespace companyforms;
  const int tab = SH_TAB_SUMMARY;
  w.add(Kind::Prompt, SH_NUMBER_PROMPT, "Company Number:", {12, 40, 80, 10}).parent(tab);
  w.add(Kind::String, SH_NUMBER, "", {94, 40, 100, 10}).parent(tab).use([] { return EFILE_CONUMBER.clip(); }, nullptr);
  w.add(Kind::Prompt, SH_CONAME_PROMPT, "Company Name:", {12, 52, 80, 10}).parent(tab);
  w.add(Kind::String, SH_CONAME, "", {94, 52, 300, 10}).parent(tab).use([] { return EFILE_CONAME.clip(); }, nullptr);
  w.add(Kind::Prompt, SH_TYPE_PROMPT, "Company Type:", {12, 64, 80, 10}).parent(tab);
  w.add(Kind::String, SH_TYPE, "", {94, 64, 300, 10}).parent(tab).use([] { return COM.TYPECOMPANY.clip(); }, nullptr);
  w.add(Kind::Group, SH_SUMMARY_GROUP, "Summary", {8, 78, 420, 36}).parent(tab);
  w.add(Kind::Prompt, SH_TOTAL_PROMPT, "Total No. Shares after Allotment:", {14, 88, 120, 10}).parent(tab);
  w.add(Kind::String, SH_TOTAL, "", {136, 88, 80, 10}).parent(tab)
      .use([&x] { return groupedAmount(x.capTotals.shares, 0); }, nullptr);
  w.add(Kind::Prompt, SH_ALLOTTED_PROMPT, "No. Shares Allotted:", {14, 100, 120, 10}).parent(tab);
  w.add(Kind::String, SH_ALLOTTED, "", {136, 100, 80, 10}).parent(tab)
      .use([&x] { return groupedAmount(x.allotTotals.shares, 0); }, nullptr);
  w.add(Kind::Prompt, SH_NONCASH_NOTE,
        "NB: If any of the allotted shares are fully or partly paid up other than in cash, please state the "
        "consideration for which the shares were allotted against each relavent entry on the \"Shares Allotted\" "
        "tab.",
        {8, 118, 420, 20}).parent(tab);
  w.add(Kind::Group, SH_DATES_GROUP, "Allotment Dates", {8, 142, 420, 36}).parent(tab);
  w.add(Kind::Prompt, SH_FROM_PROMPT, "From Date:", {14, 152, 50, 10}).parent(tab);
  bindSh01Date(w.add(Kind::Entry, SH_FROM, "", {66, 152, 56, 10}).parent(tab), FROM_DATE);
  w.add(Kind::Button, SH_FROM_CAL, "...", {124, 152, 12, 10}).parent(tab).icons({"~cal.ico"});
  w.add(Kind::Prompt, SH_TO_PROMPT, "To Date:", {14, 164, 50, 10}).parent(tab);
  bindSh01Date(w.add(Kind::Entry, SH_TO, "", {66, 164, 56, 10}).parent(tab), TO_DATE);
  w.add(Kind::Button, SH_TO_CAL, "...", {124, 164, 12, 10}).parent(tab).icons({"~cal.ico"});
  w.add(Kind::Prompt, SH_CONTACT_PROMPT, "Optional Contact Name/Ref:", {12, 184, 110, 10}).parent(tab);
  w.add(Kind::Entry, SH_CONTACT, "", {124, 184, 200, 10}).parent(tab).use(x.contact);
}

void declareSh01Lists(rt::ui::Window& w, Sh01Window& x) {
  using namespace companyforms;
  const int tab = SH_TAB_ALLOTTED;
  w.add(Kind::Group, SH_DETAILS_GROUP, "Details of highlighted entry above", {8, 206, 420, 64}).parent(tab);
  w.add(Kind::Prompt, SH_DETAILS_PROMPT,
        "Details of non-cash consideration for highlighted entry above (if applicable).       NB. Recalculation "
        "will clear this entry:",
        {14, 216, 400, 10}).parent(tab);
  // Shows x.noncash, which showAllottees refreshes whenever the highlighted allotment changes.
  w.add(Kind::String, SH_DETAILS, "", {14, 228, 320, 36}).parent(tab).use([&x] { return x.noncash; }, nullptr);
  w.add(Kind::Button, SH_EDIT, "Edit non-cash consideration", {336, 246, 88, 14}).parent(tab);
  auto& allottees = w.add(Kind::List, SH_ALLOTTEES, "", {8, 132, 420, 70}).parent(tab);
  allotteesColumns(allottees);
  allottees.pageLoaded().rows(x.allottees.rows);
  // The caption reads FROM_DATE and TO_DATE each time it is displayed, as does the capital tab's
  // As at date.
  w.add(Kind::String, SH_PERIOD, "", {8, 28, 300, 10}).parent(tab).use(
      [] { return "Shares Allotted:  Period: " + annual_return::dmy(FROM_DATE) + " - " + annual_return::dmy(TO_DATE); },
      nullptr);
  auto& allotments = w.add(Kind::List, SH_ALLOTMENTS, "", {8, 40, 420, 80}).parent(tab);
  allotmentsColumns(allotments);
  // Ctrl+Enter on an allotment raises an alert key that takeSh01Event turns into editing its
  // consideration.
  allotments.pageLoaded().rows(x.allotments.rows).alertKey(rt::ui::KEY_CTRL | rt::ui::KEY_ENTER);
  w.add(Kind::String, SH_ALLOT_ENTRIES, "", {8, 122, 300, 10}).parent(tab).use(
      [&x] {
        return "Entries: " + std::to_string(x.allotTotals.rows) + "   " + groupedAmount(x.allotTotals.shares, 0);
      },
      nullptr);
  const int cap = SH_TAB_CAPITAL;
  w.add(Kind::String, SH_CAP_CAPTION, "", {8, 28, 300, 10}).parent(cap).use(
      [] { return "\"Statement of Capital\" after Allotments   As at: " + annual_return::dmy(TO_DATE); }, nullptr);
  auto& list = w.add(Kind::List, SH_CAP_LIST, "", {8, 40, 420, 180}).parent(cap);
  capitalColumns(list);
  list.pageLoaded().rows(x.capital.rows);
  w.add(Kind::String, SH_CAP_TOTALS, "", {200, 222, 228, 10}).parent(cap).use(
      [&x] { return groupedAmount(x.capTotals.shares, 0) + "   " + groupedAmount(x.capTotals.aggregate, 2); },
      nullptr);
  w.add(Kind::Prompt, SH_CAP_NOTE,
        "Payable/share, Paid/share & Unpaid/share are shown to the number of decimal places specified in each "
        "ShareType.", {8, 236, 300, 18}).parent(cap);
  w.add(Kind::String, SH_CAP_ENTRIES, "", {8, 222, 100, 10}).parent(cap)
      .use([&x] { return "Entries: " + std::to_string(x.capTotals.rows); }, nullptr);
}

void declareSh01(rt::ui::Window& w, Sh01Window& x) {
  using namespace companyforms;
  w.at({0, 0, 440, 330}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED);
  w.add(Kind::Prompt, SH_BANNER1, "eFile", {8, 4, 30, 10});
  w.add(Kind::Prompt, SH_BANNER2, "Form SH01", {40, 4, 50, 10});
  w.add(Kind::Prompt, SH_BANNER3, "Return of Allotment of Shares", {94, 4, 120, 10});
  w.add(Kind::Prompt, SH_NOT_FILED, "Not yet eFiled", {220, 4, 80, 10});
  w.add(Kind::Sheet, SH_SHEET, "", {4, 16, 432, 276});
  w.add(Kind::Tab, SH_TAB_SUMMARY, "Summary").parent(SH_SHEET);
  w.add(Kind::Tab, SH_TAB_ALLOTTED, "Shares Allotted").parent(SH_SHEET);
  w.add(Kind::Tab, SH_TAB_CAPITAL, "Statement of Capital after Allotments").parent(SH_SHEET);
  declareSh01Summary(w, x);
  declareSh01Lists(w, x);
  w.add(Kind::Check, SH_PRESENTER, "Include Presenter's details on final page", {8, 296, 200, 10}).use(x.presenter);
  w.add(Kind::Check, SH_AWAIT, "Await Authorisation from Client before eFiling", {8, 306, 200, 10}).use(x.await);
  w.add(Kind::Button, SH_RECALCULATE, "Recalculate", {4, 316, 60, 14})
      .tip("Recalculate the Entries for the given options");
  w.add(Kind::Button, SH_EXIT, "Exit - Do Not File", {68, 316, 76, 14}).flags(rt::ui::CF_CANCEL);
  // Hidden until recalcSh01 finds problems in eFile mode.
  w.add(Kind::Button, SH_PROBLEMS, "View Problems", {148, 316, 64, 14}).flags(rt::ui::CF_HIDDEN);
  // Its caption is replaced by setFileButton as soon as the window opens.
  w.add(Kind::Button, SH_FILE, "Request Authority", {336, 316, 100, 14});
}

void setFileButton(rt::ui::Window& w, const Sh01Window& x) {
  using namespace companyforms;
  w.setText(SH_FILE, x.produce ? "Print" : x.await ? "Request Authority" : "eFile above Document");
}

void showAllottees(Sh01Window& x) {
  using namespace companyforms;
  int32_t id = 0;
  // selectHighlighted loads the highlighted allotment into STA, which is read straight after; with
  // no rows or no highlight the id stays 0.
  if (!x.allotments.empty() && x.allotments.selectHighlighted()) id = STA.SHARETYPEALLOTMENTID;
  x.noncash = id ? STA.NONCASHCONSIDERATIONTEXT.str() : std::string();
  x.allottees.setView(allotteesView(id));
  x.allottees.top();
  x.allottees.show();
  // With no allotment selected, the allottees view is filtered on id 0 and the breakdown buffer is
  // cleared, so no earlier allottee stays in it.
  if (id == 0) SHARETYPEALLOTMENTBREAKDOWN.clear();
}

std::vector<companyforms::CapitalRow> sh01CapitalRows() {
  using namespace companyforms;
  std::vector<CapitalRow> rows;
  SHARETYPECAPITAL.clear();
  if (SHARETYPECAPITAL.set() == 0)
    while (SHARETYPECAPITAL.next() == 0)
      rows.push_back({STC.SHARETYPEDESCRIPTION.str(), STC.PAYABLE_PER_SHARE, STC.PAID_PER_SHARE, STC.UNPAID_PER_SHARE,
                      STC.NOSHARES, STC.AGGREGATE_NOMINAL_VALUE, STC.RIGHTS.str()});
  return rows;
}

std::string checks(const Sh01Window& x, bool failed) {
  using namespace companyforms;
  Sh01Input in;
  in.presenter = {PRE.NAME.str(), PRE.ADD1.str(), PRE.CHEF_PRESENTERID.str(), PRE.CHEF_AUTHCODE.str(), COM.NAME.str()};
  std::string digits, prefix;
  // Only the problem text is kept; the split digits and prefix are not used by the checks.
  in.regNoProblem = FORMATREGNOFOREFILING(COM.REGNO.view(), digits, prefix);
  in.from = FROM_DATE;
  in.to = TO_DATE;
  in.conumber = EFILE_CONUMBER.str();
  in.totalShares = x.capTotals.shares;
  in.totalAllotted = x.allotTotals.shares;
  in.capital = sh01CapitalRows();
  SHARETYPEALLOTMENTS.clear();
  if (SHARETYPEALLOTMENTS.set() == 0)
    while (SHARETYPEALLOTMENTS.next() == 0)
      in.allotments.push_back({STA.SHARETYPEDESCRIPTION.str(), STA.NOSHARES, STA.NOMINALVALUE_PERSHARE,
                               STA.PAYABLE_PER_SHARE});
  // Transfers are validated up to TO_DATE, the date the statement of capital is taken at.
  in.transfers = VALIDATETRANSFERS(COM.COMPANYID, TO_DATE);
  std::string t = failed ? "The Statement of Capital could not be calculated as there are one or more share "
                           "transfers with problems - each transfer must consist of just one positive and one "
                           "negative entry that net off to zero shares.\r\n"
                         : std::string();
  // The message for a failed calculation leads, and the whole text is cut to 10000 characters.
  return rt::cut(t + sh01Checks(in), 10000);
}

void recalcSh01(rt::ui::Window& w, Sh01Window& x) {
  using namespace companyforms;
  annual_return::ReturnLock lock;
  readSh01Company();
  x.problems.clear();
  // ERRORLOG4 is reset and ARDATE set to TO_DATE before populating; produceForm later validates
  // transfers up to ARDATE.
  ERRORLOG4 = "";
  ARDATE = TO_DATE;
  // A nonzero return from the capital calculation marks a transfer problem, reported ahead of the
  // other checks.
  const bool failed = POPULATESHARETYPECAPITAL(FROM_DATE, TO_DATE, 0, 0, 0) != 0;
  x.capital.setView(capitalView(true));
  x.capital.top();
  x.capital.show();
  x.capTotals = capitalTotals(true);
  POPULATESHARETYPEALLOTMENTS(FROM_DATE, TO_DATE);
  x.allotments.setView(allotmentsView());
  x.allotments.top();
  x.allotments.show();
  x.allotTotals = allotmentTotals();
  // Allottees are refreshed after the allotments view, so they follow the allotment now
  // highlighted.
  showAllottees(x);
  // Checks run only in eFile mode, where any problem shows View Problems and disables the File
  // button; print mode warns in produceForm instead.
  if (!x.produce) {
    x.problems = checks(x, failed);
    w.hide(SH_PROBLEMS, x.problems.empty());
    w.enable(SH_FILE, x.problems.empty());
  }
  w.enable(SH_EDIT, !x.allotments.empty());
  w.setText(SH_TAB_ALLOTTED, countTitle("Shares Allotted", x.allotTotals.rows, x.allotTotals.shares));
  w.setText(SH_TAB_CAPITAL,
            countTitle("Statement of Capital after Allotments", x.capTotals.rows, x.capTotals.shares));
  w.display();
}

// The three parts joined into PDF_FILENAME; the print options unless the
// client's authority is awaited.
void printedForm(const Sh01Window& x) {
  PDFLIST.free();
  // When To was left blank, a one-day period is printed with To equal to From.
  if (TO_DATE == 0) TO_DATE = FROM_DATE;
  std::vector<std::string> parts;
  for (auto part : {FORM_SH01_PART1, FORM_SH01_PART2, FORM_SH01_PART3}) {
    part();
    const std::string file = PDF_FILENAME.clip();
    // Each part writes to PDF_FILENAME; a part whose file is missing is left out of the join.
    if (!file.empty() && std::filesystem::exists(file)) parts.push_back(file);
  }
  annual_return::readCompanyAndPresenter(annual_return::currentCompanyId());
  PDF_LONGDESCRIPTION = USERLOGNAME.clip() + "Form SH01 - Return of Allotment of Shares for " + COM.NAME.clip() + "\r\n";
  PDF_SETTEMPFILENAME("Form SH01", "");
  // The joined document is written to PDF_FILENAME as it stands after PDF_SETTEMPFILENAME.
  const bool joined = !parts.empty() && annual_return::joinParts(parts, PDF_FILENAME.clip(), true,
                                                                 PDF_EMAILSUBJECT.clip(), "");
  std::error_code ec;
  // The part files are removed whether or not the join succeeded; errors from removal are ignored
  // through `ec`.
  for (const auto& p : parts) std::filesystem::remove(p, ec);
  PDFLIST.free();
  // Print options are offered only for a joined file, and only when no authority is awaited.
  if (!x.await && joined) annual_return::hooks().printOptions(COM.COMPANYID, 0);
}

// True when the window is to close.
bool efile(rt::ui::Window& w, Sh01Window& x) {
  using namespace companyforms;
  w.hide(SH_NOT_FILED);
  // When the return is not kept, the window closes.
  if (!companyforms::keepAllotmentReturn("SH01", x.contact)) return true;
  annual_return::ReturnLock lock;
  filing::KeptFormFiling steps;
  steps.awaitAuthority = x.await != 0;
  steps.readRecords = [] { annual_return::readCompanyAndPresenter(annual_return::currentCompanyId()); };
  steps.printForAuthority = [&x] {
    // A copy printed for the client's authority always includes the presenter's details, whatever
    // the check box says.
    PRESENTER_FLAG = 1;
    printedForm(x);
  };
  steps.submit = [&x] {
    // Submission happens only when the work row can be read.
    if (filing::readWorkRow()) Submit_SH01(uint8_t(x.await));
  };
  return filing::fileKeptForm(steps);
}

// True when the window is to close.
bool produceForm(Sh01Window& x) {
  using namespace companyforms;
  // A nil allotment keeps the window open without printing.
  if (x.allotTotals.shares.isZero()) {
    rt::message("The number of shares allotted is Nil.||The form cannot be produced.", "Warning",
                rt::Icon::Exclamation);
    return false;
  }
  annual_return::ReturnLock lock;
  // Warnings cover the capital rows and the transfers up to ARDATE, which the last recalculation
  // set to TO_DATE.
  std::string warnings = sh01ProduceWarnings(sh01CapitalRows(), VALIDATETRANSFERS(COM.COMPANYID, ARDATE));
  if (!warnings.empty()) {
    VIEWLOG("Problems", warnings, 1, 1);
    // Any answer but Yes keeps the window open, unprinted.
    if (rt::message("Do you wish to produce the Return of Allotments form|without correcting these problems?||If "
                    "you do, the return may be rejected by Companies House.",
                    "Problems", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
      return false;
  }
  PRESENTER_FLAG = uint8_t(x.presenter);
  printedForm(x);
  return true;
}

// True when the window is to close.
bool fileButton(rt::ui::Window& w, Sh01Window& x) {
  using namespace companyforms;
  // Periods ending before annual_return::ar01Date() are refused for SH01, and focus returns to the
  // To Date entry.
  if (TO_DATE < annual_return::ar01Date()) {
    rt::message("You cannot use Form SH01 for a period ending|prior to 1st October 2009.  Please use Form 88(2).",
                "Incorrect Form");
    w.select(SH_TO);
    return false;
  }
  return x.produce ? produceForm(x) : efile(w, x);
}

void editConsideration(rt::ui::Window& w, Sh01Window& x) {
  using namespace companyforms;
  if (x.allotments.empty() || !x.allotments.selectHighlighted()) return;
  int64_t position = SHARETYPEALLOTMENTS.recordNumber();
  // Each pass edits one allotment; the record toolbar inside the edit can move to another line,
  // and the loop follows it.
  for (;;) {  // following the toolbar's moves from line to line
    GLOBALREQUEST = 2;
    VCRREQUEST = 0;
    {
      // The offer of toolbar moves lasts only for the edit call, ending before the requested move
      // is read.
      common::RecordMovesOffered offer;
      callProcedure(proc::UpdateShareTypeAllotment);
    }
    const int move = VCRREQUEST;
    // VCRREQUEST is reset at once so that a later edit or toolbar does not see a stale move.
    VCRREQUEST = 0;
    // The view is rebuilt after every edit so the changed consideration shows.
    x.allotments.setView(allotmentsView());
    if (move == common::MOVE_NONE || move == common::MOVE_INSERT) break;  // no lines are added here
    // When the move cannot be followed from `position`, the loop ends on the current line.
    if (!common::followRecordMove(x.allotments.pager, move, position)) break;
    position = SHARETYPEALLOTMENTS.recordNumber();
  }
  // The list returns to the last line edited, and totals and allottees are refreshed from it.
  x.allotments.locate(position);
  x.allotments.show();
  x.allotTotals = allotmentTotals();
  showAllottees(x);
  w.select(SH_ALLOTMENTS);
  w.display();
}

// False when the window is to close.
bool takeSh01Event(rt::ui::Window& w, Sh01Window& x, const rt::Event& e) {
  using namespace companyforms;
  // Toolbar, capital and allottees events are taken first. The allotments list comes after the
  // accept and alert test, so accepting a line edits it rather than only moving the highlight.
  if (rt::ui::forwardToolbarButton(w, e) || x.capital.take(e) || x.allottees.take(e)) return true;
  if (e.control == SH_ALLOTMENTS && (e.code == rt::EVENT_ALERTKEY || e.code == rt::EVENT_ACCEPTED)) {
    editConsideration(w, x);
    return true;
  }
  // Any other allotments-list event may change the highlight, so the allottees follow it.
  if (x.allotments.take(e)) {
    showAllottees(x);
    w.display();
    return true;
  }
  // Only accepted controls act beyond this point; every other event keeps the window open.
  if (e.code != rt::EVENT_ACCEPTED) return true;
  switch (e.control) {
    case SH_FROM:
      // A blank To Date takes the new From Date, giving a one-day period.
      if (TO_DATE == 0) TO_DATE = FROM_DATE;
      recalcSh01(w, x);
      return true;
    case SH_RECALCULATE:
    case SH_TO:
      recalcSh01(w, x);
      return true;
    case SH_FROM_CAL:
    case SH_TO_CAL:
      // The calendar edits the global date directly, and the period is recalculated after it
      // returns, whatever was picked.
      CALPOP(e.control == SH_FROM_CAL ? FROM_DATE : TO_DATE);
      recalcSh01(w, x);
      return true;
    case SH_EDIT:
      editConsideration(w, x);
      return true;
    case SH_AWAIT:
      // Ticking Await without Consentry shows the client-authority notice and unticks the box;
      // unticking is always accepted.
      if (x.await && !sh01ViaConsentry()) {
        callProcedure(proc::ClientAuthorityNotAvailable, "0");
        x.await = 0;
      }
      setFileButton(w, x);
      w.display();
      return true;
    case SH_PROBLEMS:
      callProcedure(proc::ViewProblems, x.problems);
      return true;
    case SH_EXIT:
      return false;
    case SH_FILE:
      // fileButton reports closing while the event loop wants true to stay open, hence the
      // negation.
      return !fileButton(w, x);
  }
  return true;
}

}  // namespace

void Efile_SH01(std::string_view mode) {
  using namespace companyforms;
  StatutoryFormScope statutoryForm;
  Sh01Window x;
  // Mode "1" prints the form; any other mode eFiles it.
  x.produce = rt::clip(mode) == "1";
  // Each table is held by a TableUse for the whole of the window's run.
  rt::TableUse companies(COMPANY), instructions(EFILE_INSTRUCTIONID), events(EVENTS),
      members(MEMBERS), moves(MOVEMENTS), people(PERSON), presenters(PRESENTERS), registers(REGISTERS),
      breakdown(SHARETYPEALLOTMENTBREAKDOWN), allotted(SHARETYPEALLOTMENTS), capital(SHARETYPECAPITAL),
      types(SHARETYPES), currencies(STC_CURRENCIES);
  // The company must be read before defaultPeriod, which scans movements by COM.COMPANYID.
  setSh01HandOver();
  defaultPeriod();
  x.contact = EFILE_CONTACT_REF.str();
  rt::ui::Window w("Return of Allotment of Shares", "Efile_SH01");
  // Each list learns its window and list control here; recalcSh01 and takeSh01Event work through
  // them.
  for (auto* l : {&x.capital, &x.allotments, &x.allottees}) l->window = &w;
  x.capital.control = SH_CAP_LIST;
  x.allotments.control = SH_ALLOTMENTS;
  x.allottees.control = SH_ALLOTTEES;
  declareSh01(w, x);
  w.open();
  if (x.produce) {
    // Print mode hides the eFile-only controls, including the contact and the Await box.
    for (int id : {SH_BANNER1, SH_NOT_FILED, SH_CONTACT_PROMPT, SH_CONTACT, SH_AWAIT}) w.hide(id);
  } else {
    w.hide(SH_PRESENTER);
    // With Consentry, the Await box starts from the presenter's ASKFORAUTHORITY setting.
    if (sh01ViaConsentry()) x.await = PRE.ASKFORAUTHORITY;
  }
  setFileButton(w, x);
  // A first recalculation fills the lists and, in eFile mode, runs the checks before any event is
  // taken.
  recalcSh01(w, x);
  common::serveList(w, SH_CAP_LIST);  // the frame's toolbar moves through the statement of capital
  const bool open = true;
  filing::runFilingWindow(w, open, [&](const rt::Event& e) { return takeSh01Event(w, x, e); });
  // GLOBALRESPONSE is set to 1 however the window ended.
  GLOBALRESPONSE = 1;
}

namespace {
// Registers Efile_SH01 under its procedure, passing the first thread parameter as the mode.
const ProcedureRegistration kEfileSh01(proc::Efile_SH01, [](const rt::ThreadParameters& p) { Efile_SH01(p.p1); });
}  // namespace

}  // namespace tq
