/*
 * Runs the four officer e-filing windows: the AP01 appointment, the TM01 termination and the
 * pre-2009 Forms 288a and 288b. Each run fills one EfileWindow from the hand-over, reads the
 * company, presenter, officer and person into the thread's shared buffers, then runs the checks
 * and picks the form code before any control is declared, because the layout and button states
 * depend on both results. The window's event loop passes the filing button to fileForm. fileForm
 * takes an instruction number, checks the PIN, optionally renders the printed form, writes the
 * work record and submits. When no authority is awaited, it then stamps the officer's filing date.
 */
#include "main/officer_forms/efile_windows.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "main/officer_forms/efile_window_rules.h"
#include "main/filing/handover.h"
#include "main/officer_forms/other_directorships.h"
#include "main/filing/submission.h"
#include "main/officer_forms/officer_request.h"
#include "main/officer_forms/view_problems_window.h"
#include "main/filing/work_file.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using officer_forms::Family;


// The state of one open window; the methods below all read or update it, and it lives only for the
// length of runEfileWindow.
struct EfileWindow {
  Family family;
  filing::HandOver h;
  // Kept as an int because the await checkbox binds to it; 1 means the client's authority is
  // requested instead of filing at once.
  int await = 0;
  // An empty problems string is the one condition that enables filing; contactRef is bound to the
  // contact entry and copied into the hand-over only when filing.
  std::string problems, formCode, formDescription, typeText, contactRef;
  bool llp = false;
  // Filled only for Form288a; counted and skipped feed the window, and rows feed the request.
  officer_forms::OtherDirectorships others;  // Form 288a
  bool pre() const { return officer_forms::preSeries(family); }
  // Form288a counts as an appointment, so it stamps the appointment-filed date and shows a single
  // date line.
  bool appointment() const { return family == Family::Appointment || family == Family::Form288a; }
};

void readCompanyAndPresenter(const EfileWindow& s) {
  // The company id in the hand-over is text; it is clipped and parsed as base 10, so a blank or
  // non-numeric id reads as 0.
  filing::readCompanyAndPresenter(int32_t(std::strtol(rt::clip(s.h.coid).c_str(), nullptr, 10)));
}

// The client-authority option exists only for a presenter filing by XM with USECONSENTRY set to 1;
// otherwise the await box is forced off.
bool consentryAvailable() { return PRE.EFILEMETHOD.clip() == "XM" && PRE.USECONSENTRY == 1; }

