/*
 * Reads and writes the scanning entries of tessalon.ini, sets the fixed page sizes and turns a
 * `ScanSettings` into a scan request. Missing entries fall back to the same defaults as the
 * `ScanSettings` initialisers and `restoreDefaults`. Text entries are clipped and cut to 20
 * characters. Real numbers are written with two decimals and read back rounded to hundredths.
 */
#include "main/scanning/scan_settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/core/ini.h"
#include "runtime/core/text.h"

namespace tq::scanning {

namespace {

constexpr const char* kIni = "tessalon.ini";
constexpr const char* kScan = "Scan_Settings";
constexpr const char* kScanner = "Scanner Settings";

// Empty text, or text with anything after the number (such as "8.27in"), gives the fallback. "8.5"
// reads as 8.50, and 8.274 reads as 8.27.
double readReal(const char* key, double fallback) {
  std::string v = rt::clip(rt::getIni(kScan, key, "", kIni));
  if (v.empty()) return fallback;
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  return end && *end == '\0' ? std::round(d * 100) / 100 : fallback;
}

std::string real(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

}  // namespace

ScanSettings readScanSettings() {
  ScanSettings s;
  s.colourMode = rt::clip(rt::getIni(kScan, "Color Mode", "1", kIni)).substr(0, 20);
  s.dpi = static_cast<int32_t>(rt::getIniNumber(kScan, "dpi", 200, kIni));
  s.scannerInterface = static_cast<int16_t>(rt::getIniNumber(kScan, "Use Scanner Interface", 0, kIni));
  s.saveSettings = static_cast<uint8_t>(rt::getIniNumber(kScan, "Save Settings", 1, kIni));
  s.pageSize = rt::clip(rt::getIni(kScan, "Page Size", "A4", kIni)).substr(0, 20);
  s.pageWidth = readReal("Page Width", 8.27);
  s.pageHeight = readReal("Page Height", 11.69);
  s.quality = static_cast<int32_t>(rt::getIniNumber(kScan, "Scan Quality", 50, kIni));
  s.threshold = static_cast<uint8_t>(rt::getIniNumber(kScan, "Threshold", 0, kIni));
  s.askMorePages = static_cast<uint8_t>(rt::getIniNumber(kScan, "Ask to scan more pages", 1, kIni));
  s.autoSheetFeeder = static_cast<uint8_t>(rt::getIniNumber(kScanner, "AutoSheetFeeder", 0, kIni));
  s.sheetFeeder = static_cast<uint8_t>(rt::getIniNumber(kScanner, "SheetFeeder", 0, kIni));
  s.duplex = static_cast<uint8_t>(rt::getIniNumber(kScanner, "Duplex", 0, kIni));
  return s;
}

void writeScanOptions(const ScanSettings& s) {
  // With "Save Settings" off, only that flag is written (as 0), so the values stored earlier stay
  // in the file.
  if (s.saveSettings) {
    rt::putIni(kScan, "Color Mode", s.colourMode, kIni);
    rt::putIni(kScan, "dpi", s.dpi, kIni);
    rt::putIni(kScan, "Use Scanner Interface", s.scannerInterface, kIni);
    rt::putIni(kScan, "Page Size", s.pageSize, kIni);
    rt::putIni(kScan, "Page Width", real(s.pageWidth), kIni);
    rt::putIni(kScan, "Page Height", real(s.pageHeight), kIni);
    rt::putIni(kScan, "Scan Quality", s.quality, kIni);
    rt::putIni(kScan, "Threshold", s.threshold, kIni);
  }
  rt::putIni(kScan, "Save Settings", s.saveSettings ? 1 : 0, kIni);
}

// The four form checks are written whatever "Save Settings" says.
void writeFeederChecks(const ScanSettings& s) {
  rt::putIni(kScanner, "AutoSheetFeeder", s.autoSheetFeeder ? 1 : 0, kIni);
  rt::putIni(kScanner, "SheetFeeder", s.sheetFeeder ? 1 : 0, kIni);
  rt::putIni(kScanner, "Duplex", s.duplex ? 1 : 0, kIni);
  rt::putIni(kScan, "Ask to scan more pages", s.askMorePages ? 1 : 0, kIni);
}

void restoreDefaults(ScanSettings& s) {
  s.colourMode = "1";
  s.dpi = 200;
  s.quality = 50;
  s.scannerInterface = 0;
  s.saveSettings = 1;
  s.pageSize = "A4";
  s.pageWidth = 8.27;
  s.pageHeight = 11.69;
}

void applyPageSize(ScanSettings& s) {
  // "Custom" and "Set by Scanner" keep the stored width and height. "Legal" is sized here although
  // the options window offers no radio for it.
  if (s.pageSize == "A4") s.pageWidth = 8.27, s.pageHeight = 11.69;
  else if (s.pageSize == "Letter") s.pageWidth = 8.5, s.pageHeight = 11;
  else if (s.pageSize == "Legal") s.pageWidth = 8.5, s.pageHeight = 14;
}

std::string chosenScanner() { return rt::clip(rt::getIni(kScanner, "Device", "", kIni)); }

void chooseScanner(const std::string& device) { rt::putIni(kScanner, "Device", device, kIni); }

rt::scan::Request scanRequest(const ScanSettings& s, const std::string& title) {
  rt::scan::Request r;
  r.device = chosenScanner();
  r.mode = s.colourMode == "2" ? rt::scan::Mode::Grey
           : s.colourMode == "3" ? rt::scan::Mode::Colour
                                 : rt::scan::Mode::BlackAndWhite;
  r.dpi = s.dpi;
  r.threshold = s.threshold;
  r.jpegQuality = s.quality;
  // Fixed paper sizes by their dimensions; every other size is the stored region.
  r.region = true;
  if (s.pageSize == "A4") r.widthInches = 8.27, r.heightInches = 11.69;
  else if (s.pageSize == "Letter") r.widthInches = 8.5, r.heightInches = 11;
  else if (s.pageSize == "A3") r.widthInches = 11.69, r.heightInches = 16.54;
  else r.widthInches = s.pageWidth, r.heightInches = s.pageHeight;
  // The sheet feeder check wins over the auto feeder check. Duplex matters only with one of them:
  // auto feeder plus duplex gives `AutoDuplex`, and duplex alone gives `Flatbed`.
  if (s.sheetFeeder)
    r.source = s.duplex ? rt::scan::Source::FeederDuplex : rt::scan::Source::Feeder;
  else if (s.autoSheetFeeder)
    r.source = s.duplex ? rt::scan::Source::AutoDuplex : rt::scan::Source::Auto;
  else
    r.source = rt::scan::Source::Flatbed;
  // Several pages are allowed when the user is asked for more or the sheet feeder is used.
  r.multiPage = s.askMorePages || s.sheetFeeder;
  r.title = title;
  return r;
}

}  // namespace tq::scanning
