// The preferences window: opening checks (rights, one instance, master
// password), the reactions of its switches, the debug mode and Save.
#include "main/preferences/preferences_window.h"

#include <algorithm>
#include <atomic>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/subscription.h"
#include "functions/mail/one_instance.h"
#include "functions/passwords/password_prompt.h"
#include "main/common/form_rights.h"
#include "main/common/side_program.h"
#include "main/common/ShellOpenFile.h"
#include "main/preferences/preferences_rules.h"
#include "main/preferences/preferences_controls.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/rights/rights.h"

namespace tq::prefs {

namespace {

using rt::ui::Window;

// Claimed through OneInstance in Preferences; a call made while it is held returns without opening
// a window.
std::atomic<int> preferencesOpen{0};

constexpr const char* kPreferencesAccessKey = "Subscription";
// Right names separated by |; the bit enum below follows their order, from Access = 1 to W/S Pref
// = 16.
constexpr const char* kPreferencesRights = "Access|Save|Master PW|Global Pref|W/S Pref";
enum : uint32_t {
  PREFS_RIGHT_ACCESS = 1,
  PREFS_RIGHT_SAVE = 2,
  PREFS_RIGHT_MASTER = 4,
  PREFS_RIGHT_GLOBAL = 8,
  PREFS_RIGHT_WORKSTATION = 16
};

void refuseAccess() { rt::message("Incorrect Password - Access Denied!", "Incorrect Password", rt::Icon::Exclamation); }

// Asks for a password with `notes` and tells whether it matched `expected`.
bool passwordMatches(std::string_view notes, std::string_view expected, bool ignoreCase) {
  return pwd::promptMatches(notes, {expected}, ignoreCase);
}

// The master-password reminder; true when the user wants to create one now.
bool remindMasterPassword(Window& w) {
  unsigned b = rt::message(
      "No \"Master Password\" has been created.  It is highly|recommended that you do this now.||Do you wish to "
      "create a \"Master Password\"?",
      "Warning", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES);
  // Only Yes moves focus to the master entry. Returning false on No lets save carry on without a
  // password.
  if (b != rt::BUTTON_YES) return false;
  w.selectTab(SHEET, TAB_MASTER);
  w.select(MASTER_PASSWORD_ENTRY);
  return true;
}

// The window's own values, read before it opens.
PreferencesLocals readLocals() {
  PreferencesLocals locals;
  // The record holds seconds: 900 gives 15 minutes, and 20000 gives 333, which is capped to the
  // spin's maximum of 255.
  locals.minutes = std::min(SUB.SYNCININTERVAL / 60, 255);
  locals.xmlMode = GLO::XML_MODE;
  locals.ws = readWorkstationLocals();
  // Must be set before declarePreferences, which reads this caption when it creates EXPORT_LINK.
  locals.exportCaption = "Enable export to " + rt::getIni("install", "productname", "Ostrel software", "OstrelP.ini");
  return locals;
}

// Handles the events of one Preferences window through references to the window and locals, which
// Preferences keeps alive for the whole loop. rights_ starts as the rights checked at entry and is
// replaced on each applyRights.
class PreferencesRun {
 public:
  PreferencesRun(Window& w, PreferencesLocals& l, uint32_t rights) : w_(w), l_(l), rights_(rights) {}

  void applyCreateEventsRule() {
    w_.enable(SAVE_REPORTS, SUB.DEFAULT_CREATEEVENTS != 0);
    SUB.DEFAULT_SAVEREPORTS = SUB.DEFAULT_CREATEEVENTS ? 1 : 0;
  }

  void applyDependents() {
    // Receiving needs a sync folder; its sub-controls also need SYNC_IN ticked.
    const bool canReceive = !GLO::SYNCINFOLDER.blank();
    w_.enable(SYNC_IN, canReceive);
    for (int id :
         {int(SYNC_IN_DIRECTORS), int(SYNC_IN_MEMBERS), int(INTERVAL_PROMPT), int(INTERVAL), int(INTERVAL_UNITS)})
      w_.enable(id, canReceive && SUB.ENABLESYNCIN);
    for (int id : {int(SYNC_OUT_DIRECTORS), int(SYNC_OUT_MEMBERS)}) w_.enable(id, SUB.ENABLESYNCOUT != 0);
    // Never-backup overrides the workstation prompt: the prompt is cleared and its box disabled.
    if (SUB.DONTPROMPTTOBACKUP) l_.ws.promptBackup = 0;
    w_.enable(PROMPT_BACKUP, !SUB.DONTPROMPTTOBACKUP);
    if (!ENABLE_DS) ENABLE_SCANS = 0;
    for (int id : {int(GATEWAY_GROUP), int(GATEWAY_USER), int(GATEWAY_PASSWORD), int(GATEWAY_LAST_ID),
                   int(GATEWAY_WARNING), GATEWAY_USER + 100, GATEWAY_PASSWORD + 100, GATEWAY_LAST_ID + 100})
      w_.hide(id, !SUB.USEOWNXMLACCOUNT);
    // Redraws so that bound controls show the values changed above.
    w_.display();
  }

