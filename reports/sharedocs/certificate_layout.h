#pragma once
// What every share certificate page shares: landscape A4 with the detail
// area moved by the certificate margins, the nine font slots of the settings
// file's [Certificate Fonts], the border picture of [Certificate Border] and
// the signing block.
#include <array>
#include <string>

#include "runtime/report/report.h"

namespace tq::sharedocs::cert {

// Slot N (1 to 9) from TypefaceN, SizeN, ColourN and StyleN, with the
// defaults where an entry is missing; also left in T_FACE, T_SIZE, T_COLOR and T_STYLE.
std::array<rt::report::FontSpec, 10> readFontSlots();

// The default of slot N (1 to 9): face, size in points, style (weight plus
// 4096 when italic); the colour is black.
struct FontSlotDefault {
  const char* face;
  int size, style;
};
FontSlotDefault defaultFontSlot(int n);

// The border picture: [Certificate Border] Filename ("border.gif"), a name
// without a folder found in the current folder; also left in BORDERFILENAME.
// Empty when the file does not exist (the certificate prints without border).
std::string borderFile();

// Landscape A4 with the detail area at the margins (TOP_MARGIN, LEFT_MARGIN).
void certificatePage(rt::report::Report& report);

}  // namespace tq::sharedocs::cert
