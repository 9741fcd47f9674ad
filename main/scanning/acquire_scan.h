#pragma once
// AcquireScanToFile: scans with the settings into one PDF file while a small
// "Scanning" window offers Cancel; every failure is told in a message and
// gives false. SelectScanner: the scanners SANE offers, one to choose.
#include <functional>
#include <string>

#include "main/scanning/scan_settings.h"

namespace tq::scanning {

bool AcquireScanToFile(const ScanSettings& settings, const std::string& outputFile);

// False when the user cancelled (the choice then stays as it was).
bool SelectScanner();

// The chosen scanner's name for the form ("" when none is offered).
std::string scannerName();

// Tests: run on the scanning thread just before the scanner is opened.
void setBeforeScanHook(std::function<void()> hook);

}  // namespace tq::scanning
