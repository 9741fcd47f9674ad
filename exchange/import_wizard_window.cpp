// The Import Wizard's procedures: the step loop, the three steps, and the run
// of the import with its result and log.
#include "exchange/import_wizard_window.h"

#include <cstdlib>

#include "dictionary/tables/company.h"
#include "dictionary/tables/exchange/xcompany.h"
#include "dictionary/tables/subscription.h"
#include "exchange/country_lists.h"
#include "exchange/exchange_globals.h"
#include "exchange/import_folder.h"
#include "exchange/import_log_window.h"
#include "exchange/import_wizard_controls.h"
#include "exchange/import_wizard_rules.h"
#include "functions/events/WRITEOZLX.h"
#include "runtime/core/event.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/window.h"

namespace tq::exchange {

namespace {

using rt::ui::Window;

// Bound to each step's controls by the declare functions; it lives for the program, so the folder,
// texts and ticks carry from step to step and into the next run of the wizard.
ImportWizardValues values;  // the wizard's values, kept from step to step
// Each step clears this on entry; only step() with a non-zero step sets it. After the window
// closes, the step reads it to tell a move to another step from an ending.
bool movingOn = false;      // the step closes to show another step

using rt::clip;

// The practice's settings and the country list the import uses.
void completeRequest(ImportRequest& r) {
  {
    // SUBSCRIPTION is held only for this block, and only its first record is read. If there is
    // none, the request keeps the sync and link values it came with.
    rt::TableUse use(SUBSCRIPTION);
    SUBSCRIPTION.clear();
    if (SUBSCRIPTION.set() == 0 && SUBSCRIPTION.next() == 0) {
      r.enableSyncOut = SUB.ENABLESYNCOUT != 0;
      r.enableExportToLink = SUB.ENABLEEXPORTTOOZL != 0;
    }
  }
  r.countries = countryList();
}

// Points at step 3's window only while runImportAndReport runs there; at any other time
// showProgress does nothing.
Window* progressWindow = nullptr;

void showProgress(const char* text) {
  if (!progressWindow) return;
  // The progress text goes through the bound value, so the control must be redisplayed to show it.
  values.progress = text;
  progressWindow->display(IW_PROGRESS);
}

template <class Handle>
void runWindow(Window& w, Handle handle) {
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE comes once the window has closed, whether through a posted EVENT_CLOSEWINDOW or
    // the close box.
    if (e.code == rt::EVENT_NONE) break;
    handle(e);
  }
}

void step(int next, Window& w) {
  // Sets the next step before posting the close, so the step function sees both once its loop
  // ends. Step 0 leaves movingOn false, so the wizard ends.
  movingOn = next != 0;
  ImportWizardStep = next;
  w.post(rt::EVENT_CLOSEWINDOW);
}

void selectImportFolder(Window& w) {
  rt::ui::FileRequest r;
  r.mode = rt::ui::FileRequest::Folder;
  r.title = "Select folder from which to import data";
  r.folder = values.folder;
  // A cancelled folder dialog keeps the old folder, but it is still trimmed and given its slash
  // below.
  if (auto chosen = rt::ui::chooseFile(r)) values.folder = *chosen;
  values.folder = importFolderChosen(values.folder);
  w.display(IW_FOLDER);
}

// The check boxes are bound to the int array, and the rules work on the bools; index i is
// Include(i) in both directions.
void switchesToValues() {
  for (int i = 0; i < 18; ++i) values.switches[i] = switchOf(importSwitches, Include(i)) ? 1 : 0;
}

void valuesToSwitches() {
  for (int i = 0; i < 18; ++i) switchOf(importSwitches, Include(i)) = values.switches[i] != 0;
}

void showSwitches(Window& w, bool pdfAndCert) {
  switchesToValues();
  w.enable(IW_FIRST_SWITCH + int(Include::Pdfs), pdfAndCert);
  w.enable(IW_FIRST_SWITCH + int(Include::CertificateLog), pdfAndCert);
  w.display();
}

unsigned askUser(const std::string& text, const std::string& caption, const std::string& captions, unsigned def) {
  return rt::message(text, caption, rt::Icon::Question, captions, def);
}

}  // namespace

// The request is taken by value, so completeRequest fills a copy. A run that is not done shows
// only the stop message, with no log. A done run may first warn about its problem, then always
// reports completion and shows the log.
ImportOutcome runImportAndReport(ImportRequest request) {
  completeRequest(request);
  ImportOutcome out = importCompanyRecord(request, showProgress);
  if (!out.done) {
    rt::message(out.problem, "Import Stopped", rt::Icon::Exclamation, rt::BUTTON_OK);
    return out;
  }
  if (!out.problem.empty())  // data in, a file not put in place
    rt::message(out.problem, "Import", rt::Icon::Exclamation, rt::BUTTON_OK);
  rt::message("Import of data complete!", "Finished", rt::Icon::Information, rt::BUTTON_OK);
  ShowOtherDirLog(out.log);
  return out;
}

void RunImportWizard() {
  ImportWizardStep = 1;
  // Each step function leaves the next step in ImportWizardStep; 0, or a value other than 1 to 3,
  // ends the loop.
  while (ImportWizardStep != 0) {
    switch (ImportWizardStep) {
      case 1: ImportWizardStep1(); break;
      case 2: ImportWizardStep2(); break;
      case 3: ImportWizardSelect(); break;
      default: ImportWizardStep = 0; break;
    }
  }
}

