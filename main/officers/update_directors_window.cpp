// The officer appointment form: opening, the event loop and the close.
#include "main/officers/update_directors_window.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/filing_actions/CHECKFILINGACTION.h"
#include "functions/persons/CHECKDEFAULTOCCUPATION.h"
#include "main/common/form_rights.h"
#include "main/common/kept_record.h"
#include "main/common/record_toolbar.h"
#include "main/integrity/ri_snapshot.h"
#include "main/officers/dir_interest_sync.h"
#include "main/officers/officer_rules.h"
#include "main/officers/update_directors_controls.h"
#include "main/officers/update_directors_state.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/toolbar.h"

namespace tq {

namespace officers {

namespace {

// Ctrl with the OEM 3 key recalls a field from the ditto record; Alt+Shift+D reveals the debug tab
// and the person selection button.
constexpr int kOfficerDittoKey = rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3;
constexpr int kDebugKey = rt::ui::KEY_ALT | rt::ui::KEY_SHIFT | 'D';

// Zeroes the change hand-over flags and filed dates before the form opens, so personDetails takes
// only a change-filed date set while this form is open.
void clearChangeHandOver() {
  F288_CHANGE_NAME = F288_CHANGE_ADDRESS = F288_CHANGE_OTHERDIR = F288_CHANGE_OTHER = 0;
  F288_CHANGE_OTHER_TYPE.clear();
  F288_CHANGE_OTHERTEXT.clear();
  F288_09_CHANGE_SERVICE_ADDRESS = F288_09_CHANGE_NATIONALITY = F288_09_CHANGE_OCCUPATION = 0;
  F288_09_CHANGE_COUNTRYOFRESIDENCE = F288_09_CHANGE_EEA_PLACEREG = F288_09_CHANGE_EEA_REGNO = 0;
  F288_09_CHANGE_EEA_LAWGOV = F288_09_CHANGE_EEA_LEGALFORM = 0;
  F288A_DATEFILED = F288B_DATEFILED = F288C_DATEFILED = 0;
}

// The fields the ditto key recalls, by the control that edits them.
void recall(int control, const DIRECTORS_RECORD& d) {
  // Controls not listed here, such as the list and person controls, recall nothing.
  switch (control) {
    case UD_OVERRIDE: DIR.OVERRIDEOCCUPATION = d.OVERRIDEOCCUPATION; break;
    case UD_ROLE: DIR.DIRECTORFLAG = d.DIRECTORFLAG; break;
    case UD_FIRST: DIR.S_1 = d.S_1; break;
    case UD_SERVICE_OPTION: DIR.SERVICEADDRESSOPTION = d.SERVICEADDRESSOPTION; break;
    case UD_PAD_TICK: DIR.PAD_10 = d.PAD_10; break;
    case UD_APPOINTED: DIR.DATE_APPOINTED = d.DATE_APPOINTED; break;
    case UD_APP_FILED: DIR.DATE_APP_FILED = d.DATE_APP_FILED; break;
    case UD_LEFT: DIR.DATE_LEFT = d.DATE_LEFT; break;
    case UD_LEFT_FILED: DIR.DATE_LEFT_FILED = d.DATE_LEFT_FILED; break;
    case UD_CHANGED: DIR.DATE_CHANGED = d.DATE_CHANGED; break;
    case UD_CHANGE_FILED: DIR.DATE_CHANGE_FILED = d.DATE_CHANGE_FILED; break;
    case UD_REASON: DIR.REASON_LEFT = d.REASON_LEFT; break;
    case UD_USE_DEFAULT_PAD: DIR.USEDEFAULTPAD = d.USEDEFAULTPAD; break;
    case UD_PAD_1: DIR.PAD_1 = d.PAD_1; break;
    case UD_PAD_3: DIR.PAD_3 = d.PAD_3; break;
    case UD_PAD_5: DIR.PAD_5 = d.PAD_5; break;
    case UD_PAD_6: DIR.PAD_6 = d.PAD_6; break;
    case UD_PAD_7: DIR.PAD_7 = d.PAD_7; break;
    case UD_PAD_8: DIR.PAD_8 = d.PAD_8; break;
    case UD_PAD_9: DIR.PAD_9 = d.PAD_9; break;
    case UD_GUID: DIR.GUID_3RDPARTY = d.GUID_3RDPARTY; break;
    default: break;
  }
}

// Maps each calendar button to its date; accepted then selects control - 1, so each date field's
// id must be one below its button.
int32_t* calendarDate(int control) {
  switch (control) {
    case UD_APPOINTED_CAL: return &DIR.DATE_APPOINTED;
    case UD_APP_FILED_CAL: return &DIR.DATE_APP_FILED;
    case UD_LEFT_CAL: return &DIR.DATE_LEFT;
    case UD_LEFT_FILED_CAL: return &DIR.DATE_LEFT_FILED;
    case UD_CHANGED_CAL: return &DIR.DATE_CHANGED;
    case UD_CHANGE_FILED_CAL: return &DIR.DATE_CHANGE_FILED;
    default: return nullptr;
  }
}

// Warns only when a filing date is set and earlier: filed 10 against appointed 12 warns, a blank
// filing date never does.
void filedBefore(int32_t filed, int32_t event, const char* what) {
  if (filed > 0 && filed < event)
    rt::message(std::string("Warning! The date of filing is BEFORE the date of ") + what + ".", "Inconsistent Dates",
                rt::Icon::Exclamation, rt::BUTTON_OK);
}

// The record as it would be saved, for the changed test of the close.
bool differsFromOpening(const DirectorsForm& f) {
  // Notes sit in the form's strings until save copies them, so they go into the copy first; the
  // macro expands to false || !(now.F == o.F) for each listed field.
  DIRECTORS_RECORD now = DIR;
  now.NOTES = f.notes;
  now.DIRINTNOTES = f.interestNotes;
  const DIRECTORS_RECORD& o = f.reminders.opening;
#define TQ_DIFFERS(NAME, ...) || !(now.NAME == o.NAME)
  return false TQ_DIRECTORS_FIELDS(TQ_DIFFERS);
#undef TQ_DIFFERS
}

// Without the save right only Save is disabled; in view mode (request 6) the edits turn read-only
// and the action buttons are disabled. Both callers run it after refresh(true).
void applyRights(DirectorsForm& f) {
  if (!(f.rights & RIGHT_SAVE)) f.w.disable(UD_SAVE);
  if (f.request != 6) return;
  for (int id : {UD_OVERRIDE, UD_APPOINTED, UD_APP_FILED, UD_LEFT, UD_LEFT_FILED, UD_CHANGED, UD_CHANGE_FILED, UD_NOTES,
                 UD_PAD_1, UD_PAD_3, UD_PAD_5, UD_PAD_6, UD_PAD_7, UD_PAD_8, UD_PAD_9})
    f.w.readOnly(id);
  for (int id : {UD_OVERRIDE_TICK, UD_EDIT_ADDRESS, UD_EXPLANATION, UD_ROLE, UD_FIRST, UD_SERVICE_OPTION, UD_PAD_TICK,
                 UD_APPOINTED_CAL, UD_APP_FILED_CAL, UD_LEFT_CAL, UD_LEFT_FILED_CAL, UD_CHANGED_CAL,
                 UD_CHANGE_FILED_CAL, UD_SELECT_PERSON, UD_PERSON_DETAILS, UD_EXT_INSERT, UD_EXT_CHANGE,
                 UD_EXT_DELETE, UD_INT_INSERT, UD_INT_CHANGE, UD_INT_DELETE, UD_REQUEST_PAD, UD_FILING, UD_FORMS})
    f.w.disable(id);
}

void importedWarning() {
  const std::string name = rt::getIni("3rdParty", "3rdPartyApplicationName", "the 3rd Party Application",
                                      rt::clip(GLO::DATAPATH.view()) + "/sync.ini");
  rt::message("Warning: This " + DIR.DIRECTORFLAG.clip() + " has been created during|data synchronisation with " +
                  rt::clip(name) + ".||Please check that the imported data is complete and accurate.",
              "Check Data", rt::Icon::Information, rt::BUTTON_OK);
  // Clearing the flag makes the buffer differ from the opening copy, so closing an insert or
  // change form without saving asks for confirmation.
  DIR.IMPORTEDFROM3RDPARTY = 0;
}

// The frame's record toolbar: the other directorships list is its target,
// the ditto button recalls a field outside view mode, and with the focus
// elsewhere the moving buttons go to another appointment of the list that
// opened the form.
void setToolbar(DirectorsForm& f) {
  using namespace rt::ui;
  setToolbarTarget(f.w, UD_EXTERNAL, UD_EXT_INSERT, UD_EXT_CHANGE, UD_EXT_DELETE);
  enableToolbar(f.w, {TOOLBAR_INSERT, TOOLBAR_CHANGE, TOOLBAR_DELETE, TOOLBAR_TOP, TOOLBAR_PAGEUP, TOOLBAR_UP,
                      TOOLBAR_DOWN, TOOLBAR_PAGEDOWN, TOOLBAR_BOTTOM});
  // History is offered only outside view mode.
  enableToolbar(f.w, {TOOLBAR_HISTORY}, f.request != 6);
}

// A move of the toolbar: saved as by Save (a form that cannot save only
// closes), the form closes with the move for its list; a form that stays
// open drops it.
void moveToRecord(DirectorsForm& f) {
  // Reset so that save's outcome can be read afterwards.
  f.saved = false;
  if (!(f.rights & RIGHT_SAVE) || f.request == 6) {
    f.response = 2;
    f.saved = true;
    f.w.post(rt::EVENT_CLOSEWINDOW);
    return;
  }
  f.save();
  // A save that did not close the form drops the pending move.
  if (!f.saved) VCRREQUEST = 0;
}

// A toolbar press: the target list's own event, the ditto, or a move; false when `e` is none.
bool toolbarPressed(DirectorsForm& f, const rt::Event& e) {
  if (rt::ui::forwardToolbarButton(f.w, e) || common::takeDittoButton(f.w, e, kOfficerDittoKey)) return true;
  // Without a move offer from the opening list, or when the press is not a move, the generic
  // toolbar handling decides.
  if (!f.movesOffered || !common::takeRecordMove(f.w, e)) return common::toolbarPress(f.w, e);
  moveToRecord(f);
  return true;
}

void windowOpened(DirectorsForm& f) {
  // The option is set before it is recorded, so a corporate appointment's opening option is 1.
  // checkPersonExists may already show the missing-person message here, and the filing check
  // started below reports through the timer event.
  f.setServiceAddressOption();
  f.openingOption = DIR.SERVICEADDRESSOPTION;
  f.showServiceAddress();
  f.checkPersonExists();
  DIRID = DIR.DIRECTORID;
  f.applyDefaultPad();
  f.w.hide(UD_INSERT_LINE, f.openingRequest != 1);
  // The tick starts on exactly when an override text exists.
  f.overrideTick = DIR.OVERRIDEOCCUPATION.blank() ? 0 : 1;
  startCheckFilingAction("DIR", DIR.UNIQUEREF.clip());
  if (DIR.IMPORTEDFROM3RDPARTY) importedWarning();
  f.w.setTitle(f.request == 1 ? "New Director Entry" : f.request == 6 ? "View Record" : "Amending Director Entry");
  f.refresh(true);
  applyRights(f);
  setToolbar(f);
}

void accepted(DirectorsForm& f, int control) {
  // A calendar button edits its date in a pop-up and returns without everyPass, as Save and Cancel
  // do. Every other control ends with the request reset, everyPass and a redisplay.
  if (int32_t* date = calendarDate(control)) {
    CALPOP(*date);
    f.w.display();
    f.w.select(control - 1);
    return;
  }
  switch (control) {
    case UD_SAVE: f.save(); return;
    case UD_CANCEL: f.cancelPressed = true; f.response = 2; f.w.post(rt::EVENT_CLOSEWINDOW); return;
    case UD_ROLE: f.roleAccepted(); break;
    // Unticking drops the override text at once.
    case UD_OVERRIDE_TICK: if (!f.overrideTick) DIR.OVERRIDEOCCUPATION.clear(); f.refresh(false); break;
    case UD_OVERRIDE: f.overrideAccepted(); break;
    case UD_SERVICE_OPTION: f.serviceOptionAccepted(); break;
    case UD_EDIT_ADDRESS: f.editAddress(); break;
    case UD_EXPLANATION: f.explainOffice(); break;
    case UD_USE_DEFAULT_PAD: f.applyDefaultPad(); f.refresh(false); break;
    case UD_REQUEST_PAD: f.requestPad(); break;
    case UD_APP_FILED: filedBefore(DIR.DATE_APP_FILED, DIR.DATE_APPOINTED, "appointment"); break;
    case UD_LEFT_FILED: filedBefore(DIR.DATE_LEFT_FILED, DIR.DATE_LEFT, "leaving"); break;
    case UD_SELECT_PERSON: f.selectPerson(); break;
    case UD_PERSON_DETAILS: f.personDetails(); break;
    case UD_EXCLUDE_LEFT: f.refresh(true); break;
    case UD_EXT_INSERT: f.externalCommand(1); break;
    case UD_EXT_CHANGE: case UD_EXTERNAL: f.externalCommand(2); break;
    case UD_EXT_DELETE: f.externalCommand(3); break;
    case UD_INT_INSERT: f.interestCommand(1); break;
    case UD_INT_CHANGE: case UD_INTERESTS: f.interestCommand(2); break;
    case UD_INT_DELETE: f.interestCommand(3); break;
    // The forms menu does nothing in view mode; filing reminders stay available.
    case UD_FORMS: case UD_MENU_FORMS: if (f.request != 6) f.formsReports(); break;
    case UD_FILING: case UD_MENU_FILING: f.filingReminders(); break;
    default: break;
  }
  GLOBALREQUEST = 0;
  f.everyPass();
  f.w.display();
}

// The keys and the pop-up menu "New|Open|Delete" of the two lists with buttons.
void listKey(DirectorsForm& f, int list, int key) {
  using namespace rt::ui;
  // Right-click or the menu key opens the pop-up; Open and Delete are taken only when the list has
  // rows, so choosing 2 on an empty list does nothing. Insert adds, Delete removes, Ctrl+Enter
  // opens. The choice is posted as the button's accepted event, so it runs like a click, and
  // nothing is posted in view mode.
  const bool external = list == UD_EXTERNAL;
  const bool empty = external ? f.external.empty() : f.interests.empty();
  const int add = external ? UD_EXT_INSERT : UD_INT_INSERT, open = external ? UD_EXT_CHANGE : UD_INT_CHANGE,
            del = external ? UD_EXT_DELETE : UD_INT_DELETE;
  int press = 0;
  if (key == KEY_MOUSERIGHT || key == KEY_APPS) {
    const int choice = rt::ui::popup(empty ? "New|~Open|~Delete" : "New|Open|Delete");
    press = choice == 1 ? add : choice == 2 && !empty ? open : choice == 3 && !empty ? del : 0;
  } else if (key == KEY_INSERT) {
    press = add;
  } else if (key == KEY_DELETE && !empty) {
    press = del;
  } else if (key == (KEY_CTRL | KEY_ENTER) && !empty) {
    press = open;
  }
  if (press && f.request != 6) f.w.post(rt::EVENT_ACCEPTED, press);
}

void handle(DirectorsForm& f, const rt::Event& e) {
  switch (e.code) {
    case rt::EVENT_TIMER:
      // exchange(0) reads and clears the completion flag, so the menu text is set once per
      // completed check, with the count when non-zero.
      if (GLO::CHECKFILINGACTIONCOMPLETE.exchange(0) == 1) {
        const int n = GLO::CHECKFILINGACTIONCOUNT;
        f.w.setText(UD_MENU_FILING,
                    n ? "Filing Action Reminders (" + std::to_string(n) + ")" : "Filing Action Reminders");
      }
      return;
    case rt::EVENT_OPENWINDOW: windowOpened(f); return;
    case rt::EVENT_GAINFOCUS:
      // Rights are asked again on each focus gain; Save is enabled, then applyRights disables it
      // again when the right is gone.
      f.rights = askRights("Update Directors", kDirectorsRights);
      f.w.enable(UD_SAVE);
      f.refresh(true);
      applyRights(f);
      return;
    case rt::EVENT_NEWSELECTION:
      // Only a new selection on the sheet refreshes, without everyPass.
      if (e.control == UD_SHEET) f.refresh(false);
      return;
    case rt::EVENT_SCROLLTOP: case rt::EVENT_SCROLLBOTTOM: case rt::EVENT_SCROLLUP: case rt::EVENT_SCROLLDOWN:
    case rt::EVENT_PAGEUP: case rt::EVENT_PAGEDOWN:
      // Scrolling always moves the other directorships list, whatever control raised it.
      common::scrollShownRows(f.w, e, UD_EXTERNAL, int(f.external.size()));
      return;
    case rt::EVENT_ALERTKEY:
      if (e.control == UD_EXTERNAL || e.control == UD_INTERESTS) {
        listKey(f, e.control, int(e.param));
      } else if (e.param == kOfficerDittoKey && f.request != 6) {
        recall(e.control, officerDitto());
        f.everyPass();
        f.w.display();
      } else if (e.param == kDebugKey) {
        f.w.unhide(UD_TAB_DEBUG);
        f.w.unhide(UD_SELECT_PERSON);
      }
      return;
    case rt::EVENT_ACCEPTED: accepted(f, e.control); return;
    default: return;
  }
}

void runWindow(DirectorsForm& f) {
  // The loop ends when accept returns no event. A close of an unsaved insert or change form whose
  // record differs from the opening copy asks first, and No keeps it open on the sheet; view forms
  // close without asking.
  declareDirectorsWindow(f);
  f.w.open();
  for (;;) {
    rt::Event e = f.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_CLOSEWINDOW) {
      if (!f.saved && f.response != 1 && (f.request == 1 || f.request == 2) && differsFromOpening(f) &&
          rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
        f.w.keepOpen();
        f.w.select(UD_SHEET);
      }
      continue;
    }
    if (toolbarPressed(f, e)) continue;
    handle(f, e);
  }
}

// Removes the row numbered for a new appointment unless it was saved: on a
// cancel, a refused save, and any way out of the form.
struct NumberedRow {
  DirectorsForm& f;
  ~NumberedRow() {
    if (f.numbered == 0) return;
    // DIR is kept because the delete reads the numbered row into the buffer; the row is deleted
    // only if still readable, and numbered is zeroed so another guard does nothing.
    const DIRECTORS_RECORD keep = DIR;
    DIRECTORS.clear();
    DIR.DIRECTORID = f.numbered;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) == rt::kNoError) DIRECTORS.deleteRecord();
    DIR = keep;
    f.numbered = 0;
  }
};

