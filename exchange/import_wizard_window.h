#pragma once
// The Import Wizard: the exchange folder (step 1), its company (step 2), and
// what to import with the run (step 3); and the import hand-over that the
// wizard and the formed-company download share.
#include <cstdint>

#include "exchange/import_run.h"

namespace tq::exchange {

// The step shown next: 1, 2 or 3; 0 ends the wizard.
inline int ImportWizardStep = 0;
// What is imported, the ticks of step 3 (kept for the run of the program).
inline ImportSwitches importSwitches;

void RunImportWizard();
void ImportWizardStep1();
void ImportWizardStep2();
void ImportWizardSelect();

// Runs the import of `request`, tells the user how it ended and shows the
// Import Log; the outcome for the caller.
ImportOutcome runImportAndReport(ImportRequest request);

}  // namespace tq::exchange
