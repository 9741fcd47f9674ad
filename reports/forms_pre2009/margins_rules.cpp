/*
 * Keeps the workstation's top and left form margins in TOP_MARGIN and LEFT_MARGIN, loading and
 * storing them as text in the settings file. Every value passes through clampMargin, so it stays
 * within -2..2 with two decimal places.
 */
#include "reports/forms_pre2009/margins_rules.h"

#include "dictionary/globals/handover_settings.h"
#include "runtime/core/ini.h"
#include "runtime/core/picture.h"

namespace tq::forms_pre2009 {

rt::Decimal clampMargin(const rt::Decimal& value) {
  const rt::Decimal low(-2), high(2);
  if (value < low) return low;
  if (value > high) return high;
  // Out-of-range values return the bound itself. In-range values are rounded: 1.234 gives 1.23,
  // and 2.345 gives 2.
  return value.round(2);
}

rt::Decimal marginFrom(std::string_view text) {
  auto read = rt::readNumber(text, "@n-6.2");
  return clampMargin(read ? *read : rt::Decimal(0));
}

std::string marginText(const rt::Decimal& value) { return clampMargin(value).toString(2); }

void readMargins() {
  TOP_MARGIN = marginFrom(rt::getIni(kMarginsSection, "topmargin", "0", kMarginsIni));
  LEFT_MARGIN = marginFrom(rt::getIni(kMarginsSection, "leftmargin", "0", kMarginsIni));
}

bool saveMargins() {
  const bool left = rt::putIni(kMarginsSection, "leftmargin", marginText(LEFT_MARGIN.value()), kMarginsIni);
  const bool top = rt::putIni(kMarginsSection, "topmargin", marginText(TOP_MARGIN.value()), kMarginsIni);
  // Both writes are attempted even when the first one fails.
  return left && top;
}

}  // namespace tq::forms_pre2009