void readOfficer(EfileWindow& s) {
  // Appointment and the pre-2009 families find the director by dirid; Termination uses directorId
  // and falls back to the LLP member when that id is 0.
  const bool byDirid = s.family == Family::Appointment || s.pre();
  if (byDirid ? s.h.dirid != 0 : s.h.directorId != 0) {
    DIRECTORS.clear();
    DIR.DIRECTORID = byDirid ? s.h.dirid : s.h.directorId;
    // A failed lookup clears the buffer, so later checks see a blank record and no leftover one.
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) DIRECTORS.clear();
  } else if (s.family == Family::Termination && !rt::clip(s.h.memcoid).empty()) {
    MEMBERS.clear();
    // The member key is cut to 20 characters before the lookup.
    MEM.MEMBER_COMPANYID = rt::cut(s.h.memcoid, 20);
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
  }
  PERSON.clear();
  // Decides which record supplies the person: the pre-2009 forms always use the director,
  // Appointment uses the member for an LLP, and Termination uses the member whenever directorId is
  // 0.
  const bool member = s.pre() ? false : s.family == Family::Appointment ? s.llp : s.h.directorId == 0;
  PER.PERSONID = member ? MEM.PERSONID : DIR.PERSONID;
  // A person id of 0 skips the read and leaves PERSON cleared.
  if (PER.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

void runChecks(EfileWindow& s) {
  if (s.pre()) {
    s.problems = officer_forms::pre2009PresenterCompanyChecks(GLO::XMLEFILING != 0);
    if (s.family == Family::Form288a) {
      s.problems += officer_forms::form288aOfficerChecks();
      // The 288a number problems get the name as forenames, one space, then surname, taken from
      // the PERSON buffer.
      s.problems += officer_forms::form288aNumberProblems(DIR, PER.FORENAMES.clip() + " " + PER.SURNAME.clip(),
                                                          officer_forms::currentOtherDirectorshipOptions());
    } else {
      s.problems += officer_forms::form288bOfficerChecks();
    }
    // Truncated by size, so at most kProblemsLimit (10000) characters remain.
    if (s.problems.size() > officer_forms::kProblemsLimit) s.problems.resize(officer_forms::kProblemsLimit);
    return;
  }
  s.problems = officer_forms::presenterCompanyChecks(GLO::XMLEFILING != 0);
  if (s.family == Family::Appointment) {
    s.problems += s.llp ? officer_forms::appointmentMemberChecks() : officer_forms::appointmentDirectorChecks();
  } else if (s.h.directorId != 0) {
    s.problems += officer_forms::terminationDirectorChecks(rt::today());
  } else if (!rt::clip(s.h.memcoid).empty()) {
    s.problems += officer_forms::terminationMemberChecks(rt::today());
  }
  if (s.problems.size() > officer_forms::kProblemsLimit) s.problems.resize(officer_forms::kProblemsLimit);
}

void chooseForm(EfileWindow& s) {
  officer_forms::FormChoice f;
  if (s.pre()) {
    // The pre-2009 forms have a fixed code and one of two fixed descriptions; the rule helpers are
    // not consulted.
    s.formCode = officer_forms::fixedFormCode(s.family);
    s.formDescription = s.family == Family::Form288a ? "Appointment of director or secretary"
                                                     : "Termination of Appointment of director or secretary";
    return;
  }
  if (s.family == Family::Appointment) {
    f = officer_forms::appointmentForm(s.llp, DIR.DIRECTORFLAG.view(), PER.CORPORATE_INDICATOR);
    // When no appointment form applies, the code stays blank and only the description gets a
    // default.
    if (f.code.empty()) f.description = "Appointment of director or secretary";
  } else {
    f = officer_forms::terminationForm(s.llp, DIR.DIRECTORFLAG.view());
  }
  s.formCode = f.code;
  s.formDescription = f.description;
}

void declareEfileWindow(rt::ui::Window& w, EfileWindow& s) {
  using namespace rt::ui;
  const bool appointment = s.appointment();
  // Pre-2009 windows are taller (330 against 262) to make room for the address lines and the
  // authoriser designation.
  w.at({0, 0, 330, s.pre() ? 330 : 262}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Check, EFO_AWAIT, "Await Authorisation from Client before eFiling", {8, 4, 200, 10}).use(s.await);
  w.add(Kind::Button, EFO_EFILE, "e-FILE above Document", {8, 240, 100, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, EFO_CLOSE, "Exit - Do Not File", {112, 240, 90, 16}).flags(CF_CANCEL);
  // Starts hidden; runEfileWindow shows it once it is known that problems exist.
  w.add(Kind::Button, EFO_PROBLEMS, "View Problems", {236, 240, 86, 16}).flags(CF_HIDDEN);
  w.add(Kind::Sheet, EFO_SHEET, "", {4, 18, 322, 218});
  w.add(Kind::Tab, EFO_TAB, "Tab 1").parent(EFO_SHEET);
  w.add(Kind::Box, EFO_BANNER, "", {12, 36, 306, 34}).parent(EFO_TAB);
  w.add(Kind::Prompt, EFO_BANNER_EFILE, s.pre() ? "e-FILE" : "eFile", {18, 40, 40, 10}).parent(EFO_TAB);
  // A first label only; runEfileWindow overwrites it with "Form " plus the code whenever the code
  // is not blank.
  w.add(Kind::Prompt, EFO_FORMNO, s.family == Family::Appointment ? "Form AP01" : "Form " + s.formCode,
        {18, 54, 80, 10})
      .parent(EFO_TAB);
  w.add(Kind::Prompt, EFO_FORMDESCR, s.formDescription, {100, 54, 210, 10}).parent(EFO_TAB);
  w.add(Kind::String, EFO_TYPE, s.typeText, {200, 110, 110, 10}).parent(EFO_TAB);
  if (s.family == Family::Appointment) {
    // The other-directorships note is declared hidden; it is shown later only for a non-LLP
    // appointment.
    w.add(Kind::Group, EFO_DIRSECGROUP, "", {12, 200, 306, 14}).parent(EFO_TAB).flags(CF_HIDDEN);
    w.add(Kind::Prompt, EFO_OTHERDIRS_NOTE, "NB: Other Directorships are not required to be disclosed from October 2009.",
          {16, 202, 298, 10}).parent(EFO_DIRSECGROUP);
  }
  w.add(Kind::Group, EFO_PERSONGROUP, "", {12, 128, 306, 28}).parent(EFO_TAB);
  w.add(Kind::Prompt, EFO_TITLE_PROMPT, "Title:", {16, 130, 80, 10}).parent(EFO_PERSONGROUP);
  w.add(Kind::String, EFO_TITLE, s.h.title, {100, 130, 200, 10}).parent(EFO_PERSONGROUP);
  w.add(Kind::Prompt, EFO_FORENAME_PROMPT, "Forename:", {16, 142, 80, 10}).parent(EFO_PERSONGROUP);
  w.add(Kind::String, EFO_FORENAME, s.h.forenames, {100, 142, 200, 10}).parent(EFO_PERSONGROUP);
  w.add(Kind::Prompt, EFO_NUMBER_PROMPT, "Company Number:", {16, 76, 80, 10}).parent(EFO_TAB);
  w.add(Kind::String, EFO_NUMBER, s.h.conumber, {100, 76, 100, 10}).parent(EFO_TAB);
  w.add(Kind::Prompt, EFO_NAME_PROMPT, "Company Name:", {16, 88, 80, 10}).parent(EFO_TAB);
  w.add(Kind::String, EFO_NAME, s.h.coname, {100, 88, 210, 20}).parent(EFO_TAB);
  if (appointment) {
    w.add(Kind::Prompt, EFO_DATE_PROMPT, "Date of Appointment:", {16, 110, 80, 10}).parent(EFO_TAB);
    w.add(Kind::String, EFO_DATE, s.h.appDate, {100, 110, 60, 10}).parent(EFO_TAB);
  } else {
    // A termination shows both dates: the leaving date and, under it, the original appointment
    // date.
    w.add(Kind::Prompt, EFO_DATE_PROMPT, "Date of Termination of Appointment:", {16, 110, 120, 10}).parent(EFO_TAB);
    w.add(Kind::String, EFO_DATE, s.h.termDate, {140, 110, 60, 10}).parent(EFO_TAB);
    w.add(Kind::Prompt, EFO_APPDATE_PROMPT, "Date of Appointment:", {16, 120, 80, 10}).parent(EFO_TAB);
    w.add(Kind::String, EFO_APPDATE, s.h.appDate, {140, 120, 60, 10}).parent(EFO_TAB);
  }
  w.add(Kind::Prompt, EFO_SURNAME_PROMPT, "Surname:", {16, 160, 80, 10}).parent(EFO_TAB);
  w.add(Kind::String, EFO_SURNAME, s.h.surname, {100, 160, 210, 10}).parent(EFO_TAB);
  w.add(Kind::Prompt, EFO_CONTACT_PROMPT, "Optional Contact Name/Refererence:", {16, 180, 130, 10}).parent(EFO_TAB);
  w.add(Kind::Entry, EFO_CONTACT, "", {150, 180, 160, 11}).parent(EFO_TAB).use(s.contactRef);
  // All controls after this point belong only to the pre-2009 forms.
  if (!s.pre()) return;
  if (s.family == Family::Form288a) {
    w.add(Kind::Prompt, EFO_OTHERDIRS_PROMPT, "No. Other Directorships:", {16, 98, 90, 10}).parent(EFO_TAB);
    w.add(Kind::String, EFO_OTHERDIRS,
          DIR.DIRECTORFLAG.clip() != "Director" ? std::string("N/A") : std::to_string(s.others.counted),
          {110, 98, 40, 10})
        .parent(EFO_TAB);
    w.add(Kind::String, EFO_LIMIT, officer_forms::otherDirectorshipLimitLine(s.others.skipped), {16, 196, 300, 10})
        .parent(EFO_TAB);
  }
  w.add(Kind::Prompt, EFO_ADDRESS_PROMPT, "Address:", {16, 208, 80, 10}).parent(EFO_TAB);
  const std::string* lines[] = {&s.h.add1, &s.h.add2, &s.h.town, &s.h.county, &s.h.country, &s.h.postcode};
  int id = EFO_ADDRESS1, y = 208;
  // The ids count up from EFO_ADDRESS1 through ADDRESS2, TOWN, COUNTY, COUNTRY and POSTCODE, so
  // this loop depends on the enum keeping that order to match the six address fields. Each line
  // sits 10 units below the last, from y 208 to 258.
  for (const std::string* l : lines) w.add(Kind::String, id++, *l, {100, y, 210, 10}).parent(EFO_TAB), y += 10;
  w.add(Kind::Prompt, EFO_DESIGNATION_PROMPT, "Designation of person authorising this instruction:",
        {16, 272, 180, 10})
      .parent(EFO_TAB);
  w.add(Kind::String, EFO_DESIGNATION, COM.EF_AUTHORISERDESIGNATION.clip(), {200, 272, 110, 10})
      .parent(EFO_TAB)
      .tip("The authoriser designation can be changed in this company's 'More Info' tab");
}

void setFilingButtonText(rt::ui::Window& w, const EfileWindow& s) {
  // Used at opening and each time the await box changes.
  w.setText(EFO_EFILE, s.await ? "Request Authority" : "eFile above Document");
}

// The printed form of the officer, left as a PDF for the authority request.
void renderEfileForm(const EfileWindow& s) {
  std::string form;
  if (s.pre()) {
    // The procedure name is built from the form. For example, code "AP01" gives "FORM_AP01", while
    // "LL AP01" maps to "FORM_LLAP01" without the space.
    form = s.family == Family::Form288a ? "FORM288A_REPORT" : "FORM288B_REPORT";
  } else if (s.family == Family::Appointment) {
    const std::string c = s.formCode;
    form = c == "LL AP01" ? "FORM_LLAP01" : c == "LL AP02" ? "FORM_LLAP02" : "FORM_" + c;
  } else {
    // A termination picks its report from the company type and director flag, not from formCode:
    // an LLP gives LLTM01, a non-"Director" flag gives TM02, and otherwise TM01.
    form = COM.TYPECOMPANY.clip() == "LLP" ? "FORM_LLTM01"
           : DIR.DIRECTORFLAG.clip() != "Director" ? "FORM_TM02" : "FORM_TM01";
  }
  // The report procedure reads its company, director and member from these thread globals, so they
  // must be set before the call.
  COID = s.h.coid;
  DIRID = s.h.dirid;
  MEMCOID = s.h.memcoid;
  // When no procedure has that name, nothing is rendered and no message is shown.
  if (const ProcedureName* name = findProcedureName(form)) callProcedure(*name, "NO INPUT");
}

// Stamps today as the filing date of the officer; false when it could not be written.
bool stampFilingDate(const EfileWindow& s) {
  // For a termination, this chooses member against director by company type, unlike readOfficer,
  // which goes by the hand-over's directorId.
  const bool member = s.pre() ? false : s.family == Family::Appointment ? s.llp : COM.TYPECOMPANY.clip() == "LLP";
  rt::Table& table = member ? static_cast<rt::Table&>(MEMBERS) : static_cast<rt::Table&>(DIRECTORS);
  // Up to ten tries. A transaction that does not start, or a failed put, moves on to the next try;
  // a missing record ends the loop at once with false.
  for (int attempt = 0; attempt < 10; ++attempt) {
    rt::Transaction tx({&table}, 10);
    if (!tx.active()) continue;
    if (member) {
      // The key is saved first because clear() wipes the buffer; the record is then re-read inside
      // the transaction before its date is set.
      const auto id = MEM.MEMBER_COMPANYID;
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = id;
      if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) return false;
      (s.appointment() ? MEM.LLP_DATEAPPOINTMENTFILED : MEM.LLP_DATELEFTFILED) = rt::today();
    } else {
      const int32_t id = DIR.DIRECTORID;
      DIRECTORS.clear();
      DIR.DIRECTORID = id;
      if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) return false;
      (s.appointment() ? DIR.DATE_APP_FILED : DIR.DATE_LEFT_FILED) = rt::today();
    }
    if (table.put() != 0) continue;
    if (tx.commit() == 0) return true;
  }
  return false;
}