  void applyRights() {
    // Rights are asked for again on every call, so a change made while the window is open takes
    // effect at the next focus gain.
    rights_ = askRights(kPreferencesAccessKey, kPreferencesRights);
    w_.enable(SAVE, rights_ & PREFS_RIGHT_SAVE);
    w_.enable(TAB_MASTER, rights_ & PREFS_RIGHT_MASTER);
    w_.enable(TAB_WORKSTATION, rights_ & PREFS_RIGHT_WORKSTATION);
    w_.enable(TAB_GLOBAL, rights_ & PREFS_RIGHT_GLOBAL);
  }

  // True when the window is to close.
  bool debugMode() {
    // A failed match returns true, and handle then posts a close event.
    if (!passwordMatches("Enter DEBUG Mode password:", debugAccessCode(), true)) {
      refuseAccess();
      return true;
    }
    w_.unhide(DEBUG_GROUP);
    w_.unhide(XML_MODE_LIST);
    return false;
  }

  // True when saved (the window then closes).
  bool save(bool haveRecord) {
    // Without the Save right nothing is written and the window stays open.
    if (!(rights_ & PREFS_RIGHT_SAVE)) return false;
    // With no master password the reminder appears. Yes abandons this save and moves focus to the
    // master entry; No saves without a password.
    if (SUB.OWN_PWRD.blank() && remindMasterPassword(w_)) return false;
    // Minutes to seconds: 0 stores 60, 5 stores 300, and 90 stores 3600.
    SUB.SYNCININTERVAL = std::clamp(l_.minutes * 60, 60, 3600);
    writeWorkstationPrefs(l_.ws);
    // The runtime globals take the new sync, date and export values, and the master password, at
    // once, before the record is written.
    GLO::ENABLESYNCIN = SUB.ENABLESYNCIN;
    GLO::SYNCININTERVAL = SUB.SYNCININTERVAL;
    GLO::ENABLESYNCOUT = SUB.ENABLESYNCOUT;
    GLO::ENABLESYNCINMEMBERS = SUB.ENABLESYNCINMEMBERS;
    GLO::ENABLESYNCOUTMEMBERS = SUB.ENABLESYNCOUTMEMBERS;
    GLO::ENABLESYNCINDIRECTORS = SUB.ENABLESYNCINDIRECTORS;
    GLO::ENABLESYNCOUTDIRECTORS = SUB.ENABLESYNCOUTDIRECTORS;
    GLO::APPDATECRITICALPERIOD = SUB.APPDATECRITICALPERIOD;
    GLO::OZL_ENABLED = SUB.ENABLEEXPORTTOOZL;
    MASTER_PASSWORD = SUB.OWN_PWRD;
    // A failed write is not reported: the last writer wins.
    if (haveRecord)
      SUBSCRIPTION.put();
    else
      SUBSCRIPTION.add();
    return true;
  }

  // Handles one accepted control; true when the window is to close.
  void open() {
    w_.open();
    // Reads the first CONTACTS record. Only when one is read and its documents module is disabled
    // is the scanned-document switch hidden and ENABLE_DS cleared.
    CONTACTS.clear();
    if (CONTACTS.set() == 0 && CONTACTS.next() == 0 && CON.DOCUMENTSMODULEDISABLED) {
      w_.hide(SCANNED_DOCUMENTS);
      ENABLE_DS = 0;
    }
    // Without a sync folder the receiving flags are cleared in the buffer, so a save stores them
    // off; the warning line says why.
    if (GLO::SYNCINFOLDER.blank()) {
      SUB.ENABLESYNCIN = SUB.ENABLESYNCINMEMBERS = SUB.ENABLESYNCINDIRECTORS = 0;
      l_.syncWarning = "Other software Sync Folder not specified - receiving disabled";
    }
    // Each of these runs again later: the two rules when their switches are accepted, and rights
    // on every focus gain.
    applyCreateEventsRule();
    applyDependents();
    applyRights();
  }

  void handle(const rt::Event& e, bool haveRecord) {
    switch (e.code) {
      case rt::EVENT_OPENWINDOW:
        // Reminds at opening when no master password exists; here the answer only decides whether
        // focus moves.
        if (SUB.OWN_PWRD.blank()) remindMasterPassword(w_);
        break;
      case rt::EVENT_GAINFOCUS:
        w_.showWindow(true);
        applyRights();
        w_.display();
        break;
      case rt::EVENT_ALERTKEY:
        if (e.param == kDebugKey && debugMode()) w_.post(rt::EVENT_CLOSEWINDOW);
        if (e.param == rt::kSetAccessKey) rt::ds_SetAccess(kPreferencesAccessKey, kPreferencesRights);
        break;
      case rt::EVENT_ACCEPTED:
        if (accepted(e.control, haveRecord)) w_.post(rt::EVENT_CLOSEWINDOW);
        break;
      default:
        break;
    }
  }

