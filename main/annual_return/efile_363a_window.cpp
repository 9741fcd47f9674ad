/*
 * Runs the modal "e-FILE Form 363a" window for the current company. Efile_363a clears the PDF
 * handover globals, reads the company, presenter and registers, and proposes the return and
 * movements dates. It then declares the controls and passes each event through runFilingWindow to
 * takeEvent. Window363a holds the state from recalculate, the text copies of the counts shown by
 * read-only controls, and the await, change-dates and contact values. Every date edit re-runs
 * recalc, which refreshes the controls, and any listed problem disables filing and printing.
 * Filing writes the work records, runs the kept-form steps, and only then may move the company
 * dates.
 */
#include "main/annual_return/efile_363a_window.h"

#include <cstdlib>
#include <string>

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
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypeissued.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "main/annual_return/efile_363a_controls.h"
#include "main/annual_return/efile_checks.h"
#include "main/annual_return/efile_extracts.h"
#include "main/annual_return/produce.h"
#include "main/annual_return/return_lock.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/return_setup.h"
#include "main/annual_return/submit.h"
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

namespace tq {

namespace {

using rt::ui::Kind;

// The lambdas bound in declare363a capture this by reference, so it must outlive the window. In
// Efile_363a it is declared before the window, which keeps that order. The count strings exist
// because the read-only String controls read text through a getter, and setControls rewrites them
// before each display.
struct Window363a {
  annual_return::ReturnState s;
  // changeDates is forced to 0 whenever await is set, both in setAwait and in Efile_363a. As a
  // result, dates can only move after a direct filing, never after an authority request.
  int changeDates = 1, await = 0;
  std::string designation, contact;
  std::string directors, secretaries, members, shareTypes, currencies, shares;
  // Set as soon as the filing sequence starts, even if a later step stops it. Efile_363a turns it
  // into GLOBALRESPONSE 1, or 2 when it stays false.
  bool completed = false;
};

// All three date entries share this picture, so they show and parse dates the same way. The date
// is taken by reference, which means an edit lands directly in the global that recalc reads.
rt::ui::Control& bind363aDate(rt::ui::Control& c, int32_t& date) { return rt::ui::bindPicture(c, date, "@d06b"); }

// This is the only route on which a return may wait for client authority. setAwait clears the
// await tick when this returns false.
bool form363aViaConsentry() { return PRE.EFILEMETHOD.clip() == "XM" && PRE.USECONSENTRY == 1; }

// Rereads the company and presenter only when the loaded COM row belongs to another company. It
// then fills the company globals and the COID, AR_REGNO and AR_NAME handover strings from COM.
void setHandOver() {
  using namespace annual_return;
  const int32_t id = currentCompanyId();
  if (id != COM.COMPANYID) {
    readCompanyAndPresenter(id);
    setPresenterGlobals();
  }
  setCompanyGlobals();
  COID = std::to_string(COM.COMPANYID);
  AR_REGNO = COM.REGNO.view();
  AR_NAME = COM.NAME.view();
}

void readRegisters() {
  REGISTERS.clear();
  REG.COMPANYID = COM.COMPANYID;
  // When no register row exists, the buffer is cleared, so every register field reads blank.
  // registerText then reports the registers as held at the registered office.
  if (REGISTERS.get(REG.COMPANYIDKEY) != 0) REGISTERS.clear();
}

// Each read-only String control gets a getter and a null setter, so it shows the live value every
// time the window displays. Entries and checks are bound directly to the globals or to fields of
// x.
void declare363a(rt::ui::Window& w, Window363a& x) {
  using namespace annual_return;
  w.at({0, 0, 420, 330}).flags(rt::ui::WF_MODAL | rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED);
  w.add(Kind::Sheet, E363_SHEET, "", {4, 4, 412, 300});
  w.add(Kind::Tab, E363_TAB, "Annual Return Information", {4, 4, 412, 300}).parent(E363_SHEET);
  w.add(Kind::Prompt, E363_BANNER1, "e-FILE", {12, 20, 40, 10});
  w.add(Kind::Prompt, E363_BANNER2, "Form 363a", {56, 20, 60, 10});
  w.add(Kind::Prompt, E363_BANNER3, "Annual Return", {120, 20, 80, 10});
  w.add(Kind::Prompt, E363_NOT_FILED, "Not yet eFiled", {210, 20, 80, 10});
  w.add(Kind::Button, E363_RECALCULATE, "Recalculate", {340, 18, 68, 14})
      .tip("Recalculate the Entries for the given options");
  w.add(Kind::Prompt, E363_NUMBER_PROMPT, "Company Number:", {12, 38, 70, 10});
  w.add(Kind::String, E363_NUMBER, "", {86, 38, 80, 10}).use([] { return EFILE_CONUMBER.clip(); }, nullptr);
  w.add(Kind::Prompt, E363_NAME_PROMPT, "Company Name:", {12, 50, 70, 10});
  w.add(Kind::String, E363_NAME, "", {86, 50, 320, 10}).use([] { return EFILE_CONAME.clip(); }, nullptr);
  w.add(Kind::Group, E363_SIC_GROUP, "Trade Classifications", {12, 62, 396, 22});
  w.add(Kind::String, E363_SIC, "", {18, 71, 384, 10}).use([&x] { return x.s.sic; }, nullptr);
  w.add(Kind::Prompt, E363_TRADED, "(Traded on a Regulated Market)", {12, 86, 140, 10});
  // The radios carry the values "1" to "7" in the order of the types array. For example, type 1 is
  // PLC and type 7 is the unlimited company without share capital. returnChecks relies on this
  // numbering when it splits types 1, 2, 4 and 6 from types 3, 5 and 7.
  w.add(Kind::Option, E363_TYPE, "Company Type", {12, 96, 196, 90})
      .use([] { return std::to_string(ARCOMPANYTYPE); },
           [](const std::string& v) { ARCOMPANYTYPE = int16_t(std::atoi(v.c_str())); });
  const char* types[] = {"PLC",
                         "Private Company Limited by Shares",
                         "Private Company Ltd by Guarantee (no share cap)",
                         "Private Company Ltd by Shares (S 30 exempt)",
                         "Private Company Ltd by Guarantee (S 30 exempt)",
                         "Private unlimited Company with Share Capital",
                         "Private unlimited Company without Share Capital"};
  // Relies on the seven radio ids following E363_TYPE1 in sequence, one for each entry of types.
  for (int i = 0; i < 7; ++i)
    w.add(Kind::Radio, E363_TYPE1 + i, types[i], {16, 106 + 11 * i, 188, 10})
        .parent(E363_TYPE)
        .value(std::to_string(i + 1));
  w.add(Kind::Group, E363_ENTRIES_GROUP, "Entries as at Date of Return:", {212, 86, 196, 84});
  // Each of the six count rows pairs a prompt with a String control. The control reads its
  // Window363a string through a captured pointer, so it shows whatever setControls last wrote.
  const struct {
    int prompt, id;
    const char* text;
    std::string* value;
  } counts[] = {{E363_DIRECTORS_PROMPT, E363_DIRECTORS, "No. Directors:", &x.directors},
                {E363_SECRETARIES_PROMPT, E363_SECRETARIES, "No. Secretaries:", &x.secretaries},
                {E363_MEMBERS_PROMPT, E363_MEMBERS, "No. Members/Share Types:", &x.members},
                {E363_SHARETYPES_PROMPT, E363_SHARETYPES, "No. Share Types:", &x.shareTypes},
                {E363_CURRENCIES_PROMPT, E363_CURRENCIES, "No. Share Currencies:", &x.currencies},
                {E363_SHARES_PROMPT, E363_SHARES, "No. Shares Issued:", &x.shares}};
  for (int i = 0; i < 6; ++i) {
    w.add(Kind::Prompt, counts[i].prompt, counts[i].text, {218, 96 + 12 * i, 96, 10});
    std::string* v = counts[i].value;
    w.add(Kind::String, counts[i].id, "", {316, 96 + 12 * i, 40, 10}).use([v] { return *v; }, nullptr);
  }
  // Stays empty unless recalculate found the company to be a traded PLC on or after
  // revisedFormsDate.
  w.add(Kind::String, E363_SIGNIFICANT, "", {358, 120, 48, 10}).use([&x] { return x.s.significantLabel; }, nullptr);
  w.add(Kind::Button, E363_PRINT, "Print Details", {340, 172, 68, 14});
  w.add(Kind::Group, E363_RETURN_GROUP, "Return Info", {12, 190, 396, 110});
  w.add(Kind::Prompt, E363_DATE_PROMPT, "Date of this Return:", {18, 200, 120, 10});
  // The tooltip promises a default, but here ARDATE comes from proposedReturnDate in Efile_363a.
  bind363aDate(w.add(Kind::Entry, E363_DATE, "", {140, 200, 56, 10}), ARDATE)
      .tip("Enter date of this return - will default to 1 year after previous return date");
  w.add(Kind::Button, E363_DATE_CAL, "...", {198, 200, 12, 10});
  w.add(Kind::Prompt, E363_NEXT_PROMPT, "Date of next Return:", {18, 212, 120, 10});
  bind363aDate(w.add(Kind::Entry, E363_NEXT, "", {140, 212, 56, 10}), ARDATENEXT)
      .tip("Enter the date of the next return if before anniversary of this one ");
  w.add(Kind::Button, E363_NEXT_CAL, "...", {198, 212, 12, 10});
  w.add(Kind::Prompt, E363_NEXT_NOTE, "(if before anniversary of this return)", {214, 212, 150, 10});
  w.add(Kind::Prompt, E363_FROM_PROMPT, "Include share transactions from:", {18, 224, 120, 10});
  bind363aDate(w.add(Kind::Entry, E363_FROM, "", {140, 224, 56, 10}), MOVEMENTS_FROM)
      .tip("Supply details of movements in shareholdings\nfrom this date to the date of the return");
  w.add(Kind::Button, E363_FROM_CAL, "...", {198, 224, 12, 10});
  w.add(Kind::Prompt, E363_FROM_NOTE, "e.g. day AFTER Last Annual Return, or Date Incorporated", {214, 224, 190, 10});
  w.add(Kind::Check, E363_CHANGE_DATES, "Change Last Annual Return date after eFiling", {18, 238, 200, 10})
      .use(x.changeDates);
  w.add(Kind::Prompt, E363_CONTACT_PROMPT, "Optional Contact Name/Ref:", {18, 252, 120, 10});
  w.add(Kind::Entry, E363_CONTACT, "", {140, 252, 200, 10}).use(x.contact);
  w.add(Kind::Prompt, E363_DESIGNATION_PROMPT, "Designation of person authorising this instruction:",
        {18, 264, 180, 10});
  w.add(Kind::String, E363_DESIGNATION, "", {200, 264, 140, 10})
      .use([] { return COM.EF_AUTHORISERDESIGNATION.clip(); }, nullptr)
      .tip("The authoriser designation can be changed in this company's 'More Info' tab");
  w.add(Kind::Check, E363_AWAIT, "Await Authorisation from Client before eFiling", {18, 278, 200, 10})
      .use(x.await);
  // CF_CANCEL lets the cancel key act like this button, which makes takeEvent close the window
  // without filing.
  w.add(Kind::Button, E363_EXIT, "Exit - Do Not File", {4, 310, 80, 14}).flags(rt::ui::CF_CANCEL);
  w.add(Kind::Button, E363_PROBLEMS, "View Problems", {90, 310, 70, 14});
  w.add(Kind::Button, E363_CHECK, "CH Data Check", {166, 310, 70, 14})
      .tip("Check own data with Companies House\nprior to eFiling Annual Return in order to\nhighlight any potential "
           "problems.");
  w.add(Kind::Button, E363_EFILE, "eFile above Document", {316, 310, 100, 14});
}

// Copies the counts into their strings and then sets which controls are enabled or hidden. Any
// problem text disables eFile and Print and reveals View Problems, and presenterProblem disables
// the data check. The share-transaction date controls are hidden when listShareholders is 0, which
// recalculate sets for a company without share capital. While awaiting authority, the file button
// reads "Request Authority" and the change-dates check is locked.
void setControls(rt::ui::Window& w, Window363a& x) {
  using namespace annual_return;
  x.directors = std::to_string(x.s.directors);
  x.secretaries = std::to_string(x.s.secretaries);
  x.members = std::to_string(EF363A_NOMEMBERS);
  x.shareTypes = std::to_string(EF363A_NOSHARETYPES);
  // Currency and share totals are decimals, so they are turned to text rather than passed to
  // std::to_string.
  x.currencies = EF363A_NOCURRENCIES.value().toString();
  x.shares = EF363A_TOTAL_NOSHARES.value().toString();
  const bool problems = !x.s.problems.empty();
  w.enable(E363_EFILE, !problems);
  w.enable(E363_PRINT, !problems);
  w.hide(E363_PROBLEMS, !problems);
  w.enable(E363_CHECK, !x.s.presenterProblem);
  w.hide(E363_TRADED, !x.s.traded);
  const bool noCapital = x.s.listShareholders == 0;
  for (int id : {E363_FROM_PROMPT, E363_FROM, E363_FROM_CAL, E363_FROM_NOTE}) w.hide(id, noCapital);
  w.setText(E363_EFILE, x.await ? "Request Authority" : "eFile above Document");
  w.enable(E363_CHANGE_DATES, !x.await);
  w.display();
}

// False when the window is to close.
bool recalc(rt::ui::Window& w, Window363a& x) {
  using namespace annual_return;
  // The lock covers the rereads and the whole recalculation. Because of the rereads, changes saved
  // elsewhere since the last recalc are picked up.
  ReturnLock lock;
  readCompanyAndPresenter(currentCompanyId());
  readRegisters();
  // recalculate returns false when the user declines at the unfiled-changes or recent-filing
  // prompt. The controls are then left as they were and the caller closes the window.
  if (!recalculate(x.s)) return false;
  setControls(w, x);
  return true;
}

// Ticking await when the company does not file through the consent route shows the "not available"
// procedure and clears the tick. changeDates then follows await, so clearing await re-ticks
// change-dates even if the user had cleared it.
void setAwait(rt::ui::Window& w, Window363a& x) {
  if (x.await && !form363aViaConsentry()) {
    callProcedure(proc::ClientAuthorityNotAvailable, "0");
    x.await = 0;
  }
  x.changeDates = x.await ? 0 : 1;
  setControls(w, x);
}

// Copies the return state into the print globals, cutting each register text to 200 characters. It
// then starts the data print-out procedure, which runs on its own thread.
void printDetails(const Window363a& x) {
  using namespace annual_return;
  ARLISTSH = SHLIST = x.s.listShareholders;
  SIC_TXT = x.s.sic;
  MEM_TXT = rt::cut(x.s.membersRegister, 200);
  DEB_TXT = rt::cut(x.s.debenturesRegister, 200);
  NO_DIR = x.s.directors;
  NO_SEC = x.s.secretaries;
  startProcedure(proc::Efile363aDataPDF, {}, {}, {}, 25000);
}

void dataCheck(rt::ui::Window& w, Window363a& x) {
  using namespace annual_return;
  // The check result is kept so it can be acted on after the recalculation below.
  const int32_t answer = RunCHDataCheck(COM.EF_TAG.view(), COM.COMPANYID, ARDATE, 1);
  if (!recalc(w, x)) {
    w.post(rt::EVENT_CLOSEWINDOW);
    return;
  }
  // The line is added after recalc, because recalculate clears problems first. It blocks filing
  // until the next recalc, which clears it again.
  if (answer == 2) {
    x.s.problems += "Companies House Data Check: CRITICAL differences - Annual Return would be REJECTED.\r\n";
    setControls(w, x);
  }
}

void problem(std::string_view text) { rt::message(text, "Companies House eFiling", rt::Icon::Exclamation); }

// The filing sequence; the window closes afterwards however it ends.
void file(rt::ui::Window& w, Window363a& x) {
  using namespace annual_return;
  // Set before anything can fail, so the window reports "completed" even when a later step stops
  // the filing.
  x.completed = true;
  w.hide(E363_NOT_FILED);
  ReturnLock lock;
  // Recalculating here means the filing uses the current records and not what the window last
  // showed. Any problem found stops the sequence quietly, and the closing window is the only sign
  // of it.
  if (!recalc(w, x)) return;
  if (!x.s.problems.empty()) return;
  FROM_DATE = MOVEMENTS_FROM;
  TO_DATE = ARDATE;
  {
    // The movements extract runs again inside its own table uses, for the FROM_DATE to TO_DATE
    // range just set.
    rt::TableUse holdings(SHAREMEMHOLDING), issued(SHARETYPEISSUED);
    Extract_ef363a_movements();
  }
  EFILE_CONTACT_REF = x.contact;
  const int32_t number = filing::takeInstructionNumber();
  // A number of 0 means no instruction number was taken, so no work record is written.
  if (number == 0) {
    problem("The next eFiling instruction number could not be taken, so nothing has been filed.");
    return;
  }
  readCompanyAndPresenter(currentCompanyId());
  readRegisters();
  // The company record goes first and carries the instruction number. If either write fails, the
  // work file is released so no half-written set is left behind.
  if (!writeCompanyRecord(number) || !writeReturnRecord(x.s)) {
    filing::releaseWorkFile();
    problem("The eFiling work files could not be written, so nothing has been filed.");
    return;
  }
  bool sent = false;
  filing::KeptFormFiling steps;
  // These steps are handed to fileKeptForm, which decides whether to print for authority or to
  // submit. sent is set only inside submit.
  steps.awaitAuthority = x.await != 0;
  steps.readRecords = [] { readCompanyAndPresenter(currentCompanyId()); };
  steps.printForAuthority = [] { ProduceAnnualReturn(1, 0, 0, 1); };
  steps.submit = [&] {
    // The dates move on only for a return that reached Companies House.
    sent = Efile_363a_Submit(uint8_t(x.await));
    filing::releaseWorkFile();
  };
  // A false result leaves every date as it was.
  if (!filing::fileKeptForm(steps)) return;
  // Otherwise ARDATE is put back to the company's last return date, so the proposed date does not
  // remain in the global.
  if (x.changeDates && !x.await && sent) moveCompanyDates(ARDATE, ARDATENEXT, true);
  else ARDATE = COM.DATE_LAST_AR;
}

// False when the window is to close.
bool takeEvent(rt::ui::Window& w, Window363a& x, const rt::Event& e) {
  using namespace annual_return;
  // Only accepted events do anything here, and every other event keeps the window open.
  if (e.code != rt::EVENT_ACCEPTED) return true;
  switch (e.control) {
    case E363_RECALCULATE:
    case E363_DATE:
    case E363_NEXT:
    case E363_FROM:
      // A false result from recalc closes the window.
      return recalc(w, x);
    case E363_DATE_CAL:
    case E363_NEXT_CAL:
    case E363_FROM_CAL: {
      // Selects which global the calendar edits. Focus then returns to e.control - 1, which relies
      // on each calendar button's id directly following its entry's id.
      int32_t& date = e.control == E363_DATE_CAL ? ARDATE : e.control == E363_NEXT_CAL ? ARDATENEXT : MOVEMENTS_FROM;
      CALPOP(date);
      w.select(e.control - 1);
      return recalc(w, x);
    }
    case E363_PRINT:
      // The problems test repeats the disabled state of the button as a guard.
      if (x.s.problems.empty()) printDetails(x);
      return true;
    case E363_AWAIT:
      setAwait(w, x);
      return true;
    case E363_EXIT:
      return false;
    case E363_PROBLEMS:
      callProcedure(proc::ViewProblems, x.s.problems);
      w.display();
      return true;
    case E363_CHECK:
      dataCheck(w, x);
      return true;
    case E363_EFILE:
      // After a filing attempt the window always closes, whatever the outcome. When problems
      // remain, the press is ignored.
      if (x.s.problems.empty()) {
        file(w, x);
        return false;
      }
      return true;
  }
  return true;
}

}  // namespace

// The TableUse objects keep the listed tables open for the whole window. setHandOver must run
// before deriveCompanyType, because the type is derived from the COM row it loads.
void Efile_363a() {
  using namespace annual_return;
  Window363a x;
  PDF_FILEDESCRIPTION = "";
  PDF_FILENAME = "";
  PDF_EMAILSUBJECT = "";
  PDF_DATE = 0;
  PDF_TIME = 0;
  CRLF = "\r\n";
  rt::TableUse companies(COMPANY), directors(DIRECTORS), instructions(EFILE_INSTRUCTIONID), events(EVENTS),
      members(MEMBERS), moves(MOVEMENTS), people(PERSON), presenters(PRESENTERS), registers(REGISTERS),
      holdings(SHAREMEMHOLDING), issued(SHARETYPEISSUED);
  setHandOver();
  deriveCompanyType();
  readCompanyAndPresenter(currentCompanyId());
  readRegisters();
  // The return date is proposed from the last return date and the next-return date. The movements
  // start date is proposed from the last return date and the incorporation date.
  ARDATE = proposedReturnDate(COM.DATE_LAST_AR, COM.NEXTARTODATE);
  MOVEMENTS_FROM = proposedMovementsFrom(COM.DATE_LAST_AR, COM.DATEINCORP);
  x.contact = EFILE_CONTACT_REF.str();
  rt::ui::Window w("e-FILE Form 363a", "Efile_363a");
  declare363a(w, x);
  w.open();
  // recalc needs the opened window, because it calls setControls. Its first pass runs with await
  // at 0, so setControls runs again once await is known. If the first recalc fails, the filing
  // loop is told the window is not open.
  bool open = recalc(w, x);
  x.await = form363aViaConsentry() ? PRE.ASKFORAUTHORITY : 0;
  x.changeDates = x.await ? 0 : 1;
  if (open) setControls(w, x);
  filing::runFilingWindow(w, open, [&](const rt::Event& e) { return takeEvent(w, x, e); });
  GLOBALRESPONSE = x.completed ? 1 : 2;
}

namespace {
// Registers Efile_363a under proc::Efile_363a and ignores the thread parameters.
const ProcedureRegistration kEfile363a(proc::Efile_363a, [](const rt::ThreadParameters&) { Efile_363a(); });
}  // namespace

}  // namespace tq