// The request of the window's form, built from its records as they are now.
filing::FilingRequest request(const EfileWindow& s) {
  switch (s.family) {
    case Family::Appointment: return officer_forms::appointmentRequest(s.h, s.formCode);
    case Family::Form288a: return officer_forms::form288aRequest(s.h, s.others.rows);
    case Family::Form288b: return officer_forms::form288bRequest(s.h);
    // Termination is the only family left for the default branch.
    default: return officer_forms::terminationRequest(s.h, s.formCode);
  }
}

// The filing button. True when the window is to close.
bool fileForm(rt::ui::Window& w, EfileWindow& s) {
  const int32_t number = filing::takeInstructionNumber();
  // Returning false keeps the window open, so the user can try again.
  if (number == 0) {
    rt::message("The next eFiling instruction number could not be taken, so nothing has been filed.",
                "Companies House eFiling", rt::Icon::Exclamation);
    return false;
  }
  s.h.contactRef = s.contactRef;
  // Company and presenter are re-read at filing time, so the PIN check and the request use current
  // records.
  readCompanyAndPresenter(s);
  // A presenter with a PIN must enter it correctly; cancelling or failing returns false without a
  // message and leaves the window open.
  if (!PRE.CHEF_PIN.blank() && EnterEfilePIN(PRE.CHEF_PIN.view(), PRE.NAME.view()) != 1) return false;
  if (s.await) {
    renderEfileForm(s);
    // Re-read after the report procedure so the request is built from the company and presenter as
    // they are after rendering.
    readCompanyAndPresenter(s);
  }
  filing::FilingRequest r = request(s);
  r.presenter.instruction = number;
  // A pre-2009 form can only be filed by XML. It returns true, so the window closes with nothing
  // filed, after the instruction number was already taken.
  if (s.pre() && (PRE.EFILEMETHOD.clip() != "XM" || !GLO::XMLEFILING)) {
    if (s.await) {
      renderEfileForm(s);
      readCompanyAndPresenter(s);
    }
    rt::message("The Presenter is set to eFile using XML but XML eFiling is disabled.||Nothing has been eFiled.",
                "eFiling Problem", rt::Icon::Exclamation);
    return true;
  }
  // The work record must be written before submission; if it fails, nothing is submitted.
  if (!filing::keepWorkRecord(r)) {
    rt::message("The eFiling work file could not be written, so nothing has been filed.", "Companies House eFiling",
                rt::Icon::Exclamation);
    return false;
  }
  filing::SubmitOptions o;
  o.awaitAuthority = s.await != 0;
  o.maySend = GLO::WORKSTATIONCANEMAIL != 0;
  o.problemIcon = rt::Icon::Information;
  filing::submit(r, o);
  // The submission's outcome is not checked; the date is stamped whenever no authority is awaited.
  if (!s.await && !stampFilingDate(s))
    rt::message("The filing date could not be recorded on the officer's record.", "Companies House eFiling",
                rt::Icon::Exclamation);
  (void)w;
  return true;
}

