/*
 * Runs the small modal choice window shared by the officer form screens. Each public screen passes
 * a ScreenSpec to runOfficerScreen, which checks rights, declares the window from the spec and
 * loops on its events until the window closes. e-FILE hands over to the spec's e-filing window.
 * Produce Form starts a printed form by procedure name: either the spec's fixed form, or the AP or
 * TM form chosen from the PERSON and DIRECTORS buffers. If either button started something,
 * REMOVEFILINGACTION is called for the spec's family, and the answer is also left in
 * GLOBALRESPONSE.
 */
#include "main/officer_forms/screens_window.h"

#include <string>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/globals/glo.h"
#include "runtime/ui/binding.h"
#include "functions/filing_actions/REMOVEFILINGACTION.h"
#include "main/common/form_rights.h"
#include "main/filing/handover.h"
#include "main/officer_forms/screen_rules.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// Holds everything that differs between the six screens. The aggregate initializers below fill the
// fields in declaration order, so reordering the fields would re-map every spec.
struct ScreenSpec {
  const char* title;
  const char* accessKey;
  // The procedure that e-FILE starts. The LLP specs name one too, but member hides and guards the
  // button.
  ProcedureName efileWindow;
  // The family passed to REMOVEFILINGACTION after a form was started.
  const char* family;
  // Used only when printedForm is null, to choose between printedAppointmentForm and
  // printedTerminationForm.
  bool appointment;
  const char* printedForm = nullptr;  // the pre-2009 screens' one printed form
  const char* formName = "";          // named in the prompt ("288a")
  bool member = false;                // an LLP member's screen: printed form only
  bool options = false;               // the other-directorship options
};

// The 2009 screens leave printedForm null, so Produce Form works out the form from the officer's
// buffers.
constexpr ScreenSpec kAppoint{"Appointment Form (AP01-04)", "Screen_DirAppoint", proc::Efile_AP01, "AP0x", true};
constexpr ScreenSpec kTerminate{"Termination of Appointment (TM01-02)", "Screen_DirTerminate", proc::Efile_TM01, "TM0x",
                                false};
// Only 288a sets options, which makes the window taller and adds the two directorship checkboxes.
constexpr ScreenSpec k288a{"Form 288a", "Screen_288a", proc::Efile_288a, "288a", true, "FORM288A_REPORT", "288a",
                           false, true};
constexpr ScreenSpec k288b{"Form 288b", "Screen_288b", proc::Efile_288b, "288b", false, "FORM288B_REPORT", "288b"};
// The LLP specs leave formName blank and set member. So they show no prompt and no e-FILE button,
// and their reminders are cleared by the member's reference.
constexpr ScreenSpec kLlp288a{"Form LLP288a", "Screen_LLP288a", proc::Efile_288a, "LLP288a", true, "LLP288A_REPORT", "",
                              true};
constexpr ScreenSpec kLlp288b{"Form LLP288b", "Screen_LLP288b", proc::Efile_288b, "LLP288b", false, "LLP288B_REPORT", "",
                              true};

// With formName "288a" the prompt reads "...for this Form 288a. If you choose..."; with an empty
// formName the space is left out.
std::string promptOf(const ScreenSpec& spec) {
  return std::string("Select the method of filing for this Form") + (*spec.formName ? " " : "") + spec.formName +
         ". If you choose to eFile, you will have the chance to review the information before it is submitted.";
}

// Called after open and after every event, so the buttons follow any rights re-read on focus gain.
// The e-FILE control is touched only when it was declared.
void applyOfficerScreenRights(rt::ui::Window& w, uint32_t rights, const ScreenSpec& spec) {
  const auto list = officer_forms::kScreenRights;
  if (!spec.member) w.enable(OSCR_EFILE, rt::ds_Holds(rights, list, "Efile"));
  w.enable(OSCR_PRODUCE, rt::ds_Holds(rights, list, "Produce Form"));
}

