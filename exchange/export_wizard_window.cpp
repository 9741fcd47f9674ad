// The Export Wizard's procedure: the company list, the folder, the options
// and the export with its password check.
#include "exchange/export_wizard_window.h"

#include <cstdlib>
#include <memory>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "exchange/exchange_globals.h"
#include "exchange/export_company_list.h"
#include "exchange/export_password.h"
#include "exchange/export_run.h"
#include "exchange/export_wizard_controls.h"
#include "exchange/export_wizard_rules.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "main/common/standard_warning.h"
#include "main/common/window_list.h"
#include "main/process/records_process.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/window.h"

namespace tq::exchange {

namespace {

using rt::ui::Window;

// State shared by every handler for one run of the wizard. The sort fields are turned by loadList
// into the list's view and direction.
struct Wizard {
  ExportWizardValues v;
  common::WindowList list;
  bool byName = true, ascending = true;
};

Window* openWizard = nullptr;  // the wizard on screen, brought forward by a second start

// Reads the list in its order, from the top or again around the highlighted
// company. A read error is the standard warning, and the wizard closes.
void loadList(Wizard& z, Window& w, bool fromTop) {
  z.list.setView(companyListView(z.byName));
  z.list.pager.setDescending(!z.ascending);
  if (!(fromTop ? z.list.top() : z.list.reload())) {
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Company");
    w.post(rt::EVENT_CLOSEWINDOW);
    return;
  }
  // Columns 2 and 3 are retitled on every load, so the mark follows any change of order made by
  // sortBy.
  w.setHeading(EW_LIST, 2, sortHeading("Name", z.byName, z.ascending));
  w.setHeading(EW_LIST, 3, sortHeading("Registration No.", !z.byName, z.ascending));
  w.display(EW_LIST);
}

void sortBy(Wizard& z, Window& w, int column) {
  // Column 3 sorts by registration number and column 2 by name. Column 1, the icon column, and any
  // lower number change nothing.
  bool byName = column != 3;
  if (column < 2) return;
  // Pressing the current column flips the direction, and a new column starts ascending. Example:
  // with name ascending, pressing 2 gives name descending, then pressing 3 gives registration
  // ascending.
  z.ascending = byName == z.byName ? !z.ascending : true;
  z.byName = byName;
  z.list.pager.clearLocators();
  loadList(z, w, true);
}

// The list's own events: selection, scrolling (which drops the typed text)
// and typed characters for the locator. True when taken.
bool listEvent(Wizard& z, const rt::Event& e) {
  if (z.list.take(e)) {
    if (e.code != rt::EVENT_NEWSELECTION) z.list.pager.clearLocators();
    return true;
  }
  if (e.code != rt::EVENT_ALERTKEY || e.control != EW_LIST) return false;
  if (!z.list.empty()) {
    z.list.selectHighlighted();
    // The typed key and the current time go to the pager's locator, and the list is redrawn only
    // when typeKey returns true.
    if (z.list.pager.typeKey(int(e.param), e.text, rt::clockNow())) z.list.show();
  }
  return true;
}

void selectExportFolder(Wizard& z, Window& w) {
  rt::ui::FileRequest r;
  r.mode = rt::ui::FileRequest::Folder;
  r.title = "Select folder to which to export data";
  r.folder = z.v.folder;
  if (auto chosen = rt::ui::chooseFile(r)) z.v.folder = chosenFolder(*chosen);
  w.display(EW_FOLDER);
}

// The company's password, when it has one, proved before anything is written.
bool passwordProved() {
  // A company whose password is blank after clipping is exported without any question.
  if (COM.PASSWORD.clip().empty()) return true;
  // No is the default button, and any answer but Yes stops the export.
  if (rt::message(kProtectedQuestion, "Warning", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_NO) != rt::BUTTON_YES)
    return false;
  PASSWORD_NOTES = passwordNote(MASTER_PASSWORD.view());
  ENTERPASSWORD();
  std::string entered = ENTERED_PWRD.str();
  // The entered text is copied out and the global is emptied at once, so it does not stay in
  // ENTERED_PWRD after the check.
  ENTERED_PWRD.clear();
  if (passwordAccepted(entered, COM.PASSWORD.view(), MASTER_PASSWORD.view())) return true;
  rt::message(kIncorrectPassword, kIncorrectPasswordTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
  return false;
}

// The window of a sub-folder being emptied ("PDF Reports"): open from its
// first message to the null one.
class FolderStepWindow {
 public:
  // A null message closes the window. The first non-null message creates and opens it with the
  // step's title and procedure, and later ones only replace the text.
  void show(const FolderStep& step, const char* message) {
    if (!message) {
      w_.reset();
      return;
    }
    if (!w_) {
      enum { kMessage = 1 };
      w_ = std::make_unique<Window>(step.title, step.procedure);
      w_->at({0, 0, 200, 30}).flags(rt::ui::WF_CENTRED);
      w_->add(rt::ui::Kind::String, kMessage, "", {8, 10, 184, 10}).use(message_);
      w_->open();
    }
    message_ = message;
    w_->display();
  }

 private:
  std::unique_ptr<Window> w_;
  std::string message_;
};

void exportData(Wizard& z, Window& w) {
  if (!z.list.selectHighlighted()) COMPANY.clear();  // no company: an empty folder but for the presenters
  // The check comes before exportOptions is set or the export starts, so a refusal writes nothing
  // and leaves exportOptions unchanged.
  if (!passwordProved()) return;
  exportOptions = {z.v.memArts != 0, z.v.pdfs != 0, z.v.scans != 0};
  const std::string name = COM.NAME.clip();
  w.busy(true);
  // Each process shows its own "Processing Records" window on this thread.
  FolderStepWindow folderWindow;
  // The screen's two callbacks run each records process and show the folder-step window.
  // folderWindow lives on this stack, so the lambda that refers to it is valid only while this
  // call runs.
  ExportScreen screen{[](const RecordsProcess& p, rt::Table& table, bool started,
                         const std::function<void()>& each) { runRecordsProcess(p, table, started, each); },
                      [&folderWindow](const FolderStep& step, const char* message) { folderWindow.show(step, message); }};
  ExportOutcome out = exportCompanyRecord(COM.COMPANYID, z.v.folder, exportOptions, screen);
  w.busy(false);
  if (!out.complete) {
    rt::message(out.problem, "Export Stopped", rt::Icon::Exclamation, rt::BUTTON_OK);
  } else {
    rt::message(completionMessage(name, z.v.folder), "Finished", rt::Icon::Information, rt::BUTTON_OK);
  }
  // Reloads around the highlighted company rather than from the top.
  loadList(z, w, false);
}

void handleExportEvent(Wizard& z, Window& w, const rt::Event& e) {
  // Events taken by the list return early, so they skip the refresh of the Export button at the
  // end.
  if (listEvent(z, e)) return;
  switch (e.code) {
    case rt::EVENT_OPENWINDOW: loadList(z, w, true); break;
    case rt::EVENT_GAINFOCUS: loadList(z, w, false); break;
    case rt::EVENT_HEADERPRESSED:
      if (e.control == EW_LIST) sortBy(z, w, int(e.param));
      break;
    case rt::EVENT_ACCEPTED:
      switch (e.control) {
        case EW_SELECT_FOLDER: selectExportFolder(z, w); break;
        case EW_EXPORT_SCANS:
          // The warning shows only while the box is ticked.
          if (z.v.scans) rt::message(scansWarning(), "Warning", rt::Icon::Exclamation, rt::BUTTON_OK);
          break;
        case EW_EXPORT_PDFS:
          if (z.v.pdfs) rt::message(pdfReportsWarning(), "Warning", rt::Icon::Exclamation, rt::BUTTON_OK);
          break;
        case EW_EXPORT:
          if (exportAllowed(z.v.folder)) exportData(z, w);
          break;
        case EW_CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
        default: break;
      }
      break;
    default: break;
  }
  // Runs after every event the list does not take, so the button follows the folder field.
  w.enable(EW_EXPORT, exportAllowed(z.v.folder));
}

}  // namespace

void ExportWizard() {
  if (openWizard) {
    openWizard->post(rt::EVENT_GAINFOCUS);
    openWizard->showWindow(true);
    return;
  }
  // WizardOpenFlag also refuses a start while it is set and no wizard window exists.
  if (WizardOpenFlag) return;
  WizardOpenFlag = true;
  rt::TableUse company(COMPANY);
  Wizard z;
  const char* home = std::getenv("HOME");
  // The saved folder falls back to HOME with a trailing slash. When HOME is unset it falls back to
  // blank, which keeps Export disabled.
  z.v.folder = rt::getIni("Data Exchange", "Driveletter", home ? chosenFolder(home) : "", "tessalon.ini");
  z.v.memArts = exportOptions.memArtsAndCertificate;
  z.v.pdfs = exportOptions.pdfReports;
  z.v.scans = exportOptions.scannedDocuments;
  {
    Window w("Export Wizard", "ExportWizard");
    declareExportWizard(w, z.v, z.list.rows);
    z.list.window = &w;
    z.list.control = EW_LIST;
    openWizard = &w;
    w.open();
    w.enable(EW_EXPORT, exportAllowed(z.v.folder));
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      handleExportEvent(z, w, e);
    }
    openWizard = nullptr;
  }
  // The options and the folder are saved on every close, whether or not an export ran.
  exportOptions = {z.v.memArts != 0, z.v.pdfs != 0, z.v.scans != 0};
  rt::putIni("Data Exchange", "Driveletter", z.v.folder, "tessalon.ini");
  WizardOpenFlag = false;
}

}  // namespace tq::exchange
