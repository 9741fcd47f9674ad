#pragma once
// The form margin adjustments of the workstation: read from and written to
// tessalon.ini, section "Report Margins" ("topmargin", "leftmargin"), in
// inches, each kept within -2 and 2.
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace tq::forms_pre2009 {

inline constexpr const char* kMarginsIni = "tessalon.ini";
inline constexpr const char* kMarginsSection = "Report Margins";

// A margin kept within -2..2 and rounded to two places.
rt::Decimal clampMargin(const rt::Decimal& value);
// A margin typed or stored as text: 0 when it is no number.
rt::Decimal marginFrom(std::string_view text);
// The margin as shown: its sign when negative and two places ("-0.20", "0.30").
std::string marginText(const rt::Decimal& value);

// TOP_MARGIN and LEFT_MARGIN from the settings (0 for a missing entry).
void readMargins();
// Both written back; false when the settings file cannot be written.
bool saveMargins();

}  // namespace tq::forms_pre2009