void declareOfficerScreen(rt::ui::Window& w, const ScreenSpec& spec) {
  using namespace rt::ui;
  // The base size fits the screens without options. The alert key lets the user open the
  // access-rights setup from this window.
  w.at({0, 0, 260, 124}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL).alertKey(rt::kSetAccessKey);
  w.add(Kind::Sheet, OSCR_SHEET, "", {4, 4, 252, 60});
  w.add(Kind::Tab, OSCR_TAB, "Tab 1").parent(OSCR_SHEET);
  w.add(Kind::Panel, OSCR_PANEL, "", {10, 22, 240, 36}).parent(OSCR_TAB);
  // The headings are computed once, when the window is declared, so they show the officer and
  // company held in the buffers when the screen opens.
  w.add(Kind::String, OSCR_HEADING, officer_forms::screenHeading(PER.TITLE.view(), PER.FORENAMES.view(),
                                                                  PER.SURNAME.view()),
        {14, 26, 232, 10}).parent(OSCR_TAB);
  w.add(Kind::String, OSCR_HEADING2, officer_forms::screenHeading2(COM.NAME.view()), {14, 40, 232, 10})
      .parent(OSCR_TAB);
  if (!spec.member) w.add(Kind::Prompt, OSCR_PROMPT, promptOf(spec), {8, 68, 244, 30});
  if (spec.options) {
    // Makes the window taller to make room for the options group; the buttons move down to 140 to
    // match.
    w.at({0, 0, 260, 160});
    w.add(Kind::Group, OSCR_OPTIONS, "Other Directorships", {8, 100, 244, 34});
    // Each checkbox is bound to a GLO flag rather than to a value held by the window.
    rt::ui::bind(w.add(Kind::Check, OSCR_GROUP, "Include Group Companies", {14, 110, 110, 10})
                     .parent(OSCR_OPTIONS)
                     .tip("Include companies which are parent companies\nor wholly-owned subsiduaries within the "
                          "same\nCompany Group as this Company"),
                 GLO::INCLUDEGROUPCOMPANIES);
    rt::ui::bind(w.add(Kind::Check, OSCR_DORMANT, "Include Dormant Companies", {14, 122, 110, 10})
                     .parent(OSCR_OPTIONS)
                     .tip("Include companies which are Doarmant"),
                 GLO::INCLUDEDORMANTCOMPANIES);
  }
  // The button row sits at 104 without options and at 140 with them. For members e-FILE is
  // omitted, which leaves a gap at the left.
  const int y = spec.options ? 140 : 104;
  if (!spec.member) w.add(Kind::Button, OSCR_EFILE, "e-FILE", {8, y, 70, 16});
  w.add(Kind::Button, OSCR_PRODUCE, "Produce Form", {94, y, 70, 16}).tip("Proceed with printing form");
  w.add(Kind::Button, OSCR_CLOSE, "Close", {182, y, 70, 16}).flags(CF_CANCEL);
  (void)spec;
}