void ImportWizardStep1() {
  if (WizardOpenFlag) {
    // Another wizard is on screen: this one ends instead of opening again and again.
    ImportWizardStep = 0;
    return;
  }
  WizardOpenFlag = true;
  movingOn = false;
  // The last folder used, saved under Driveletter when step 1 ends; "/" when none is saved.
  values.folder = rt::getIni("Data Exchange", "Driveletter", "/", "tessalon.ini");
  {
    Window w("Import Wizard", "ImportWizardStep1");
    declareImportStep1(w, values);
    runWindow(w, [&w](const rt::Event& e) {
      if (e.code != rt::EVENT_ACCEPTED) return;
      switch (e.control) {
        case IW_REFRESH: {
          const char* home = std::getenv("HOME");
          // The choices are "/" and, when HOME is set, the home folder.
          w.setChoices(IW_DRIVE, home ? std::vector<std::string>{"/", home} : std::vector<std::string>{"/"});
          break;
        }
        case IW_SELECT_FOLDER: selectImportFolder(w); break;
        case IW_NEXT: {
          // Next always moves on, even when no company is found; step 2 then disables its own
          // Next.
          FolderCompany f = folderCompany(values.folder);
          values.company = f.line;
          values.message = f.message;
          step(2, w);
          break;
        }
        case IW_CANCEL: step(0, w); break;
        default: break;
      }
    });
  }
  // Reached after Cancel or the close box. The flag is released, and the close box, which leaves
  // the step at 1, ends the wizard.
  if (!movingOn) {
    WizardOpenFlag = false;
    if (ImportWizardStep == 1) ImportWizardStep = 0;
  }
  // Saved however the step ended, Cancel included.
  rt::putIni("Data Exchange", "Driveletter", values.folder, "tessalon.ini");
}

void ImportWizardStep2() {
  movingOn = false;
  {
    Window w("Import Wizard", "ImportWizardStep2");
    declareImportStep2(w, values);
    w.open();
    // Disabled only for folderCompany's exact no-company text, so the two texts must stay the
    // same.
    w.enable(IW_NEXT, values.company != "No Company found in selected folder");
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (e.code != rt::EVENT_ACCEPTED) continue;
      if (e.control == IW_NEXT) step(3, w);
      else if (e.control == IW_PREVIOUS) {
        // Step 1 refuses to open while the flag is set, so Previous must release it.
        WizardOpenFlag = false;
        step(1, w);
      } else if (e.control == IW_CANCEL) step(0, w);
    }
  }
  if (!movingOn) {
    WizardOpenFlag = false;
    if (ImportWizardStep == 2) ImportWizardStep = 0;
  }
}

void ImportWizardSelect() {
  // The import, Close, the close box, a refusal and a cancel all end the wizard.
  ImportWizardStep = 0;  // every way out of this step ends the wizard
  // Held for the whole step, because decideImport's lookups and questions need COMPANY open.
  rt::TableUse company(COMPANY);
  std::string name, guid, outside;
  {
    ImportFolder folder;
    std::string problem;
    // The folder is read again here, and its first company row supplies the name and GUIDs for the
    // decision.
    if (readImportFolder(values.folder, folder, problem) && !folder.rows("company.exp").empty()) {
      ImportFolder::load(XCOMPANY, folder.rows("company.exp").front());
      name = clip(XCOM.NAME.view());
      guid = clip(XCOM.TQ_GUID.view());
      outside = clip(XCOM.GUID_3RDPARTY.view());
    }
  }
  // Decided before the window opens, so any question or refusal appears before step 3 is shown.
  ImportDecision d = decideImport(name, guid, outside, askUser);
  if (d.kind == ImportDecision::Refused || d.kind == ImportDecision::Cancelled) {
    WizardOpenFlag = false;
    return;
  }
  values.description = d.description;
  bool pdfAndCert = true;
  // pdfAndCert starts true; the Events rule then sets it from the saved ticks.
  applyAllDependencies(importSwitches, pdfAndCert);
  switchesToValues();
  {
    Window w("Import Wizard", "ImportWizardSelect");
    declareImportSelect(w, values);
    w.open();
    showSwitches(w, pdfAndCert);
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (e.code != rt::EVENT_ACCEPTED) continue;
      if (e.control >= IW_FIRST_SWITCH && e.control < IW_FIRST_SWITCH + 18) {
        // The clicked box has already changed its bound int, so the ints are copied back before
        // the rule sees the new value.
        valuesToSwitches();
        applyDependencies(importSwitches, Include(e.control - IW_FIRST_SWITCH), pdfAndCert);
        showSwitches(w, pdfAndCert);
      } else if (e.control == IW_INCLUDE_ALL || e.control == IW_INCLUDE_NONE) {
        valuesToSwitches();
        includeAll(importSwitches, e.control == IW_INCLUDE_ALL);
        showSwitches(w, pdfAndCert);
      } else if (e.control == IW_IMPORT) {
        valuesToSwitches();
        ImportRequest r;
        r.folder = values.folder;
        r.companyGuid = d.companyGuid;
        r.outsideGuid = d.outsideGuid;
        r.newDirectorRefs = r.newMemberRefs = d.newRefs;
        // 0 unless the decision is Replace.
        r.replaceCompanyId = d.kind == ImportDecision::Replace ? d.replaceId : 0;
        r.include = importSwitches;
        // Routes the run's progress texts into this window's progress line while the window is
        // marked busy.
        progressWindow = &w;
        w.busy(true);
        ImportOutcome out = runImportAndReport(r);
        w.busy(false);
        progressWindow = nullptr;
        // Only after a completed run that replaced a company matched by name with an unknown GUID,
        // and only when that company had a GUID.
        if (out.done && d.changeRow && !d.replacedGuid.empty()) WRITEOZLX("1", d.replacedGuid);
        // The window closes after any run, whether it finished or stopped.
        w.post(rt::EVENT_CLOSEWINDOW);
      } else if (e.control == IW_CLOSE) {
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
  }
  WizardOpenFlag = false;
}

}  // namespace tq::exchange
