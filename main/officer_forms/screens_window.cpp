#include "main/officer_forms/screens_window.h"

#include <string>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/filing_actions/REMOVEFILINGACTION.h"
#include "main/common/form_rights.h"
#include "main/officer_forms/handover.h"
#include "main/officer_forms/screen_rules.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

struct ScreenSpec {
  const char* title;
  const char* accessKey;
  ProcedureName efileWindow;
  const char* family;
  bool appointment;
};

constexpr ScreenSpec kAppoint{"Appointment Form (AP01-04)", "Screen_DirAppoint", proc::Efile_AP01, "AP0x", true};
constexpr ScreenSpec kTerminate{"Termination of Appointment (TM01-02)", "Screen_DirTerminate", proc::Efile_TM01, "TM0x",
                                false};

const char* kPrompt =
    "Select the method of filing for this Form. If you choose to eFile, you will have the chance to review the "
    "information before it is submitted.";

void applyRights(rt::ui::Window& w, uint32_t rights) {
  const auto list = officer_forms::kScreenRights;
  w.enable(OSCR_EFILE, rt::ds_Holds(rights, list, "Efile"));
  w.enable(OSCR_PRODUCE, rt::ds_Holds(rights, list, "Produce Form"));
}

void declare(rt::ui::Window& w, const ScreenSpec& spec) {
  using namespace rt::ui;
  w.at({0, 0, 260, 124}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL).alertKey(rt::kSetAccessKey);
  w.add(Kind::Sheet, OSCR_SHEET, "", {4, 4, 252, 60});
  w.add(Kind::Tab, OSCR_TAB, "Tab 1").parent(OSCR_SHEET);
  w.add(Kind::Panel, OSCR_PANEL, "", {10, 22, 240, 36}).parent(OSCR_TAB);
  w.add(Kind::String, OSCR_HEADING, officer_forms::screenHeading(PER.TITLE.view(), PER.FORENAMES.view(),
                                                                  PER.SURNAME.view()),
        {14, 26, 232, 10}).parent(OSCR_TAB);
  w.add(Kind::String, OSCR_HEADING2, officer_forms::screenHeading2(COM.NAME.view()), {14, 40, 232, 10})
      .parent(OSCR_TAB);
  w.add(Kind::Prompt, OSCR_PROMPT, kPrompt, {8, 68, 244, 30});
  w.add(Kind::Button, OSCR_EFILE, "e-FILE", {8, 104, 70, 16});
  w.add(Kind::Button, OSCR_PRODUCE, "Produce Form", {94, 104, 70, 16}).tip("Proceed with printing form");
  w.add(Kind::Button, OSCR_CLOSE, "Close", {182, 104, 70, 16}).flags(CF_CANCEL);
  (void)spec;
}

uint8_t runScreen(const ScreenSpec& spec) {
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  const auto list = officer_forms::kScreenRights;
  uint32_t rights = askRights(spec.accessKey, list);
  if (!rt::ds_Holds(rights, list, "Access")) {
    showAccessRestricted(spec.accessKey);
    GLOBALRESPONSE = 2;
    return 0;
  }
  rt::TableUse directors(DIRECTORS), persons(PERSON), companies(COMPANY);
  uint8_t produced = 0;
  rt::ui::Window w(spec.title, spec.accessKey);
  declare(w, spec);
  w.open();
  applyRights(w, rights);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_GAINFOCUS) {
      rights = askRights(spec.accessKey, list);
      w.display();
    } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
      rt::ds_SetAccess(spec.accessKey, list);
    } else if (e.code == rt::EVENT_ACCEPTED) {
      if (e.control == OSCR_EFILE && rt::ds_Holds(rights, list, "Efile")) {
        officer_forms::startWithHandOver(spec.efileWindow);
        w.display();
        produced = 1;
      } else if (e.control == OSCR_PRODUCE && rt::ds_Holds(rights, list, "Produce Form")) {
        const std::string form = spec.appointment
                                     ? officer_forms::printedAppointmentForm(PER.CORPORATE_INDICATOR,
                                                                             DIR.DIRECTORFLAG.view())
                                     : officer_forms::printedTerminationForm(DIR.DIRECTORFLAG.view());
        if (!form.empty()) {
          if (const ProcedureName* name = findProcedureName(form)) startProcedure(*name, "", "", "", 25000);
          produced = 1;
        }
      } else if (e.control == OSCR_CLOSE) {
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
    if (w.isOpen()) applyRights(w, rights);
  }
  if (produced) REMOVEFILINGACTION(spec.family, DIR.UNIQUEREF.view());
  GLOBALRESPONSE = 2;
  return produced;
}

}  // namespace

uint8_t Screen_DirAppoint() { return runScreen(kAppoint); }
uint8_t Screen_DirTerminate() { return runScreen(kTerminate); }

namespace {
const ProcedureRegistration kAppointReg(proc::Screen_DirAppoint, [](const rt::ThreadParameters&) { Screen_DirAppoint(); });
const ProcedureRegistration kTerminateReg(proc::Screen_DirTerminate,
                                          [](const rt::ThreadParameters&) { Screen_DirTerminate(); });
}  // namespace

}  // namespace tq