uint8_t runOfficerScreen(const ScreenSpec& spec) {
  // Both globals are reset first, so a caller reading GLOBALRESPONSE does not see an earlier
  // screen's answer; the denied path then sets 2.
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  const auto list = officer_forms::kScreenRights;
  // The same list string is used for every ds_Holds test, which looks each right up by its name in
  // that list.
  uint32_t rights = askRights(spec.accessKey, list);
  if (!rt::ds_Holds(rights, list, "Access")) {
    showAccessRestricted(spec.accessKey);
    GLOBALRESPONSE = 2;
    return 0;
  }
  // Holds the four tables in use while the screen runs, so the buffers read by the headings, the
  // form choice and the reminder removal stay available.
  rt::TableUse directors(DIRECTORS), persons(PERSON), companies(COMPANY), members(MEMBERS);
  uint8_t produced = 0;
  rt::ui::Window w(spec.title, spec.accessKey);
  declareOfficerScreen(w, spec);
  w.open();
  applyOfficerScreenRights(w, rights, spec);
  // The loop ends only when accept returns EVENT_NONE.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Rights are re-read on focus gain, so changes made through the access setup take effect
    // without reopening the screen.
    if (e.code == rt::EVENT_GAINFOCUS) {
      rights = askRights(spec.accessKey, list);
      w.display();
    } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
      rt::ds_SetAccess(spec.accessKey, list);
    } else if (e.code == rt::EVENT_ACCEPTED) {
      // Each press tests its right again rather than relying only on the button's enabled state.
      if (e.control == OSCR_EFILE && !spec.member && rt::ds_Holds(rights, list, "Efile")) {
        // produced is set as soon as the hand-over call returns, whatever was done in the e-filing
        // window.
        filing::startWithHandOver(spec.efileWindow);
        w.display();
        produced = 1;
      } else if (e.control == OSCR_PRODUCE && rt::ds_Holds(rights, list, "Produce Form")) {
        // For a corporate director (CORPORATE_INDICATOR 1, flag "Director") the appointment screen
        // gives FORM_AP02. The 288b screen always uses FORM288B_REPORT, whatever the buffers hold.
        const std::string form = spec.printedForm ? std::string(spec.printedForm)
                                 : spec.appointment
                                     ? officer_forms::printedAppointmentForm(PER.CORPORATE_INDICATOR,
                                                                             DIR.DIRECTORFLAG.view())
                                     : officer_forms::printedTerminationForm(DIR.DIRECTORFLAG.view());
        // An empty name (an indicator other than 0 or 1) starts nothing and leaves produced as it
        // was. A name that findProcedureName does not know still sets produced.
        if (!form.empty()) {
          if (const ProcedureName* name = findProcedureName(form)) startProcedure(*name, "", "", "", 25000);
          produced = 1;
        }
      } else if (e.control == OSCR_CLOSE) {
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
    // Re-applying after every event means a right lost on focus gain disables its button at once.
    // It is skipped once the window has closed.
    if (w.isOpen()) applyOfficerScreenRights(w, rights, spec);
  }
  // Runs once, after the window has closed, not once per press. Members are keyed by the MEMBERS
  // reference and officers by the DIRECTORS one.
  if (produced) REMOVEFILINGACTION(spec.family, spec.member ? MEM.UNIQUEREF.view() : DIR.UNIQUEREF.view());
  // Called by name, the screen answers in the response word: 1 when the form was produced or e-filed.
  GLOBALRESPONSE = produced ? 1 : 2;
  return produced;
}

}  // namespace

uint8_t Screen_DirAppoint() { return runOfficerScreen(kAppoint); }
uint8_t Screen_DirTerminate() { return runOfficerScreen(kTerminate); }
uint8_t Screen_288a() { return runOfficerScreen(k288a); }
uint8_t Screen_288b() { return runOfficerScreen(k288b); }
uint8_t Screen_LLP288a() { return runOfficerScreen(kLlp288a); }
uint8_t Screen_LLP288b() { return runOfficerScreen(kLlp288b); }

namespace {
// Registers each screen under its procedure name. The thread parameters are ignored and the return
// value is dropped, so GLOBALRESPONSE is the only answer a caller by name receives.
const ProcedureRegistration kAppointReg(proc::Screen_DirAppoint, [](const rt::ThreadParameters&) { Screen_DirAppoint(); });
const ProcedureRegistration kTerminateReg(proc::Screen_DirTerminate,
                                          [](const rt::ThreadParameters&) { Screen_DirTerminate(); });
const ProcedureRegistration k288aReg(proc::Screen_288a, [](const rt::ThreadParameters&) { Screen_288a(); });
const ProcedureRegistration k288bReg(proc::Screen_288b, [](const rt::ThreadParameters&) { Screen_288b(); });
const ProcedureRegistration kLlp288aReg(proc::Screen_LLP288a, [](const rt::ThreadParameters&) { Screen_LLP288a(); });
const ProcedureRegistration kLlp288bReg(proc::Screen_LLP288b, [](const rt::ThreadParameters&) { Screen_LLP288b(); });
}  // namespace

}  // namespace tq