void takeEvent(rt::ui::Window& w, EfileWindow& s, const rt::Event& e) {
  // Only accepted events are acted on; every other event is ignored.
  if (e.code != rt::EVENT_ACCEPTED) return;
  switch (e.control) {
    case EFO_AWAIT:
      // Ticking the box without client-authority support shows the procedure's notice and puts the
      // box back to 0 on screen.
      if (!consentryAvailable()) {
        callProcedure(proc::ClientAuthorityNotAvailable, "0");
        s.await = 0;
        w.display(EFO_AWAIT);
      }
      setFilingButtonText(w, s);
      break;
    case EFO_EFILE:
      // The problems test repeats the disabled-button rule, so filing cannot run while any problem
      // remains.
      if (s.problems.empty() && fileForm(w, s)) w.post(rt::EVENT_CLOSEWINDOW);
      break;
    case EFO_PROBLEMS: {
      // GLOBALREQUEST is saved and restored around the viewer so the window's own value survives
      // it.
      const int32_t request = GLOBALREQUEST;
      ViewProblems(s.problems);
      GLOBALREQUEST = request;
      w.display();
      break;
    }
    case EFO_CLOSE:
      w.post(rt::EVENT_CLOSEWINDOW);
      break;
  }
}

void runEfileWindow(Family family, const filing::HandOver& handOver) {
  EfileWindow s{family, handOver};
  s.contactRef = handOver.contactRef;
  // The report procedures read these thread globals; clearing the PDF fields means each run starts
  // with no file name, subject or date left over.
  CRLF = "\r\n";
  PDF_FILEDESCRIPTION = "";
  PDF_FILENAME = "";
  PDF_EMAILSUBJECT = "";
  PDF_DATE = 0;
  PDF_TIME = 0;
  // Keeps the six tables open for as long as the window runs.
  rt::TableUse companies(COMPANY), directors(DIRECTORS), instructions(EFILE_INSTRUCTIONID), members(MEMBERS),
      persons(PERSON), presenters(PRESENTERS);
  // For the pre-2009 forms, appType "0" means Director; any other value, blank included, gives
  // Secretary.
  s.typeText = s.pre() ? (rt::clip(s.h.appType) == "0" ? "Director" : "Secretary")
                       : officer_forms::officerTypeText(s.h.appType);
  readCompanyAndPresenter(s);
  s.llp = !s.pre() && COM.TYPECOMPANY.clip() == "LLP";
  // The await default comes from the presenter's ASKFORAUTHORITY only when client authority is
  // available; otherwise it stays 0.
  if (consentryAvailable()) s.await = PRE.ASKFORAUTHORITY ? 1 : 0;
  readOfficer(s);
  if (family == Family::Form288a) {
    // The appointee's other directorships, collected for the form as the window opens.
    s.others = officer_forms::collectFor288a(DIR, officer_forms::currentOtherDirectorshipOptions());
    NOOTHERDIR = s.others.counted;
    NOOTHERDIRSKIPPED = s.others.skipped;
    // PERSON is read again from the director's person id after collecting the other directorships,
    // so the checks see the appointee's own person record.
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    if (PER.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  }
  // Checks run before chooseForm and before the window is declared, because the controls' labels
  // and states use both results.
  runChecks(s);
  chooseForm(s);
  const char* title = family == Family::Appointment   ? "eFile Officer Appointment"
                      : family == Family::Termination ? "eFile Officer Termination"
                      : family == Family::Form288a    ? "E-File Form 288a"
                                                      : "E-File Form 288b";
  const char* key = family == Family::Appointment   ? "Efile_AP01"
                    : family == Family::Termination ? "Efile_TM01"
                    : family == Family::Form288a    ? "Efile_288a"
                                                    : "Efile_288b";
  rt::ui::Window w(title, key);
  declareEfileWindow(w, s);
  w.open();
  setFilingButtonText(w, s);
  if (family == Family::Appointment && !s.llp) w.unhide(EFO_DIRSECGROUP);
  // Pre-2009 windows use the "e-FILE" wording at opening.
  if (s.pre()) w.setText(EFO_EFILE, s.await ? "Request Authority" : "e-FILE above Document");
  w.hide(EFO_PROBLEMS, s.problems.empty());
  w.enable(EFO_EFILE, s.problems.empty());
  if (!s.formCode.empty()) w.setText(EFO_FORMNO, "Form " + s.formCode);
  w.setText(EFO_FORMDESCR, s.formDescription);
  // For a corporate officer, title and forename are hidden and the surname line is relabelled to
  // hold the company's name.
  if (rt::clip(s.h.corpIndicator) == "1") {
    w.hide(EFO_PERSONGROUP);
    w.setText(EFO_SURNAME_PROMPT, "Company Name:");
  }
  w.select(EFO_AWAIT);
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop once the window has closed.
    if (e.code == rt::EVENT_NONE) break;
    takeEvent(w, s, e);
  }
}