void endForm(DirectorsForm& f) {
  // Close steps run only for a successful form that is not a delete. The own-shares check runs for
  // any new appointment, saved or not, or when either date moved since the form read them; the
  // default occupation check always runs.
  if (f.response == 1 && f.request != 3) officerCloseSteps(f.reminders);
  if (f.openingRequest == 1 || DIR.DATE_APPOINTED != f.appointedAtStart || DIR.DATE_LEFT != f.leftAtStart) {
    COID = std::to_string(DIR.COMPANYID);
    CheckDirIntOwnShares();
  }
  CHECKDEFAULTOCCUPATION();
}

bool choosePerson(DirectorsForm&) {
  // Picks the person for a new appointment before anything is read, keeping the appointment and
  // company buffers across the selection; only a response of 1 sets the person id and filed-as
  // name.
  int answer = 0;
  {
    KeptRecord<DIRECTORS_RECORD> appointment(DIRECTORS, DIR);
    KeptRecord<COMPANY_RECORD> company(COMPANY, COM);
    GLOBALREQUEST = 4;
    callProcedure(proc::SelectPerson, "0", "0", "1");
    answer = GLOBALRESPONSE;
    GLOBALREQUEST = 0;
  }
  if (answer != 1) return false;
  DIR.PERSONID = PER.PERSONID;
  DIR.FILEDAS = PER.FILEDAS;
  return true;
}

