#pragma once
// The workstation's scanning settings in tessalon.ini ("Scan_Settings" and
// "Scanner Settings"), the page sizes, and how the settings and the
// document form's four checks become a scan request.
#include <cstdint>
#include <string>

#include "runtime/scan/scanner.h"

namespace tq::scanning {

struct ScanSettings {
  std::string colourMode = "1";  // "1" black and white, "2" grey, "3" colour
  int32_t dpi = 200;
  int16_t scannerInterface = 0;  // 1: the scanner's own dialog (none under SANE)
  uint8_t saveSettings = 1;
  std::string pageSize = "A4";   // "A4", "Letter", "Custom", "Set by Scanner" ("Legal", "A3" understood)
  double pageWidth = 8.27, pageHeight = 11.69;  // inches
  int32_t quality = 50;
  uint8_t threshold = 0;         // 0 the scanner's own; 90, 105, 200, 240
  uint8_t createLog = 0;         // not stored
  // The document form's checks.
  uint8_t askMorePages = 1, autoSheetFeeder = 0, sheetFeeder = 0, duplex = 0;
};

// Everything stored, with the defaults for missing entries.
ScanSettings readScanSettings();
// "OK" of the options: the eight settings when "Save Settings" is on, and
// "Save Settings" itself always.
void writeScanOptions(const ScanSettings& s);
// The four checks of the document form, written on every close.
void writeFeederChecks(const ScanSettings& s);
// "Restore Defaults": all but the threshold and the log check.
void restoreDefaults(ScanSettings& s);
// The fixed sizes set their width and height; others keep theirs.
void applyPageSize(ScanSettings& s);

// The scanner chosen with "Select Scanner" (blank: the first one offered).
std::string chosenScanner();
void chooseScanner(const std::string& device);

// The request for the settings and checks (without the callbacks).
rt::scan::Request scanRequest(const ScanSettings& s, const std::string& title);

}  // namespace tq::scanning
