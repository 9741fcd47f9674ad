#pragma once
// Values the windows of the data exchange program share for one run.
#include "exchange/export_run.h"

namespace tq::exchange {

// Set while a wizard of the program is on screen (export, import or the
// download of a formed company): only one at a time.
inline bool WizardOpenFlag = false;

// The import side registers what the main window's import controls run;
// while nothing is registered those controls stay disabled.
using ExchangeAction = void (*)();
void RunImportWizard();
void DownloadFormedCompany();
inline ExchangeAction importFromDisk = RunImportWizard;              // "Import from Disk"
inline ExchangeAction importFormedCompany = DownloadFormedCompany;  // "Import ecorpation from Internet"

// The export options keep their ticks between openings of the wizard.
inline ExportOptions exportOptions;

}  // namespace tq::exchange