void readPersonAndCompany(DirectorsForm& f) {
  // A person or company that cannot be read leaves a cleared buffer. The dates are kept for
  // endForm's check, and option 0 becomes 1 before the opening copy is taken.
  PERSON.clear();
  PER.PERSONID = DIR.PERSONID;
  if (PERSON.get(PER.BYPERSONID) != rt::kNoError) PERSON.clear();
  COMPANY.clear();
  COM.COMPANYID = DIR.COMPANYID;
  if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) COMPANY.clear();
  GLO::GROUPNAME = COM.GROUPNAME.view();
  f.heading = directorHeading(COM.NAME.view(), PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view());
  f.appointedAtStart = DIR.DATE_APPOINTED;
  f.leftAtStart = DIR.DATE_LEFT;
  if (DIR.SERVICEADDRESSOPTION == 0) DIR.SERVICEADDRESSOPTION = 1;
}

}  // namespace

}  // namespace officers

// The request comes from GLOBALREQUEST: 1 new, 2 change, 3 delete, 6 view; a missing save right
// turns an insert or change form into view while openingRequest keeps the original. GLOBALRESPONSE
// is 2 on every early return and the form's response otherwise.
void UpdateDirectors() {
  using namespace officers;
  // The form reads the appointment's company into the thread's buffer: the
  // caller's company record, unsaved edits included, comes back as it was.
  KeptRecord<COMPANY_RECORD> callersCompany(COMPANY, COM);
  DirectorsForm f;
  officers::clearChangeHandOver();
  f.request = f.openingRequest = GLOBALREQUEST;
  f.movesOffered = common::takeRecordMovesOffer();
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  f.rights = askRights("Update Directors", kDirectorsRights);
  if (!(f.rights & RIGHT_ACCESS)) {
    showAccessRestricted("Update Directors");
    GLOBALRESPONSE = 2;
    return;
  }
  // The drill-down flag is consumed here and reset for the next caller.
  f.drillDown = GLO::NOPERSONDRILLDOWN != 0;
  GLO::NOPERSONDRILLDOWN = 0;
  if (f.request == 3 &&
      rt::message("WARNING!  Deleting this director will also delete all details of his/her directors interests in "
                  "shares.||Are you sure you want to delete this director now?",
                  "Deleting a Director", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_NO) != rt::BUTTON_YES) {
    GLOBALRESPONSE = 2;
    return;
  }
  rt::TableUse ac(ALIAS_COMPANY), ad(ALIAS_DIRECTORS), ap(ALIAS_PERSON), co(COMPANY), di(DIRINTEREST), d(DIRECTORS),
      fa(FILINGACTION), mb(MEMBERS), mv(MOVEMENTS), od(OTHERDIRECTORSHIPS), oz(OZL_EXPORT), pe(PERSON), pr(PRESENTERS);
  // Declared before numbering so every return after it removes an unsaved numbered row.
  NumberedRow numbered{f};
  if (f.request == 1 && !choosePerson(f)) {
    GLOBALRESPONSE = 2;
    return;
  }
  readPersonAndCompany(f);
  if (f.request == 3) {
    deleteAppointment(f);
    endForm(f);
    GLOBALRESPONSE = f.response;
    return;
  }
  if (!(f.rights & RIGHT_SAVE)) f.request = 6;
  // Taken after the person and company are read and the option defaulted, so those changes do not
  // count as edits.
  RISnap_Directors();
  f.reminders.opening = DIR;
  f.reminders.openedToInsert = f.openingRequest == 1;
  f.reminders.openedToChange = f.openingRequest == 2;
  // A failed numbering added no row, so numbered stays 0 and the guard deletes nothing.
  if (f.openingRequest == 1 && !numberNewAppointment(f)) {
    GLOBALRESPONSE = 2;
    return;
  }
  f.notes = DIR.NOTES.str();
  f.interestNotes = DIR.DIRINTNOTES.str();
  DIR.PAD_2.clear();
  DIR.PAD_4.clear();
  runWindow(f);
  // A successful form keeps its row; the inner guard deletes an unsaved one before endForm runs
  // and zeroes numbered, so the outer guard does nothing on return.
  if (f.response == 1) f.numbered = 0;
  {
    NumberedRow gone{f};
  }
  endForm(f);
  DIRID = DIR.DIRECTORID;
  GLOBALRESPONSE = f.response;
}

namespace {
// Registers UpdateDirectors as the procedure's body; the thread parameters are not read.
const ProcedureRegistration kUpdateDirectorsRegistration(proc::UpdateDirectors, [](const rt::ThreadParameters&) {
  UpdateDirectors();
});
}  // namespace

}  // namespace tq