filing::HandOver handOverOf(const rt::ThreadParameters& p) {
  // The hand-over passed as the thread's third parameter is adopted first, so startedHandOver
  // returns it.
  filing::adoptHandOver(p.p3);
  return filing::startedHandOver();
}

}  // namespace

// Direct calls use the hand-over already started on the current thread.
void Efile_AP01() { runEfileWindow(Family::Appointment, filing::startedHandOver()); }
void Efile_TM01() { runEfileWindow(Family::Termination, filing::startedHandOver()); }
void Efile_288a() { runEfileWindow(Family::Form288a, filing::startedHandOver()); }
void Efile_288b() { runEfileWindow(Family::Form288b, filing::startedHandOver()); }

namespace {
// These registrations let each window run as a named procedure that takes its hand-over from the
// thread parameters.
const ProcedureRegistration kAp01(proc::Efile_AP01, [](const rt::ThreadParameters& p) {
  runEfileWindow(Family::Appointment, handOverOf(p));
});
const ProcedureRegistration kTm01(proc::Efile_TM01, [](const rt::ThreadParameters& p) {
  runEfileWindow(Family::Termination, handOverOf(p));
});
const ProcedureRegistration kEfile288aRegistration(proc::Efile_288a, [](const rt::ThreadParameters& p) {
  runEfileWindow(Family::Form288a, handOverOf(p));
});
const ProcedureRegistration kEfile288bRegistration(proc::Efile_288b, [](const rt::ThreadParameters& p) {
  runEfileWindow(Family::Form288b, handOverOf(p));
});
}  // namespace

}  // namespace tq
