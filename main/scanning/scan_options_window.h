#pragma once
// ScanOptions: the window "Scanning Options" over the caller's settings; the
// edited values go back to the caller however the window closes, and reach
// tessalon.ini only through "OK" with "Save Settings" ticked.
#include "main/scanning/scan_settings.h"

namespace tq::scanning {

enum ScanOptionsControls : int {
  SO_SHEET = 1, SO_TAB, SO_SAVE, SO_DEFAULTS, SO_DPI_PROMPT, SO_DPI, SO_QUALITY_PROMPT, SO_QUALITY, SO_QUALITY_NOTE,
  SO_INTERFACE, SO_INTERFACE_OWN, SO_INTERFACE_SCANNER, SO_PAGESIZE, SO_A4, SO_LETTER, SO_CUSTOM, SO_BY_SCANNER,
  SO_COLOUR, SO_BW, SO_GREY, SO_COLOUR_RADIO, SO_THRESHOLD, SO_VERY_LIGHT, SO_NORMAL, SO_DARK, SO_VERY_DARK,
  SO_LIGHT, SO_SIZE_CAPTION, SO_WIDTH_PROMPT, SO_WIDTH, SO_HEIGHT_PROMPT, SO_HEIGHT, SO_SELECT, SO_OK, SO_LOG,
};

void ScanOptions(ScanSettings& settings);

}  // namespace tq::scanning
