// The Export Wizard's procedure: the company list, the folder, the options
// and the export with its password check.
#include "exchange/export_wizard_window.h"

#include <algorithm>
#include <cstdlib>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "exchange/exchange_globals.h"
#include "exchange/export_password.h"
#include "exchange/export_run.h"
#include "exchange/export_wizard_controls.h"
#include "exchange/export_wizard_rules.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "runtime/core/event.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/window.h"

namespace tq::exchange {

namespace {

using rt::ui::Window;

struct Wizard {
  ExportWizardValues v;
  bool byName = true, ascending = true;
};

Window* openWizard = nullptr;  // the wizard on screen, brought forward by a second start

void fillList(Wizard& z, Window& w) {
  std::vector<rt::ui::Row> rows;
  int key = z.byName ? COMPANY_RECORD::NAMEKEY : COMPANY_RECORD::REGNOKEY;
  for (int rc = COMPANY.set(key); (rc = COMPANY.next()) == 0;) {
    rt::ui::Row r;
    r.key = COM.COMPANYID;
    r.cells.push_back({.text = "", .icon = COM.PASSWORD.clip().empty() ? 0 : 1});
    r.cells.push_back({.text = COM.NAME.clip()});
    r.cells.push_back({.text = COM.REGNO.clip()});
    rows.push_back(std::move(r));
  }
  if (!z.ascending) std::reverse(rows.begin(), rows.end());
  for (size_t i = 0; i < rows.size(); ++i)
    if (i % 2 == 1)
      for (auto& c : rows[i].cells) c.bg = rt::ui::rgb(238, 241, 255);
  z.v.companies.replace(std::move(rows));
  w.setHeading(EW_LIST, 2, sortHeading("Name", z.byName, z.ascending));
  w.setHeading(EW_LIST, 3, sortHeading("Registration No.", !z.byName, z.ascending));
  w.display(EW_LIST);
}

void sortBy(Wizard& z, Window& w, int column) {
  bool byName = column != 3;
  if (column < 2) return;
  z.ascending = byName == z.byName ? !z.ascending : true;
  z.byName = byName;
  fillList(z, w);
}

void selectFolder(Wizard& z, Window& w) {
  rt::ui::FileRequest r;
  r.mode = rt::ui::FileRequest::Folder;
  r.title = "Select folder to which to export data";
  r.folder = z.v.folder;
  if (auto chosen = rt::ui::chooseFile(r)) z.v.folder = chosenFolder(*chosen);
  w.display(EW_FOLDER);
}

// The company's password, when it has one, proved before anything is written.
bool passwordProved() {
  if (COM.PASSWORD.clip().empty()) return true;
  if (rt::message(kProtectedQuestion, "Warning", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_NO) != rt::BUTTON_YES)
    return false;
  PASSWORD_NOTES = passwordNote(MASTER_PASSWORD.view());
  ENTERPASSWORD();
  std::string entered = ENTERED_PWRD.str();
  ENTERED_PWRD.clear();
  if (passwordAccepted(entered, COM.PASSWORD.view(), MASTER_PASSWORD.view())) return true;
  rt::message(kIncorrectPassword, kIncorrectPasswordTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
  return false;
}

Window* progressWindow = nullptr;
std::string* progressText = nullptr;

void showProgress(const char* text) {
  if (!progressWindow) return;
  *progressText = text;
  progressWindow->display(EW_PROGRESS);
}

void exportData(Wizard& z, Window& w) {
  int row = w.selectedRow(EW_LIST);
  int32_t id = row >= 1 && size_t(row) <= z.v.companies.size() ? int32_t(z.v.companies[size_t(row - 1)].key) : 0;
  COMPANY.clear();
  COM.COMPANYID = id;
  if (id == 0 || COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0) COMPANY.clear();
  if (!passwordProved()) return;
  exportOptions = {z.v.memArts != 0, z.v.pdfs != 0, z.v.scans != 0};
  const std::string name = COM.NAME.clip();
  progressWindow = &w;
  progressText = &z.v.progress;
  w.busy(true);
  ExportOutcome out = exportCompanyRecord(COM.COMPANYID, z.v.folder, exportOptions, showProgress);
  w.busy(false);
  progressWindow = nullptr;
  z.v.progress.clear();
  w.display(EW_PROGRESS);
  if (!out.complete) {
    rt::message(out.problem, "Export Stopped", rt::Icon::Exclamation, rt::BUTTON_OK);
  } else {
    rt::message(completionMessage(name, z.v.folder), "Finished", rt::Icon::Information, rt::BUTTON_OK);
  }
  fillList(z, w);
}

void handle(Wizard& z, Window& w, const rt::Event& e) {
  switch (e.code) {
    case rt::EVENT_OPENWINDOW:
    case rt::EVENT_GAINFOCUS: fillList(z, w); break;
    case rt::EVENT_HEADERPRESSED:
      if (e.control == EW_LIST) sortBy(z, w, int(e.param));
      break;
    case rt::EVENT_ACCEPTED:
      switch (e.control) {
        case EW_SELECT_FOLDER: selectFolder(z, w); break;
        case EW_EXPORT_SCANS:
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
  w.enable(EW_EXPORT, exportAllowed(z.v.folder));
}

}  // namespace

void ExportWizard() {
  if (openWizard) {
    openWizard->post(rt::EVENT_GAINFOCUS);
    openWizard->showWindow(true);
    return;
  }
  if (WizardOpenFlag) return;
  WizardOpenFlag = true;
  rt::TableUse company(COMPANY);
  Wizard z;
  const char* home = std::getenv("HOME");
  z.v.folder = rt::getIni("Data Exchange", "Driveletter", home ? chosenFolder(home) : "", "tessalon.ini");
  z.v.memArts = exportOptions.memArtsAndCertificate;
  z.v.pdfs = exportOptions.pdfReports;
  z.v.scans = exportOptions.scannedDocuments;
  {
    Window w("Export Wizard", "ExportWizard");
    declareExportWizard(w, z.v);
    openWizard = &w;
    w.open();
    w.enable(EW_EXPORT, exportAllowed(z.v.folder));
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      handle(z, w, e);
    }
    openWizard = nullptr;
  }
  exportOptions = {z.v.memArts != 0, z.v.pdfs != 0, z.v.scans != 0};
  rt::putIni("Data Exchange", "Driveletter", z.v.folder, "tessalon.ini");
  WizardOpenFlag = false;
}

}  // namespace tq::exchange
