/*
 * Builds and runs the "Scanning Options" window over a copy of the caller's settings. The declare
 * functions bind each control to a field of that copy. Two rules hide what does not apply: the
 * page size and colour groups when the scanner's own interface is chosen, and the width and height
 * entries when the size is set by the scanner. Choosing a fixed page size overwrites width and
 * height through `applyPageSize`. OK stores the copy through `writeScanOptions`, and the copy goes
 * back to the caller however the window closes.
 */
#include "main/scanning/scan_options_window.h"

#include <cstdio>
#include <cstdlib>

#include "main/scanning/acquire_scan.h"
#include "runtime/core/event.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::scanning {

namespace {

using namespace rt::ui;

// Two decimals, so 8.27 shows as "8.27" and 11 as "11.00".
std::string inches(double v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

void declareScale(Window& w, ScanSettings& s) {
  w.add(Kind::Check, SO_SAVE, "Save Settings", {10, 24, 80, 10}).parent(SO_TAB)
      .tip("Ticking this box will save all the settings\nto be used automatically next time you run the software.");
  bind(w.control(SO_SAVE), s.saveSettings);
  w.add(Kind::Button, SO_DEFAULTS, "Restore Defaults", {190, 22, 70, 14}).parent(SO_TAB)
      .tip("Restore all settings to default values");
  w.add(Kind::Prompt, SO_DPI_PROMPT, "Scanning Resolution in dots per inch (DPI):", {10, 42, 150, 10}).parent(SO_TAB);
  bind(w.add(Kind::Spin, SO_DPI, "", {164, 42, 40, 11}).parent(SO_TAB).range(150, 2400, 50)
           .tip("Enter the scanning resolution in dots per inch (DPI).\nA minimum of 200 is recommended.  The higher the\n"
                "resolution the larger the PDF file size."),
       s.dpi);
  w.add(Kind::Prompt, SO_QUALITY_PROMPT, "Quality (Gray && Colour only)", {10, 56, 150, 10}).parent(SO_TAB);
  bind(w.add(Kind::Spin, SO_QUALITY, "", {164, 56, 40, 11}).parent(SO_TAB).range(20, 100, 10)
           .tip("Enter the scanning Quality (10 - 100)\nHigher number - better quality, larger file size\n"
                "Lower number - lower quality, smaller file size"),
       s.quality);
  w.add(Kind::Prompt, SO_QUALITY_NOTE, "(20=Low Quality, 100=High Quality)", {208, 56, 120, 10}).parent(SO_TAB);
}

void declareChoices(Window& w, ScanSettings& s) {
  // The radios carry "0" and "1" into `scannerInterface` through the binding, and `interfaceRule`
  // tests for 1.
  bind(w.add(Kind::Option, SO_INTERFACE, "Scanner Interface", {10, 72, 150, 26}).parent(SO_TAB), s.scannerInterface);
  w.add(Kind::Radio, SO_INTERFACE_OWN, "Tessaly", {16, 82, 60, 10}).parent(SO_INTERFACE).value("0")
      .tip("Suppress scanner's own interface\nSelect paper size and other options on this window");
  w.add(Kind::Radio, SO_INTERFACE_SCANNER, "Scanner's Own", {80, 82, 70, 10}).parent(SO_INTERFACE).value("1")
      .tip("Pop up scanner's own interface to select\npaper size and other options");
  // Each page size radio stores its own caption. The strings compared in `pageSizeRule`,
  // `applyPageSize` and `scanRequest` must therefore match these captions exactly.
  w.add(Kind::Option, SO_PAGESIZE, "Page Size", {10, 100, 150, 56}).parent(SO_TAB).use(s.pageSize);
  int y = 110;
  // Each radio sits 11 units below the previous one, starting at y 110.
  for (auto [id, text] : {std::pair{SO_A4, "A4"}, {SO_LETTER, "Letter"}, {SO_CUSTOM, "Custom"}, {SO_BY_SCANNER, "Set by Scanner"}}) {
    w.add(Kind::Radio, id, text, {16, y, 100, 10}).parent(SO_PAGESIZE).value(text);
    y += 11;
  }
  w.add(Kind::Option, SO_COLOUR, "Colour Mode", {166, 72, 150, 44}).parent(SO_TAB).use(s.colourMode);
  w.add(Kind::Radio, SO_BW, "Black && White", {172, 82, 100, 10}).parent(SO_COLOUR).value("1")
      .tip("Scans are in Black and White\nProduces smallest file sizes");
  w.add(Kind::Radio, SO_GREY, "Gray Scale", {172, 93, 100, 10}).parent(SO_COLOUR).value("2")
      .tip("Scans are in shades of Gray\nProduces larger file sizes than B & W");
  w.add(Kind::Radio, SO_COLOUR_RADIO, "Colour", {172, 104, 100, 10}).parent(SO_COLOUR).value("3")
      .tip("Scans are in Colour\nProduces largest file sizes");
  bind(w.add(Kind::Option, SO_THRESHOLD, "Black and White Scanning Threshold", {166, 118, 150, 66}).parent(SO_TAB),
       s.threshold);
  y = 128;
  // The stored values are the threshold numbers themselves; "Normal" is 0. On screen the order is
  // Very Light, Normal, Dark, Very Dark, Light, each 11 units lower.
  for (auto [id, text, value] : {std::tuple{SO_VERY_LIGHT, "Very Light", "90"}, {SO_NORMAL, "Normal", "0"},
                                 {SO_DARK, "Dark", "200"}, {SO_VERY_DARK, "Very Dark", "240"}, {SO_LIGHT, "Light", "105"}}) {
    w.add(Kind::Radio, id, text, {172, y, 100, 10}).parent(SO_THRESHOLD).value(value);
    y += 11;
  }
}

void declareSize(Window& w, ScanSettings& s) {
  w.add(Kind::Prompt, SO_SIZE_CAPTION, "Page Size (inches)", {10, 160, 100, 10}).parent(SO_TAB);
  w.add(Kind::Prompt, SO_WIDTH_PROMPT, "Width:", {10, 172, 30, 10}).parent(SO_TAB);
  // The entry shows two decimals and reads back through `atof`, so text that is not a number
  // becomes 0.
  w.add(Kind::Entry, SO_WIDTH, "", {42, 172, 40, 10}).parent(SO_TAB)
      .use([&s] { return inches(s.pageWidth); }, [&s](const std::string& v) { s.pageWidth = std::atof(v.c_str()); });
  w.add(Kind::Prompt, SO_HEIGHT_PROMPT, "Height:", {88, 172, 30, 10}).parent(SO_TAB);
  w.add(Kind::Entry, SO_HEIGHT, "", {120, 172, 40, 10}).parent(SO_TAB)
      .use([&s] { return inches(s.pageHeight); }, [&s](const std::string& v) { s.pageHeight = std::atof(v.c_str()); });
}

void declare(Window& w, ScanSettings& s) {
  w.at({0, 0, 330, 230}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, SO_SHEET, "", {4, 4, 322, 190});
  w.add(Kind::Tab, SO_TAB, "General", {}).parent(SO_SHEET);
  declareScale(w, s);
  declareChoices(w, s);
  declareSize(w, s);
  w.add(Kind::Button, SO_SELECT, "Select Scanner", {4, 200, 70, 14}).tip("Select alternative scanner");
  w.add(Kind::Button, SO_OK, "OK", {270, 200, 56, 14}).flags(CF_DEFAULT).tip("Accept settings and close the window");
  bind(w.add(Kind::Check, SO_LOG, "Create a Log File to help resolve problems", {4, 216, 200, 10})
           .tip("If directed by technical support, tick this box to enable\nthe production of a log file for "
                "troubleshooting problems"),
       s.createLog);
}

// `hide` takes true to hide, hence `!shown`.
void showSize(Window& w, bool shown) {
  for (int id : {SO_SIZE_CAPTION, SO_WIDTH_PROMPT, SO_WIDTH, SO_HEIGHT_PROMPT, SO_HEIGHT}) w.hide(id, !shown);
}

// Interface 1 hides the page size and colour groups and the size entries. Interface 0 shows all
// three.
void interfaceRule(Window& w, const ScanSettings& s) {
  bool own = s.scannerInterface == 1;
  w.hide(SO_PAGESIZE, own);
  w.hide(SO_COLOUR, own);
  showSize(w, !own);
}

// "Set by Scanner" always hides the size entries. Other sizes show them only while the window's
// own interface is chosen. A4 and Letter then overwrite width and height, Custom keeps the typed
// values, and `display` refreshes the entries.
void pageSizeRule(Window& w, ScanSettings& s) {
  if (s.pageSize == "Set by Scanner")
    showSize(w, false);
  else if (s.scannerInterface != 1)
    showSize(w, true);
  applyPageSize(s);
  w.display();
}

}  // namespace

void ScanOptions(ScanSettings& settings) {
  // The window works on this copy, which is written back after the loop whatever ends it.
  ScanSettings s = settings;
  Window w("Scanning Options", "ScanOptions");
  declare(w, s);
  w.open();
  // On opening, `pageSizeRule` runs last, so its visibility wins. It also resets the width and
  // height of a fixed size to that size's dimensions.
  if (s.pageSize == "Set by Scanner") showSize(w, false);
  interfaceRule(w, s);
  pageSizeRule(w, s);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Radio groups report through new-selection events, while the buttons act only on accepted
    // events.
    if (e.code != rt::EVENT_ACCEPTED && e.code != rt::EVENT_NEWSELECTION) continue;
    switch (e.control) {
      case SO_INTERFACE: interfaceRule(w, s); break;
      case SO_PAGESIZE: pageSizeRule(w, s); break;
      case SO_DEFAULTS:
        // `restoreDefaults` leaves the threshold and the log check alone. `display` then refreshes
        // the bound controls.
        if (e.code == rt::EVENT_ACCEPTED) restoreDefaults(s);
        w.display();
        break;
      case SO_SELECT:
        // `SelectScanner` stores the device itself, so its result is not needed here.
        if (e.code == rt::EVENT_ACCEPTED) SelectScanner();
        break;
      case SO_OK:
        if (e.code == rt::EVENT_ACCEPTED) {
          // `writeScanOptions` writes the eight settings only when "Save Settings" is ticked.
          writeScanOptions(s);
          w.post(rt::EVENT_CLOSEWINDOW);
        }
        break;
      default: break;
    }
  }
  settings = s;
}

}  // namespace tq::scanning
