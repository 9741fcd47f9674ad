#pragma once
// The Export Wizard: pick a company and a folder, and write the company's
// whole record there. Runs on the caller's thread until its window closes.
namespace tq::exchange {

void ExportWizard();

}  // namespace tq::exchange