  // Returns true when the window should close, which happens after a successful save or on Close.
  bool accepted(int control, bool haveRecord) {
    switch (control) {
      case SYNC_IN:
      case SYNC_OUT:
      case NEVER_BACKUP:
      case OWN_ACCOUNT:
      case SCANNED_DOCUMENTS:
        applyDependents();
        break;
      case CREATE_EVENTS:
        applyCreateEventsRule();
        w_.display();
        break;
      case INTERVAL:
        // Copies the spin straight into the buffer; save recomputes and clamps the value from
        // l_.minutes.
        SUB.SYNCININTERVAL = l_.minutes * 60;
        break;
      case PROXY_RESET:
        // Back to readWorkstationLocals' defaults: HTTPS off, HTTP on.
        l_.ws.useHttpsProxy = 0;
        l_.ws.useHttpProxy = 1;
        w_.display();
        break;
      case XML_MODE_LIST:
        // Takes effect right away; it reaches the ini only when save runs writeWorkstationPrefs.
        GLO::XML_MODE = uint8_t(l_.xmlMode);
        applyEfilingMode(l_.xmlMode);
        break;
      case TEST_SYNCIN:
        callProcedure(proc::SyncIn);
        break;
      case BUTTON_MINUTES_WIZARD:
        callProcedure(proc::MinutesWizardText);
        w_.display();
        break;
      case BUTTON_DATE_CRITERIA:
        callProcedure(proc::DateCriteria);
        w_.display();
        break;
      case BUTTON_CURRENCIES:
        callProcedure(proc::BrowseCurrencies);
        w_.display();
        break;
      case BUTTON_STANDARD_MINUTES:
        startProcedure(proc::StandardMinList, {}, {}, {}, 25000);
        break;
      case GATEWAY_APPLICATION:
        ShellOpenFile(w_.id(), gatewayApplicationAddress(), 0);
        break;
      case MAIL_METHOD:
        startSideProgram("Set method for outgoing ad hoc emails", "The e-mail settings program is not available",
                         "mailparam", {});
        break;
      case SAVE:
        if (save(haveRecord)) {
          // 1 tells the caller that a save happened; Preferences starts the response at 2.
          GLOBALRESPONSE = 1;
          return true;
        }
        break;
      case CLOSE:
        return true;
      default:
        break;
    }
    return false;
  }

 private:
  Window& w_;
  PreferencesLocals& l_;
  uint32_t rights_;
};

}  // namespace

}  // namespace tq::prefs

namespace tq {

void Preferences() {
  using namespace prefs;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  // The access right is checked before the instance is claimed, so a refused user leaves
  // preferencesOpen untouched.
  uint32_t rights = askRights(kPreferencesAccessKey, kPreferencesRights);
  if (!(rights & PREFS_RIGHT_ACCESS)) {
    showAccessRestricted(kPreferencesAccessKey);
    return;
  }
  OneInstance instance(preferencesOpen);
  if (!instance.claimed()) return;

  rt::TableUse useContacts(CONTACTS), useSettings(SUBSCRIPTION);
  SUBSCRIPTION.clear();
  // Reads the first SUBSCRIPTION record. If there is none, the buffer is cleared again so that
  // save adds a new record from empty fields.
  bool haveRecord = SUBSCRIPTION.set() == 0 && SUBSCRIPTION.next() == 0;
  if (!haveRecord) SUBSCRIPTION.clear();
  // An existing master password must match exactly, case included, before the window opens.
  if (!SUB.OWN_PWRD.blank() &&
      !passwordMatches("A \"Master Password\" has previously been created and must now be entered in order to access "
                       "the Subscription Details window.",
                       SUB.OWN_PWRD.view(), false)) {
    refuseAccess();
    return;
  }

  // Read after the record, so minutes reflects the stored interval.
  PreferencesLocals locals = readLocals();

  Window w("Preferences", "Preferences");
  declarePreferences(w, locals);
  PreferencesRun run(w, locals, rights);
  run.open();

  // Passes each event to handle; the loop ends when accept returns EVENT_NONE.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    run.handle(e, haveRecord);
  }
}

// Both registrations open the same window, one by name and one by procedure id, and ignore the
// thread parameters.
static ProcedureRegistration registerPreferences("Preferences", [](const rt::ThreadParameters&) { Preferences(); });
static ProcedureRegistration registerPreferencesWindow(proc::PreferencesWindow,
                                                       [](const rt::ThreadParameters&) { Preferences(); });

}  // namespace tq
